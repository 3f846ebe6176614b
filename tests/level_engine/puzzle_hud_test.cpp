// The puzzle HUD of a puzzle screen: its price tags, the skip paid through the shell, reset, the
// rule text, the close button and the way out of a solved puzzle.
#include <gtest/gtest.h>

#include "level_engine/bare_engine.h"
#include "level_engine/level_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

// The fixture takes the started level to its puzzle screen as a player would, by taps. The shell's
// state is handed out by reference, so what a test sets there is what the HUD reads at its next
// press.
struct PuzzleHud : StartedLevel {
  ShellState& shell() { return g.shell->state(); }
  // The puzzle lies behind a room, so two taps are needed, with a wait for the banner between
  // them. The function returns void because ASSERT_EQ needs that.
  void enterPuzzle() {
    g.tap(level->gameMc->find("main3"));
    g.wait(4500);  // the first task banner comes and goes
    g.tap(level->gameMc->find("zoom51"));
    ASSERT_EQ(level->sceneLabel(), "zoom51");
  }
  DisplayObjectPtr hud(std::string_view path) { return level->puzzle_design->find(path); }
  void press(std::string_view path) { g.tap(hud(path)); }
};

TEST_F(PuzzleHud, EnteringAPuzzleArmsTheHudWithItsLinksAndPriceTagsByThePaidOnceLists) {
  enterPuzzle();
  EXPECT_TRUE(level->puzzle_design->visible());
  EXPECT_FALSE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(level->gameMc->find("mcContent")->visible());
  EXPECT_EQ(level->videoID1, 1);
  EXPECT_EQ(level->puzzleHud().funSuccess, "wheels");
  EXPECT_EQ(shell().arrskipvideoUrl->get(1).at(1).at(1).toString(), "https://videos.example/hard1");
  EXPECT_TRUE(hud("skipbtn.txt")->visible());
  EXPECT_TRUE(hud("hint_btn.txt")->visible());
  // Keys paid in hard mode hide the tags; the medium lists do not count in hard mode.
  shell().SSKarrShownHint_Hard->push(Value("11"));
  shell().ZSarrShownHint_Medium->push(Value("120067"));
  // The tags are set when the HUD is armed, so it has to be armed again before a newly paid key
  // shows.
  level->puzzleHud().startpuzzz(1, "wheels");
  EXPECT_FALSE(hud("skipbtn.txt")->visible());
  EXPECT_TRUE(hud("hint_btn.txt")->visible());
  shell().ZSarrShownHint_Hard->push(Value("120067"));
  level->puzzleHud().startpuzzz(1, "wheels");
  EXPECT_FALSE(hud("hint_btn.txt")->visible());
}

TEST_F(PuzzleHud, ASkipIsPaidOnceUnderTheModeItsChargeWroteIt) {
  enterPuzzle();
  // The shell charges under its own mode; the level's record may still carry another one.
  shell().Hardmode = false;
  shell().Mediummode = true;
  level->_Hardmode = true;
  level->_Mediummode = false;
  // Six skips cover the price of five, so the charge goes through.
  shell().NewTotalSkipCount = 6;
  shell().dontshow_skipvar = true;  // paid without asking
  press("skipbtn");
  ASSERT_EQ(shell().SSKarrShownHint_Medium->get(0).toString(), "11");
  // The key is found although the level's own flags were set to hard above: the lookup has to
  // follow the mode under which the shell charged.
  EXPECT_TRUE(level->puzzleHud().skipPaid());
  // The granted skip has led back to the room, so the puzzle is entered again to see its tags.
  g.tap(level->gameMc->find("zoom51"));
  EXPECT_FALSE(hud("skipbtn.txt")->visible());
  // The count is taken after the first charge, so the press below shows that a second skip is
  // free.
  const int skips = shell().NewTotalSkipCount;
  press("skipbtn");
  EXPECT_EQ(shell().NewTotalSkipCount, skips);
}

TEST_F(PuzzleHud, ASkipPaidBeforeIsGrantedAtOnceWithoutCharge) {
  enterPuzzle();
  // Writing the key straight into the list has the effect of an earlier purchase, without touching
  // the count of skips.
  shell().SSKarrShownHint_Hard->push(Value("11"));
  const int skips = shell().NewTotalSkipCount;
  press("skipbtn");
  EXPECT_EQ(shell().NewTotalSkipCount, skips);
  // A granted skip ends the puzzle: the level returns to the room and raises the puzzle's counter,
  // both in the level and in the saved object.
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(level->counter("puzzle51"), 1);
  EXPECT_EQ(level->sharedobj.data->get("puzzle51").toInt(), 1);
  EXPECT_TRUE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(level->puzzle_design->visible());
}

TEST_F(PuzzleHud, AnUnpaidSkipCostsFiveSkipsHereIsRecordedAndTooFewSkipsChangeNothing) {
  enterPuzzle();
  // Four is one short of the price. The puzzle stays open, nothing is taken and the price tag
  // remains.
  shell().NewTotalSkipCount = 4;
  press("skipbtn");
  EXPECT_EQ(level->sceneLabel(), "zoom51");
  EXPECT_EQ(shell().NewTotalSkipCount, 4);
  EXPECT_TRUE(hud("skipbtn.txt")->visible());
  // The shortage page is closed, as a player does.
  g.tap(g.shell->find("Smc1.mcSkipPuzzleContainer.mcSkipPuzzle.btnClose"));
  // Paid at once, as with the don't-ask box ticked.
  shell().dontshow_skipvar = true;
  // Six less the price of five leaves the one skip checked below.
  shell().NewTotalSkipCount = 6;
  press("skipbtn");
  EXPECT_EQ(shell().NewTotalSkipCount, 1);
  EXPECT_EQ(shell().SSKarrShownHint_Hard->get(0).toString(), "11");
  // The amount recorded as spent is the number of skips paid, five, and not the number of
  // purchases.
  EXPECT_EQ(shell().SpentCount_Skip->get(1).toInt(), 5);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(level->counter("puzzle51"), 1);
}

TEST_F(PuzzleHud, ResetRebuildsThePuzzleThroughTheResetScene) {
  enterPuzzle();
  press("resetbtn");
  EXPECT_EQ(level->sceneLabel(), "zoom51");
  // The label alone would read the same had the button done nothing. The second entry proves that
  // the scene was left and entered again.
  EXPECT_EQ(level->entries["zoom51"], 2);
  EXPECT_TRUE(level->puzzle_design->visible());
}

TEST_F(PuzzleHud, TheRuleTextIsWrittenCentredInTheLanguagesWithoutDrawnText) {
  enterPuzzle();
  auto box = level->gameMc->findAs<MovieClip>("mcHintContainer");
  auto field = box->findAs<TextField>("Txtbox1");
  press("identy");
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(box->currentFrame(), 13);
  EXPECT_EQ(box->findAs<MovieClip>("lang_box")->currentFrame(), 2);
  EXPECT_EQ(field->text(), "Turn every wheel until the lamps glow");
  EXPECT_TRUE(field->multiline());
  EXPECT_TRUE(field->wordWrap());
  // In arabic the text is part of the art.
  field->setText("");
  shell().Language = "arabic";
  press("identy");
  EXPECT_EQ(box->findAs<MovieClip>("lang_box")->currentFrame(), 3);
  EXPECT_EQ(field->text(), "");
}

// The two ways out are separate: butt goes to the room the puzzle belongs to, main3, and the back
// button to the level's back frame, main2 here.
TEST_F(PuzzleHud, TheCloseButtonLeadsToThePuzzlesRoomAndTheBackButtonToItsBackFrame) {
  enterPuzzle();
  g.tap(level->gameMc->find("butt"));
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_FALSE(level->gameMc->find("mcHintContainer")->visible());
  g.tap(level->gameMc->find("zoom51"));
  press("downbtn");
  EXPECT_EQ(level->sceneLabel(), "main2");
}

// The Back button says where it leads, by the room's name in the level's tables, fitted to the
// button: a long name smaller, over two lines, and a room without a name as a plain "Back".
TEST_F(PuzzleHud, TheBackButtonNamesTheRoomItReturnsToFittedToTheButton) {
  enterPuzzle();
  auto button = level->puzzle_design->findAs<MovieClip>("downbtn");
  auto field = button->findAs<TextField>("txt");
  // The text must fit the field less the gutter on both sides, and the field must lie within the
  // button's height, centred on it to a hundredth of a pixel.
  auto fitsTheButton = [&] {
    const Rect box = button->ownBounds().value_or(Rect{});
    EXPECT_LE(field->textWidth(), field->fieldWidth() - 2 * TextField::Gutter) << field->text();
    EXPECT_LE(field->textHeight(), field->fieldHeight() - 2 * TextField::Gutter) << field->text();
    EXPECT_GE(field->y(), 0) << field->text();
    EXPECT_LE(field->y() + field->fieldHeight(), box.height) << field->text();
    EXPECT_NEAR(field->y() + field->fieldHeight() / 2, box.height / 2, 0.01) << field->text();
  };
  EXPECT_EQ(field->text(), "Back to the hall");
  // The starting size is kept to compare with: the long name must be drawn smaller, and the short
  // one after it at this size again.
  const double size = field->fontSize();
  fitsTheButton();
  level->backFrame = "main1";
  // The label is written when the HUD is armed, so a changed back frame shows only after this
  // call.
  level->puzzleHud().startpuzzz(1, "wheels");
  EXPECT_EQ(field->text(), "Back to the lighthouse keeper's summer cottage");
  EXPECT_LT(field->fontSize(), size);
  EXPECT_GE(field->fontSize(), 11);
  EXPECT_GT(field->lines().size(), 1u);
  fitsTheButton();
  level->backFrame = "main3";
  level->puzzleHud().startpuzzz(1, "wheels");
  EXPECT_EQ(field->text(), "Back");
  // The fitting starts from the full size each time; a size shrunk for one name must not carry
  // over to the next.
  EXPECT_EQ(field->fontSize(), size);
  fitsTheButton();
  press("downbtn");
  EXPECT_EQ(level->sceneLabel(), "main3");
}

TEST_F(PuzzleHud, TheWayOutOfASolvedPuzzleClearsTheAnimationFlagAndRunsItsFollowUp) {
  enterPuzzle();
  // The flag is raised first, so that the zero read from the saved object below is the work of the
  // way out.
  level->setCounter("puzzle75a", 1);
  // An empty clip is enough, as the test only asks whether puzzlefun2 takes it off the stage,
  // which leaves it without a parent.
  level->puzzleHud().puzzlecompleted = std::make_shared<MovieClip>();
  level->gameMc->addChild(level->puzzleHud().puzzlecompleted);
  level->puzzleHud().puzzlefun2();
  EXPECT_FALSE(level->puzzleHud().puzzlecompleted->parent());
  EXPECT_EQ(level->sharedobj.data->get("puzzle75a").toInt(), 0);
  EXPECT_EQ(level->sharedobj.data->get("puzzle78").toInt(), 1);
  // From here the result is the same as for a granted skip: back in main3 with the puzzle's
  // counter raised.
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(level->counter("puzzle51"), 1);
}

// The puzzle HUD alone, on the bare engine: a stage of a room and a mini-game's puzzle screen.
constexpr std::string_view kScreensMovie = R"([
  {"class": "Stage", "frames": 2, "labels": {"main1": 1, "zoom53": 2}, "stops": true}
])";

// The level only counts the skips that reach it, so a test can tell them from those handed to a
// mini-game.
struct SkipLevel : Vgamecontainer {
  int outcomes = 0;
  void skipOutcome() override { ++outcomes; }
};

// The scene named here is what ties the game to its screen: the HUD reports the board as shown on
// zoom53 and nowhere else in these cases.
struct Board : PuzzleGame {
  int skips = 0;
  std::string scene() const override { return "zoom53"; }
  RuleText ruleText() const override { return {}; }
  std::string exitRoom() const override { return "main1"; }
  void skipped() override { ++skips; }
};

TEST(PuzzleHudAlone, AGrantedSkipGoesToTheMiniGameOnItsScreenElseToTheLevel) {
  const struct {
    const char* scene;
    bool granted;
    int skips, outcomes;
  } cases[] = {{"zoom53", true, 1, 0}, {"main1", true, 0, 1}, {"zoom53", false, 0, 0}, {"main1", false, 0, 0}};
  // A granted skip goes to exactly one side, the board on zoom53 or the level on main1. A refused
  // one reaches neither.
  for (const auto& c : cases) {
    // Each case gets a new level and board, so the counts start from zero and the input from its
    // initial state.
    BareEngine<SkipLevel> f(kScreensMovie);
    Board board;
    f.level->puzzleHud().addPuzzleGame(board);
    f.level->toScene(c.scene);
    ASSERT_EQ(f.level->sceneLabel(), c.scene);
    EXPECT_EQ(f.level->puzzleHud().puzzleGameShown(), std::string_view(c.scene) == "zoom53" ? &board : nullptr);
    f.level->puzzleHud().funskip1Puzzle(c.granted);
    EXPECT_EQ(board.skips, c.skips) << c.scene << c.granted;
    EXPECT_EQ(f.level->outcomes, c.outcomes) << c.scene << c.granted;
    // Granting also turns off presses on what the stage clip holds, on either screen; a refusal
    // leaves them on.
    EXPECT_EQ(f.level->gameMc->mouseChildren(), !c.granted) << c.scene << c.granted;
  }
}

TEST(PuzzleHudAlone, ThePaidOnceKeysAreTheLevelNumberFollowedByTheId) {
  BareEngine<> f(kScreensMovie);
  f.level->WalkThrough_url_no = 3;
  f.level->videoID1 = 12;
  f.level->puzzleHud().zoomID = 20067;
  // The numbers are joined as text, not added: 3 and 12 give 312, and 3 and 20067 give 320067.
  EXPECT_EQ(f.level->puzzleHud().skipChargeKey(), "312");
  EXPECT_EQ(f.level->puzzleHud().hintChargeKey(), "320067");
  // Without the shell nothing has been paid.
  EXPECT_FALSE(f.level->puzzleHud().skipPaid());
  EXPECT_FALSE(f.level->puzzleHud().hintPaid());
}

TEST(PuzzleHudAlone, ThePuzzleHudAndTheGameHudTakeTurns) {
  BareEngine<> f(kScreensMovie);
  f.level->mcGamePlayUI = std::make_shared<MovieClip>();
  f.level->puzzle_design = std::make_shared<MovieClip>();
  // The argument speaks of the game HUD: false shows the puzzle HUD instead, and after each call
  // just one of the two is visible.
  f.level->puzzleHud().showGameHud(false);
  EXPECT_FALSE(f.level->mcGamePlayUI->visible());
  EXPECT_TRUE(f.level->puzzle_design->visible());
  f.level->puzzleHud().showGameHud(true);
  EXPECT_TRUE(f.level->mcGamePlayUI->visible());
  EXPECT_FALSE(f.level->puzzle_design->visible());
}

}  // namespace
}  // namespace quorlin::testing
