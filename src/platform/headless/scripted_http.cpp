/*
 * Answers HTTP requests from a table of scripted responses keyed by exact URL. get() picks the
 * response and sets timers for it, and deliver() turns it into handler calls when its delay is
 * over. An entry in pending_ marks a request as live: cancel() and delivery both remove it.
 */
#include "platform/headless/scripted_http.h"

#include <memory>

namespace quorlin {

ScriptedResponse ScriptedResponse::text(std::string_view body, double delayMs) {
  return bytes(std::vector<std::uint8_t>(body.begin(), body.end()), delayMs);
}

ScriptedResponse ScriptedResponse::bytes(std::vector<std::uint8_t> body, double delayMs) {
  ScriptedResponse r;
  r.body = std::move(body);
  r.delayMs = delayMs;
  return r;
}

ScriptedResponse ScriptedResponse::failed(std::string message, double delayMs) {
  ScriptedResponse r;
  r.failure = std::move(message);
  r.delayMs = delayMs;
  return r;
}

ScriptedResponse ScriptedResponse::httpStatus(int status, double delayMs) {
  ScriptedResponse r;
  r.status = status;
  r.delayMs = delayMs;
  return r;
}

// The timers capture this object, so none may outlive it.
ScriptedHttpClient::~ScriptedHttpClient() { scheduler_.cancelOwner(this); }

void ScriptedHttpClient::respond(const std::string& url, ScriptedResponse response) {
  routes_[url] = std::move(response);
}

HttpRequestId ScriptedHttpClient::get(const std::string& url, HttpHandlers handlers) {
  HttpRequestId id = nextId_++;
  requests_.push_back(url);
  auto route = routes_.find(url);
  // Chosen and copied now: a later respond() or a change of connection does not alter a request
  // under way. Being offline wins over a scripted route.
  ScriptedResponse response = !online_                ? ScriptedResponse::failed("network unreachable")
                              : route == routes_.end() ? ScriptedResponse::failed("no server at " + url)
                                                       : route->second;
  // Both timers use the same response and handlers, which must last until the later one has run.
  auto shared = std::make_shared<std::pair<ScriptedResponse, HttpHandlers>>(std::move(response),
                                                                             std::move(handlers));
  Pending& pending = pending_[id];
  const ScriptedResponse& r = shared->first;
  // A body on its way reports half of itself halfway through the delay.
  if (r.failure.empty() && r.delayMs > 0 && !r.body.empty() && shared->second.progress) {
    // For a 5-byte body with a 200 ms delay, this reports 2 of 5 at 100 ms. The size is reported
    // whatever the status.
    pending.timers.push_back(scheduler_.setTimeout(
        r.delayMs / 2,
        [shared] {
          auto size = shared->first.body.size();
          shared->second.progress(size / 2, size);
        },
        this));
  }
  pending.timers.push_back(scheduler_.setTimeout(
      r.delayMs, [this, id, shared] { deliver(id, shared->first, shared->second); }, this));
  return id;
}

void ScriptedHttpClient::cancel(HttpRequestId id) {
  auto it = pending_.find(id);
  // An unknown, finished or already cancelled id is ignored.
  if (it == pending_.end()) return;
  for (TimerId t : it->second.timers) scheduler_.cancel(t);
  pending_.erase(it);
}

void ScriptedHttpClient::deliver(HttpRequestId id, const ScriptedResponse& r,
                                 const HttpHandlers& handlers) {
  // A failure message outranks the status; otherwise 204 succeeds, while 304 and 404 go to the
  // error handler.
  bool success = r.failure.empty() && r.status >= 200 && r.status <= 299;
  if (success && handlers.progress) {
    handlers.progress(r.body.size(), r.body.size());
    if (!pending_.count(id)) return;  // cancelled by the progress handler
  }
  // Removed before the last handler runs, so a cancel() from inside it finds nothing to do.
  pending_.erase(id);
  if (!r.failure.empty()) {
    if (handlers.error) handlers.error(r.failure);
  } else if (!success) {
    if (handlers.error) handlers.error("HTTP status " + std::to_string(r.status));
  } else if (handlers.complete) {
    handlers.complete(r.body);
  }
}

}  // namespace quorlin
