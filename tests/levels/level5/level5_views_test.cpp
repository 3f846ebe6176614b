// Level 5's panels played on its installed package: the tile picture's taps, the hidden box's
// tries, the search's reward and the code wheels, each checked against what a player does and
// sees, and each view closed and opened again with nothing of the record moved by the reopening.
#include <algorithm>
#include <array>
#include <vector>

#include "levels/level5/level5_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

// The tile picture's start and goal faces of tiles 1 to 16.
constexpr std::array<int, 16> kStart = {5, 2, 6, 5, 1, 2, 3, 4, 3, 6, 1, 4, 6, 3, 5, 1};
constexpr std::array<int, 16> kGoal = {1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6};

std::string tile(int k) { return "panell.n5.mc5.mc5a.puz1.a" + std::to_string(k); }

// Closing a panel's text hint with the box's close button leaves the panel's slide for good,
// once; the box hidden any other way, or a text hint closed outside its panel, leaves none.
TEST_F(Level5Played, ClosingAPanelsTextHintLeavesItsSlideOnceAndForGood) {
  start("main2");
  openPanel(5);
  auto textHint = [this](int page) {
    level->hints().ComeId = 4;
    level->hintId = page;
    level->hintDisplay().showHint();
  };
  // Hidden by the next hint request's clearing, the box marks nothing.
  textHint(1);
  level->GlowVisFalseFun();
  EXPECT_EQ(record("slide1"), 0);
  // Another panel's page closed here marks nothing either.
  textHint(2);
  tap("mcHintContainer.but");
  EXPECT_EQ(record("slide2"), 0);
  EXPECT_EQ(record("slide1"), 0);
  // The panel's own page, closed with the close button: the slide shows and stays.
  textHint(1);
  tap("mcHintContainer.but");
  EXPECT_EQ(level->slide[1], 1);
  EXPECT_EQ(record("slide1"), 1);
  EXPECT_TRUE(at("panell.n5.sld1")->visible());
  EXPECT_FALSE(at("mcHintContainer")->visible());
  EXPECT_EQ(at("mcHintContainer")->currentFrame(), 1);
  textHint(1);
  tap("mcHintContainer.but");
  EXPECT_EQ(record("slide1"), 1);
  EXPECT_TRUE(at("panell.n5.sld1")->visible());
}

struct TilePicture : Level5Played {
  std::vector<int> faces() const {
    std::vector<int> out;
    for (int k = 1; k <= 16; ++k) out.push_back(at(tile(k))->currentFrame());
    return out;
  }
  // A pair of taps with no wait between or after them.
  void pair(int a, int b) {
    tap(tile(a), 0);
    tap(tile(b), 0);
  }
  // The exchanges that sort the start faces into the goal, each putting one tile's goal face in place.
  static std::vector<std::pair<int, int>> solution() {
    std::vector<std::pair<int, int>> out;
    std::array<int, 16> f = kStart;
    for (std::size_t i = 0; i < 16; ++i)
      if (f[i] != kGoal[i])
        for (std::size_t j = i + 1; j < 16; ++j)
          if (f[j] == kGoal[i] && f[j] != kGoal[j]) {
            std::swap(f[i], f[j]);
            out.emplace_back(static_cast<int>(i + 1), static_cast<int>(j + 1));
            break;
          }
    return out;
  }
};

TEST_F(TilePicture, TheSecondTapExchangesTheTwoFacesAtOnceAndEveryTapSounds) {
  start("main2");
  openPanel(5);
  EXPECT_EQ(faces(), std::vector<int>(kStart.begin(), kStart.end()));
  g.audio.clearLog();
  tap(tile(1), 0);
  EXPECT_EQ(played("sound28_5"), 1);
  EXPECT_FALSE(at(tile(1))->filters().empty()) << "the chosen tile glows";
  EXPECT_EQ(faces(), std::vector<int>(kStart.begin(), kStart.end())) << "a first tap changes no face";
  tap(tile(5), 0);
  EXPECT_EQ(played("sound28_5"), 2);
  EXPECT_EQ(at(tile(1))->currentFrame(), kStart[4]);
  EXPECT_EQ(at(tile(5))->currentFrame(), kStart[0]);
  for (int k = 1; k <= 16; ++k) EXPECT_TRUE(at(tile(k))->filters().empty()) << k;
  // Straight on, with no wait: the next pair is taken as well.
  pair(1, 5);
  EXPECT_EQ(faces(), std::vector<int>(kStart.begin(), kStart.end()));
  EXPECT_EQ(played("sound28_5"), 4);
}

TEST_F(TilePicture, ATileTappedTwiceKeepsItsFaceAndLosesItsGlow) {
  start("main2");
  openPanel(5);
  pair(2, 2);
  EXPECT_EQ(at(tile(2))->currentFrame(), kStart[1]);
  EXPECT_TRUE(at(tile(2))->filters().empty());
  // Nothing stays chosen: the next two taps are a pair of their own.
  pair(3, 4);
  EXPECT_EQ(at(tile(3))->currentFrame(), kStart[3]);
  EXPECT_EQ(at(tile(4))->currentFrame(), kStart[2]);
}

TEST_F(TilePicture, TheLastExchangeSolvesAtOnceAndThePanelMovesOnHalfASecondLater) {
  start("main2");
  openPanel(5);
  const auto swaps = solution();
  ASSERT_GE(swaps.size(), 9u);
  for (std::size_t i = 0; i + 1 < swaps.size(); ++i) pair(swaps[i].first, swaps[i].second);
  EXPECT_EQ(record("puzzle5"), 0);
  pair(swaps.back().first, swaps.back().second);
  EXPECT_EQ(faces(), std::vector<int>(kGoal.begin(), kGoal.end()));
  EXPECT_EQ(record("puzzle5"), 1);
  // In the wait the tiles still exchange, and the counter stays.
  pair(1, 16);
  EXPECT_EQ(at(tile(1))->currentFrame(), kGoal[15]);
  pair(1, 16);
  EXPECT_EQ(record("puzzle5"), 1);
  g.wait(300);
  EXPECT_TRUE(at("panell")->visible());
  g.wait(1500);
  EXPECT_FALSE(at("panell")->visible() && at("panell")->currentLabel() == "a5") << "the panel moved on";
  EXPECT_EQ(record("puzzle5"), 1);
}

// The chosen tile glows red, fully opaque, blurred 6 by 6 at strength 2 in one outer pass.
TEST_F(TilePicture, TheChosenTileGlowsRed) {
  start("main2");
  openPanel(5);
  tap(tile(7), 0);
  ASSERT_EQ(at(tile(7))->filters().size(), 1u);
  const GlowFilter& glow = at(tile(7))->filters().front();
  EXPECT_EQ(glow.color, 0xFF0000u);
  EXPECT_EQ(glow.alpha, 1);
  EXPECT_EQ(glow.blurX, 6);
  EXPECT_EQ(glow.blurY, 6);
  EXPECT_EQ(glow.strength, 2);
  EXPECT_EQ(glow.quality, 1);
  EXPECT_FALSE(glow.inner);
  for (int k = 1; k <= 16; ++k) {
    if (k == 7) continue;
    EXPECT_TRUE(at(tile(k))->filters().empty()) << k;
  }
}

// Solved, the picture closes its panel: the hotspot goes for good, the room's clip plays once and
// marks its end, and a new start in the room leaves the panel shut.
TEST_F(TilePicture, TheSolvedPictureClosesForGood) {
  start("main2");
  openPanel(5);
  for (const auto& [a, b] : solution()) pair(a, b);
  EXPECT_EQ(record("puzzle5"), 1);
  g.wait(600);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_FALSE(at("mov5")->visible());
  g.wait(8000);
  EXPECT_EQ(record("puzzle57"), 1) << "the room clip played to its end";
  EXPECT_FALSE(at("mov5")->visible());
  g.releaseShell();
  start("main2", {{"puzzle5", Value(1)}, {"puzzle57", Value(1)}});
  EXPECT_FALSE(at("mov5")->visible());
}

TEST_F(TilePicture, APanelClosedWithATileChosenOpensAgainOnTheStartFaces) {
  start("main2");
  openPanel(5);
  pair(1, 5);
  tap(tile(3), 0);
  closePanel();
  openPanel(5);
  EXPECT_EQ(faces(), std::vector<int>(kStart.begin(), kStart.end()));
  for (int k = 1; k <= 16; ++k) EXPECT_TRUE(at(tile(k))->filters().empty()) << k;
  pair(3, 4);
  EXPECT_EQ(at(tile(3))->currentFrame(), kStart[3]) << "the dropped choice is not the first of this pair";
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

constexpr const char* kSlot = "panell.n16.mc16.mc16a.hit";

struct HiddenBox : Level5Played {
  void pressBag(double ms = 2200) {
    g.tap(level->mcGamePlayUI->find("bag"));
    g.wait(ms);
  }
  std::string piece(int k) const { return "hiddenbox.i" + std::to_string(k); }
  std::string tryClip(int k) const { return "panell.n16.mc16.mc16a.h" + std::to_string(k); }
};

// Each wrong piece's try ends on its own fail note, and the piece is used up: its counter 2, the
// note gone after 2.5 s and never shown again, the piece never back in the drawer.
TEST_F(HiddenBox, AWrongPieceIsUsedUpAtTheEndOfItsTry) {
  struct Case {
    int piece, failFrame;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 4}, Case{4, 3}, Case{5, 2}, Case{6, 5}}) {
    SCOPED_TRACE(c.piece);
    start("main4", {{"puzzle56", Value(1)}, {"HidPuzvar", Value(2)}});
    openPanel(16);
    pressBag();
    ASSERT_TRUE(at(piece(c.piece))->visible());
    drag(piece(c.piece), kSlot, 0);
    EXPECT_EQ(record("puzzle7" + std::to_string(c.piece)), 1) << "placed";
    g.wait(2000);
    EXPECT_EQ(record("puzzle7" + std::to_string(c.piece)), 2) << "used up at the end of the try";
    EXPECT_TRUE(at("failpanel")->visible());
    EXPECT_EQ(at("failpanel")->currentFrame(), c.failFrame);
    EXPECT_EQ(at(tryClip(c.piece))->currentLabel(), "a2");
    for (int j = 1; j <= 6; ++j) EXPECT_TRUE(at(tryClip(j))->visible()) << "try clip " << j << " shown";
    g.wait(2600);
    EXPECT_FALSE(at("failpanel")->visible());
    EXPECT_EQ(record("puzzle16"), 0);
    // Opened again: the try stands done, with no note, and the record stays as it was.
    closePanel();
    const auto before = progress();
    openPanel(16);
    g.wait(3000);
    EXPECT_EQ(progress(), before);
    EXPECT_FALSE(at("failpanel")->visible());
    EXPECT_EQ(at(tryClip(c.piece))->currentLabel(), "a2");
    EXPECT_EQ(record("puzzle7" + std::to_string(c.piece)), 2);
    pressBag();
    EXPECT_FALSE(at(piece(c.piece))->visible()) << "a used piece never shows in the drawer again";
    EXPECT_TRUE(at(piece(3))->visible());
    g.releaseShell();
  }
}

TEST_F(HiddenBox, TheRightPieceOpensThePanelAfterWrongOnesAndTheDrawerNeverOpensAgain) {
  start("main4", {{"puzzle56", Value(1)}, {"HidPuzvar", Value(2)}, {"puzzle75", Value(2)}});
  openPanel(16);
  pressBag();
  EXPECT_FALSE(at(piece(5))->visible());
  drag(piece(3), kSlot, 0);
  EXPECT_EQ(record("puzzle73"), 1);
  g.wait(6000);
  EXPECT_EQ(record("puzzle73"), 1) << "the right piece stays placed";
  EXPECT_EQ(record("puzzle16"), 1);
  EXPECT_EQ(at("panell.n16.mc16.mc16a")->currentLabel(), "a2");
  EXPECT_TRUE(level->drawer().drawerClosed());
  EXPECT_FALSE(at("failpanel")->visible());
  pressBag();
  EXPECT_TRUE(level->drawer().drawerClosed()) << "the drawer stays shut once the right piece is placed";
  tap("panell.n16.mc16.mc16a.gem", 1500);
  EXPECT_EQ(record("puzzle16"), 2);
}

TEST_F(HiddenBox, APieceDroppedOffTheSlotGoesBackAndWritesNothing) {
  start("main4", {{"puzzle56", Value(1)}, {"HidPuzvar", Value(2)}});
  openPanel(16);
  pressBag();
  const auto before = progress();
  drag(piece(2), "panell.n16.mc16.mc16a.gem1", 500);
  EXPECT_EQ(progress(), before);
  EXPECT_TRUE(at(piece(2))->visible());
}

// The HUD's bag outside panel a16, in a room or in the search, says what it is for (message 15)
// and opens nothing; opened in panel a16 it says nothing, and once out it goes back when the bag
// is pressed again.
TEST_F(HiddenBox, TheBagOutsidePanelA16SaysWhatItIsForAndOpensNothing) {
  for (const char* scene : {"main2", "zoom5"}) {
    SCOPED_TRACE(scene);
    start(scene, {{"HidPuzvar", Value(2)}, {"puzzle56", Value(1)}});
    pressBag(300);
    ASSERT_TRUE(at("Mtxt")->visible());
    EXPECT_EQ(at("Mtxt")->currentFrame(), 15);
    EXPECT_TRUE(level->drawer().drawerClosed());
    g.releaseShell();
  }
  start("main4", {{"puzzle56", Value(1)}, {"HidPuzvar", Value(2)}});
  openPanel(16);
  pressBag();
  EXPECT_FALSE(at("Mtxt")->visible());
  EXPECT_FALSE(level->drawer().drawerClosed());
  pressBag();
  EXPECT_TRUE(level->drawer().drawerClosed());
}

TEST_F(HiddenBox, TheBagOpensNothingBeforeTheSearchsRewardOrInMediumMode) {
  start("main4", {{"puzzle56", Value(1)}, {"HidPuzvar", Value(1)}});
  openPanel(16);
  pressBag();
  EXPECT_TRUE(level->drawer().drawerClosed());
  g.releaseShell();
  start("main4", {{"puzzle56", Value(1)}}, true);
  EXPECT_EQ(record("puzzle16"), 1) << "medium mode opens the panel at its start";
  openPanel(16);
  pressBag();
  EXPECT_TRUE(level->drawer().drawerClosed());
  EXPECT_EQ(at("panell.n16.mc16.mc16a")->currentLabel(), "a2");
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

struct Search : Level5Played {
  // The sounds started since the log was last cleared, by their names.
  std::vector<std::string> started() const {
    std::vector<std::string> names;
    for (const std::string& line : g.audio.log())
      if (line.starts_with("play ")) names.push_back(line.substr(5, line.find(' ', 5) - 5));
    return names;
  }
};

// The search's reward comes with the last of its six finds, whichever it is, and not before.
TEST_F(Search, TheRewardComesWithTheLastFindAndNotBefore) {
  struct Find {
    const char* object;
    const char* counter;
    int found;
  };
  const Find finds[] = {{"glove", "puzzle61", 1},   {"cloth", "puzzle63", 1},  {"gloves2", "puzzle64", 1},
                        {"bowl", "puzzle65", 1},    {"needle", "puzzle66", 1}, {"cupboard.candle", "puzzle62", 2}};
  for (const Find& last : finds) {
    SCOPED_TRACE(last.object);
    std::vector<std::pair<std::string, Value>> keys = {{"puzzle12", Value(1)}, {"puzzle13", Value(2)}};
    for (const Find& f : finds)
      if (&f != &last) keys.emplace_back(f.counter, Value(f.found));
    // The cupboard open, its candle still inside, when the candle is the last.
    if (std::string_view(last.counter) == "puzzle62") keys.emplace_back("puzzle62", Value(1));
    start("zoom5", keys);
    ASSERT_EQ(level->sceneLabel(), "zoom5");
    EXPECT_EQ(record("HidPuzvar"), 0) << "five finds are not the search";
    EXPECT_FALSE(at("zm5.hidenpanel")->visible());
    tap(std::string("zm5.") + last.object, 200);
    EXPECT_EQ(record("HidPuzvar"), 0) << "the find is still in flight";
    g.wait(600);
    EXPECT_EQ(record(last.counter), last.found);
    EXPECT_EQ(record("HidPuzvar"), 1);
    EXPECT_TRUE(at("zm5.hidenpanel")->visible());
    tap("zm5.hidenpanel.collect", 3000);
    EXPECT_EQ(record("HidPuzvar"), 2);
    EXPECT_EQ(level->sceneLabel(), "main4");
    g.releaseShell();
  }
}

// Collecting the search's reward: the button taps, and the HUD, the bag and its scroll bar stay
// hidden through the reward clip until the storeroom shows them again.
TEST_F(Search, CollectingTapsAndTheHudComesBackOnlyInTheStoreroom) {
  start("zoom5", {{"HidPuzvar", Value(1)}});
  ASSERT_TRUE(at("zm5.hidenpanel.collect")->visible());
  g.audio.clearLog();
  tap("zm5.hidenpanel.collect", 100);
  EXPECT_EQ(started(), std::vector<std::string>{"tap_5"});
  EXPECT_FALSE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(at("mcContent")->visible());
  EXPECT_FALSE(at("zm5.hidenpanel.collect")->visible());
  g.wait(3000);
  ASSERT_EQ(level->sceneLabel(), "main4");
  EXPECT_TRUE(level->mcGamePlayUI->visible());
  EXPECT_TRUE(at("mcContent")->visible());
}

}  // namespace

}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

struct CodeWheels : Level5Played {
  std::vector<int> wheels(std::string_view lock) const {
    std::vector<int> out;
    for (int k = 1; k <= 4; ++k) out.push_back(at(std::string(lock) + ".n" + std::to_string(k))->currentFrame());
    return out;
  }
  // Taps each wheel the open lock still shows: none may turn, sound or write.
  void tapShownWheels(const std::string& lock) {
    const auto before = progress();
    g.audio.clearLog();
    for (int k = 1; k <= 4; ++k)
      if (auto w = at(lock + ".n" + std::to_string(k)); w && w->visible()) {
        const int frame = w->currentFrame();
        tap(lock + ".n" + std::to_string(k), 50);
        EXPECT_EQ(w->currentFrame(), frame) << "wheel " << k << " turned once the lock is open";
      }
    EXPECT_EQ(played("sound29_5"), 0);
    EXPECT_EQ(progress(), before);
  }
  void turn(std::string_view lock, const std::vector<int>& presses) {
    for (int k = 1; k <= 4; ++k)
      for (int i = 0; i < presses[static_cast<std::size_t>(k - 1)]; ++i) tap(std::string(lock) + ".n" + std::to_string(k), 50);
  }
};

// Panel a13's wheels stand at 4 3 2 1 and open at 2 6 4 5 (six positions each, the last going
// back to the first); once open, the lid's wheels turn no more.
TEST_F(CodeWheels, PanelA13OpensAtItsAnswerAndItsWheelsStopOnceOpen) {
  const std::string lock = "panell.n13.mc13.mc13a";
  start("main4", {{"puzzle12", Value(1)}, {"puzzle13", Value(1)}});
  openPanel(13);
  ASSERT_EQ(at(lock)->currentLabel(), "a2");
  EXPECT_EQ(wheels(lock), (std::vector<int>{4, 3, 2, 1}));
  g.audio.clearLog();
  turn(lock, {4, 3, 2, 3});
  EXPECT_EQ(played("sound29_5"), 12);
  EXPECT_EQ(record("puzzle13"), 1) << "one wheel short";
  tap(lock + ".n4", 0);
  EXPECT_EQ(wheels(lock), (std::vector<int>{2, 6, 4, 5}));
  EXPECT_EQ(record("puzzle13"), 2) << "saved at the press";
  g.wait(1500);
  EXPECT_EQ(at(lock)->currentLabel(), "a3");
  tapShownWheels(lock);
  EXPECT_FALSE(at("mov13")->visible()) << "the open lock's panel is done with";
}

TEST_F(CodeWheels, PanelA13sAnswerDoesNothingBeforePanelA12IsSeenAndTheWheelsStartAgainAtEachOpening) {
  const std::string lock = "panell.n13.mc13.mc13a";
  start("main4", {{"puzzle13", Value(1)}});
  openPanel(13);
  EXPECT_TRUE(at(lock + ".hit")->visible()) << "the blocker stands over the wheels";
  const int presses[] = {4, 3, 2, 4};
  for (int k = 1; k <= 4; ++k)
    for (int i = 0; i < presses[k - 1]; ++i) level->clickyrrrr(k);
  EXPECT_EQ(wheels(lock), (std::vector<int>{2, 6, 4, 5}));
  g.wait(1000);
  EXPECT_EQ(record("puzzle13"), 1) << "the answer is refused while panel a12 is unseen";
  closePanel();
  openPanel(12);
  EXPECT_EQ(record("puzzle12"), 1);
  closePanel();
  openPanel(13);
  EXPECT_EQ(wheels(lock), (std::vector<int>{4, 3, 2, 1}));
  turn(lock, {5, 0, 0, 0});
  EXPECT_EQ(at(lock + ".n1")->currentFrame(), 3) << "from the last position back to the first";
}

// Window iner6's wheels stand at 5 and open at 1 2 3 4, but only once the balance scale is solved.
TEST_F(CodeWheels, WindowIner6OpensOnlyOnceTheScaleIsSolvedAndItsWheelsStopOnceOpen) {
  const std::string lock = "panell.mc";
  for (int scale : {2, 3}) {
    SCOPED_TRACE(scale);
    start("main3", {{"puzzle11", Value(scale)}, {"ipuzzle6", Value(1)},
                    {"invFrameHint", Value(std::make_shared<Array>(std::initializer_list<Value>{Value(39), Value(10)}))}});
    level->windows().openItemWindow(2, 10);
    g.wait(1000);
    ASSERT_EQ(at("panell")->currentLabel(), "iner6");
    ASSERT_EQ(at(lock)->currentLabel(), "a2");
    EXPECT_EQ(wheels(lock), (std::vector<int>{5, 5, 5, 5}));
    EXPECT_EQ(at(lock + ".hit")->visible(), scale < 3);
    if (scale < 3) {
      for (int k = 1; k <= 4; ++k)
        for (int i = 0; i < k; ++i) level->clicky(k);
      EXPECT_EQ(wheels(lock), (std::vector<int>{1, 2, 3, 4}));
      EXPECT_EQ(record("ipuzzle6"), 1) << "the answer holds only once the scale is solved";
      g.releaseShell();
      continue;
    }
    turn(lock, {1, 2, 3, 3});
    EXPECT_EQ(record("ipuzzle6"), 1);
    tap(lock + ".n4", 0);
    EXPECT_EQ(record("ipuzzle6"), 2);
    g.wait(1500);
    EXPECT_EQ(at(lock)->currentLabel(), "a3");
    tapShownWheels(lock);
  }
}

// The box opened again after its wheels opened shows its ring step without the wheels' locked
// target ("The wheels are stuck"), as the wheels' opening left it.
TEST_F(CodeWheels, WindowIner6OpenedAgainShowsNoLockedTarget) {
  start("main3", {{"puzzle11", Value(3)}, {"ipuzzle6", Value(2)},
                  {"invFrameHint", Value(std::make_shared<Array>(std::initializer_list<Value>{Value(39), Value(10)}))}});
  level->windows().openItemWindow(2, 10);
  g.wait(1000);
  ASSERT_EQ(at("panell")->currentLabel(), "iner6");
  EXPECT_EQ(at("panell.mc")->currentLabel(), "a3");
  EXPECT_FALSE(at("panell.mc.hit")->visible());
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

struct Scale : Level5Played {
  const std::string g1 = "panell.n11.mc11.mc11a.g1";
  std::string text(const std::string& path) const {
    auto t = level->gameMc->find(path);
    auto* field = dynamic_cast<TextField*>(t.get());
    return field ? field->text() : "<no text at " + path + ">";
  }
  void weigh(const std::string& weight, const std::string& pan) { drag(g1 + "." + weight, g1 + "." + pan, 400); }
};

// The pans say what lies in them and how the right side weighs against the left; the scale says
// which left weights are balanced. A heavier right side sinks and keeps its weights until it is
// emptied.
TEST_F(Scale, ThePansSayTheirTotalsAndTheScaleItsBalancedWeights) {
  start("main3", {{"puzzle51", Value(2)}, {"puzzle11", Value(2)}});
  openPanel(11);
  g.wait(3000);
  ASSERT_EQ(at("panell.n11.mc11.mc11a")->currentLabel(), "a3");
  EXPECT_EQ(text(g1 + ".c.total"), "Left pan: empty");
  EXPECT_EQ(text(g1 + ".weighed"), "Balanced 0 of 4");
  weigh("a2", "c");
  EXPECT_EQ(text(g1 + ".c.total"), "Left pan: 5");
  weigh("b1", "b");
  EXPECT_EQ(text(g1 + ".b.total"), "Right pan: 1 - too light");
  weigh("b3", "b");
  EXPECT_EQ(text(g1 + ".b.total"), "Right pan: 4 - too light");
  weigh("b2", "b");
  EXPECT_EQ(text(g1 + ".b.total"), "Right pan: 6 - too heavy");
  const double sunk = at(g1 + ".b")->y();
  EXPECT_TRUE(at(g1 + ".b.h1")->visible()) << "a heavier side keeps its weights";
  tap(g1 + ".retry", 300);
  EXPECT_EQ(text(g1 + ".b.total"), "Right pan: empty");
  EXPECT_LT(at(g1 + ".b")->y(), sunk);
  weigh("a2", "c");
  weigh("b2", "b");
  weigh("b3", "b");
  EXPECT_EQ(text(g1 + ".weighed"), "Balanced 1 of 4: 5");
  EXPECT_EQ(text(g1 + ".c.total"), "Left pan: empty");
  EXPECT_FALSE(at(g1 + ".a2")->visible()) << "a balanced left weight is used up";
}

// Panel a11 rests at its first step until the colour board is solved; then its opening plays,
// sounding once on the way, and the panel stands at its click step.
TEST_F(Scale, ThePanelOpensOnlyOnceTheColourBoardIsSolved) {
  for (int board : {0, 1}) {
    SCOPED_TRACE(board);
    start("main3", {{"puzzle51", Value(board)}});
    g.audio.clearLog();
    openPanel(11);
    g.wait(4000);
    EXPECT_EQ(at("panell.n11.mc11.mc11a")->currentLabel(), board ? "a2" : "a1");
    EXPECT_EQ(record("puzzle11"), board);
    EXPECT_EQ(played("sound3_5"), board);
    g.releaseShell();
  }
}

// Each left weight sets the left pan to its own height and, balanced, the right pan to its own;
// 200 ms later the right pan is back at its start with its weights ready again.
TEST_F(Scale, EachWeighingMovesThePansToItsHeights) {
  struct Case {
    const char* left;
    std::vector<const char*> right;
    double leftY, balancedY;
  };
  const std::vector<Case> cases = {{"a1", {"b2"}, 148.05, 132.95},
                                   {"a2", {"b1", "b4"}, 161.3, 142.3},
                                   {"a3", {"b2", "b3", "b4"}, 193.9, 177.3},
                                   {"a4", {"b2", "b4"}, 180, 160.65}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    start("main3", {{"puzzle51", Value(2)}, {"puzzle11", Value(2)}});
    openPanel(11);
    g.wait(3000);
    EXPECT_DOUBLE_EQ(at(g1 + ".b")->y(), 126.45);
    drag(g1 + "." + c.left, g1 + ".c", 0);
    EXPECT_DOUBLE_EQ(at(g1 + ".c")->y(), c.leftY);
    for (const char* w : c.right) drag(std::string(g1) + "." + w, g1 + ".b", 0);
    EXPECT_DOUBLE_EQ(at(g1 + ".b")->y(), c.balancedY);
    g.wait(250);
    EXPECT_DOUBLE_EQ(at(g1 + ".b")->y(), 126.45);
    EXPECT_DOUBLE_EQ(at(g1 + ".c")->y(), c.leftY) << "the left pan keeps its height";
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(at(g1 + ".b" + std::to_string(k))->visible()) << k;
    EXPECT_EQ(record("puzzle11"), 2);
    g.releaseShell();
  }
}

// A heavier right side sinks by the left weight's drop at each further weight.
TEST_F(Scale, AHeavierRightSideSinksAtEachWeight) {
  start("main3", {{"puzzle51", Value(2)}, {"puzzle11", Value(2)}});
  openPanel(11);
  g.wait(3000);
  weigh("a1", "c");
  weigh("b3", "b");
  EXPECT_DOUBLE_EQ(at(g1 + ".b")->y(), 156.45);
  weigh("b4", "b");
  EXPECT_DOUBLE_EQ(at(g1 + ".b")->y(), 186.45);
}

// Four balanced weighings solve the scale: the counter is 3, the solve bar goes, the panel
// rests at "a4" and opens there again.
TEST_F(Scale, FourBalancedWeighingsSolveTheScale) {
  start("main3", {{"puzzle51", Value(2)}, {"puzzle11", Value(2)}});
  openPanel(11);
  g.wait(3000);
  ASSERT_GT(at("panell.n11.solveUI2")->numChildren(), 0u) << "the solve bar is mounted";
  const std::vector<std::vector<const char*>> weighings = {
      {"a1", "b2"}, {"a2", "b2", "b3"}, {"a3", "b2", "b3", "b4"}, {"a4", "b1", "b2", "b3"}};
  for (const auto& w : weighings) {
    weigh(w[0], "c");
    for (std::size_t i = 1; i < w.size(); ++i) weigh(w[i], "b");
  }
  g.wait(3000);
  EXPECT_EQ(record("puzzle11"), 3);
  EXPECT_EQ(at("panell.n11.solveUI2")->numChildren(), 0u);
  EXPECT_EQ(at("panell.n11.mc11.mc11a")->currentLabel(), "a4");
  closePanel();
  openPanel(11);
  g.wait(500);
  EXPECT_EQ(at("panell.n11.mc11.mc11a")->currentLabel(), "a4");
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The colour board is entered from panel a11 in the kitchen; its close button returns there and
// its back button leads to the hall.
TEST_F(Level5Played, TheColourBoardsCloseReturnsToTheKitchenAndItsBackToTheHall) {
  for (bool close : {false, true}) {
    SCOPED_TRACE(close ? "close" : "back");
    start("main3");
    openPanel(11);
    tap("panell.n11.mc11.mc11a.zoom51", 1000);
    ASSERT_EQ(level->sceneLabel(), "zoom51");
    if (close)
      tap("butt", 1000);
    else
      g.tap(level->puzzle_design->find("downbtn")), g.wait(1000);
    EXPECT_EQ(level->sceneLabel(), close ? "main3" : "main1");
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The route question comes 500 ms after panel a2 opens unanswered, even when the panel was
// closed in between; once answered it never comes again.
TEST_F(Level5Played, TheRouteQuestionComesHalfASecondAfterPanelA2OpensAndOnlyUntilAnswered) {
  start("main1");
  tap("mov2", 0);
  g.wait(200);
  EXPECT_FALSE(at("atxt")->visible());
  tap("panell.but", 0);
  g.wait(400);
  EXPECT_TRUE(at("atxt")->visible());
  tap("atxt.yes", 300);
  EXPECT_FALSE(at("atxt")->visible());
  EXPECT_EQ(record("puzzle59"), 1);
  EXPECT_FALSE(level->dynamicgame);
  openPanel(2);
  g.wait(1000);
  EXPECT_FALSE(at("atxt")->visible());
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// Entering the colour board records it as the scene to resume and shows it from its start: a
// pressed piece sounds and glows red, a pressed gap sounds and lights nothing.
TEST_F(Level5Played, TheColourBoardIsResumedAndAPressedPieceGlows) {
  start("main3");
  openPanel(11);
  tap("panell.n11.mc11.mc11a.zoom51", 1000);
  ASSERT_EQ(level->sceneLabel(), "zoom51");
  EXPECT_EQ(level->recordData()->get("labelname").toString(), "zoom51");
  EXPECT_FALSE(at("panell")->visible());
  auto cell = [this](int k) { return at("puz41.a" + std::to_string(k)); };
  const int start[20] = {1, 1, 2, 4, 3, 4, 5, 2, 1, 5, 3, 2, 5, 3, 4, 1, 5, 2, 3, 4};
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(cell(k)->currentFrame(), start[k - 1]) << "a" << k;
  g.audio.clearLog();
  tap("puz41.a5", 100);
  EXPECT_EQ(played("sound29_5"), 1);
  ASSERT_EQ(cell(5)->filters().size(), 1u);
  EXPECT_EQ(cell(5)->filters().front(), GlowFilter{});
  tap("puz41.a7", 100);
  EXPECT_EQ(played("sound29_5"), 2);
  for (int k = 1; k <= 20; ++k) EXPECT_TRUE(cell(k)->filters().empty()) << "a" << k;
}

}  // namespace
}  // namespace quorlin::testing
