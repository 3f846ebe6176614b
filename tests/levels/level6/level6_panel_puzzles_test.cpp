// Level 6's two puzzles inside close-up panels, as a player meets them: the fuse board of panel
// a12 (each piece flips its pair with a click, the solve bar restarts, tips and skips it, the
// solve is written once 200 ms after the last click) and the key lid of panel a24 (a press glows
// its key and holds input for 245 ms, the answer closes a text hint left open). Each starts afresh
// at every opening. The solve bar's free tips of panels a10, a12 and window iner3 are here too.
#include <string>
#include <vector>

#include "level6_played.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

const std::vector<int> kFuseStart = {1, 2, 2, 1, 2, 1, 2};

struct Level6PanelPuzzles : Level6Played {
  void begin(const char* room, std::vector<std::pair<std::string_view, Value>> keys) {
    keys.insert(keys.begin(), {{"puzzle40", Value(1)}, {"tasvar1", Value(2)}, {"procount", Value(5)}});
    Level6Played::begin(room, std::move(keys));
  }
  MovieClipPtr steps(int k) const {
    const std::string n = std::to_string(k);
    return at("panell.n" + n + ".mc" + n + ".mc" + n + "a");
  }
  MovieClipPtr piece(int k) const { return steps(12)->findAs<MovieClip>("queen.a" + std::to_string(k)); }
  std::vector<int> pieces() const {
    std::vector<int> out;
    for (int k = 1; k <= 7; ++k) out.push_back(piece(k)->currentFrame());
    return out;
  }
  MovieClipPtr key(int k) const { return steps(24)->findAs<MovieClip>("n" + std::to_string(k)); }
  std::vector<int> keys() const {
    std::vector<int> out;
    for (int k = 1; k <= 4; ++k) out.push_back(key(k)->currentFrame());
    return out;
  }
  void click(int k) {
    g.audio.clearLog();
    g.tap(piece(k));
    g.wait(50);
  }
};

TEST_F(Level6PanelPuzzles, EachFusePieceFlipsItsPairWithAClickAndASecondClickUndoesIt) {
  // The piece clicked, and the two it flips.
  const std::pair<int, std::pair<int, int>> flips[] = {{1, {1, 7}}, {2, {2, 6}}, {3, {3, 5}}, {4, {4, 5}},
                                                       {5, {3, 5}}, {6, {2, 6}}, {7, {6, 7}}};
  begin("main3", {{"puzzle12", Value(1)}});
  openPanel(12);
  ASSERT_EQ(pieces(), kFuseStart);
  for (const auto& [k, pair] : flips) {
    SCOPED_TRACE(k);
    std::vector<int> want = kFuseStart;
    for (int f : {pair.first, pair.second}) want[f - 1] = 3 - want[f - 1];
    click(k);
    EXPECT_EQ(played("click_6"), 1);
    EXPECT_EQ(pieces(), want);
    click(k);
    EXPECT_EQ(pieces(), kFuseStart);
  }
  EXPECT_EQ(record("puzzle12"), 1);
}

TEST_F(Level6PanelPuzzles, TheFuseBoardStartsAfreshOnRestartAndAtEveryOpening) {
  begin("main3", {{"puzzle12", Value(1)}});
  openPanel(12);
  click(1);
  click(4);
  ASSERT_NE(pieces(), kFuseStart);
  g.audio.clearLog();
  g.tap(level->solveUI1->find("n2"));
  g.wait(100);
  EXPECT_EQ(played("click_6"), 1);
  EXPECT_EQ(pieces(), kFuseStart);
  click(2);
  closePanel();
  openPanel(12);
  EXPECT_EQ(pieces(), kFuseStart);
}

TEST_F(Level6PanelPuzzles, TheFuseBoardsSolveIsWrittenOnce200MsAfterTheLastClick) {
  begin("main3", {{"puzzle12", Value(1)}, {"slide2", Value(1)}});
  openPanel(12);
  ASSERT_TRUE(at("panell.n12.slide2")->visible());
  click(7);
  click(2);
  g.audio.clearLog();
  g.tap(piece(3));
  g.wait(100);
  EXPECT_EQ(pieces(), (std::vector<int>(7, 1)));
  EXPECT_EQ(record("puzzle12"), 1) << "not before 200 ms";
  // The pieces stop answering at once.
  const std::vector<int> solved = pieces();
  g.tap(piece(1));
  EXPECT_EQ(pieces(), solved);
  EXPECT_EQ(played("click_6"), 1) << "only the solving click";
  g.wait(150);
  EXPECT_EQ(record("puzzle12"), 2);
  EXPECT_FALSE(at("panell.n12.slide2")->visible());
  EXPECT_EQ(level->solveUI1->parent(), nullptr) << "the solve bar is taken out";
  EXPECT_FALSE(level->gameMc->mouseChildren()) << "input held while the board opens";
  g.wait(3000);
  EXPECT_EQ(steps(12)->currentLabel(), "a3");
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_EQ(record("puzzle12"), 2);
  EXPECT_EQ(record("procount"), 5) << "solved by play: no progress step";
}

TEST_F(Level6PanelPuzzles, TheFuseBoardsSkipKeepsThePiecesAndPlaysOnWithAProgressStep) {
  begin("main3", {{"puzzle12", Value(1)}});
  openPanel(12);
  click(1);
  const std::vector<int> before = pieces();
  g.shell->state().NewTotalSkipCount = 20;
  g.shell->state().dontshow_skipvar = true;
  g.tap(level->solveUI1->find("n3"));
  g.wait(300);
  EXPECT_EQ(record("puzzle12"), 2);
  EXPECT_EQ(pieces(), before);
  EXPECT_EQ(record("procount"), 7) << "one progress step, two points in hard mode";
  g.wait(3000);
  EXPECT_EQ(steps(12)->currentLabel(), "a3");
}

// The solve bar's first button shows the puzzle's free tip: its own hint box frame with the text
// of its key, with the hint sound and no charge; closing it sets no hint slide.
TEST_F(Level6PanelPuzzles, TheSolveBarsTipIsFreeAndLeavesNoSlide) {
  struct Case {
    const char* view;
    const char* room;
    const char* counter;
    int frame;
    const char* text;
    const char* slide;
  };
  for (const Case& c : {Case{"a10", "main3", "puzzle10", 4, "txt60", "slide1"},
                        Case{"a12", "main3", "puzzle12", 5, "txt58", "slide2"},
                        Case{"iner3", "main1", "ipuzzle3", 6, "txt59", "slide3"}}) {
    SCOPED_TRACE(c.view);
    begin(c.room, {{c.counter, Value(1)}, {"invFrameHint", bagOf({7})}});
    if (c.view[0] == 'a') {
      openPanel(std::stoi(c.view + 1));
    } else {
      level->windows().openItemWindow(1, 7);
      g.wait(1500);
    }
    ASSERT_EQ(at("panell")->currentLabel(), c.view);
    const int hints = g.shell->state().NewTotalHintCount;
    g.audio.clearLog();
    g.tap(level->solveUI1->find("n1"));
    g.wait(300);
    auto box = at("mcHintContainer");
    ASSERT_TRUE(box->visible());
    EXPECT_EQ(box->currentFrame(), c.frame);
    auto text = box->findAs<TextField>("Txtbox1");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), level->levelText(c.text));
    EXPECT_EQ(played("Marrowsnd"), 1);
    EXPECT_EQ(g.shell->state().NewTotalHintCount, hints);
    g.tap(level->gameMc->find("mcHintContainer.but"));
    g.wait(100);
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(record(c.slide), 0);
    g.releaseShell();
  }
}

TEST_F(Level6PanelPuzzles, ALidKeyPressGlowsAndHoldsInputFor245Ms) {
  begin("main5", {{"ipuzzle6", Value(1)}});
  openPanel(24);
  ASSERT_EQ(keys(), (std::vector<int>{3, 1, 2, 3}));
  const int frames = key(1)->totalFrames();
  g.audio.clearLog();
  g.tap(key(1));
  EXPECT_EQ(played("sound59_6"), 1);
  ASSERT_EQ(key(1)->filters().size(), 1u);
  EXPECT_EQ(key(1)->filters()[0].color, 0xFFFF00u);
  EXPECT_EQ(key(1)->filters()[0].blurX, 15);
  EXPECT_EQ(key(1)->filters()[0].blurY, 15);
  EXPECT_EQ(key(1)->filters()[0].alpha, 1);
  EXPECT_FALSE(level->gameMc->mouseChildren()) << "input held";
  g.wait(200);
  EXPECT_EQ(key(1)->currentFrame(), 3) << "not yet moved at 200 ms";
  g.wait(60);
  EXPECT_EQ(key(1)->currentFrame(), frames > 3 ? 4 : 1);
  EXPECT_TRUE(key(1)->filters().empty());
  EXPECT_TRUE(level->gameMc->mouseChildren());
  // Round from the last frame to the first.
  while (key(1)->currentFrame() != frames) {
    g.tap(key(1));
    g.wait(300);
  }
  g.tap(key(1));
  g.wait(300);
  EXPECT_EQ(key(1)->currentFrame(), 1);
  // A combination half set is lost with the panel.
  closePanel();
  openPanel(24);
  EXPECT_EQ(keys(), (std::vector<int>{3, 1, 2, 3}));
}

TEST_F(Level6PanelPuzzles, TheLidsAnswerClosesAnOpenTextHintAndIsWrittenOnce) {
  begin("main5", {{"ipuzzle6", Value(1)}, {"slide3", Value(1)}});
  openPanel(24);
  EXPECT_TRUE(at("panell.n24.slide3")->visible()) << "the casket's note, read";
  const int answer[] = {2, 3, 1, 2};
  auto press = [&](int k) {
    g.tap(key(k));
    g.wait(300);
  };
  for (int k = 1; k <= 3; ++k)
    while (key(k)->currentFrame() != answer[k - 1]) press(k);
  while (key(4)->currentFrame() % key(4)->totalFrames() + 1 != answer[3]) press(4);
  // A text hint box left open over the panel.
  level->hints().ComeId = 4;
  level->hintId = 2;
  level->hintDisplay().showHint();
  ASSERT_TRUE(at("mcHintContainer")->visible());
  at("mcHintContainer")->setX(-2000);  // open, but aside from the keys
  g.audio.clearLog();
  press(4);
  EXPECT_FALSE(at("mcHintContainer")->visible());
  EXPECT_EQ(at("mcHintContainer")->currentFrame(), 1);
  EXPECT_EQ(record("puzzle24"), 1);
  g.wait(3000);
  EXPECT_EQ(played("sttelslide_6"), 1);
  EXPECT_FALSE(at("panell.n24.slide3")->visible());
  EXPECT_EQ(steps(24)->currentLabel(), "a2");
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_EQ(record("puzzle24"), 1);
  EXPECT_EQ(record("procount"), 5) << "solved by play: no progress step";
}

}  // namespace
}  // namespace quorlin::testing
