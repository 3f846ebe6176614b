// Level 3's level script: its registration, and the engine's level hooks filled from its tables:
// the start and end rules, the puzzle screens' places, the story's follow-ups, the music and the
// drop table's rows beyond the views' drop steps.
#include "levels/level3/vgamecontainer3.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/level_classes.h"

namespace quorlin::level3 {

namespace {

const LevelClassRegistration<Vgamecontainer3> kRegistration("Vgamecontainer3");

// The push board's rule card. The standard board writes txt54 onto the hint box's page 15 in hard
// mode, but in this level's text table txt54 is the fourth story page ("Old Tom lives
// upstairs..."), so the board's rule card showed a story line. Hard mode shows the medium card,
// page 22, as well: it carries the board's rule in its own art, and the text table stays whole.
board::Layout boardLayout() {
  board::Layout layout = board::standardLayout();
  layout.ruleFrameHard = layout.ruleFrameMedium;
  layout.ruleKey.clear();
  return layout;
}

}  // namespace

Vgamecontainer3::Vgamecontainer3() : BoardLevel(boardLayout()) {}

void Vgamecontainer3::addSceneHandlers() {
  addViewSteps();
  addHandler("zoom1Handler", [this] { zoom1Handler(); });
  addHandler("rotatefunn", [this] { rotatefunn(); });
  addHandler("zoom2Handler", [this] { zoom2Handler(); });
  addHandler("zoom3Handler", [this] { zoom3Handler(); });
  addHandler("zoom51Handler", [this] {
    enabletrue();
    puzzleHud().enterPuzzle({"zoom51", "main1", 20067, 14, 1, "puz48nninit"},
                            [this] { blocks.start(stageClip("puz48"), [this] { toScene("zoom58"); }); },
                            [this] { solvedPuzzleExit("zoom51"); });
  });
  addHandler("zoom52Handler", [this] {
    puzzleHud().enterPuzzle({"zoom52", "main2", 20068, 16, 2, "funz421"},
                            [this] { gridTiles.start(stageClip("puz44"), [this] { toScene("zoom58"); }); },
                            [this] { solvedPuzzleExit("zoom52"); });
  });
}

std::string Vgamecontainer3::introScene() const {
  if (c("puzzle38") < 1) return "zoom1";
  if (tasvar[3] >= 2 && c("panel6") < 1) return "zoom3";
  return "";
}

void Vgamecontainer3::startRule() {
  // The old bell is in the bag at every start until it hangs in the bell frame.
  if (c("puzzle17c") < 1) bag().visibletrue(19);
}

void Vgamecontainer3::taskEndRule() {
  later(1000, [this] {
    if (tasvar[3] >= 2 && (!dynamicgame || c("puzzle7") >= 2)) toScene("zoom3");
  });
}

void Vgamecontainer3::skipOutcome() {
  const std::string scene = sceneLabel();
  if (scene == "zoom51" || scene == "zoom52") {
    setCounter(scene == "zoom51" ? "puzzle51" : "puzzle52", 1);
    later(200, [this, scene] { returnToPanel(scene == "zoom51" ? "main1" : "main2", scene == "zoom51" ? 4 : 6); });
  } else if (windows().CFrameLabel() == "a12" && c("puzzle12") < 2) {
    setCounter("puzzle12", 2);
    clock().NProgresscheck();
    enablefalse();
    solveBar().removeSolveBar();
    if (auto mc = stageClip("panell.n12.mc12.mc12a")) mc->gotoAndPlay("a2");
  }
}

std::string Vgamecontainer3::puzzleRoom() const { return sceneLabel() == "zoom52" ? "main2" : "main1"; }

RuleText Vgamecontainer3::ruleText() const {
  if (sceneLabel() == "zoom51") return {13, "txt26", true};
  if (sceneLabel() == "zoom52") return {15, "txt25", true};
  return {};
}

void Vgamecontainer3::solvedPuzzleExit(std::string_view puzzle) {
  puzzleHud().showGameHud(true);
  if (puzzle == "zoom51") {
    viewSteps().raise("puzzle51", 1);
    returnToPanel("main1", 4);
  } else if (puzzle == "zoom52") {
    viewSteps().raise("puzzle52", 1);
    returnToPanel("main2", 6);
  }
}

void Vgamecontainer3::returnToPanel(std::string_view room, int panel) {
  toScene(room);
  auto panell = stageClip("panell");
  if (!panell) return;
  roomsPart().str = std::to_string(panel);
  panell->setVisible(true);
  panell->gotoAndStop(std::string_view(numbered("a", panel)));
  armZoomFun();
  if (auto but = clipAt(panell, "but")) {
    but->setVisible(true);
    but->addEventListener(EventType::MouseDown, this, "closezoom", [this](Event&) { roomsPart().closezoom(); });
  }
  panelSetup(panel);
}

void Vgamecontainer3::routeChosen(bool hot) {
  if (!hot) bag().visiblefalse(8);
  roomsPart().updatecheckFun();
}

StoryData Vgamecontainer3::storyData() const {
  StoryData d;
  for (int p = 1; p <= kStoryPages; ++p) {
    const Page& pg = page(p);
    d.pages.push_back({textKey(pg.body), pg.speaker ? textKey(pg.speaker) : "", std::string(pg.voice)});
  }
  for (const Chunk& ch : chunks()) d.chunks.push_back({ch.first, ch.last, std::string(ch.flag)});
  return d;
}

void Vgamecontainer3::storyFollowUp(const StoryChunk& chunk) {
  // What follows runs once the box is put away, so that a chunk it opens stays open.
  if (chunk.flag == "panel1")
    toScene("main1");
  else if (chunk.flag == "panel6")
    later(0, [this] { toScene("cong"); });
  else
    later(0, [this] { roomsPart().updatecheckFun(); });
}

void Vgamecontainer3::storySkipRule() {
  auto box = stageClip("stxt");
  if (!box) return;
  const int p = box->currentFrame();
  for (const Chunk& ch : chunks()) {
    // The ending's pages end it on a skip as on their close: without that, the closing scene
    // would offer no way on.
    const bool ending = ch.flag == "panel6" && p >= ch.first && p <= ch.last;
    if (!ending && (p < ch.skipFrom || p > ch.skipTo)) continue;
    setCounter(ch.flag, 1);
    stopVoice();
    sounds().stopMusic();
    if (ch.flag == "panel1")
      toScene("main1");
    else if (ending)
      later(0, [this] { toScene("cong"); });
    else
      later(0, [this] { roomsPart().updatecheckFun(); });
    return;
  }
}

std::string Vgamecontainer3::sceneMusic(std::string_view scene) const {
  if (scene == "main1") return std::string(kFirstRoomMusic);
  if (scene == "zoom1" || level3::room(scene)) return std::string(kMusic);
  return "";
}

std::vector<Vgamecontainer::DropRow> Vgamecontainer3::dropTable() const {
  std::vector<DropRow> rows = Vgamecontainer::dropTable();
  // The rows' follow-ups run from the release handler, on the level itself.
  auto* self = const_cast<Vgamecontainer3*>(this);
  // Each drop step plays its own sound, or none.
  for (DropRow& row : rows)
    if (const View* v = level3::view(row.view))
      for (const Step& s : v->steps)
        if (s.label == row.label && s.act == Act::Drop) row.sound = std::string(s.sound);
  rows.push_back({"main2", "a9", "panell.n9.mc9.mc9a", "a2", 10, "puzzle9", "", {}, {}});
  // The bell frame takes its three bells in any order, each hung at once; the third plays on.
  struct Bell {
    int kind;
    const char* counter;
    const char* lamp;
  };
  static const Bell bells[] = {{13, "puzzle17a", "l1"}, {6, "puzzle17b", "l2"}, {19, "puzzle17c", "l3"}};
  for (const Bell& b : bells) {
    DropRow row{"main3", "a17", "panell.n17.mc17.mc17a", "a1", b.kind, b.counter, "bell",
                [this, b] { return c(b.counter) < 1; },
                [self, b] {
                  auto mc = self->stageClip("panell.n17.mc17.mc17a");
                  show(clipAt(mc, b.lamp), true);
                  if (self->c("puzzle17a") < 1 || self->c("puzzle17b") < 1 || self->c("puzzle17c") < 1) {
                    self->enabletrue();
                    return;
                  }
                  self->setCounter("puzzle17", 1);
                  if (mc) mc->gotoAndPlay("a1");
                }};
    row.wholeItem = true;
    row.value = 1;
    row.playsOn = false;
    rows.push_back(row);
  }
  // The yard's gate: the stone wedge at its first stage, the wax seal at its second.
  for (int stage = 1; stage <= 2; ++stage) {
    DropRow row{"main5", "", "mc25", numbered("a", stage), stage == 1 ? 25 : 30, "puzzle25", "fix",
                [this, stage] { return c("puzzle25") < stage; }, {}};
    row.wholeItem = true;
    row.value = stage;
    rows.push_back(row);
  }
  return rows;
}

void Vgamecontainer3::landingRules() {
  // The pouch of the fallen lamp has landed: the lamp is empty and its hotspot goes.
  if (c("puzzle10") == 1) {
    setCounter("puzzle10", 2);
    if (auto lamp = stageClip("light11")) lamp->gotoAndStop("a1");
    show(stageClip("light11.bag11"), false);
    show(stageClip("mov10"), false);
  }
}

}  // namespace quorlin::level3
