// A scripted HTTP client for headless runs and tests: answers come from responses registered
// per address and arrive on the game clock after their delay. Offline, every request fails.
// Every requested address is recorded.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"
#include "runtime/scheduler.h"

namespace quorlin {

struct ScriptedResponse {
  std::vector<std::uint8_t> body;
  int status = 200;          // not 2xx: delivered as an error
  double delayMs = 0;        // game time until the answer
  std::string failure;       // not empty: a network failure with this message

  static ScriptedResponse text(std::string_view body, double delayMs = 0);
  static ScriptedResponse bytes(std::vector<std::uint8_t> body, double delayMs = 0);
  static ScriptedResponse failed(std::string message, double delayMs = 0);
  static ScriptedResponse httpStatus(int status, double delayMs = 0);
};

class ScriptedHttpClient : public HttpClient {
 public:
  explicit ScriptedHttpClient(Scheduler& scheduler) : scheduler_(scheduler) {}
  ~ScriptedHttpClient() override;
  ScriptedHttpClient(const ScriptedHttpClient&) = delete;
  ScriptedHttpClient& operator=(const ScriptedHttpClient&) = delete;

  // Replaces the answer for this exact address; an address with none fails as unreachable.
  void respond(const std::string& url, ScriptedResponse response);
  void forget(const std::string& url) { routes_.erase(url); }
  // Applies to requests started from now on.
  void setOnline(bool online) { online_ = online; }
  bool online() const { return online_; }
  const std::vector<std::string>& requests() const { return requests_; }
  std::size_t inFlight() const { return pending_.size(); }

  HttpRequestId get(const std::string& url, HttpHandlers handlers) override;
  void cancel(HttpRequestId id) override;
  void poll() override {}

 private:
  struct Pending {
    std::vector<TimerId> timers;
  };
  void deliver(HttpRequestId id, const ScriptedResponse& response, const HttpHandlers& handlers);

  Scheduler& scheduler_;
  std::map<std::string, ScriptedResponse> routes_;
  std::map<HttpRequestId, Pending> pending_;
  std::vector<std::string> requests_;
  bool online_ = true;
  HttpRequestId nextId_ = 1;
};

}  // namespace quorlin
