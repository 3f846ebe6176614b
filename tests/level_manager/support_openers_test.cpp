// The social and support openers: the support mail link, and nothing while a completion is
// being recorded.
#include "services/support_mail.h"

#include <gtest/gtest.h>

#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

// The copy addresses go in as given, commas included, while subject and body are percent-encoded.
// A raw & in the subject would start a new field, and é becomes its two UTF-8 bytes, %C3%A9.
TEST(SupportMail, PartsInOrderWithSubjectAndBodyEncoded) {
  EXPECT_EQ(supportMailLink("mailto:help@x.example", "a@x.example,b@x.example,c@x.example", "Issue & idea",
                            "Model: X\nNiveau é"),
            "mailto:help@x.example?cc=a@x.example,b@x.example,c@x.example&subject=Issue%20%26%20idea"
            "&body=Model%3A%20X%0ANiveau%20%C3%A9");
}

TEST(SupportOpeners, NothingOpensWhileACompletionIsRecorded) {
  LevelGame g;
  g.boot();
  g.shell->state().subj = "Hello";
  // All four openers must leave the link log empty while this flag is set.
  g.shell->state().nextstop = true;
  for (auto opener : {&Shell::EmailOrv, &Shell::FbOrv, &Shell::InstaOrv, &Shell::TweetOrv}) (g.shell.get()->*opener)();
  EXPECT_TRUE(g.links.opened().empty());
  g.shell->state().nextstop = false;
  g.shell->EmailOrv();
  g.shell->FbOrv();
  // An assertion that stops the test, because the checks below index both entries and rely on the
  // mail link coming first.
  ASSERT_EQ(g.links.opened().size(), 2u);
  EXPECT_EQ(g.links.opened()[0].rfind("mailto:support@quorlin.example?cc=", 0), 0u);
  EXPECT_NE(g.links.opened()[0].find("&subject=Hello&body="), std::string::npos);
  EXPECT_EQ(g.links.opened()[1], g.services.settings.socialPage);
}

}  // namespace
}  // namespace quorlin::testing
