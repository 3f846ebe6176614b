// Level 6's level script: its registration, and the engine's level hooks filled from its tables.
#include "levels/level6/vgamecontainer6.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/level_classes.h"

namespace quorlin::level6 {

namespace {

const LevelClassRegistration<Vgamecontainer6> kRegistration("Vgamecontainer6");

// The delay before a skipped puzzle screen hands over to its panel.
constexpr double kSkipExitMs = 200;
// The delay after a task banner's drop before the room is refreshed while the route is open.
constexpr double kRouteRefreshMs = 1280;
// Panel a6 plays on once the item's own animation is over: kind 1 after 350 ms, kind 20 after
// 340 ms.
constexpr double kStickPlayMs = 350, kRodPlayMs = 340;

}  // namespace

void Vgamecontainer6::addSceneHandlers() {
  addViewSteps();
  addHandler("zoom1Handler", [this] { zoom1Handler(); });
  addHandler("zoom2Handler", [this] { zoom2Handler(); });
  // The solve bars' restarts.
  addHandler("LEO", [this] { LEO(); });
  addHandler("MSD", [this] { MSD(); });
  addHandler("HHH", [this] { HHH(); });
  addHandler("zoom51Handler", [this] {
    enabletrue();
    puzzleHud().enterPuzzle({"zoom51", "main1", 20067, 13, 1, "puz48nninit"}, [this] {
      if (auto board = stageClip("puzz1")) board->gotoAndStop(1);
      puz48nninit();
    }, {});
  });
  addHandler("zoom52Handler", [this] {
    puzzleHud().enterPuzzle({"zoom52", "main2", 20068, 15, 2, "funz421"}, [this] { tiles.setUp(); }, {});
  });
}

std::string Vgamecontainer6::walkthroughLink() const {
  // A medium game keeps the medium walkthrough whichever answer it gave.
  const VideoLinks& links = videos();
  return std::string(_Hardmode ? (dynamicgame ? links.hard : links.hardOtherWay) : links.medium);
}

void Vgamecontainer6::routeChosen(bool hot) {
  if (hot) setCounter("puzzle100", 1);
  roomsPart().updatecheckFun();
}

void Vgamecontainer6::startRule() {
  // Two items every game starts with, given again when the bag lost them.
  for (int kind : {27, 28}) {
    bool held = false;
    for (int k = 1; k <= kInventorySlots && !held; ++k) held = bag().slotKind(k) == kind;
    if (!held) bag().visibletrue(kind);
  }
  if (c("ipuzzle5b") >= 1) toScene("cong");
}

void Vgamecontainer6::taskEndRule() {
  if (tasvar[2] >= 1) {
    toScene("zoom2");
    return;
  }
  if (auto* t = timers())
    t->timeout(kRouteRefreshMs, [this] {
      if (task1 >= 1 && c("puzzle1c") < 1) roomsPart().updatecheckFun();
    });
}

void Vgamecontainer6::openPanelAfterPuzzle(std::string_view room, int k) {
  toScene(room);
  roomsPart().hintLabelAlpha(0.5);
  roomsPart().showPanelFrame(k);
  armZoomFun();
  panelSetup(k);
}

void Vgamecontainer6::skipOutcome() {
  const std::string scene = sceneLabel();
  for (const PuzzleScreenRow& p : puzzleScreens())
    if (scene == p.scene && !p.solved.empty()) {
      setCounter(p.solved, 2);
      enablefalse();
      if (auto* t = timers())
        t->timeout(kSkipExitMs, [this, &p] { openPanelAfterPuzzle(p.exitRoom, p.exitPanel); });
    }
  const std::string open = windows().CFrameLabel();
  for (const SolveBarRow& s : level6::solveBars()) {
    if (open != s.view || c(s.counter) >= 2) continue;
    setCounter(s.counter, 2);
    enablefalse();
    solveBar().removeSolveBar();
    show(stageClip("panell." + std::string(s.slide)), false);
    if (auto played = stageClip("panell." + std::string(s.played))) played->gotoAndPlay("a2");
    Vgamecontainer::clock().NProgresscheck();  // `clock` alone is the level's dials
  }
}

std::string Vgamecontainer6::puzzleRoom() const {
  for (const PuzzleScreenRow& p : puzzleScreens())
    if (sceneLabel() == p.scene) return std::string(p.exitRoom);
  return backFrame;
}

RuleText Vgamecontainer6::ruleText() const {
  for (const PuzzleScreenRow& p : puzzleScreens())
    if (sceneLabel() == p.scene) {
      if (p.scene == "zoom53" && _Mediummode) return {kBoardMediumInfoFrame, "", false};
      return {p.infoFrame, std::string(p.infoText), p.scene != "zoom53"};
    }
  return {};
}

void Vgamecontainer6::solvedPuzzleExit(std::string_view puzzle) {
  for (const PuzzleScreenRow& p : puzzleScreens())
    if (puzzle == p.scene && p.exitPanel) {
      puzzleHud().showGameHud(true);
      openPanelAfterPuzzle(p.exitRoom, p.exitPanel);
    }
}

StoryData Vgamecontainer6::storyData() const {
  StoryData d;
  for (const StoryPageRow& p : storyPages()) d.pages.push_back({textKey(p.body), textKey(p.speaker)});
  // Closed on its last page the story is over (`panel1`); closed on page 4 or 5 it is put away
  // (`panel2`) and the stuck object opens it again on page 1.
  d.chunks.push_back({1, kStoryPages, "panel1"});
  for (int page : {4, 5}) d.chunks.push_back({1, page, "panel2"});
  return d;
}

void Vgamecontainer6::storyFollowUp(const StoryChunk& chunk) {
  roomsPart().updatecheckFun();
  // The stuck object plays on at the next entry of its room.
  if (chunk.flag == "panel1") toScene("main3");
}

void Vgamecontainer6::storySkipRule() {
  setCounter("panel1", 1);
  roomsPart().updatecheckFun();
  // Skipped, the man plays on at once.
  if (auto stuck = stageClip("stuck"); stuck && stuck->currentLabel() == "rk") stuckfun1rk(stuck);
}

std::string Vgamecontainer6::sceneMusic(std::string_view scene) const {
  return scene == "main1" || scene == "main2" || scene == "main3" ? std::string(kRoomMusic) : "";
}

double Vgamecontainer6::sceneVolume(std::string_view scene) const {
  // Only the first three rooms have music at full volume; main4 and main5 count as quiet.
  if (!sceneMusic(scene).empty()) return 1;
  return Vgamecontainer::sceneVolume(scene) == 0.5 ? 0.5 : 0.3;
}

std::vector<Vgamecontainer::DropRow> Vgamecontainer6::dropTable() const {
  // The rows' follow-ups change the bag of this level, which the table is built for.
  auto* self = const_cast<Vgamecontainer6*>(this);
  // A used tool comes back into the bag while a further use of it is ahead.
  auto giveBack = [self](int kind, std::function<bool()> when) {
    return [self, kind, when = std::move(when)] {
      if (when()) self->bag().visibletrue(kind);
    };
  };
  std::vector<DropRow> rows;
  for (const DropEntry& s : dropRows())
    for (int kind : s.kinds) {
      DropRow row{std::string(s.room), std::string(s.view), std::string(s.target), std::string(s.label), kind,
                  std::string(s.counter), std::string(s.sound), {}, {}};
      row.hit = row.played = std::string(s.part);
      if (s.route == Route::Cold) row.extra = [this] { return coldRoute(); };
      switch (s.row) {
        case 7:
          row.followUp = giveBack(1, [this] { return coldRoute() ? c("puzzle18") < 2 : c("puzzle6") < 1; });
          break;
        case 13:
          // Panel a6 takes either item while its counter is 0; kind 1 stays for the stick on the
          // hot route and for the ice on the cold route, kind 20 stays for the ice.
          row.extra = [this] { return c("puzzle6") < 1; };
          row.wholeItem = true;
          row.playDelayMs = kind == 1 ? kStickPlayMs : kRodPlayMs;
          row.followUp = [this, self, kind] {
            const bool stays = kind == 1 ? coldRoute() || c("puzzle16") < 1 : c("puzzle18") < 4;
            if (stays) self->bag().visibletrue(kind);
            if (auto part = stageClip(kind == 1 ? "panell.n6.mc6.mc6a.s2" : "panell.n6.mc6.mc6a.s1"))
              part->gotoAndPlay(1);
          };
          break;
        case 14:
          row.followUp = giveBack(9, [this] { return c("puzzle21") < 1; });
          break;
        case 16:
          row.followUp = giveBack(20, [this] { return c("puzzle6") < 1; });
          break;
        case 19:
          row.followUp = giveBack(9, [this] { return coldRoute() && c("puzzle18") < 1; });
          break;
        case 24:
          row.extra = [this] { return c("puzzle25") < 1; };
          row.wholeItem = true;
          break;
        default:
          break;
      }
      rows.push_back(std::move(row));
    }
  return rows;
}

void Vgamecontainer6::announceTask(int k) {
  if (tasvar[static_cast<std::size_t>(k)] >= 2) return;
  tasvar[static_cast<std::size_t>(k)] = 1;
  record().writeRecord(numbered("tasvar", k), Value(1));
  tasks().taskappearfun();
}

void Vgamecontainer6::landingRules() {
  // Task 2 is raised by every landing once window iner4's inner item was taken.
  if (c("ipuzzle4") >= 2) announceTask(2);
  const bool viewOpen = !windows().CFrameLabel().empty();
  // The ice's item taken: the ice waits for kind 20 at a4.
  if (c("puzzle18") >= 3 && !viewOpen && c("puzzle31") < 1) {
    setCounter("puzzle31", 1);
    if (auto ice = stageClip("ice")) ice->gotoAndStop("a4");
  }
  // Panel a12's kind 17 taken: the panel waits for kind 11 at a4.
  if (c("puzzle12") >= 3 && viewOpen && c("puzzle32") < 1) {
    setCounter("puzzle32", 1);
    if (auto mc = stageClip("panell.n12.mc12.mc12a")) mc->gotoAndStop("a4");
  }
}

std::vector<Vgamecontainer::SolveBar> Vgamecontainer6::solveBars() const {
  std::vector<SolveBar> out;
  for (const SolveBarRow& s : level6::solveBars())
    out.push_back({std::string(s.view), std::string(s.counter), s.tipFrame, "click", std::string(s.reset), s.skipId});
  return out;
}

std::map<int, std::string> Vgamecontainer6::hintTexts() const {
  std::map<int, std::string> out;
  for (const SolveBarRow& s : level6::solveBars()) out[s.tipFrame] = std::string(s.tipText);
  return out;
}

std::vector<Vgamecontainer::HintSlide> Vgamecontainer6::hintSlides() const {
  return {{"a10", 1, 1, "n10.slide1"}, {"a12", 2, 2, "n12.slide2"}, {"iner3", 3, 3, "mc.slide3"}};
}

Vgamecontainer::TextHintLayout Vgamecontainer6::textHintLayout() const {
  std::vector<int> tips;
  for (const SolveBarRow& s : level6::solveBars()) tips.push_back(s.tipFrame);
  return {HintPages::just(tips), HintPages::every()};
}

}  // namespace quorlin::level6
