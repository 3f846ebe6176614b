/*
 * Turns a repeating timer and one HTTP request at a time into reports of reachability. A nonzero
 * request_ marks a probe in flight; an answer, the next tick and stop() each clear it, and results
 * reach the handler through report().
 */
#include "platform/network_monitor.h"

namespace quorlin {

NetworkMonitor::NetworkMonitor(HttpClient& http, Scheduler& scheduler, std::string probeUrl,
                               double intervalMs)
    : http_(http), scheduler_(scheduler), probeUrl_(std::move(probeUrl)), intervalMs_(intervalMs) {}

NetworkMonitor::~NetworkMonitor() { stop(); }

void NetworkMonitor::start() {
  if (running_) return;
  running_ = true;
  reported_ = false;
  timer_ = scheduler_.setInterval(intervalMs_, [this] { probe(); }, this);
  probe();
}

void NetworkMonitor::stop() {
  if (!running_) return;
  running_ = false;
  scheduler_.cancel(timer_);
  if (request_) http_.cancel(request_);
  request_ = 0;
}

void NetworkMonitor::probe() {
  if (request_) {  // the last probe got no answer in time
    http_.cancel(request_);
    request_ = 0;
    report(false);
    // The handler called by report() may have stopped the monitor; without this check a new
    // request would start after stop().
    if (!running_) return;
  }
  HttpHandlers handlers;
  handlers.complete = [this](std::vector<std::uint8_t>) {
    // Cleared before reporting, so a handler that calls stop() does not cancel a finished request.
    request_ = 0;
    report(true);
  };
  handlers.error = [this](const std::string&) {
    request_ = 0;
    report(false);
  };
  request_ = http_.get(probeUrl_, std::move(handlers));
}

void NetworkMonitor::report(bool available) {
  bool changed = !reported_ || available != available_;
  reported_ = true;
  available_ = available;
  if (changed && handler_) {
    auto handler = handler_;  // the handler may replace itself or stop the monitor
    handler(available);
  }
}

}  // namespace quorlin
