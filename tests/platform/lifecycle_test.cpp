/*
 * Drives the headless lifecycle by hand and compares what the listener hears with whether an exit
 * was requested. The listener's slots are filled by position: activate, deactivate, back key,
 * close. Callbacks run before the triggering call returns, so the checks need no polling. Once an
 * exit has been requested a case moves on to a fresh object, since the flag would hide what a
 * later step does.
 */
#include "platform/headless/headless_lifecycle.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

TEST(Lifecycle, EventsReachTheListenerAndBackKeyExitsOnlyUnsuppressed) {
  HeadlessLifecycle life;
  std::vector<std::string> got;
  life.setListener({[&] { got.push_back("activate"); }, [&] { got.push_back("deactivate"); },
                    [&] { got.push_back("back"); }, nullptr});
  life.deactivate();
  life.activate();
  // Before the game suppresses it, the back key keeps its default action and ends the app.
  life.pressBackKey();
  EXPECT_TRUE(life.exitRequested());

  HeadlessLifecycle suppressed;
  suppressed.setListener({nullptr, nullptr, [&] { got.push_back("back2"); }, nullptr});
  suppressed.setBackKeyDefaultSuppressed(true);
  suppressed.pressBackKey();
  EXPECT_FALSE(suppressed.exitRequested());
  suppressed.exit();
  EXPECT_TRUE(suppressed.exitRequested());
  // The exact list shows that suppression stops the exit but not the delivery of "back2", and that
  // setListener() reports no activation of its own.
  EXPECT_EQ(got, (std::vector<std::string>{"deactivate", "activate", "back", "back2"}));
}

TEST(Lifecycle, ACloseIsTheAppsToAnswerAndExitsAtOnceWhenNoneListens) {
  HeadlessLifecycle unanswered;
  unanswered.setListener({nullptr, nullptr, nullptr, nullptr});
  // With the close slot empty, the request itself becomes the exit.
  unanswered.requestClose();
  EXPECT_TRUE(unanswered.exitRequested());

  // The app answers the close; only its own exit ends it, however often the player closes.
  HeadlessLifecycle answered;
  int closes = 0;
  answered.setListener({nullptr, nullptr, nullptr, [&] { ++closes; }});
  answered.requestClose();
  answered.requestClose();
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(answered.exitRequested());
  answered.exit();
  EXPECT_TRUE(answered.exitRequested());
}

TEST(Lifecycle, DescriptorAndDisplayMode) {
  HeadlessLifecycle life;
  EXPECT_EQ(life.descriptor().versionNumber, "1.0");
  EXPECT_FALSE(life.descriptor().id.empty());
  EXPECT_FALSE(life.fullScreen());
  life.setFullScreen(true);
  EXPECT_TRUE(life.fullScreen());
  // The braces fill the version number first, then the id.
  HeadlessLifecycle custom({"1.8", "io.example.other"});
  EXPECT_EQ(custom.descriptor().versionNumber, "1.8");
}

}  // namespace
}  // namespace quorlin
