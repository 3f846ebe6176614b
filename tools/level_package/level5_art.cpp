// Level 5's description for the package writer: its texts, task pages and route question, the
// puzzles inside its panels (the tile picture of a5, the balance scale of a11, the code wheels of
// a13 and iner6, the pieces' tries of a16) and its own scenes: the two cutscenes, the search and
// the colour board. Every puzzle shows its goal: the tiles and wheels show their numbers, each
// row of the tile picture names the face it wants and the note names the wheels' numbers, the
// weights carry their values, the colour board names the colours and draws each colour's goal
// square.
#include <array>

#include "levels/level5/level5_tables.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::package {

namespace {

using namespace quorlin::level5;

std::string num(int k) { return std::to_string(k); }

// A clip of `frames` frames, frame f showing f large.
std::string numberedClip(Writer& w, const std::string& cls, int wd, int h, int frames) {
  if (w.defined(cls)) return cls;
  json& s = w.symbol(cls, wd, h, frames, "hotspot");
  for (int f = 1; f <= frames; ++f) {
    json t = text("caption", num(f), 4, 4, wd - 8, h - 8, 24, f);
    t["align"] = "center";
    s["children"].push_back(t);
  }
  return cls;
}

// The tile picture's rows, each as long as the number of tiles of its face: row k shows face k
// once the picture is whole, and says so at its start.
constexpr std::array<int, 6> kTileRows = {3, 2, 3, 2, 3, 3};

void tilePicture(Writer& w, const std::string& sym) {
  constexpr int kLabelW = 110, kTileW = 76, kTileH = 44, kStepX = 82, kStepY = 50;
  json& puz = w.symbol(sym, kLabelW + 3 * kStepX, 6 * kStepY, 1, "text");
  int k = 0;
  for (int row = 0; row < 6; ++row) {
    puz["children"].push_back(text("caption", "Row of " + num(row + 1) + "s:", 0, kStepY * row + 12, kLabelW - 8, 22, 14));
    for (int col = 0; col < kTileRows[static_cast<std::size_t>(row)]; ++col)
      puz["children"].push_back(child(numberedClip(w, w.cls("tile"), kTileW, kTileH, 6), "a" + num(++k),
                                      kLabelW + kStepX * col, kStepY * row));
  }
}

void scale(Writer& w, const std::string& sym) {
  json& g = w.symbol(sym, 640, 300, 1, "text");
  // The weights stand in a row along the group's top, the caption under them and the pans below,
  // at the heights the scale gives them.
  g["children"].push_back(text("caption", "Balance each left weight (left pan) with right weights (right pan)", 0, 48, 640, 24, 15));
  // Which left weights are balanced so far: the scale writes it.
  g["children"].push_back(text("weighed", "Balanced 0 of 4", 0, 80, 400, 22, 15));
  // The pans, each with a picture of every weight that can lie in it.
  for (const char* pan : {"c", "b"}) {
    const bool left = pan[0] == 'c';
    json& p = w.symbol(w.cls(std::string("pan_") + pan), 250, 60, 1, "panel");
    // What lies in the pan, and how the right side weighs against the left: the scale writes it.
    p["children"].push_back(text("total", left ? "Left pan: empty" : "Right pan: empty", 4, 2, 242, 20, 13));
    for (int k = 1; k <= 4; ++k) {
      const int value = left ? kLeftWeights[static_cast<std::size_t>(k - 1)] : kRightWeights[static_cast<std::size_t>(k - 1)];
      p["children"].push_back(
          hidden(noTaps(child(w.box(w.cls(std::string("in_") + pan + num(k)), num(value), 46, 30, 1, "item"), "h" + num(k), 6 + 52 * (k - 1), 24))));
    }
    g["children"].push_back(noTaps(child(w.cls(std::string("pan_") + pan), pan, left ? 60 : 360, left ? 148 : 126)));
  }
  for (int k = 1; k <= 4; ++k)
    g["children"].push_back(child(w.box(w.cls("left" + num(k)), "Weight " + num(kLeftWeights[static_cast<std::size_t>(k - 1)]), 64, 40, 1, "item"),
                                  "a" + num(k), 10 + 70 * (k - 1), 0));
  for (int k = 1; k <= 4; ++k)
    g["children"].push_back(child(w.box(w.cls("right" + num(k)), "Weight " + num(kRightWeights[static_cast<std::size_t>(k - 1)]), 64, 40, 1, "item"),
                                  "b" + num(k), 350 + 70 * (k - 1), 0));
  for (int k = 1; k <= 4; ++k)
    g["children"].push_back(hidden(noTaps(child(w.box(w.cls("keepout" + num(k)), "", 10, 10, 1, "text"), "v" + num(k), 300, -120 + k))));
  g["children"].push_back(child(w.box(w.cls("retry"), "Empty the right pan", 200, 40, 1, "button"), "retry", 530, 76));
}

// The hidden box's pieces, each a colour and a shape; the slot shows the third's, and every
// other piece differs from it as its fail note says (piece 2 in colour, 4 and 5 in shape, 1 in
// both, 6 is a key for another box), so the right piece is found by looking.
const std::array<std::string_view, 6> kPieces = {"Gold moon", "Red star", "Green star", "Green ring", "Green sun", "Blue key"};

// A try clip of the hidden box's panel: nothing while the piece waits in the drawer ("a1"), the
// piece on the slot from its try on ("k1" to the end at "a2").
void tryClip(Writer& w, const std::string& sym, int piece) {
  if (w.defined(sym)) return;
  json& s = labelled(w, sym, {"a1", "k1", "a2"}, 116, 48, "", "text");
  const int from = s["labels"]["k1"].get<int>();
  const std::string tried = w.box(w.cls("tried" + num(piece)),
                                  std::string(kPieces[static_cast<std::size_t>(piece - 1)]) + " tried", 116, 48, 1, "item");
  s["children"].push_back(noTaps(child(tried, "tried", 0, 0, json::array({json::array({from, s["frames"].get<int>()})}))));
}

ThingArt thingArt(Writer& w, const tables::View& v, const tables::Thing& t, const std::string& sym) {
  // A view's tap part looks like what it is, a thing to tap.
  if (t.name == "t1") {
    w.box(sym, t.caption, t.w, t.h, 1, "hotspot");
    return ThingArt::Made;
  }
  if (v.label == "a5" && t.name == "puz1") {
    tilePicture(w, sym);
    return ThingArt::Made;
  }
  if (v.label == "a11" && t.name == "g1") {
    scale(w, sym);
    return ThingArt::Made;
  }
  if ((v.label == "a13" || v.label == "iner6") && t.name.size() == 2 && t.name[0] == 'n') {
    tapDial(w, sym, "Wheel " + std::string(t.name.substr(1)), t.w, t.h, v.label == "a13" ? 6 : 5);
    return ThingArt::Made;
  }
  if (v.label == "a16" && t.name.size() == 2 && t.name[0] == 'h') {
    tryClip(w, sym, t.name[1] - '0');
    return ThingArt::Made;
  }
  if (v.label == "a16" && t.name == "gem1") {
    w.box(sym, "The slot's shape: a green star", 300, 40, 1, "picture");
    return ThingArt::Made;
  }
  return ThingArt::Box;
}

// A cutscene with its skip button.
void cutsceneWithSkip(Writer& w, json& stage, int frame, const std::string& name, std::vector<std::string_view> labels,
                      std::string_view first, std::string_view second) {
  json& clip = cutscene(w, stage, frame, name, labels, first, second);
  json& skip = w.symbol(w.cls(name + "_skip"), 120, 44, 1, "button");
  skip["children"].push_back(noTaps(child(w.buttonWords(w.cls(name + "_skip_txt"), "Skip", 110, 36, 16), "txt", 5, 4)));
  clip["children"].push_back(child(w.cls(name + "_skip"), "skipbtn", kAreaW - 140, kAreaH - 60));
}

void searchArt(Writer& w, json& stage, int frame) {
  json& s = searchScene(w, stage, frame, "zoom5", "zm5",
                        {{"glove", "i1", "A glove", 60, 90, 1}, {"cloth", "i2", "A cloth", 380, 300, 1},
                         {"gloves2", "i3", "A pair of gloves", 760, 110, 1}, {"bowl", "i4", "A bowl", 220, 330, 1},
                         {"needle", "i5", "A needle", 560, 160, 1}, {"candle", "i6", "A candle", 0, 0, 1}},
                        1, "Reward: the carved pieces for the bag's drawer");
  // The candle lies in the cupboard, not loose: its box goes into the cupboard clip.
  auto& kids = s["children"];
  json candle;
  for (auto it = kids.begin(); it != kids.end(); ++it)
    if (it->value("name", "") == "candle") {
      candle = *it;
      kids.erase(it);
      break;
    }
  int frames = 1;
  json l = clipLabels({"a1", "s1", "s2", "a2"}, frames);
  json& cup = w.symbol(w.cls("zm5_cupboard"), 300, 150, frames, "panel");
  cup["labels"] = l;
  cup.erase("stops");
  cup["children"].push_back(text("caption", "Cupboard (closed)", 6, 4, 288, 20, 14, json::array({json::array({1, frames - 1})})));
  cup["children"].push_back(text("caption", "Cupboard (open)", 6, 4, 288, 20, 14, json::array({json::array({frames, frames})})));
  cup["children"].push_back(noTaps(child(w.box(w.cls("zm5_mask1"), "Lock: drop the key here", 150, 40, 1, "cell"), "mask1", 140, 100)));
  cup["children"].push_back(child(w.box(w.cls("zm5_t1"), "Key (drag it to the lock)", 120, 40, 1, "item"), "t1", 10, 40));
  candle["x"] = 150;
  candle["y"] = 40;
  cup["children"].push_back(candle);
  // Inside the search's frame, at its lower right.
  constexpr int kCupX = 780, kCupY = 280;
  w.note("zoom5/zm5.cupboard.candle", kAreaX + kCupX + 150, kAreaY + kCupY + 40, 110, 60);
  kids.push_back(child(w.cls("zm5_cupboard"), "cupboard", kCupX, kCupY));
  kids.push_back(hidden(child(w.box(w.cls("zm5_hand"), "Drag the key to the lock", 220, 40, 20, "text"), "hand", kCupX + 20, kCupY - 30)));
}

// The colour board: its cells on the grid, the goal squares outlined, the direction buttons.
void colourBoard(Writer& w, json& stage, int frame) {
  constexpr int cell = 90, x0 = 250, y0 = 60;
  json& puz = w.symbol(w.cls("puz41"), 1000, 520);
  puz["children"].push_back(text("caption", "Tap a colour, then push it: it slides until it is stopped. Goal: red top left, "
                                            "blue top right, green bottom left, yellow bottom right, the middle empty.",
                                 20, 0, 880, 44, 16));
  static const char* const kColours[] = {"Red", "Blue", "Green", "Yellow", "(empty)"};
  for (int colour = 1; colour <= 4; ++colour) {
    const int col = colour == 1 || colour == 3 ? 0 : 3, row = colour <= 2 ? 0 : 2;
    puz["children"].push_back(noTaps(child(w.box(w.cls("goal" + num(colour)), "", 2 * cell + 10, 2 * cell + 10, 1, "goal"),
                                           "goal" + num(colour), x0 + cell * col - 5, y0 + cell * row - 5)));
  }
  // Each colour's cell shows a swatch of its colour over its name, for players who do not tell
  // the colours apart; the cell is dark, so that every colour stands out on it.
  static const char* const kInks[] = {"#e8453c", "#3d7dff", "#3fc25c", "#f5d33a"};
  json& c = w.symbol(w.cls("colourcell"), cell - 8, cell - 8, 5, "cell");
  for (int f = 1; f <= 4; ++f) {
    json swatch = text("swatch", "\u2588\u2588\u2588\n\u2588\u2588\u2588", 10, 4, cell - 28, 48, 20, f);
    swatch["color"] = kInks[f - 1];
    c["children"].push_back(swatch);
  }
  for (int f = 1; f <= 5; ++f)
    c["children"].push_back(text("caption", kColours[f - 1], 4, f == 5 ? 30 : 54, cell - 16, 22, f == 5 ? 16 : 14, f));
  for (int k = 1; k <= 20; ++k) {
    const auto [row, col] = kColourPlaces[static_cast<std::size_t>(k - 1)];
    puz["children"].push_back(child(w.cls("colourcell"), "a" + num(k), x0 + cell * col + 4, y0 + cell * row + 4));
  }
  const char* const pushes[] = {"Push up", "Push down", "Push left", "Push right"};
  for (int d = 1; d <= 4; ++d)
    puz["children"].push_back(child(w.box(w.cls("push" + num(d)), pushes[d - 1], 130, 44, 1, "button"), "h" + num(d), 740, 80 + 60 * (d - 1)));
  // The two ways out lead to different rooms, and each says where: the close button to the
  // kitchen, the puzzle bar's Back (which names its room itself) to the hall.
  stage["children"].push_back(child(w.cls("puz41"), "puz41", kAreaX, kAreaY, frame));
  stage["children"].push_back(
      child(w.box(w.cls("butt_zoom51"), "Close: to the kitchen", 200, 44, 1, "button"), "butt", kAreaX + 740, kAreaY + 380, frame));
}

// The wooden box of window iner6 carries its wheels' code, in sight while the wheels are: a row
// above the stuck wheels' note and the hint slide, which it would hide where they stand.
void boxClue(Writer& w, const tables::View& v, const std::string& clipCls, const std::string&, double, double) {
  if (v.label != "iner6") return;
  std::string code;
  for (int k : kIner6Code) code += " " + num(k);
  w.find(clipCls)["children"].push_back(
      noTaps(child(w.box(w.cls("iner6_clue"), "Carved on the box:" + code, 300, 40, 1, "panel"), "clue", 165, 140,
                   stepSpan(w, clipCls, "a2"))));
}

// The paid text hints: the tile picture's goal, the scale's weighings, the wheel locks' codes and
// a way through the colour board.
void hintPages(Writer& w) {
  drawnHintPage(w, 1, "Swap two tiles at a time until the picture reads, row by row: 1 1 1 / 2 2 / 3 3 3 / 4 4 / 5 5 5 / 6 6 6.");
  drawnHintPage(w, 2, "Balance the scale four times: weight 2 against 2, 5 against 1 and 4, 9 against 2, 3 and 4, "
                      "then 6 against 2 and 4.");
  const auto code = [](std::span<const int> wheels) {
    std::string out;
    for (int k : wheels) out += (out.empty() ? "" : " ") + num(k);
    return out;
  };
  drawnHintPage(w, 3, "Turn the wheels, left to right, to " + code(kA13Code) + ", the code of the note on the wall.");
  // Page 4 keeps its text field, which the hint fills with the level's text, and shows the box's
  // code above it.
  w.find(w.cls("hintBox"))["children"].push_back(
      text("drawn4", "Turn the wheels, left to right, to " + code(kIner6Code) + ".", 20, 8, 420, 28, 16, 4));
  drawnHintPage(w, 14, "Bring each colour into its corner one at a time, red first: a piece slides until something "
                       "stops it, so first push another piece where it will stop the one you move.");
}

}  // namespace

LevelArt level5Art() {
  LevelArt art;
  art.level = 5;
  art.title = "Level 5: The Clockmaker's House";
  QUORLIN_LEVEL_ART_DATA(art);
  art.texts = 136;
  // One tick page serves the three tasks: it says what comes after, a further task or the end.
  art.taskPages = {"Task: open the front door", "Task: feed the cat", "Task: help the girl",
                   "Task done! The Tasks button shows what is next: do all three to escape."};
  art.routeQuestion = "Pull the rope yourself? (No: turn the red wheel instead)";
  art.tileNames = {kPieces.begin(), kPieces.end()};
  art.hiddenBoxCaption = "Hidden box: drag a piece onto the slot";
  art.sounds = soundClasses();
  art.hintMarks.assign(hintMarks().begin(), hintMarks().end());
  // The red wheel stands where the winch comes once it is turned; one is never shown with the other.
  art.sharedSpots = {{"mc2", "redwheel"}};
  art.widePictures = {"mc2"};
  // The gem the lamp holds until the carved slot takes its piece, beside the lamp's tap part.
  art.partCaptions = {{"main4/lamp.gem", "Gem"}};
  // A room object's part to tap or to drop on shows while the object waits for it: once the
  // door is open, the wheel turned, the stool moved, the cat fed and the lamp lit, it goes.
  art.partStages = {{"main1/door.t1", {"a1"}},    {"main1/redwheel.t1", {"a1"}}, {"main3/stool2.t1", {"a1"}},
                    {"main2/cat.hit", {"a1"}},     {"main4/lamp.hit", {"a1"}}};
  // The scale fills panel a11's top, its pans in view at every height; what the panel holds
  // besides stands below the pans.
  // The unhook button stands under the pans, above the message box's place, so that the scale's
  // opening message covers nothing. The tile picture and the code wheels stand above that place
  // too, the wheels in one row, in the order the note gives their numbers. The hidden box's slot
  // shows its shape above it, and the pieces tried stand in a row below it, under the fail note.
  art.thingsAt = {{"a11/g1", {20, 60}}, {"a11/zoom51", {20, 330}}, {"a11/t1", {300, 296}}, {"a5/puz1", {200, 50}},
                  {"a16/gem1", {20, 130}}};
  // The scale's solve bar stands in the panel's title row, clear of the message box below.
  art.thingsAt["a11/solveUI2"] = {406, 38};
  for (int k = 1; k <= 4; ++k) art.thingsAt["a13/n" + num(k)] = {130 + 130 * (k - 1), 290};
  for (int k = 1; k <= 6; ++k) art.thingsAt["a16/h" + num(k)] = {20 + 120 * (k - 1), 300};
  // A view's tap part shows while its step waits for the tap, and then goes; it says what the tap
  // does, so the step has no prompt of its own.
  art.thingsOfStep = {{"a4/t1", {"a1"}},   {"a7/t1", {"a1"}},    {"a8/t1", {"a1"}},    {"a9/t1", {"a2"}},
                      {"a11/t1", {"a2"}},  {"a13/t1", {"a1"}},   {"iner2/t1", {"a1"}}, {"iner6/t1", {"a1"}},
                      {"iner7/t1", {"a1"}}, {"iner8/t1", {"a1"}}, {"iner8/t2", {"a2"}}};
  // A lock's wheels stand while its step waits for the code; once it is open they are gone.
  for (const char* lock : {"a13", "iner6"})
    for (int k = 1; k <= 4; ++k) art.thingsOfStep[std::string(lock) + "/n" + num(k)] = {"a2"};
  // The bag's two buckles, each tapped at its own step, take the same place.
  art.thingsAt["iner8/t1"] = art.thingsAt["iner8/t2"] = {20, 200};
  art.thingsAt["iner8/key"] = {220, 200};
  for (const char* step : {"a4/a1", "a8/a1", "a13/a1", "iner2/a1", "iner6/a1", "iner7/a1", "iner8/a1", "iner8/a2"})
    art.stepPrompts[step] = "";
  art.stepPrompts["a14/a1"] = "Open the cage (tap)";
  // The open lock says where its way leads, now that its wheels are gone.
  art.stepPrompts["a13/a3"] = "The lock is open: the way behind it is in the room";
  art.scenes = {
      {"zoom1", [](Writer& w, json& stage, int frame) {
         cutsceneWithSkip(w, stage, frame, "zm1", {"a1", "s1", "s2", "s3", "s4", "a2"},
                          "Story: the clockmaker's house at dusk", "Story: the girl waits in the hall");
       }},
      {"zoom2", [](Writer& w, json& stage, int frame) {
         cutsceneWithSkip(w, stage, frame, "zm2", {"a1", "s1", "s2", "s3", "a2"},
                          "Story: the clocks start again", "Story: the way out is open");
       }},
      {"zoom5", searchArt},
      {"zoom51", colourBoard},
  };
  art.thingArt = thingArt;
  art.viewExtras = boxClue;
  art.afterViews = hintPages;
  return art;
}

}  // namespace quorlin::package
