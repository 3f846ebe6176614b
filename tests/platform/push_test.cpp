/*
 * Takes HeadlessPush through setup, the request for authorisation and registration. Answers come
 * through the Scheduler, so each request is followed by an advance of kAnswerMs before its result
 * is checked. Callbacks gather the outcomes in order.
 */
#include "platform/headless/headless_push.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

PushConfig inviteConfig() {
  PushConfig c;
  c.categories.push_back({"INVITE_CATEGORY",
                          {{"ACCEPT_IDENTIFIER", "Accept", false},
                           {"DELETE_IDENTIFIER", "Delete", true}}});
  c.channels.push_back({"test_channel", "Test Channel"});
  return c;
}

TEST(Push, SetUpRequestAndRegister) {
  Scheduler clock;
  HeadlessPush push(clock);
  std::vector<AuthorisationStatus> changes;
  // The handler is given at setup, but the single entry checked further down shows that setup
  // itself reports no change.
  push.setup(inviteConfig(), [&](AuthorisationStatus s) { changes.push_back(s); });
  EXPECT_EQ(push.log().entries().at(0),
            "setup category=INVITE_CATEGORY action=ACCEPT_IDENTIFIER:Accept "
            "action=DELETE_IDENTIFIER:Delete channel=test_channel");
  // The log line does not show the destructive flag, so it is read from the stored configuration.
  EXPECT_TRUE(push.config()->categories[0].actions[1].destructive);
  EXPECT_EQ(push.authorisationStatus(), AuthorisationStatus::NotDetermined);

  push.requestAuthorisation();
  clock.advance(HeadlessPush::kAnswerMs);
  EXPECT_EQ(changes, std::vector<AuthorisationStatus>{AuthorisationStatus::Authorised});

  std::string token;
  push.registerForNotifications([&](const std::string& t) { token = t; }, nullptr);
  clock.advance(HeadlessPush::kAnswerMs);
  EXPECT_FALSE(token.empty());
}

TEST(Push, DeniedAndFailingRegistration) {
  Scheduler clock;
  HeadlessPush push(clock);
  // No change handler is given, and the later change to Denied must cope with that.
  push.setup(inviteConfig(), nullptr);
  push.setRequestAnswer(AuthorisationStatus::Denied);
  push.requestAuthorisation();
  clock.advance(HeadlessPush::kAnswerMs);
  EXPECT_EQ(push.authorisationStatus(), AuthorisationStatus::Denied);

  std::vector<std::string> got;
  auto ok = [&](const std::string&) { got.push_back("ok"); };
  auto fail = [&](const std::string& e) { got.push_back(e); };
  push.registerForNotifications(ok, fail);  // not authorised
  clock.advance(HeadlessPush::kAnswerMs);
  // Once authorised, the second refusal has to come from setRegistrationFails and not from the
  // status.
  push.setStatus(AuthorisationStatus::Authorised);
  push.setRegistrationFails(true);
  push.registerForNotifications(ok, fail);
  clock.advance(HeadlessPush::kAnswerMs);
  EXPECT_EQ(got, (std::vector<std::string>{"not authorised", "registration failed"}));
}

}  // namespace
}  // namespace quorlin
