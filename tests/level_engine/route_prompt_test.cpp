// The route question alone, on the bare engine: an answer hides the prompt, records itself and
// the route it takes, and hands the answer to the level.
#include <gtest/gtest.h>

#include "level_engine/bare_engine.h"

namespace quorlin::testing {
namespace {

constexpr std::string_view kPromptMovie = R"([
  {"class": "Stage", "children": [{"symbol": "Box", "name": "atxt"}]},
  {"class": "Box", "bounds": [0, 0, 10, 10]}
])";

struct RouteLevel : Vgamecontainer {
  std::optional<bool> yesIsDynamic;
  std::vector<bool> chosen;
  std::optional<RoutePrompt> routePrompt() const override {
    if (!yesIsDynamic) return std::nullopt;
    return RoutePrompt{"HidPuzvar", *yesIsDynamic, ""};
  }
  void routeChosen(bool yes) override { chosen.push_back(yes); }
};

TEST(RouteQuestion, TheAnswerTakesTheRouteTheLevelGivesIt) {
  const struct {
    bool yesIsDynamic, yes, dynamic;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, true}};
  for (const auto& c : cases) {
    BareEngine<RouteLevel> f(kPromptMovie);
    f.level->yesIsDynamic = c.yesIsDynamic;
    f.level->dynamicgame = !c.dynamic;
    if (c.yes)
      f.level->route().yesfun();
    else
      f.level->route().nofun();
    EXPECT_FALSE(f.clip("atxt")->visible());
    EXPECT_EQ(f.level->HidPuzvar, 1);
    EXPECT_EQ(f.level->dynamicgame, c.dynamic);
    EXPECT_EQ(f.recorded("dynamicgame").toBoolean(), c.dynamic);
    EXPECT_EQ(f.level->chosen, std::vector<bool>{c.yes});
  }
}

TEST(RouteQuestion, ALevelWithoutTheQuestionIgnoresAnAnswer) {
  BareEngine<RouteLevel> f(kPromptMovie);
  f.level->route().yesfun();
  EXPECT_TRUE(f.clip("atxt")->visible());
  EXPECT_FALSE(f.level->sharedobj.data->has("dynamicgame"));
  EXPECT_TRUE(f.level->chosen.empty());
  // Without the shell the question is not shown either.
  f.clip("atxt")->setVisible(false);
  f.level->route().showRoutePrompt();
  EXPECT_FALSE(f.clip("atxt")->visible());
}

}  // namespace
}  // namespace quorlin::testing
