// HTTP GET of text and of raw bytes, driven from the main loop on the one thread: no request
// headers, no body. Callbacks run only from poll() (or, for a scripted client, from the game
// clock), never from inside get(); after cancel(id) none of that request's callbacks runs.
// A response whose status is not 2xx is an error, as is any network failure.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <curl/curl.h>

namespace quorlin {

using HttpRequestId = std::uint64_t;

struct HttpHandlers {
  // Bytes received so far and the announced size (0 when the server gives none).
  std::function<void(std::uint64_t loaded, std::uint64_t total)> progress;
  std::function<void(std::vector<std::uint8_t> body)> complete;
  std::function<void(const std::string& message)> error;
};

struct HttpTextHandlers {
  std::function<void(std::uint64_t loaded, std::uint64_t total)> progress;
  std::function<void(std::string text)> complete;  // the body as UTF-8, without a byte-order mark
  std::function<void(const std::string& message)> error;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Starts a GET of the body as bytes.
  virtual HttpRequestId get(const std::string& url, HttpHandlers handlers) = 0;
  HttpRequestId getText(const std::string& url, HttpTextHandlers handlers);
  // Stops a request; its callbacks no longer run. Unknown or finished ids are ignored.
  virtual void cancel(HttpRequestId id) = 0;
  // Moves every request on and runs the callbacks that fall due; called each frame.
  virtual void poll() = 0;
};

// The libcurl backend: http and https only (redirects too), TLS peers verified.
struct CurlHttpOptions {
  long connectTimeoutMs = 15000;
  long stallTimeoutS = 30;  // a transfer that moves no byte for this long fails
  // Every request ends by this deadline, however slowly its bytes keep coming: long enough for
  // the largest package (64 MiB) on a slow phone link of about 300 kbit/s.
  long totalTimeoutMs = 30 * 60 * 1000;
  std::uint64_t maxBodyBytes = 64ull << 20;
};

class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(CurlHttpOptions options = {});
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpRequestId get(const std::string& url, HttpHandlers handlers) override;
  void cancel(HttpRequestId id) override;
  void poll() override;
  bool busy() const { return !transfers_.empty(); }

  struct Transfer;

 private:
  void finish(HttpRequestId id, CURLcode result);

  CurlHttpOptions options_;
  CURLM* multi_;
  HttpRequestId nextId_ = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace quorlin
