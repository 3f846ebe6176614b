/*
 * Checks that ScriptedHttpClient gives its prepared answers in clock time and not inside the call
 * that asks. Requests are made first, then the clock is advanced, and the handlers record
 * progress, bodies and errors for comparison.
 */
#include "platform/headless/scripted_http.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

TEST(ScriptedHttp, AnswersOnTheGameClockAfterTheirDelay) {
  Scheduler clock;
  ScriptedHttpClient http(clock);
  http.respond("https://levels.example/Pellimor_8", ScriptedResponse::bytes({1, 2, 3, 4}, 2000));
  std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
  std::vector<std::uint8_t> body;
  HttpHandlers h;
  h.progress = [&](std::uint64_t l, std::uint64_t t) { progress.emplace_back(l, t); };
  h.complete = [&](std::vector<std::uint8_t> b) { body = std::move(b); };
  http.get("https://levels.example/Pellimor_8", std::move(h));
  // One tick before the delay of 2000 ends, the body must still be missing; the next advance(1)
  // delivers it.
  clock.advance(1999);
  EXPECT_TRUE(body.empty());
  EXPECT_EQ(progress.size(), 1u) << "half the body halfway";
  clock.advance(1);
  EXPECT_EQ(body, (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(progress.back(), (std::pair<std::uint64_t, std::uint64_t>(4, 4)));
  EXPECT_EQ(http.requests(), std::vector<std::string>{"https://levels.example/Pellimor_8"});
}

TEST(ScriptedHttp, FailuresStatusesUnknownAddressesOfflineAndCancel) {
  Scheduler clock;
  ScriptedHttpClient http(clock);
  http.respond("u/fail", ScriptedResponse::failed("connection reset"));
  http.respond("u/404", ScriptedResponse::httpStatus(404));
  http.respond("u/ok", ScriptedResponse::text("fine", 100));
  std::vector<std::string> events;
  // Writes "tag:body" for an answer and "tag!message" for an error, so one list shows outcome and
  // order. The tag is captured by value because the handlers run after this call has returned.
  auto handlers = [&](std::string tag) {
    HttpTextHandlers h;
    h.complete = [&events, tag](std::string t) { events.push_back(tag + ":" + t); };
    h.error = [&events, tag](const std::string& e) { events.push_back(tag + "!" + e); };
    return h;
  };
  http.getText("u/fail", handlers("fail"));
  http.getText("u/404", handlers("404"));
  http.getText("u/none", handlers("none"));
  HttpRequestId cancelled = http.getText("u/ok", handlers("cancelled"));
  EXPECT_TRUE(events.empty()) << "nothing runs inside get()";
  http.cancel(cancelled);
  // Going offline leaves the requests already made with their own errors; just the one sent
  // afterwards reports the network as unreachable.
  http.setOnline(false);
  http.getText("u/ok", handlers("offline"));
  clock.advance(1000);
  EXPECT_EQ(events, (std::vector<std::string>{"fail!connection reset", "404!HTTP status 404",
                                              "none!no server at u/none", "offline!network unreachable"}));
  // The cancelled request must leave the count too, although none of its handlers ran.
  EXPECT_EQ(http.inFlight(), 0u);
}

}  // namespace
}  // namespace quorlin
