/*
 * Adapts a text request to the byte-level get(): progress and error handlers pass straight
 * through, and the finished body is turned into a string.
 */
#include "platform/http.h"

#include <utility>

namespace quorlin {

HttpRequestId HttpClient::getText(const std::string& url, HttpTextHandlers handlers) {
  HttpHandlers bytes;
  bytes.progress = std::move(handlers.progress);
  bytes.error = std::move(handlers.error);
  bytes.complete = [complete = std::move(handlers.complete)](std::vector<std::uint8_t> body) {
    // A body shorter than three bytes cannot hold the mark and passes whole.
    std::size_t skip = body.size() >= 3 && body[0] == 0xEF && body[1] == 0xBB && body[2] == 0xBF ? 3 : 0;
    if (complete) complete(std::string(body.begin() + static_cast<std::ptrdiff_t>(skip), body.end()));
  };
  return get(url, std::move(bytes));
}

}  // namespace quorlin
