// Level 4's description for the package writer: its texts, task pages and route question, drawn
// from its tables; the four dial locks inside their panels (each dial a large number, its button
// under it, the open button at the row's end), the clues that give the locks' and the tiles'
// answers, the two story cutscenes and the room objects, whose captions follow their stage.
// Its puzzle screens are drawn by their own scenes.
#include "levels/level4/level4_tables.h"
#include "tools/level_package/level4_puzzles_art.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::package {

namespace {

using namespace quorlin::level4;

std::string num(int k) { return std::to_string(k); }

constexpr int kDialW = 100, kDialH = 70, kButtonH = 40, kGapX = 14, kLockTop = 250;

// The parts of a dial lock, as children of `sym` from (x0, y0): dials `a<d>` showing their
// number, buttons `n<d>` under them (or dials that are their own buttons), and `lock1`.
void dialParts(Writer& w, json& sym, const std::string& cls, const DialLock& lock, double x0, double y0) {
  const int dials = static_cast<int>(lock.start.size());
  for (int d = 1; d <= dials; ++d) {
    const double x = x0 + (kDialW + kGapX) * (d - 1);
    const std::string dialCls = cls + "_a" + num(d);
    json& dial = w.symbol(dialCls, kDialW, kDialH, kDialFrames, lock.byButtons ? "cell" : "button");
    dial["children"].push_back(text("caption", lock.byButtons ? "Dial " + num(d) : "Dial " + num(d) + ": tap", 4, 2,
                                    kDialW - 8, 18, 12));
    for (int f = 1; f <= kDialFrames; ++f) {
      json digit = text("caption", num(f), 4, 18, kDialW - 8, kDialH - 20, 30, f);
      digit["align"] = "center";
      dial["children"].push_back(digit);
    }
    sym["children"].push_back(lock.byButtons ? noTaps(child(dialCls, "a" + num(d), x, y0)) : child(dialCls, "a" + num(d), x, y0));
    if (lock.byButtons)
      sym["children"].push_back(
          child(w.box(cls + "_n" + num(d), "Turn dial " + num(d), kDialW, kButtonH, 2, "button"), "n" + num(d), x, y0 + kDialH + 6));
  }
  if (!lock.everyPress)
    sym["children"].push_back(child(w.box(cls + "_lock1", "Try to open", kDialW + 10, kButtonH + 10, 2, "button"), "lock1",
                                    x0 + (kDialW + kGapX) * dials, y0 + (kDialH - kButtonH) / 2 + 10));
}

// A view's dial lock: in the step clip itself (panel 5), or in its host clip, shown while the
// step clip rests at the lock's step "a2".
void lockExtras(Writer& w, const View& v, const std::string& clipCls, const std::string& where, double x0, double y0) {
  for (const DialLock& lock : dialLocks()) {
    if (lock.view != v.label) continue;
    std::string host(lock.dials);
    host.erase(host.rfind('.'));
    const std::string hostName = host.substr(host.rfind('.') + 1);
    json& clip = w.find(clipCls);
    const std::string label = v.label == "a5" ? "" : "a2";
    if (label.empty()) {
      dialParts(w, clip, clipCls, lock, 40, kLockTop);
      const int dials = static_cast<int>(lock.start.size());
      w.note(where + ".lock1", x0 + 40 + (kDialW + kGapX) * dials, y0 + kLockTop + (kDialH - kButtonH) / 2 + 10,
             kDialW + 10, kButtonH + 10);
      for (int d = 1; d <= static_cast<int>(lock.start.size()); ++d)
        w.note(where + ".n" + num(d), x0 + 40 + (kDialW + kGapX) * (d - 1), y0 + kLockTop + kDialH + 6, kDialW, kButtonH);
      return;
    }
    const std::string hostCls = clipCls + "_" + hostName;
    json& hostSym = w.symbol(hostCls, 600, 130, 1, "text");
    dialParts(w, hostSym, hostCls, lock, 0, 0);
    const int dials = static_cast<int>(lock.start.size());
    w.note(where + "." + hostName + ".lock1", x0 + 40 + (kDialW + kGapX) * dials, y0 + kLockTop + (kDialH - kButtonH) / 2 + 10,
           kDialW + 10, kButtonH + 10);
    int frames = 1;
    json labels = clipLabels(v.clipLabels, frames);
    int from = labels[label].get<int>(), to = frames;
    for (const auto& [name, frame] : labels.items())
      if (frame.get<int>() > from && frame.get<int>() - 1 < to && name[0] == 'a') to = frame.get<int>() - 1;
    clip["children"].push_back(child(hostCls, hostName, 40, kLockTop, json::array({json::array({from, to})})));
  }
}

// A view whose steps take items has the drop zone `hit` ("Use an item here"): drawn only at the
// steps that take an item, so that a finished step offers nothing (a puzzle's own cover of the
// same name stands at the puzzle's step). A view without such steps keeps its zone, a locked
// target's, on every step.
void dropZones(LevelArt& art) {
  for (const View& v : views()) {
    std::vector<std::string_view> steps;
    for (const Step& s : v.steps)
      if (s.act == Act::Drop) steps.push_back(s.label);
    for (const Socket& s : sockets())
      if (s.view == v.label) steps.push_back(s.label);
    if (steps.empty()) continue;
    art.thingsOfStep[std::string(v.label) + "/hit"] = steps;
  }
}

}  // namespace

LevelArt level4Art() {
  LevelArt art;
  art.level = 4;
  art.title = "Level 4: The Keeper's Manor";
  QUORLIN_LEVEL_ART_DATA(art);
  art.texts = kTexts;
  art.taskPages = {"Task: open the hall door", "Task: bring power to the cellar", "Task: find the three tokens",
                   "Task: take the crystal", "Task done!"};
  art.routeQuestion = "Follow the pendant's light?";
  art.routeAnswers = {{"hot", "Follow it"}, {"cold", "Stay here"}};
  art.hintMarks.assign(hintMarks().begin(), hintMarks().end());
  art.sounds = soundClasses();
  // Where the locks' codes and the tiles' order are found.
  art.stepPrompts = {
      {"a3/a3", "Carved inside the mechanism: 1 3 2 1"},
      {"a9/a1", "Tap to study clue 1: the first tile shows picture 1"},
      {"a10/a1", "Tap to study clue 2: the second tile shows picture 3"},
      {"a11/a1", "Tap to study clue 3: the third tile shows picture 2"},
      {"a12/a1", "Tap to study clue 4: the fourth tile shows picture 4"},
      {"a17/a2", "Scratched behind the lever: 2 3 6 7"},
      {"a20/a3", "The power box waits: play the slider"},
      {"a23/a2", "The gate waits: play the hub"},
      {"a30/a2", "Fit the four parts here, in any order"},
      {"a37/a2", "Written in the ashes: 3 4 5 2"},
      {"iner7/a2", "Place the gold, bronze and silver tokens here"},
      {"iner6/a2", "The book reads: 5 1"},
  };
  art.stageLooks = {
      // The two scenes that play in a room show on each stage what stands there: the children
      // and their pendant, the Keeper and his chair.
      {"main1/cutscene1",
       {{"The children in the hall", "picture"}, {"The children in the hall", "picture"},
        {"The children, looking round", "picture"}, {"The pendant, glowing", "picture"},
        {"A light in the air", "picture"}, {"The pendant, at rest", "picture"}}},
      {"main3/cutscene2",
       {{"The Keeper's chair, still", "picture"}, {"The Keeper in his chair", "picture"},
        {"The Keeper's chair, turning", "picture"}, {"The Keeper, speaking", "picture"}, {"The Keeper, rising", "picture"},
        {"The Keeper, standing", "picture"}, {"The Keeper's empty chair", "picture"}}},
      {"main1/mc5", {{"The hall door: shut", "picture"}, {"The hall door: open", "picture"}}},
      {"a6/mc6", {{"The switch: off (tap it)", "button"}, {"The switch: on", "picture"}}},
      {"main3/mc15", {{"A dark corner", "picture"}, {"A lit corner", "picture"}}},
      {"main4/mc24", {{"A left stone", "picture"}, {"The left stone moved", "picture"}, {"The left stand: filled", "picture"}}},
      {"main4/mc25", {{"A right stone", "picture"}, {"The right stone moved", "picture"}, {"The right stand: filled", "picture"}}},
      {"main4/oc1", {{"The altar cover: shut", "picture"}, {"The altar cover: open", "picture"}}},
      {"main4/mc22", {{"A heavy door: shut", "picture"}, {"The heavy door: broken open", "picture"}}},
      {"main5/oc2", {{"The Guard's table: dark", "picture"}, {"The Guard's table: lit", "picture"}}},
      {"main5/mc30", {{"A number lock: shut", "picture"}, {"A number lock: shut", "picture"}, {"The passage opens", "picture"},
                      {"The passage: open", "picture"}}},
      // The pictures of the panels' states: what now stands where the panel was played.
      {"main1/mc1", {{"The cabinet: locked", "picture"}, {"The cabinet: open", "picture"}}},
      {"main1/mc2", {{"The chest: locked", "picture"}, {"The chest: open", "picture"}}},
      {"main1/mc3", {{"The wall mechanism: no crank", "picture"}, {"The wall mechanism: crank in", "picture"}}},
      {"main1/mc4", {{"A gear on the shelf", "picture"}, {"The shelf: empty", "picture"}}},
      {"main2/mc7", {{"The lamp board: shut", "picture"}, {"The lamp board: open", "picture"}, {"The lamp board: lit", "picture"}}},
      {"main2/mc8",
       {{"The picture tiles: no lens", "picture"}, {"The picture tiles: lens in", "picture"}, {"The picture tiles: solved", "picture"}}},
      {"main3/mc17", {{"The lever: up", "picture"}, {"The lever: pulled", "picture"}}},
      {"main3/mc18", {{"The safe: shut", "picture"}, {"The safe: open", "picture"}}},
      {"main3/mc19", {{"The well: bucket below", "picture"}, {"The well: bucket up", "picture"}}},
      {"main3/mc20", {{"The power box: no fuse", "picture"}, {"The power box: fuse in", "picture"},
                      {"The power box: fuse and wire in", "picture"}, {"The power box: on", "picture"}}},
      {"main4/x1", {{"The gate's left half: shut", "picture"}, {"The gate's left half: open", "picture"}}},
      {"main4/x2", {{"The gate's right half: shut", "picture"}, {"The gate's right half: open", "picture"}}},
      {"main5/mc28", {{"The machine: no handle", "picture"}, {"The machine: handle in", "picture"}, {"The machine: running", "picture"}}},
      {"main5/mc29", {{"The hatch: shut", "picture"}, {"The hatch: open", "picture"}}},
      {"main5/mc32", {{"The prize case: locked", "picture"}, {"The prize case: open", "picture"}}},
      {"main6/mc34", {{"The cupboard: shut", "picture"}, {"The cupboard: open", "picture"}}},
      {"main6/mc35", {{"The two-dial box: locked", "picture"}, {"The two-dial box: open", "picture"}}},
      {"main6/mc37", {{"The fireplace: cold", "picture"}, {"The fireplace: burnt to ashes", "picture"}}},
      {"main6/mc38", {{"The safe: shut", "picture"}, {"The safe: open", "picture"}}},
  };
  art.thingFrames = {{"mc4", 2}, {"mc17", 2}, {"x1", 2}, {"x2", 2}};
  // What the open panels hold, shown in their room until taken.
  art.partCaptions = {{"main1/mc1.obj4", "A small key inside"}, {"main1/mc2.obj6", "A crank inside"},
                      {"main2/mc7.obj7", "A lens in it"},       {"main2/mc8.obj8", "A pendant in it"},
                      {"main3/mc19.obj13", "The bucket"}, {"main5/mc32.obj27", "A card inside"},
                      {"main6/mc35.obj32", "A gold token inside"}};
  art.partStages = {{"main1/mc1.obj4", {"a2"}}, {"main1/mc2.obj6", {"a2"}},  {"main2/mc7.obj7", {"a4"}},
                    {"main2/mc8.obj8", {"a4"}}, {"main3/mc19.obj13", {"a2"}}, {"main5/mc32.obj27", {"a2"}},
                    {"main6/mc35.obj32", {"a3"}}};
  // The items that lie where their panel opens, over its hotspot.
  art.picturesOver = {{"main3/obj12", "mov16"}, {"main4/obj17", "mov21"}, {"main4/obj21", "mov27"},
                      {"main6/obj31", "mov33"}, {"main6/obj33", "mov36"}};
  art.viewExtras = lockExtras;
  dropZones(art);
  // The sealed box of hard mode and the cabinet key of medium mode never lie in the hall together.
  art.sharedSpots = {{"obj1", "obj3"}};
  addLevel4Puzzles(art);
  return art;
}

}  // namespace quorlin::package
