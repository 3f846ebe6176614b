// Network reachability: while started, GETs the probe address now and then every interval and
// reports whether the network is reachable (a 2xx answer) or not. The first result after each
// start is always reported, later ones only when they differ. A probe still unanswered when
// the next one is due counts as unreachable. An empty probe address is never reachable.
#pragma once

#include <functional>
#include <string>

#include "platform/http.h"
#include "runtime/scheduler.h"

namespace quorlin {

class NetworkMonitor {
 public:
  NetworkMonitor(HttpClient& http, Scheduler& scheduler, std::string probeUrl,
                 double intervalMs = 5000);
  ~NetworkMonitor();
  NetworkMonitor(const NetworkMonitor&) = delete;
  NetworkMonitor& operator=(const NetworkMonitor&) = delete;

  // The one status handler; an empty function removes it.
  void setStatusHandler(std::function<void(bool available)> handler) {
    handler_ = std::move(handler);
  }
  // Starting a running monitor changes nothing.
  void start();
  // Stops probing; an answer still on its way is dropped.
  void stop();
  bool running() const { return running_; }
  // The last result; false before the first.
  bool available() const { return available_; }

 private:
  void probe();
  void report(bool available);

  HttpClient& http_;
  Scheduler& scheduler_;
  std::string probeUrl_;
  double intervalMs_;
  std::function<void(bool)> handler_;
  bool running_ = false;
  bool reported_ = false;  // a result was reported since the last start
  bool available_ = false;
  HttpRequestId request_ = 0;
  TimerId timer_ = 0;
};

}  // namespace quorlin
