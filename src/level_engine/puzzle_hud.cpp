// The puzzle HUD of a puzzle screen: its buttons, the puzzle skip paid through the shell and the
// level's outcome of a granted skip, the reset through the flow scene "reset", the rule text,
// the close button, the way out of a solved puzzle, and the resume of a puzzle whose completion
// animation the player left.
#include <algorithm>
#include <cctype>

#include "level_engine/clip_helpers.h"
#include "level_engine/level_tables.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {

// The wait of the kept form's end step before the follow-up.
constexpr double kKeptExitMs = 200;

DisplayObjectPtr at(const MovieClipPtr& parent, std::string_view path) {
  return parent ? parent->find(path) : nullptr;
}

// Whether a paid-once list holds the key; entries are compared as text.
bool listed(const ArrayPtr& list, const std::string& key) {
  if (!list) return false;
  for (std::size_t i = 0; i < list->length(); ++i)
    if (list->get(i).toString() == key) return true;
  return false;
}

// A room's own name as the way back says it: "The snow lodge" and "Hall" both follow "the".
std::string backTo(std::string_view room) {
  if (room.starts_with("The ")) room.remove_prefix(4);
  std::string name(room);
  if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return "Back to the " + name;
}

}  // namespace

std::string Vgamecontainer::skipChargeKey() const {
  return std::to_string(WalkThrough_url_no) + std::to_string(videoID1);
}

std::string Vgamecontainer::hintChargeKey() const {
  return std::to_string(WalkThrough_url_no) + std::to_string(zoomID);
}

// The paid-once lists are read under the shell's mode, the one its charges write them under.
bool Vgamecontainer::skipPaid() const {
  if (!parentContainer) return false;
  const ShellFields& s = parentContainer->state();
  return listed(s.Mediummode() ? s.SSKarrShownHint_Medium() : s.SSKarrShownHint_Hard(), skipChargeKey());
}

bool Vgamecontainer::hintPaid() const {
  if (!parentContainer) return false;
  const ShellFields& s = parentContainer->state();
  return listed(s.Mediummode() ? s.ZSarrShownHint_Medium() : s.ZSarrShownHint_Hard(), hintChargeKey());
}

void Vgamecontainer::showGameHud(bool shown) {
  show(mcGamePlayUI, shown);
  show(stageClip("mcContent"), shown);
  show(stageClip("_mcScrollbar"), shown);
  show(puzzle_design, !shown);
  if (!shown) nameWayBack();
}

void Vgamecontainer::nameWayBack() {
  auto button = clipAt(puzzle_design, "downbtn");
  auto field = button ? button->findAs<TextField>("txt") : nullptr;
  if (!field) return;
  // From the design's size down to the smallest that still reads at a glance; the field keeps
  // its margin from the button's sides above and below its lines too.
  constexpr double kLargest = 16, kSmallest = 11;
  const tables::Room* room = tables::findRoom(levelTables().rooms, backFrame);
  const double height = button->ownBounds().value_or(Rect{}).height;
  const double margin = field->x();
  field->fitText(room && !room->caption.empty() ? backTo(room->caption) : "Back", height - 2 * margin, kLargest,
                 kSmallest);
  field->setY((height - field->fieldHeight()) / 2);
}

void Vgamecontainer::countValue1() {
  if (parentContainer && parentContainer->state().TotalHintCount() <= 0) parentContainer->state().TotalHintCount() = 0;
}

void Vgamecontainer::enterPuzzleScreen(const std::string& scene, const std::string& room, int chargeId,
                                       int textPage, bool resetPanel) {
  record().recordScene(scene);
  backFrame = room;
  show(stageClip("Mtxt"), false);
  if (resetPanel) closeOverlay();
  if (auto butt = stageClip("butt"))
    butt->addEventListener(EventType::MouseDown, this, "closezoomfun51", [this](Event&) { closezoomfun51(); });
  showGameHud(false);
  zoomID = chargeId;
  hintId = textPage;
}

void Vgamecontainer::enterPuzzle(const PuzzleScreen& screen, const std::function<void()>& setup,
                                 std::function<void()> followUp) {
  enterPuzzleScreen(screen.scene, screen.room, screen.chargeId, screen.textPage,
                    !followUp || counter("puzzle75a") < 1);
  if (followUp && finishInterruptedCompletion(std::move(followUp))) return;
  startpuzzz(screen.skipId, screen.setupName);
  setup();
}

void Vgamecontainer::enterCutscene(const std::string& scene, const std::string& room) {
  record().recordScene(scene);
  gamesound();
  backFrame = room;
  show(stageClip("taskcompl"), false);
  closeOverlay();
}

void Vgamecontainer::startpuzzz(int skipId, std::string setup) {
  if (parentContainer) {
    ShellFields& s = parentContainer->state();
    ArrayPtr& links = s.arrskipvideoUrl();
    if (!links) links = std::make_shared<Array>();
    Value rows = links->get(1);
    if (!rows.isArray()) {
      rows = Value::newArray();
      links->set(1, rows);
    }
    auto row = std::make_shared<Array>();
    for (const std::string& link : skipVideoRow()) row->push(Value(link));
    if (s.ssst() >= 1 && s.ssst() <= ShellFields::kLevels) rows.asArray()->set(static_cast<std::size_t>(s.ssst()), Value(row));
  }
  videoID1 = skipId;
  funSuccess = std::move(setup);
  updateCoinsPuzzle();
  showGameHud(false);
  armShared(puzzle_design, "skipbtn", "add_skipfun", [this] { add_skipfun(); });
  show(at(puzzle_design, "resetbtn"), true);
  armShared(puzzle_design, "resetbtn", "resetbtfun", [this] { resetbtfun(); });
  show(at(puzzle_design, "identy"), true);
  armShared(puzzle_design, "identy", "identyFun1", [this] { identyFun1(); });
  armShared(puzzle_design, "Menu", "onclickMenuSET", [this] { onclickMenuSET(); });
  armShared(puzzle_design, "Earn_btn", "Earn_btnfun", [this] { Earn_btnfun(); });
  armShared(puzzle_design, "hint_btn", "BghintFun", [this] { BghintFun(); });
  show(at(puzzle_design, "skipbtn.txt"), !skipPaid());
  show(at(puzzle_design, "hint_btn.txt"), !hintPaid());
}

void Vgamecontainer::add_skipfun() {
  playsound("Marrowsnd");
  yes_skip();
}

void Vgamecontainer::yes_skip() {
  playsound("Marrowsnd");
  if (!parentContainer) return;
  // The answer may come after the spend panel's dialogue; a level taken down by then hears none.
  std::weak_ptr<DisplayObject> alive = self();
  auto answer = [alive, this](bool granted) {
    if (!alive.expired()) funskip1Puzzle(granted);
  };
  if (skipPaid())
    parentContainer->reduceSkip(answer, WalkThrough_url_no, videoID1);
  else
    parentContainer->deductSkipPuzzleCoins(answer, WalkThrough_url_no, videoID1);
}

void Vgamecontainer::funskip1Puzzle(bool granted) {
  if (granted) {
    show(at(puzzle_design, "skipbtn.txt"), false);
    countValue1();
    updateCoins();
    enablefalse();
    if (PuzzleGame* game = puzzleGameShown())
      game->skipped();
    else
      skipOutcome();
  }
  updateCoins();
}

void Vgamecontainer::resetbtfun() {
  playsound("Marrowsnd");
  toScene("reset");
}

void Vgamecontainer::identyFun1() {
  playsound("Marrowsnd");
  const PuzzleGame* game = puzzleGameShown();
  const RuleText rule = game ? game->ruleText() : ruleText();
  if (rule.frame >= 1) showTextBox(rule.frame, rule.key, rule.centred);
}

void Vgamecontainer::closezoomfun51() {
  show(stageClip("Mtxt"), false);
  enabletrue();
  playsound("Mclosebtn");
  GlowVisFalseFun();
  const PuzzleGame* game = puzzleGameShown();
  toScene(game ? game->exitRoom() : puzzleRoom());
  if (auto panell = stageClip("panell"); panell && panell->visible()) {
    panell->setVisible(false);
    panell->gotoAndStop(1);
  }
  show(stageClip("mcHintContainer"), false);
  updatecheckFun();
}

void Vgamecontainer::puzzlefun2() {
  const PuzzleCompleteForm form = puzzleCompleteForm();
  if (puzzlecompleted) puzzlecompleted->stop();
  switch (form.endStep) {
    case PuzzleCompleteForm::EndStep::Unmount:
      if (puzzlecompleted) puzzlecompleted->removeFromParent();
      enablefalse();
      setCounter("puzzle75a", 0);
      setCounter(form.guard, 1);
      solvedPuzzleExit(currentlabel);
      return;
    case PuzzleCompleteForm::EndStep::KeptDelayed:
      enabletrue();
      setCounter("puzzle75a", 0);
      setCounter(form.guard, 1);
      if (auto* t = timers()) t->timeout(kKeptExitMs, [this] { solvedPuzzleExit(currentlabel); });
      return;
    case PuzzleCompleteForm::EndStep::ByCounter:
      for (const auto& [c, scene] : form.solvedBy)
        if (counter(c) == 1) {
          setCounter(c, 2);
          solvedPuzzleExit(scene);
          return;
        }
      // A puzzle already counted (its counter past 1) has no follow-up left: the level goes back
      // to the room behind the puzzle, so that input is not left off on the finished screen.
      enabletrue();
      showGameHud(true);
      toScene(backFrame);
      return;
  }
}

bool Vgamecontainer::finishInterruptedCompletion(std::function<void()> followUp) {
  if (counter("puzzle75a") < 1) return false;
  setCounter("puzzle75a", 0);
  showGameHud(true);
  if (TimerScope* t = timers()) t->timeout(50, std::move(followUp));
  return true;
}

}  // namespace quorlin
