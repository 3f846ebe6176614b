// The package writer's layout library on a small level of its own: the movie loads, carries the
// level's number in its names, and puts each view's step clip (a nested one too) with its step
// and cue labels, and each further step clip with its own labels, where the engine looks for
// them; the close buttons cover the panels' frames and the windows' frames to the last one; a
// window without steps shows its things, and a thing of some steps shows at those steps only;
// what answers through its owner's handler is drawn as what it is; a drawn hint page shows on
// its frame alone.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "runtime/movie.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::package {
namespace {

using tables::Act;

const tables::Room kRooms[] = {
    {"main1", 1, "A room", 1, 2, {{"mov1", "Box"}, {"mov2", "Shelf"}, tables::picture("mc1", "A chest", {"a1", "a2"}, {{"lid", "", 40, 20}})}}};

const std::vector<tables::View>& views() {
  static const std::vector<tables::View> v = {
      {"a1", "main1", "puzzle1", false, "A box", {"a1", "c1", "a2"},
       {{"a1", 1, Act::Click}, {"c1", 0, Act::Own}, {"a2", 2, Act::Own}}, {},
       {{"hole", "A hole", 120, 80}, {"slot1", "A slot", 120, 80}, {"zoom51", "A lock (tap to play)", 200, 60}}, {}, {},
       "mc1.mc1a",
       {{"hole.a2", "puzzle72", {"a1", "s1", "a2"}, {{"a1", 1, Act::Own}}},
        {"slot1", "puzzle73", {"a1", "a2"}, {{"a1", 1, Act::Drop}, {"a2", 0, Act::Own}}}}},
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

// The movie the package writer makes of `art`, and a symbol at a path below its stage clip.
MovieLoad written(const LevelArt& art) {
  return loadMovieBytes(levelMovie(art).dump(), [](const std::string&) { return std::nullopt; });
}
const Symbol* onStage(const Movie& movie, std::string_view path) {
  return at(movie, at(movie, movie.symbol("Pellimor_9"), "gamecontainer.gameMc"), path);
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
    MovieLoad load = written(smallLevel());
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

// Things whose presses their owner's handler takes have no listener of their own to show they
// answer, so the layout names their look: without it the window's close button and the story's
// buttons drew as labels, and a slot waiting for an item or a puzzle's way in as a picture.
TEST_F(LevelPackage, WhatAnswersThroughItsOwnerIsDrawnAsWhatItIs) {
  auto kindAt = [&](const Symbol* from, std::string_view path) {
    const Symbol* s = at(*movie, from, path);
    return s ? s->kind : std::string("(missing)");
  };
  EXPECT_EQ(kindAt(stage, "panell.closeBtn"), "button");
  EXPECT_EQ(kindAt(stage, "stxt"), "panel");
  for (const char* b : {"prevbtn", "nextbtn", "skipbtn", "closetextbtn"})
    EXPECT_EQ(kindAt(stage, std::string("stxt.") + b), "button") << b;
  const Symbol* steps = at(*movie, stage, "panell.n1.mc1.mc1a");
  ASSERT_TRUE(steps);
  EXPECT_EQ(kindAt(steps, "zoom51"), "hotspot");
  EXPECT_EQ(kindAt(steps, "slot1"), "hotspot");
  // A clip of parts that takes no item itself keeps the look its parts give it.
  EXPECT_EQ(kindAt(steps, "hole"), "");
}

// One look per kind of thing in a view, decided by what the thing does: whatever goes into the
// bag is an item (a pick-up step's child, a pick-up row's clip, a find's tile, a numbered pick-up
// clip, or a thing the level's own script gives), the waiting target's tap zone is a hotspot, and
// the rest keeps the look the renderer gives it. Before, items and messages drew as buttons.
TEST(LevelPackageLooks, AViewsThingsAreDrawnByWhatTheyDo) {
  static const tables::HiddenFind finds[] = {{"a4", "tile", "spot", "puzzle4", 1}};
  static const std::vector<tables::View> looks = [] {
    std::vector<tables::View> v = views();
    v.push_back({"a3", "main1", "puzzle3", false, "A chest", {"a1", "a2"},
                 {{"a1", 1, Act::Drop, 2}, {"a2", 2, Act::Pickup, 3, 0, "coin"}}, {},
                 {{"objtext", "Needs something", 150, 40}, {"hit", "Wants a key", 150, 40}, {"coin", "A coin"},
                  {"obj7", "A key"}, {"gem", "A gem", 120, 80, true, true}, {"clue", "Code: 1 2"}, {"objects", "Pots"}},
                 {}});
    v.push_back({"a4", "main1", "puzzle4", false, "A shelf", {}, {}, {}, {},
                 {{"knife", "A knife"}, {"tile", "A tile"}, {"spot", "Tile spot"}, {"note", "A note"}},
                 {{"knife", "puzzle4", 1, 1}}});
    return v;
  }();
  LevelArt art = smallLevel();
  art.tables.views = looks;
  art.tables.finds = finds;
  MovieLoad load = written(art);
  ASSERT_TRUE(load) << load.error;
  const Symbol* chest = onStage(*load.movie, "panell.n3.mc3");
  const Symbol* shelf = onStage(*load.movie, "panell.n4");
  ASSERT_TRUE(chest && shelf);
  const struct {
    const Symbol* view;
    const char* thing;
    const char* kind;
  } cases[] = {
      {chest, "coin", "item"},        {chest, "obj7", "item"},    {chest, "gem", "item"},
      {chest, "objtext", "hotspot"},  {chest, "hit", "hotspot"},  {chest, "clue", ""},
      {chest, "objects", ""},         {shelf, "knife", "item"},   {shelf, "tile", "item"},
      {shelf, "spot", ""},            {shelf, "note", ""},
  };
  for (const auto& c : cases) {
    const Symbol* s = at(*load.movie, c.view, c.thing);
    ASSERT_TRUE(s) << c.thing;
    EXPECT_EQ(s->kind, c.kind) << c.thing;
  }
}

// A button's language caption draws only its words: drawn as a panel of its own, it covered the
// skip buttons of the cutscenes it lay on.
TEST(ButtonWords, AreALanguageClipThatDrawsOnlyItsWords) {
  Writer w(9);
  const std::string cls = w.buttonWords(w.cls("skip_txt"), "Skip", 100, 36);
  const json& words = w.find(cls);
  EXPECT_EQ(words.value("kind", ""), "text");
  EXPECT_TRUE(words["labels"].contains("english"));
  ASSERT_EQ(words["children"].size(), 1u);
  EXPECT_EQ(words["children"][0].value("text", ""), "Skip");
  EXPECT_EQ(w.find(w.langClip(w.cls("question"), "Which way?", 200, 40)).value("kind", ""), "");
}

TEST(DrawnHintPage, ShowsItsTextOnItsOwnFrameWhereTheTextFieldGivesWay) {
  LevelArt art = smallLevel();
  art.afterViews = [](Writer& w) { drawnHintPage(w, 3, "Tap 1, then 2."); };
  MovieLoad load = written(art);
  ASSERT_TRUE(load) << load.error;
  const Symbol* box = onStage(*load.movie, "mcHintContainer");
  ASSERT_TRUE(box);
  const Placement* field = placement(box, "Txtbox1");
  const Placement* drawn = placement(box, "drawn3");
  ASSERT_TRUE(field && drawn);
  ASSERT_TRUE(drawn->text);
  EXPECT_EQ(drawn->text->text, "Tap 1, then 2.");
  for (int frame : {2, 3, 4}) {
    EXPECT_EQ(drawn->onFrame(frame), frame == 3) << frame;
    EXPECT_EQ(field->onFrame(frame), frame != 3) << frame;
  }
  EXPECT_TRUE(field->onFrame(box->totalFrames));
}

// What lies in a room's picture can wait for the stage at which its box stands open, and naming a
// stage the thing has not is the writer's error.
TEST(LevelPackageRooms, APartOfSomeStagesShowsOnlyAtThoseStages) {
  LevelArt art = smallLevel();
  art.partCaptions = {{"main1/mc1.lid", "A coin"}};
  art.partStages = {{"main1/mc1.lid", {"a2"}}};
  MovieLoad load = written(art);
  ASSERT_TRUE(load) << load.error;
  const Symbol* chest = onStage(*load.movie, "mc1");
  ASSERT_TRUE(chest);
  const Placement* lid = placement(chest, "lid");
  ASSERT_TRUE(lid);
  EXPECT_FALSE(lid->onFrame(chest->frameOf("a1")));
  EXPECT_FALSE(lid->onFrame(chest->frameOf("a2") - 1)) << "the last frame of stage a1";
  EXPECT_TRUE(lid->onFrame(chest->frameOf("a2")));
  EXPECT_TRUE(lid->onFrame(chest->totalFrames));

  art.partStages = {{"main1/mc1.lid", {"a3"}}};
  EXPECT_THROW(levelMovie(art), std::runtime_error);
}

TEST(MovesInRuns, WritesEachRunOnceWithItsCountAtEitherEndAndAlone) {
  struct Case {
    std::vector<std::string> moves;
    std::string said;
  };
  const Case cases[] = {{{}, ""},
                        {{"1"}, "1"},
                        {{"1", "1", "1", "2"}, "1 x3, 2"},
                        {{"2", "1", "1"}, "2, 1 x2"},
                        {{"1", "2", "1"}, "1, 2, 1"}};
  for (const Case& c : cases) EXPECT_EQ(movesInRuns(c.moves), c.said) << c.said;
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
  MovieLoad load = written(art);
  ASSERT_TRUE(load) << load.error;
  const Symbol* panell = onStage(*load.movie, "panell");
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
  MovieLoad load = written(art);
  ASSERT_TRUE(load) << load.error;
  const Symbol* steps = onStage(*load.movie, "panell.n1.mc1.mc1a");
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
