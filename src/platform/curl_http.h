// The libcurl HTTP client of the desktop and headless games: GETs of http and https addresses
// (redirects too) with TLS peers verified, moved on by poll() from the main loop.
#pragma once

#include <curl/curl.h>

#include <map>
#include <memory>

#include "platform/http.h"

namespace quorlin {

// The limits of every transfer.
struct CurlHttpOptions {
  long connectTimeoutMs = 15000;
  // A transfer slower than the floor all through a window fails as a network failure: a server
  // that trickles a byte a second is given up on in a window, not at the deadline. The window is
  // whole seconds, as libcurl counts it.
  long floorBytesPerS = 1024;
  long floorWindowS = 30;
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
  bool busy() const override { return !transfers_.empty(); }

  struct Transfer;

 private:
  void finish(HttpRequestId id, CURLcode result);

  CurlHttpOptions options_;
  CURLM* multi_ = nullptr;
  HttpRequestId nextId_ = 1;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace quorlin
