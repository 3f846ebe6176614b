/*
 * Runs NetworkMonitor against a scripted HTTP client on a clock the test moves by hand, and once
 * through curl against a real server on this machine. Status handlers append what they are told to
 * a vector, so the checks cover the order and number of reports as well as their values. On the
 * scripted side nothing is answered until clock.advance runs, which makes each result repeatable
 * without sleeping.
 */
#include "platform/network_monitor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../tools/level_server.h"
#include "platform/curl_http.h"
#include "platform/headless/scripted_http.h"
#include "platform/temp_folder.h"

namespace quorlin {
namespace {

const std::string kProbe = "https://probe.example/";

// Member order matters: http is built from clock and monitor from both. The handler is set in the
// constructor body, when reports already exists.
class Monitor : public ::testing::Test {
 protected:
  Monitor() { monitor.setStatusHandler([this](bool up) { reports.push_back(up); }); }
  Scheduler clock;
  ScriptedHttpClient http{clock};
  NetworkMonitor monitor{http, clock, kProbe, 1000};
  std::vector<bool> reports;
};

TEST_F(Monitor, ReportsTheFirstResultAndThenOnlyChanges) {
  http.respond(kProbe, ScriptedResponse::text("ok", 50));
  monitor.start();
  monitor.start();  // already running: nothing more
  // With answers after 50 and an interval of 1000, 3500 leaves room for several successful probes,
  // yet a single true is expected.
  clock.advance(3500);
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_TRUE(monitor.available());

  http.setOnline(false);
  clock.advance(1000);
  EXPECT_EQ(reports, (std::vector<bool>{true, false}));
  http.setOnline(true);
  clock.advance(1000);
  EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));

  monitor.stop();
  std::size_t requests = http.requests().size();
  clock.advance(5000);
  EXPECT_EQ(http.requests().size(), requests) << "a stopped monitor sends nothing";
  monitor.start();  // after a restart the first result is reported again, changed or not
  // 100 is past the answer's delay of 50 but short of the interval, so this report comes from the
  // probe that start sends.
  clock.advance(100);
  EXPECT_EQ(reports, (std::vector<bool>{true, false, true, true}));
}

TEST_F(Monitor, UnreachableWhenTheProbeFailsIsLateOrHasNoAddress) {
  http.respond(kProbe, ScriptedResponse::httpStatus(503));
  monitor.start();
  clock.advance(10);
  EXPECT_EQ(reports, std::vector<bool>{false});
  monitor.stop();

  http.respond(kProbe, ScriptedResponse::text("slow", 5000));  // never back before the next probe
  reports.clear();
  monitor.start();
  // The answer would take 5000, so after 1000 the false can come only from giving up on the first
  // probe, not from its reply.
  clock.advance(1000);
  EXPECT_EQ(reports, std::vector<bool>{false});
  monitor.stop();

  NetworkMonitor none(http, clock, "", 1000);
  std::vector<bool> noneReports;
  none.setStatusHandler([&](bool up) { noneReports.push_back(up); });
  none.start();
  clock.advance(10);
  EXPECT_EQ(noneReports, std::vector<bool>{false});
}

TEST_F(Monitor, AHandlerMayStopTheMonitorOnItsFirstReport) {
  http.respond(kProbe, ScriptedResponse::text("ok"));
  monitor.setStatusHandler([&](bool up) {
    reports.push_back(up);
    monitor.stop();
  });
  monitor.start();
  clock.advance(5000);
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_FALSE(monitor.running());
}

TEST(MonitorOverCurl, ProbesALoopbackServer) {
  test::TempFolder folder;
  std::ofstream(folder.path() / "probe") << "ok";
  tools::LevelServer server({folder.path()});
  server.startThread();
  Scheduler clock;
  CurlHttpClient http;
  std::vector<bool> reports;
  NetworkMonitor up(http, clock, server.baseUrl() + "probe", 1000);
  NetworkMonitor down(http, clock, server.baseUrl() + "missing", 1000);
  up.setStatusHandler([&](bool a) { reports.push_back(a); });
  // Pushes the opposite of what it hears, so both monitors add true when right and the order of
  // their answers does not matter.
  down.setStatusHandler([&](bool a) { reports.push_back(!a); });
  up.start();
  down.start();
  // poll moves the real transfers on, while advance(0) adds no clock time, so the interval of 1000
  // does not pass. The round limit ends the test if an answer stays away.
  for (int i = 0; i < 5000 && reports.size() < 2; ++i) {
    http.poll();
    clock.advance(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(reports, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace quorlin
