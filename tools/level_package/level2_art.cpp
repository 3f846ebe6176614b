// Level 2's description for the package writer: its texts, hint marks and task pages, the two
// code locks and the wall hole inside their panels, and its own scenes: the intro, the cellar
// passage, the two searches and the three puzzle screens.
//
// The look, chosen so that each puzzle can be solved by looking: the dials and wheels show their
// digit; the lamp puzzle's dial shows its angle in digits, every spot says the angle it answers
// to, each lamp says the angle that lights it, a mark stands over the next lamp to light and a lit
// lamp says LIT; the tile puzzle's tiles show their number and each place says under its tile
// the number it must end with; each search object is captioned with what it is, and its
// mark in the row below shows the same caption, faint until found.
#include <map>

#include "levels/level2/level2_tables.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::package {

namespace {

using namespace quorlin::level2;

std::string num(std::string_view family, int k) { return std::string(family) + std::to_string(k); }

// A clip with its labels, each on its own frame, and a caption on every frame.
// A clip of `frames` frames, each with its own caption.
json& framed(Writer& w, const std::string& cls, int wd, int h, const std::vector<std::string>& captions,
             std::string_view kind = "") {
  json& s = w.symbol(cls, wd, h, static_cast<int>(captions.size()), kind);
  for (std::size_t f = 0; f < captions.size(); ++f)
    s["children"].push_back(text("caption", captions[f], 4, 4, wd - 8, h - 8, 15, static_cast<int>(f + 1)));
  return s;
}

ThingArt thingArt(Writer& w, const View& v, const Thing& t, const std::string& sym) {
  const std::string name(t.name);
  // A way into a search or puzzle screen is a thing to tap.
  if (name.starts_with("zoom")) {
    w.box(sym, t.caption, t.w, t.h, 1, "hotspot");
    return ThingArt::Made;
  }
  // Each dial is its own button: its name small at the top, the number it shows large below.
  if (v.label == "a8" && name.size() == 2 && name[0] == 'n') {
    json& dial = w.symbol(sym, t.w, t.h, 9, "button");
    dial["children"].push_back(text("caption", "Dial " + name.substr(1), 4, 2, t.w - 8, 18, 12));
    for (int f = 1; f <= 9; ++f) {
      json digit = text("caption", std::to_string(f), 4, 20, t.w - 8, t.h - 22, 26, f);
      digit["align"] = "center";
      dial["children"].push_back(digit);
    }
    return ThingArt::Made;
  }
  if (v.label == "a8" && name == "lock1") {
    for (json& word : framed(w, sym, t.w, t.h, {"Open", "Open"}, "button")["children"]) word["align"] = "center";
    return ThingArt::Made;
  }
  if (v.label == "a15" && (name == "i1" || name == "i2")) {
    const std::string what = name == "i1" ? "Latch" : "Gear";
    framed(w, sym, t.w, t.h, {what + ": empty", what + ": in place"});
    return ThingArt::Made;
  }
  if (v.label == "a16" && name == "juno12") {
    json& lock = w.symbol(sym, t.w, t.h);
    lock["children"].push_back(text("caption", "Set the four wheels", 10, 0, 300, 24, 15));
    std::vector<std::string> digits;
    for (int f = 1; f <= 10; ++f) digits.push_back(std::to_string(f % 10));
    framed(w, w.cls("wheel"), 60, 60, digits, "panel");
    w.box(w.cls("wheel_up"), "+", 60, 36, 2, "button");
    w.box(w.cls("wheel_down"), "-", 60, 36, 2, "button");
    for (int k = 1; k <= 4; ++k) {
      const double x = 20 + 100 * (k - 1);
      lock["children"].push_back(child(w.cls("wheel_up"), num("z", 2 * k - 1), x, 30));
      lock["children"].push_back(noTaps(child(w.cls("wheel"), num("i", k), x, 72)));
      lock["children"].push_back(child(w.cls("wheel_down"), num("z", 2 * k), x, 138));
    }
    return ThingArt::Made;
  }
  if (v.label == "a17" && name == "hole") {
    json& hole = w.symbol(sym, t.w, t.h);
    hole["children"].push_back(child(w.box(w.cls("hole_a1"), "The hole", 120, 100, 1, "panel"), "a1", 0, 10));
    labelled(w, w.cls("hole_wire"), {"a1", "s1", "a2"}, 140, 100, "A wire across (cut it)", "hotspot");
    labelled(w, w.cls("hole_lock"), {"a1", "s1", "a2"}, 140, 100, "A star-shaped keyhole", "hotspot");
    hole["children"].push_back(child(w.cls("hole_wire"), "a2", 140, 10));
    hole["children"].push_back(child(w.cls("hole_lock"), "a3", 290, 10));
    return ThingArt::Made;
  }
  return ThingArt::Box;
}

json closeButton(Writer& w, int frame) {
  return child(w.box(w.cls("butt"), "Close", 90, 44, 1, "button"), "butt", kAreaX + kAreaW - 100, kAreaY, frame);
}

// A cutscene with its skip button.
void skippable(Writer& w, json& stage, int frame, const std::string& clip, const std::vector<std::string_view>& labels,
               std::string_view first, std::string_view second) {
  json& s = cutscene(w, stage, frame, clip, labels, first, second);
  json& skip = w.symbol(w.cls(clip + "_skip"), 150, 50, 1, "button");
  skip["children"].push_back(noTaps(child(w.buttonWords(w.cls(clip + "_skip_txt"), "Skip", 140, 40, 18), "txt", 5, 5)));
  s["children"].push_back(child(w.cls(clip + "_skip"), "skipbtn", kAreaW - 170, 10));
}

void intro(Writer& w, json& stage, int frame) {
  skippable(w, stage, frame, "zm1", {"a1", "s1", "s2", "a2"}, "Story: a snowstorm, and the old lodge in the woods",
            "Story: the door shuts behind the children");
}

void passage(Writer& w, json& stage, int frame) {
  skippable(w, stage, frame, "zm2", {"a1", "s1", "s2", "s3", "s4", "s5", "a2"},
            "Story: through the cellar door and up the garden steps", "Story: the garden shed");
}

void shelves(Writer& w, json& stage, int frame) {
  searchScene(w, stage, frame, "zoom3", "zm3",
              {{"q1", "i1", "A mitten", 80, 90, 1}, {"q2", "i2", "A pine cone", 420, 260, 1},
               {"q3", "i3", "A candle", 760, 120, 1}, {"q4", "i4", "A compass", 240, 330, 1},
               {"q5", "i5", "A lantern", 600, 360, 1, 2}},
              1, "Reward: a lantern");
}

void shed(Writer& w, json& stage, int frame) {
  searchScene(w, stage, frame, "zoom5", "zm5",
              {{"q1", "i1", "A scarf", 100, 120, 1}, {"q2", "i2", "A tile", 560, 280, 1},
               {"p1", "j1", "A funnel", 200, 300, 2}, {"p2", "j2", "A paint jar", 520, 110, 2},
               {"p3", "j3", "Scissors", 820, 260, 2}},
              2, "Reward: the shed's tools");
}

void lamps(Writer& w, json& stage, int frame) {
  const DialLampsLayout layout = lampLayout();
  json& puz = w.symbol(w.cls("puz47"), 1000, 520);
  puz["children"].push_back(text("caption", "Light the lamps in order, from the one marked NEXT: turn the dial to the "
                                            "lamp's angle, then tap the spot of that angle",
                                 20, 0, 960, 44, 17));
  json& dial = w.symbol(w.cls("dial"), 120, 120, 1, "panel");
  dial["bounds"] = {-60, -60, 120, 120};
  // The dial's arrow turns with it, from its middle to its rim.
  json& arrow = w.symbol(w.cls("dialarrow"), 24, 50, 1, "pointer");
  arrow["bounds"] = {-12, -54, 24, 50};
  dial["children"].push_back(noTaps(child(w.cls("dialarrow"), "arrow", 0, 0)));
  puz["children"].push_back(noTaps(child(w.cls("dial"), "r1", 200, 200)));
  puz["children"].push_back(text("dialtxt", "Dial at 0", 100, 272, 200, 30, 20));
  puz["children"].push_back(text("caption", "0 at the top; + turns clockwise", 80, 308, 260, 40, 14));
  puz["children"].push_back(child(w.box(w.cls("dial_n1"), "Turn +30", 120, 44, 2, "button"), "n1", 80, 370));
  puz["children"].push_back(child(w.box(w.cls("dial_n2"), "Turn -30", 120, 44, 2, "button"), "n2", 220, 370));
  // The spots in three rows of four, each saying its angle; the decoys answer to angles no lamp
  // uses, so no spot gives itself away by its place or its caption.
  std::map<int, int> spotAngle, lampAngle;
  for (const LampRow& row : layout.rows) spotAngle[row.spot] = lampAngle[row.lamp] = row.angle;
  const std::pair<char, int> order[] = {{'l', 1}, {'j', 1}, {'l', 2}, {'l', 3}, {'j', 2}, {'l', 4},
                                        {'l', 5}, {'j', 3}, {'l', 6}, {'j', 4}, {'l', 7}, {'j', 5}};
  const int decoyAngle[] = {0, 0, 120, -30, 150, -150};
  for (std::size_t p = 0; p < std::size(order); ++p) {
    const auto [family, k] = order[p];
    const int angle = family == 'l' ? spotAngle.at(k) : decoyAngle[k];
    const std::string name = num(std::string(1, family), k);
    puz["children"].push_back(child(w.box(w.cls("spot_" + name), "Spot at " + std::to_string(angle), 130, 44, 1, "hotspot"),
                                    name, 420 + 140 * static_cast<int>(p % 4), 60 + 60 * static_cast<int>(p / 4)));
  }
  // Each lamp says the angle that lights it; a lit lamp says LIT in yellow.
  for (int k = 1; k <= layout.lamps; ++k) {
    const std::string lamp = "Lamp " + std::to_string(k) + " at " + std::to_string(lampAngle.at(k));
    json& s = framed(w, w.cls(num("lamp", k)), 130, 56, {lamp + ": off", lamp + ": LIT"}, "panel");
    s["children"].back()["color"] = "#ffd84a";
    puz["children"].push_back(noTaps(child(w.cls(num("lamp", k)), num("s", k), 420 + 140 * ((k - 1) % 4), 300 + 100 * ((k - 1) / 4))));
  }
  puz["children"].push_back(noTaps(child(w.box(w.cls("nextmark"), "NEXT", 130, 28, 1, "glow"), "nextmc", 420, 270)));
  stage["children"].push_back(child(w.cls("puz47"), "puz47", kAreaX, kAreaY, frame));
  stage["children"].push_back(closeButton(w, frame));
}

void tiles(Writer& w, json& stage, int frame) {
  const TileSwapLayout layout = tileLayout();
  json& puz = w.symbol(w.cls("puz44"), 1000, 520);
  puz["children"].push_back(
      text("caption", "Swap two neighbouring tiles until every tile shows the number its place needs.", 20, 0, 960, 30, 17));
  // A tile shows its picture's number, large; the number its place needs stands under it.
  json& tile = w.symbol(w.cls("tile"), 110, 76, 12, "button");
  for (int f = 1; f <= 12; ++f) {
    json digit = text("caption", std::to_string(f), 4, 8, 102, 60, 34, f);
    digit["align"] = "center";
    tile["children"].push_back(digit);
  }
  for (int k = 1; k <= 12; ++k) {
    const double x = 60 + 130 * ((k - 1) % 3), y = 44 + 116 * ((k - 1) / 3);
    puz["children"].push_back(child(w.cls("tile"), num("q", k), x, y));
    json need = text("caption", "needs " + std::to_string(layout.goal[static_cast<std::size_t>(k - 1)]), x, y + 80, 110, 24, 16);
    need["align"] = "center";
    puz["children"].push_back(need);
  }
  puz["children"].push_back(text("caption",
                                 "Tap a tile, then a tile beside, above or below it: they swap. Tap the same tile again "
                                 "to let it go.\n\nTwo places need a 3, and either 3 will do; there is no 9.\n\n"
                                 "The middle tile of the top row swaps with the one under it only when that lower tile "
                                 "is tapped first; so do the first tiles of rows 2 and 3.",
                                 520, 60, 440, 300, 17));
  // Shown while two tiles glide and taps wait.
  puz["children"].push_back(movingSign(w, 560, 390, 150, 40));
  stage["children"].push_back(child(w.cls("puz44"), "puz44", kAreaX, kAreaY, frame));
  stage["children"].push_back(closeButton(w, frame));
}

// The push board of the loft.
void board(Writer& w, json& stage, int frame) {
  pushBoardClip(w, stage, frame);
  stage["children"].push_back(closeButton(w, frame));
}

std::vector<Mark> marks() {
  std::vector<Mark> out;
  static std::vector<std::string> places;
  places.clear();
  places.reserve(128);
  auto add = [&out](char kind, int frame, std::string place) {
    places.push_back(std::move(place));
    out.push_back({kind, frame, places.back()});
  };
  for (int k = 1; k <= 17; ++k) {
    const char* room = k <= 3 ? "main1" : k <= 8 ? "main2" : k <= 12 ? "main3" : "main4";
    add('H', k, std::string(room) + "/" + num("mov", k));
  }
  add('H', 18, "main4/zoom5");
  add('H', 51, "main4/obj13");
  add('H', 52, "main4/obj14");
  add('H', 53, "main4/obj15");
  for (int k = 1; k <= 5; ++k) add('H', 40 + k, "zoom3/zm3." + num("q", k));
  add('H', 47, "zoom5/zm5.q2");
  for (int k = 1; k <= 3; ++k) add('H', 47 + k, "zoom5/zm5." + num("p", k));
  const std::pair<int, const char*> pointers[] = {
      {1, "main1/mc1"},  {2, "a2/mc2.mc2a"}, {3, "main2/mc8"}, {4, "a2/mc2.mc2a.zoom3"}, {5, "main3/coin"},
      {6, "a4/mc4.mc4a"}, {7, "a5/mc5.mc5a"}, {8, "a6/mc6.mc6a"}, {9, "a7/mc7.mc7a"}, {11, "a1/mc1.mc1a.obj1"},
      {12, "iner2/mc.obj8"}, {13, "a8/mc8.mc8a"}, {14, "main5/main4"}, {15, "a9/obj4"}, {16, "iner3/mc"},
      {17, "iner3/mc.obj10"}, {18, "a10/obj5"}, {19, "a11/obj6"}, {20, "a12/t1"}, {21, "a13/mc13.mc13a.obj11"},
      {22, "iner3/mc.obj17"}, {23, "a14/obj12"}, {24, "a15/mc15.mc15a"}, {25, "a16/mc16.mc16a"},
      {26, "a16/mc16.mc16a.obj24"}, {27, "a17/mc17.mc17a.obj23"}, {28, "iner1/mc"}, {29, "iner1/mc.obj2"},
      {30, "iner4/mc.obj16"}, {31, "iner5/mc.obj22"}, {32, "iner6/mc.zoom51"}, {37, "iner1/mc.obj3"},
      {71, "a1/mc1.mc1a.obj25"}, {72, "a15/mc15.mc15a.obj27"}, {89, "a8/mc8.mc8a.lock1"}, {90, "window/closeBtn"}};
  for (const auto& [frame, place] : pointers) add('P', frame, place);
  const std::pair<int, const char*> targets[] = {
      {11, "main1/mc1"},      {12, "a2/mc2.mc2a"},       {15, "a15/mc15.mc15a"}, {16, "a15/mc15.mc15a.i1"},
      {17, "a15/mc15.mc15a"}, {18, "a17/mc17.mc17a.hole.a3"}, {19, "iner2/mc"},     {20, "iner4/mc"},
      {21, "iner5/mc"},       {22, "a13/mc13.mc13a"},    {26, "iner3/mc"},       {27, "a15/mc15.mc15a.i2"},
      {30, "main3/coin"},     {31, "a3/mc3.mc3a"}};
  for (const auto& [frame, place] : targets) add('D', frame, place);
  return out;
}

}  // namespace

LevelArt level2Art() {
  LevelArt art;
  art.level = 2;
  art.title = englishText(110);
  QUORLIN_LEVEL_ART_DATA(art);
  art.texts = kTextCount;
  art.taskPages = {englishText(111), englishText(112), englishText(113), "Task done!"};
  art.hintMarks = marks();
  // The sled's hotspot goes once panel a2 is done, and only then the shelves' search shows: the
  // search takes the sled's spot, where hotspot hint 2 glows for both.
  art.sharedSpots = {{"mov2", "zoom3"}};
  art.scenes = {{"zoom1", intro}, {"zoom2", passage}, {"zoom3", shelves},
                {"zoom5", shed},  {"zoom51", lamps},  {"zoom52", tiles}, {"zoom53", board}};
  art.thingArt = thingArt;
  // A view's message area stands at its top left, clear of the story box, which opens over the
  // middle of an open view.
  for (const View& v : views()) {
    for (const Thing& t : v.inClip)
      if (t.name == "objtext") art.thingsAt[std::string(v.label) + "/objtext"] = {20, 44};
    for (const Thing& t : v.inPanel)
      if (t.name == "objtext") art.thingsAt[std::string(v.label) + "/objtext"] = {80, 90};
  }
  // The paid text hints' pages (the code lock's, the wheel lock's and the puzzle screens') and the
  // medium rule cards of the tile swap and the push board carry their own texts.
  art.afterViews = [](Writer& w) {
    for (auto [page, text] : {std::pair{1, 55}, std::pair{2, 56}, std::pair{14, 57}, std::pair{16, 58}})
      drawnHintPage(w, page, std::string(englishText(text)));
    drawnHintPage(w, 20, std::string(englishText(59)));
    drawnHintPage(w, 22, std::string(englishText(60)));
  };
  // The star door's third step waits for two items, its latch and its gear.
  // The first tap of a panel says what it does, while the panel waits for it, and then goes.
  art.stepPrompts = {{"a15/a3", "Fit the latch and the gear from the bag here"},
                     {"a4/a1", "Tap to tidy it"},
                     {"a5/a1", "Tap to open it"},
                     {"a6/a1", "Tap to clear it"},
                     {"a7/a1", "Tap to wind it"},
                     {"a8/a1", "Tap to lift the cover"},
                     {"a16/a1", "Tap to wipe the frost"},
                     {"iner1/a1", "Tap to open it"},
                     {"iner3/a1", "Tap to open it"},
                     {"iner6/a1", "Tap to open it"}};
  art.sounds = sounds().classes();
  return art;
}

}  // namespace quorlin::package
