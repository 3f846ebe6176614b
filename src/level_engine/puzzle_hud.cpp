// The puzzle HUD of a puzzle screen: its buttons, the puzzle skip paid through the shell and the
// level's outcome of a granted skip, the reset through the flow scene "reset", the rule text,
// the close button, the way out of a solved puzzle, and the resume of a puzzle whose completion
// animation the player left.
#include "level_engine/puzzle_hud.h"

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

std::string PuzzleHud::skipChargeKey() const { return skipChargeKey(level_.videoID1); }

std::string PuzzleHud::skipChargeKey(int skipId) const {
  return std::to_string(level_.WalkThrough_url_no) + std::to_string(skipId);
}

std::string PuzzleHud::hintChargeKey() const {
  return std::to_string(level_.WalkThrough_url_no) + std::to_string(zoomID);
}

// The paid-once lists are read under the shell's mode, the one its charges write them under.
bool PuzzleHud::skipPaid() const { return skipPaid(level_.videoID1); }

bool PuzzleHud::skipPaid(int skipId) const {
  if (!level_.parentContainer) return false;
  const ShellFields& s = level_.parentContainer->state();
  return listed(s.Mediummode() ? s.SSKarrShownHint_Medium() : s.SSKarrShownHint_Hard(),
                skipChargeKey(skipId));
}

void PuzzleHud::showSkipPrice(const MovieClipPtr& label, int skipId) const {
  if (!label) return;
  if (auto price = label->findAs<TextField>("txt"); price && level_.parentContainer)
    price->setText("-" + std::to_string(level_.parentContainer->puzzleSkipCharge(level_.sceneLabel())));
  label->setVisible(!skipPaid(skipId));
}

bool PuzzleHud::hintPaid() const {
  if (!level_.parentContainer) return false;
  const ShellFields& s = level_.parentContainer->state();
  return listed(s.Mediummode() ? s.ZSarrShownHint_Medium() : s.ZSarrShownHint_Hard(), hintChargeKey());
}

void PuzzleHud::showGameHud(bool shown) {
  show(level_.mcGamePlayUI, shown);
  show(level_.stageClip("mcContent"), shown);
  show(level_.stageClip("_mcScrollbar"), shown);
  show(level_.puzzle_design, !shown);
  if (shown) return;
  nameWayBack();
  // The puzzle HUD's balances as the game HUD shows them now.
  level_.updateCoins();
}

void PuzzleHud::nameWayBack() {
  auto button = clipAt(level_.puzzle_design, "downbtn");
  auto field = button ? button->findAs<TextField>("txt") : nullptr;
  if (!field) return;
  // From the design's size down to the smallest that still reads at a glance; the field keeps
  // its margin from the button's sides above and below its lines too.
  constexpr double kLargest = 16, kSmallest = 11;
  const tables::Room* room = tables::findRoom(level_.levelTables().rooms, level_.backFrame);
  const double height = button->ownBounds().value_or(Rect{}).height;
  const double margin = field->x();
  field->fitText(room && !room->caption.empty() ? backTo(room->caption) : "Back", height - 2 * margin, kLargest,
                 kSmallest);
  field->setY((height - field->fieldHeight()) / 2);
}

void PuzzleHud::countValue1() {
  if (level_.parentContainer && level_.parentContainer->state().TotalHintCount() <= 0)
    level_.parentContainer->state().TotalHintCount() = 0;
}

void PuzzleHud::enterPuzzleScreen(const std::string& scene, const std::string& room, int chargeId, int textPage,
                                  bool resetPanel) {
  level_.record().recordScene(scene);
  level_.backFrame = room;
  show(level_.stageClip("Mtxt"), false);
  if (resetPanel) level_.roomsPart().closeOverlay();
  if (auto butt = level_.stageClip("butt"))
    butt->addEventListener(EventType::MouseDown, &level_, "closezoomfun51", [this](Event&) { closezoomfun51(); });
  showGameHud(false);
  zoomID = chargeId;
  level_.hintId = textPage;
}

void PuzzleHud::enterPuzzle(const PuzzleScreen& screen, const std::function<void()>& setup,
                            std::function<void()> followUp) {
  enterPuzzleScreen(screen.scene, screen.room, screen.chargeId, screen.textPage,
                    !followUp || level_.counter("puzzle75a") < 1);
  if (followUp && finishInterruptedCompletion(std::move(followUp))) return;
  startpuzzz(screen.skipId, screen.setupName);
  setup();
}

void PuzzleHud::enterCutscene(const std::string& scene, const std::string& room) {
  level_.record().recordScene(scene);
  level_.gamesound();
  level_.backFrame = room;
  show(level_.stageClip("taskcompl"), false);
  level_.roomsPart().closeOverlay();
}

void PuzzleHud::startpuzzz(int skipId, std::string setup) {
  if (level_.parentContainer) {
    ShellFields& s = level_.parentContainer->state();
    ArrayPtr& links = s.arrskipvideoUrl();
    if (!links) links = std::make_shared<Array>();
    Value rows = links->get(1);
    if (!rows.isArray()) {
      rows = Value::newArray();
      links->set(1, rows);
    }
    auto row = std::make_shared<Array>();
    for (const std::string& link : level_.skipVideoRow()) row->push(Value(link));
    if (s.ssst() >= 1 && s.ssst() <= ShellFields::kLevels) rows.asArray()->set(static_cast<std::size_t>(s.ssst()), Value(row));
  }
  level_.videoID1 = skipId;
  funSuccess = std::move(setup);
  updateCoinsPuzzle();
  showGameHud(false);
  level_.armShared(level_.puzzle_design, "skipbtn", "add_skipfun", [this] { add_skipfun(); });
  show(at(level_.puzzle_design, "resetbtn"), true);
  level_.armShared(level_.puzzle_design, "resetbtn", "resetbtfun", [this] { resetbtfun(); });
  show(at(level_.puzzle_design, "identy"), true);
  level_.armShared(level_.puzzle_design, "identy", "identyFun1", [this] { identyFun1(); });
  level_.armShared(level_.puzzle_design, "Menu", "onclickMenuSET", [this] { level_.menu().onclickMenuSET(); });
  level_.armShared(level_.puzzle_design, "Earn_btn", "Earn_btnfun", [this] { level_.Earn_btnfun(); });
  level_.armShared(level_.puzzle_design, "hint_btn", "BghintFun", [this] { level_.hints().BghintFun(); });
  showSkipPrice(clipAt(level_.puzzle_design, "skipbtn.txt"), skipId);
  show(at(level_.puzzle_design, "hint_btn.txt"), !hintPaid());
}

void PuzzleHud::add_skipfun() {
  level_.playsound("Marrowsnd");
  yes_skip();
}

void PuzzleHud::yes_skip() {
  level_.playsound("Marrowsnd");
  if (!level_.parentContainer) return;
  // The answer may come after the spend panel's dialogue; a level taken down by then hears none.
  std::weak_ptr<DisplayObject> alive = level_.self();
  auto answer = [alive, this](bool granted) {
    if (!alive.expired()) funskip1Puzzle(granted);
  };
  if (skipPaid())
    level_.parentContainer->reduceSkip(answer, level_.WalkThrough_url_no, level_.videoID1);
  else
    level_.parentContainer->deductSkipPuzzleCoins(answer, level_.WalkThrough_url_no, level_.videoID1);
}

void PuzzleHud::funskip1Puzzle(bool granted) {
  if (granted) {
    show(at(level_.puzzle_design, "skipbtn.txt"), false);
    countValue1();
    level_.updateCoins();
    level_.enablefalse();
    if (PuzzleGame* game = puzzleGameShown())
      game->skipped();
    else
      level_.skipOutcome();
  }
  level_.updateCoins();
}

void PuzzleHud::resetbtfun() {
  level_.playsound("Marrowsnd");
  level_.toScene("reset");
}

void PuzzleHud::identyFun1() {
  level_.playsound("Marrowsnd");
  const PuzzleGame* game = puzzleGameShown();
  const RuleText rule = game ? game->ruleText() : level_.ruleText();
  if (rule.frame >= 1) level_.hintDisplay().showTextBox(rule.frame, rule.key, rule.centred);
}

void PuzzleHud::closezoomfun51() {
  show(level_.stageClip("Mtxt"), false);
  level_.enabletrue();
  level_.playsound("Mclosebtn");
  level_.GlowVisFalseFun();
  const PuzzleGame* game = puzzleGameShown();
  level_.toScene(game ? game->exitRoom() : level_.puzzleRoom());
  if (auto panell = level_.stageClip("panell"); panell && panell->visible()) {
    panell->setVisible(false);
    panell->gotoAndStop(1);
  }
  show(level_.stageClip("mcHintContainer"), false);
  level_.roomsPart().updatecheckFun();
}

void PuzzleHud::puzzlefun2() {
  const PuzzleCompleteForm form = level_.puzzleCompleteForm();
  if (puzzlecompleted) puzzlecompleted->stop();
  switch (form.endStep) {
    case PuzzleCompleteForm::EndStep::Unmount:
      if (puzzlecompleted) puzzlecompleted->removeFromParent();
      level_.enablefalse();
      level_.setCounter("puzzle75a", 0);
      level_.setCounter(form.guard, 1);
      level_.solvedPuzzleExit(level_.currentlabel);
      return;
    case PuzzleCompleteForm::EndStep::KeptDelayed:
      level_.enabletrue();
      level_.setCounter("puzzle75a", 0);
      level_.setCounter(form.guard, 1);
      if (auto* t = level_.timers()) t->timeout(kKeptExitMs, [this] { level_.solvedPuzzleExit(level_.currentlabel); });
      return;
    case PuzzleCompleteForm::EndStep::ByCounter:
      for (const auto& [c, scene] : form.solvedBy)
        if (level_.counter(c) == 1) {
          level_.setCounter(c, 2);
          level_.solvedPuzzleExit(scene);
          return;
        }
      // A puzzle already counted (its counter past 1) has no follow-up left: the level goes back
      // to the room behind the puzzle, so that input is not left off on the finished screen.
      level_.enabletrue();
      showGameHud(true);
      level_.toScene(level_.backFrame);
      return;
  }
}

bool PuzzleHud::finishInterruptedCompletion(std::function<void()> followUp) {
  if (level_.counter("puzzle75a") < 1) return false;
  level_.setCounter("puzzle75a", 0);
  showGameHud(true);
  if (TimerScope* t = level_.timers()) t->timeout(50, std::move(followUp));
  return true;
}

PuzzleGame* PuzzleHud::puzzleGameShown() const {
  const std::string scene = level_.sceneLabel();
  for (PuzzleGame* game : puzzleGames_)
    if (game->scene() == scene) return game;
  return nullptr;
}

void PuzzleHud::updateCoinsPuzzle() {
  if (!level_.parentContainer) return;
  if (auto t = level_.puzzle_design ? level_.puzzle_design->findAs<TextField>("tCoin_txt") : nullptr)
    t->setText(std::to_string(level_.parentContainer->state().TotalHintCount()));
  show(level_.stageClip("mcContent"), false);
  show(level_.stageClip("_mcScrollbar"), false);
}

}  // namespace quorlin
