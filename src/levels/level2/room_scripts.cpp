// Level 2's rooms: the story openers and task rules of their entries, the room refresh that
// rebuilds each room from the counters (the engine arms the rooms' pick-ups and toys of the
// tables), the drop table, the follow-ups after every landing and after each story chunk, and the
// panels that rules open directly.
#include "level_engine/clip_helpers.h"
#include "levels/level2/vgamecontainer2.h"

namespace quorlin::level2 {

void Vgamecontainer2::openStory(int page, bool hideOverlay) {
  if (hideOverlay) show(stageClip("panell"), false);
  if (StoryBox* story = texts().storyBox()) story->open(page);
}

void Vgamecontainer2::openPanel(int k) {
  auto panell = stageClip("panell");
  if (!panell) return;
  panell->setVisible(true);
  panell->gotoAndStop(k);
  roomsPart().str = std::to_string(k);
  // The close button always shows on a panel a rule opens, whatever the last close left.
  if (auto but = stageClip("panell.but")) {
    but->setVisible(true);
    but->addEventListener(EventType::MouseDown, this, "closezoom", [this](Event&) { roomsPart().closezoom(); });
  }
  show(stageClip("panell.setx"), false);
  armZoomFun();
  panelSetup(k);
}

void Vgamecontainer2::roomRefresh(std::string_view scene) {
  const level2::Room* here = level2::room(scene);
  if (!here) return;
  auto at = [this](std::string_view name) { return stageClip(name); };
  auto hideIf = [&](std::string_view name, bool cond) {
    if (cond) show(at(name), false);
  };
  auto showIf = [&](std::string_view name, bool cond) { show(at(name), cond); };
  auto stage = [&](std::string_view name, std::string_view label, bool cond) {
    if (auto clip = at(name); clip && cond) clip->gotoAndStop(label);
  };
  for (const RoomThing& t : here->things)
    if (!t.labels.empty() || t.name.starts_with("mc"))
      if (auto clip = at(t.name)) clip->stop();

  if (scene == "main1") {
    showIf("zoom3", c("panel4") >= 1 && c("puzzle2") >= 3 && c("HidPuzvar") < 2);
    showIf("main2", c("puzzle1") >= 1);
    hideIf("obj1", c("puzzle1") >= 1);
    hideIf("mov1", c("puzzle1") >= 4);
    for (int v = 1; v <= 3; ++v) stage("mc2", numbered("a", v + 1), c("puzzle2") >= v);
    hideIf("mov2", c("puzzle2") >= 3);
    hideIf("mov3", c("puzzle3") >= 2);
  } else if (scene == "main2") {
    showIf("main3", c("puzzle8a") >= 2);
    for (int k = 4; k <= 8; ++k) hideIf(numbered("mov", k), c("puzzle8") >= 2);
  } else if (scene == "main3") {
    showIf("zoom2", c("puzzle37") >= 1);
    showIf("mov11", c("puzzle12") >= 1);
    for (int k = 9; k <= 12; ++k) {
      hideIf(numbered("mc", k), c(numbered("puzzle", k)) >= 1);
      hideIf(numbered("mov", k), c(numbered("puzzle", k)) >= 1);
    }
  } else if (scene == "main4") {
    if (auto cane = at("cane")) {
      cane->setVisible(c("puzzle13") < 2);
      if (!isMedium()) cane->addEventListener(EventType::MouseDown, this, "canefun", [this](Event&) { texts().MFuntxt(15); });
    }
    showIf("zoom5", c("HidPuzvar1") < 2);
    stage("mc13", "a2", c("puzzle13") >= 1);
    stage("mc13", "a3", c("puzzle13") >= 2);
    hideIf("mov13", c("puzzle13") >= 2);
    hideIf("mc14", c("puzzle14") >= 1);
    hideIf("mov14", c("puzzle14") >= 1);
    for (int v = 1; v <= 4; ++v) stage("mc15", numbered("a", v + 1), c("puzzle15") >= v);
    if (c("puzzle15") == 2) {
      showIf("mc15.i1", c("puzzle15a") >= 1);
      showIf("mc15.i2", c("puzzle15b") >= 1);
    }
    hideIf("mov15", c("puzzle15") >= 5);
    stage("mc16", "a2", c("puzzle16") >= 2);
    hideIf("mc16.obj24", c("puzzle16") >= 3);
    hideIf("mov16", c("puzzle16") >= 3);
    stage("mc17", "a2", c("puzzle17") >= 1);
    hideIf("mc17.obj23", c("puzzle17") >= 2);
    hideIf("mov17", c("puzzle17") >= 2);
    hideIf("mc13", c("puzzle13") >= 2 && isMedium());
  }
  roomObjects(scene);
}

void Vgamecontainer2::roomStep(std::string_view room) {
  const bool diary = c("panell2") < 1 && c("ipuzzle3") >= 4;
  if (room == "main2" && diary) openStory(29, true);
  if (room != "main3") return;
  if (c("puzzle8") >= 2 && c("panell1") < 1) openStory(26);
  if (c("panel7") < 1 && c("puzzle29a") >= 2) openStory(20, true);
  if (diary) openStory(29, true);
}

void Vgamecontainer2::roomEntered(std::string_view room) {
  if (room == "main1") {
    if (c("puzzle38") >= 1 && c("panel1") < 1) openStory(1);
    if (c("panell2") < 1 && c("ipuzzle3") >= 4) openStory(29, true);
    if (task1 < 1 && c("panel1") >= 1) tasks().taskappearfun();
  } else if (room == "main4" && tasvar[2] < 1 && c("puzzle37") >= 1) {
    tasvar[2] = 1;
    record().writeRecord("tasvar2", Value(1));
    tasks().taskappearfun();
  }
}

void Vgamecontainer2::storyFollowUp(const StoryChunk& chunk) {
  const std::string& f = chunk.flag;
  if (f == "panel3" || f == "panel4" || f == "panel5") roomsPart().updatecheckFun();
  if (f == "panel2") {
    if (auto mc = stageClip("panell.n1.mc1.mc1a")) mc->gotoAndStop("a3");
  } else if (f == "panel6") {
    if (auto mc = stageClip("mc8")) {
      enablefalse();
      mc->play();
    }
  } else if (f == "panel9") {
    if (auto mc = stageClip("panell.n3.mc3.mc3a")) mc->play();
  } else if (f == "panell0") {
    if (auto mc = stageClip("panell.n2.mc2.mc2a")) mc->gotoAndStop("a4");
  } else {
    storySkipped(chunk);
  }
}

void Vgamecontainer2::storySkipped(const StoryChunk& chunk) {
  const std::string& f = chunk.flag;
  if (f == "panel1") tasks().taskappearfun();
  if (f == "panel7") toScene("zoom2");
  if (f == "panell1") openPanel(9);
}

std::vector<Vgamecontainer::DropRow> Vgamecontainer2::dropTable() const {
  std::vector<DropRow> rows;
  // The item windows' rows first, in any room; then the rows of the room shown.
  const struct {
    std::string_view view;
    std::string_view label;
    int kind;
  } windowRows[] = {{"iner2", "a1", 4},  {"iner3", "a2", 9},  {"iner3", "a3", 6},  {"iner4", "a1", 11},
                    {"iner4", "a2", 15}, {"iner4", "a3", 18}, {"iner5", "a1", 20}, {"iner5", "a2", 18}};
  for (const auto& w : windowRows) {
    const View* v = view(w.view);
    rows.push_back({"", std::string(w.view), "", std::string(w.label), w.kind, std::string(v->counter), "", {}, {}});
  }
  auto panel = [](std::string_view room, int k, std::string_view label, int kind, std::string part = "") {
    const std::string n = std::to_string(k);
    DropRow row{std::string(room), "a" + n, "", std::string(label), kind, "puzzle" + n, "", {}, {}};
    row.hit = row.played = "mc" + n + "a" + part;
    return row;
  };
  // A room object takes the whole item, sets its counter outright and uses the item up.
  auto object = [this](std::string_view room, std::string_view clip, std::string_view label, int kind, int value) {
    DropRow row{std::string(room), "", std::string(clip), std::string(label), kind, "puzzle" + std::string(clip == "mc1" ? "1a" : "29a"), "", {}, {}};
    const std::string counterName = row.counter;
    row.wholeItem = true;
    row.value = value;
    row.extra = [this, counterName, value] { return c(counterName) < value; };
    return row;
  };
  rows.push_back(object("main1", "mc1", "a1", 8, 1));
  rows.push_back(panel("main1", 2, "a2", 5));
  rows.push_back(panel("main1", 2, "a3", 3));
  rows.push_back(panel("main1", 3, "a1", 26));
  rows.push_back(object("main3", "coin", "a1", 25, 1));
  rows.push_back(object("main3", "coin", "a2", 10, 2));
  rows.push_back(panel("main4", 13, "a2", 14));
  // The hole's two parts, while the panel's step clip rests at its first step.
  for (auto [part, kind, counterName] : {std::tuple{"a2", 21, "puzzle72"}, std::tuple{"a3", 22, "puzzle17"}}) {
    DropRow row = panel("main4", 17, "a1", kind, std::string(".hole.") + part);
    row.counter = counterName;
    row.extra = [this] {
      auto mc = stageClip("panell.n17.mc17.mc17a");
      return mc && mc->currentLabel() == "a1";
    };
    rows.push_back(row);
  }
  rows.push_back(panel("main4", 15, "a1", 12));
  // The star door's two places: either item first; the second plays the door on.
  for (auto [kind, flag, mark] : {std::tuple{17, "puzzle15a", "i1"}, std::tuple{16, "puzzle15b", "i2"}}) {
    DropRow row = panel("main4", 15, "a3", kind);
    row.counter = flag;
    row.value = 1;
    row.wholeItem = true;
    row.sound = "fix";
    row.extra = [this, f = std::string(flag)] { return c(f) < 1; };
    // The row runs on the live level, which the table's rows change.
    row.followUp = [self = const_cast<Vgamecontainer2*>(this), m = std::string(mark)] {
      auto mc = self->stageClip("panell.n15.mc15.mc15a");
      if (!mc) return;
      if (auto place = clipAt(mc, m)) place->gotoAndStop(2);
      if (self->c("puzzle15a") >= 1 && self->c("puzzle15b") >= 1) {
        self->enablefalse();
        self->setCounter("puzzle15", 3);
        return;
      }
      mc->gotoAndStop("a3");
      self->enabletrue();
    };
    rows.push_back(row);
  }
  rows.push_back(panel("main4", 15, "a4", 24));
  return rows;
}

void Vgamecontainer2::landingRules() {
  const std::string open = windows().CFrameLabel();
  if (tasvar[3] < 1 && c("puzzle15") >= 4) {
    tasvar[3] = 1;
    record().writeRecord("tasvar3", Value(1));
    tasks().taskappearfun();
  }
  if (sceneLabel() == "main1" && c("puzzle1") >= 1) show(stageClip("main2"), true);
  if (c("panell2") < 1 && c("ipuzzle3") >= 4) openStory(29, true);
  if (open == "a13" && c("puzzle13") >= 1)
    if (auto mc = stageClip("panell.n13.mc13.mc13a"); mc && mc->currentLabel() == "a1") {
      enablefalse();
      mc->play();
    }
  if (open == "a3" && c("puzzle3") < 3)
    if (auto mc = stageClip("panell.n3.mc3.mc3a"); mc && mc->currentLabel() == "a3") {
      setCounter("puzzle3", 3);
      show(clipAt(mc, "obj9"), false);
    }
}

}  // namespace quorlin::level2
