// HTTP GET of text and of raw bytes, driven from the main loop on the one thread: no request
// headers, no body. Callbacks run only from poll() (or, for a scripted client, from the game
// clock), never from inside get(); after cancel(id) none of that request's callbacks runs.
// A response whose status is not 2xx is an error, as is any network failure.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  // Whether requests are in flight whose answers come in real time, not on the game clock (the
  // headless runner waits for them); a client answering on the game clock is never busy.
  virtual bool busy() const { return false; }
};

}  // namespace quorlin
