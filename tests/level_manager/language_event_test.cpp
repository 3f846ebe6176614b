// The "LANGUAGE" event belongs to a language chosen inside a level: the language screen confirmed
// at the first start, or opened from the title, logs none.
#include <gtest/gtest.h>

#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

int languageEvents(const LevelGame& g) {
  int n = 0;
  for (const auto& e : g.analytics.events()) n += e.name == "LANGUAGE" ? 1 : 0;
  return n;
}

TEST(LanguageEvent, TheLanguageScreenOutsideALevelLogsNone) {
  LevelGame g;
  g.boot();
  ASSERT_EQ(g.shell->currentLabel(), "LangBg") << "a first start asks for the language";
  g.tap(g.shell->find("Lmc.LangPanel.l3"));
  g.tap(g.shell->find("Lmc.LangPanel.Titlecontinue"));
  g.wait(2000);
  EXPECT_EQ(languageEvents(g), 0) << "first start";
  g.tap(g.shell->find("playerpopup.p1"));  // the help question over the title
  g.shell->main_langfun();  // from the title
  ASSERT_EQ(g.shell->currentLabel(), "LangBg");
  g.tap(g.shell->find("Lmc.LangPanel.l1"));
  g.tap(g.shell->find("Lmc.LangPanel.Titlecontinue"));
  g.wait(2000);
  EXPECT_EQ(languageEvents(g), 0) << "from the title";
  // The same screen inside a level logs it once.
  ASSERT_TRUE(g.startLevel());
  g.shell->main_langfun();
  g.tap(g.shell->find("Lmc.LangPanel.l3"));
  g.tap(g.shell->find("Lmc.LangPanel.Titlecontinue"));
  EXPECT_EQ(languageEvents(g), 1);
}

}  // namespace
}  // namespace quorlin::testing
