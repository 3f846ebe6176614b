// The package writer's layout library on a small level of its own: the movie loads, carries the
// level's number in its names, and puts each view's step clip (a nested one too) with its step
// and cue labels, and each further step clip with its own labels, where the engine looks for
// them; the close buttons cover the panels' frames and the windows' frames to the last one; a
// window without steps shows its things, and a thing of some steps shows at those steps only.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "runtime/movie.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::package {
namespace {

using tables::Act;

const tables::Room kRooms[] = {{"main1", 1, "A room", 1, 2, {{"mov1", "Box"}, {"mov2", "Shelf"}}}};

const std::vector<tables::View>& views() {
  static const std::vector<tables::View> v = {
      {"a1", "main1", "puzzle1", false, "A box", {"a1", "c1", "a2"},
       {{"a1", 1, Act::Click}, {"c1", 0, Act::Own}, {"a2", 2, Act::Own}}, {},
       {{"hole", "A hole", 120, 80}}, {}, {}, "mc1.mc1a",
       {{"hole.a2", "puzzle72", {"a1", "s1", "a2"}, {{"a1", 1, Act::Own}}}}},
      {"a2", "main1", "puzzle2", false, "A shelf", {}, {}, {}, {}, {{"obj4", "A knife"}}},
      {"iner1", "", "ipuzzle1", false, "A pouch", {"a1", "a2"}, {{"a1", 1, Act::Click}}, {}, {}, {}},
  };
  return v;
}

LevelArt smallLevel() {
  LevelArt art;
  art.level = 9;
  art.title = "Level 9";
  art.tables.rooms = kRooms;
  art.tables.views = views();
  art.englishText = [](int n) { return n == 1 ? std::string_view("Hello") : std::string_view(); };
  art.texts = 1;
  art.itemKinds = 4;
  art.emptyFrame = 5;
  art.messages = 2;
  art.storyPages = 1;
  art.taskPages = {"Task"};
  return art;
}

// The symbol shown at the dotted path of placements below `from`.
const Symbol* at(const Movie& movie, const Symbol* from, std::string_view path) {
  while (from && !path.empty()) {
    const std::size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    const Symbol* next = nullptr;
    for (const Placement& p : from->children)
      if (p.name == name) next = p.symbol ? p.symbol : movie.symbol(p.className);
    from = next;
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return from;
}

const Placement* placement(const Symbol* s, std::string_view name) {
  for (const Placement& p : s->children)
    if (p.name == name) return &p;
  return nullptr;
}

struct LevelPackage : ::testing::Test {
  MoviePtr movie;
  const Symbol* stage = nullptr;
  void SetUp() override {
    MovieLoad load = loadMovieBytes(levelMovie(smallLevel()).dump(), [](const std::string&) { return std::nullopt; });
    ASSERT_TRUE(load) << load.error;
    movie = load.movie;
    stage = at(*movie, movie->symbol("Pellimor_9"), "gamecontainer.gameMc");
    ASSERT_TRUE(stage);
  }
};

TEST_F(LevelPackage, TheMovieCarriesTheLevelsNumberAndItsScenes) {
  EXPECT_EQ(movie->name, "Pellimor_9");
  EXPECT_TRUE(movie->symbol("Vgamecontainer9"));
  EXPECT_EQ(stage->className, "L9_stage");
  for (const char* scene : {"empty", "start", "game", "reset", "cong", "main1", "zoom58"})
    EXPECT_GT(stage->frameOf(scene), 0) << scene;
  // A level without a hidden box or a route question has neither on its stage.
  EXPECT_FALSE(placement(stage, "hiddenbox"));
  EXPECT_FALSE(placement(stage, "atxt"));
  EXPECT_TRUE(placement(stage, "failpanel"));
}

TEST_F(LevelPackage, ANestedStepClipAndItsFurtherStepClipSitWhereTheEngineLooks) {
  const Symbol* steps = at(*movie, stage, "panell.n1.mc1.mc1a");
  ASSERT_TRUE(steps);
  for (const char* label : {"a1", "c1", "a2"}) EXPECT_GT(steps->frameOf(label), 0) << label;
  const Symbol* part = at(*movie, steps, "hole.a2");
  ASSERT_TRUE(part);
  for (const char* label : {"a1", "s1", "a2"}) EXPECT_GT(part->frameOf(label), 0) << label;
}

TEST_F(LevelPackage, APanelWithoutStepsShowsItsThingsAndAWindowIsTheOverlaysClip) {
  const Symbol* shelf = at(*movie, stage, "panell.n2");
  ASSERT_TRUE(shelf);
  EXPECT_TRUE(placement(shelf, "obj4"));
  EXPECT_FALSE(placement(shelf, "mc2"));
  const Symbol* panell = at(*movie, stage, "panell");
  EXPECT_EQ(panell->totalFrames, 3);
  const Placement* window = nullptr;
  for (const Placement& p : panell->children)
    if (p.name == "mc" && p.onFrame(3)) window = &p;
  ASSERT_TRUE(window);
  EXPECT_GT(movie->symbol(window->className)->frameOf("a2"), 0);
}

TEST_F(LevelPackage, TheCloseButtonsCoverThePanelsAndTheWindowsToTheirLastFrame) {
  const Symbol* panell = at(*movie, stage, "panell");
  const Placement* but = placement(panell, "but");
  const Placement* closeBtn = placement(panell, "closeBtn");
  ASSERT_TRUE(but && closeBtn);
  EXPECT_TRUE(but->onFrame(2));
  EXPECT_FALSE(but->onFrame(3));
  EXPECT_FALSE(closeBtn->onFrame(2));
  EXPECT_TRUE(closeBtn->onFrame(3));
}

// An item window without steps is its view, caption and things: the clue it carries shows.
TEST(LevelPackageSteps, AWindowWithoutStepsShowsItsThings) {
  static const std::vector<tables::View> withCard = [] {
    std::vector<tables::View> v = views();
    v.push_back({"iner2", "", "ipuzzle2", false, "A card", {}, {}, {}, {}, {{"clue", "Three, then one", 200, 40}}});
    return v;
  }();
  LevelArt art = smallLevel();
  art.tables.views = withCard;
  MovieLoad load = loadMovieBytes(levelMovie(art).dump(), [](const std::string&) { return std::nullopt; });
  ASSERT_TRUE(load) << load.error;
  const Symbol* panell = at(*load.movie, load.movie->symbol("Pellimor_9"), "gamecontainer.gameMc.panell");
  ASSERT_TRUE(panell);
  const Placement* card = nullptr;
  for (const Placement& p : panell->children)
    if (p.name == "mc" && p.onFrame(4)) card = &p;
  ASSERT_TRUE(card);
  const Symbol* shown = card->symbol ? card->symbol : load.movie->symbol(card->className);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(placement(shown, "clue"));
}

// A control drawn only at some steps shows on those steps' frames (each from its label to the
// next step's) and on no other; naming a step the view has not is the writer's error, not a
// control that is silently never drawn.
TEST(LevelPackageSteps, AThingOfSomeStepsShowsOnlyAtThoseSteps) {
  LevelArt art = smallLevel();
  art.thingsOfStep = {{"a1/hole", {"a1", "a2"}}};
  MovieLoad load = loadMovieBytes(levelMovie(art).dump(), [](const std::string&) { return std::nullopt; });
  ASSERT_TRUE(load) << load.error;
  const Symbol* steps = at(*load.movie, load.movie->symbol("Pellimor_9"), "gamecontainer.gameMc.panell.n1.mc1.mc1a");
  ASSERT_TRUE(steps);
  const Placement* hole = placement(steps, "hole");
  ASSERT_TRUE(hole);
  EXPECT_TRUE(hole->onFrame(steps->frameOf("a1")));
  EXPECT_TRUE(hole->onFrame(steps->frameOf("c1") - 1)) << "the last frame of step a1";
  EXPECT_FALSE(hole->onFrame(steps->frameOf("c1")));
  EXPECT_TRUE(hole->onFrame(steps->frameOf("a2")));
  EXPECT_TRUE(hole->onFrame(steps->totalFrames));

  art.thingsOfStep = {{"a1/hole", {"a1", "a3"}}};
  EXPECT_THROW(levelMovie(art), std::runtime_error);
}

}  // namespace
}  // namespace quorlin::package
