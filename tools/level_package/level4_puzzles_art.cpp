// Level 4's mini-games as the package draws them. Where the game leaves the look to us, each is
// drawn so that it can be solved by looking:
// - the lamp board (a7): every lamp says "off" (a dim cell) or "LIT" (gold-rimmed), each pair
//   button names the two lamps it steps (the same on its pressed frame), each row's reset says
//   it turns that row off, the goal row is written above and what the buttons do below;
// - the picture tiles (a8): each tile shows its picture's number, the goal order beside them;
// - the socket parts (a30): each loose part and each place say their number; a part in place
//   shows "in place";
// - the token board (iner7): the tokens are the gold 1, the bronze 2 and the silver 3 placed
//   before, a cell a chosen token may go to says "go", and each goal cell names the token it
//   wants;
// - the sliding puzzle ("zoom51"): each node shows its number, its piece (A filled purple, B
//   gold-rimmed, or an empty dim cell), its goal and the nodes its piece may slide to; lines join
//   the nodes a piece may slide between, an arrow marking a link that goes one way only; the goal
//   is also written as the nodes each kind must fill;
// - the hub ("zoom52"), its pieces drawn as the sliding puzzle's: the hub in the middle, its
//   eight spokes around it and the ring outside, lines joining the nodes a piece may slide
//   between; the hub and the four goal nodes say what they want;
// - the pair duel ("zoom4"): each piece names its picture, the round panel names the three
//   pictures to pair, and both life bars count what is left.
// The text hints of the three screens and of the token board are drawn on their pages of the
// hint box: the taps of a shortest solution, the pairs, the tokens' ways.
#include "tools/level_package/level4_puzzles_art.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "levels/level4/level4_tables.h"
#include "minigames/node_slide.h"

namespace quorlin::package {

namespace {

using namespace quorlin::level4;

std::string num(int k) { return std::to_string(k); }

// A clip whose frame f shows captions[f - 1].
std::string framed(Writer& w, const std::string& cls, int wd, int h, const std::vector<std::string>& captions,
                   std::string_view kind, int size = 14) {
  if (w.defined(cls)) return cls;
  json& s = w.symbol(cls, wd, h, static_cast<int>(captions.size()), kind);
  for (std::size_t f = 0; f < captions.size(); ++f)
    s["children"].push_back(text("caption", captions[f], 4, 4, wd - 8, h - 8, size, static_cast<int>(f + 1)));
  return cls;
}

// A clip whose frame f shows looks[f - 1]: its caption in a box of its own kind, so that states
// tell apart before their captions are read.
std::string lookPerFrame(Writer& w, const std::string& cls, int wd, int h, int size,
                         const std::vector<std::pair<std::string, std::string_view>>& looks) {
  if (w.defined(cls)) return cls;
  json& s = w.symbol(cls, wd, h, static_cast<int>(looks.size()), "text");
  for (std::size_t f = 0; f < looks.size(); ++f) {
    const std::string frameCls = cls + "_" + num(static_cast<int>(f + 1));
    json& look = w.symbol(frameCls, wd, h, 1, looks[f].second);
    json caption = text("caption", looks[f].first, 4, 4, wd - 8, h - 8, size);
    caption["align"] = "center";
    look["children"].push_back(caption);
    s["children"].push_back(child(frameCls, "look", 0, 0, static_cast<int>(f + 1)));
  }
  return cls;
}

// A node of the sliding puzzle and of the hub: its label and its piece on each frame (A, B,
// empty): A a filled purple piece, B a gold-rimmed one, an empty node a dim cell. `wants`
// follows the piece on every frame.
std::string nodeClip(Writer& w, const std::string& cls, const std::string& label, int wd, int h, int size,
                     const std::string& wants = "") {
  return lookPerFrame(w, cls, wd, h, size,
                      {{label + ": A" + wants, "item"}, {label + ": B" + wants, "counter"},
                       {label + ": empty" + wants, "cell"}});
}

// A green ring round a node that wants an A piece, drawn under the node so that it shows as a
// rim whatever piece stands there.
json goalRing(Writer& w, int node, double x, double y, double wd, double h) {
  constexpr double m = 6;
  return noTaps(child(w.box(w.cls("nodegoal" + num(static_cast<int>(wd))), "", static_cast<int>(wd + 2 * m), static_cast<int>(h + 2 * m), 1, "goal"),
                      "ring" + num(node), x - wd / 2 - m, y - h / 2 - m));
}

std::string nodeList(const std::vector<int>& nodes) {
  std::string out;
  for (int n : nodes) out += (out.empty() ? "" : " ") + num(n);
  return out;
}

// The cover `hit` of a view's step clip drawn above the puzzle it covers.
// The cover `hit` of a puzzle at its step, over the whole puzzle until what uncovers it is done
// (the level's step hides it then): it says what that is, and a tap on it gives the view's
// message. The view's other zone `hit` is drawn only at its other steps.
void coverOver(Writer& w, json& clip, const json& span, const View& v, std::string_view caption, int x, int y,
               int wd, int h) {
  clip["children"].push_back(
      child(w.box(w.cls("cover_" + std::string(v.label)), caption, wd, h, 1, "panel"), "hit", x, y, span));
}

void lampBoard(Writer& w, json& clip, const json& span) {
  const PuzzleTables& t = puzzleTables();
  json& puz = w.symbol(w.cls("puzx1"), 740, 340, 1, "text");
  std::vector<int> lit;
  for (int l = 1; l <= 5; ++l)
    if (t.lampTarget[static_cast<std::size_t>(l - 1)] == 2) lit.push_back(l);
  std::string goal = "Each Switch button turns its two lamps over, off to lit or lit to off. Goal in each row: lamps ";
  for (std::size_t i = 0; i < lit.size(); ++i) goal += (i == 0 ? "" : i + 1 == lit.size() ? " and " : ", ") + num(lit[i]);
  goal += " LIT, the others off.";
  puz["children"].push_back(text("caption", goal, 10, 0, 720, 40, 15));
  for (int row = 0; row < 2; ++row) {
    const int y = 40 + 150 * row;
    for (int i = 1; i <= 5; ++i) {
      const int l = 5 * row + i;
      const std::string name = "Lamp " + num(i);
      puz["children"].push_back(
          noTaps(child(lookPerFrame(w, w.cls("lamp" + num(l)), 96, 50, 14, {{name + ": off", "cell"}, {name + ": LIT", "counter"}}),
                       "a" + num(l), 10 + 120 * (i - 1), y)));
    }
    for (int i = 1; i <= 4; ++i) {
      const int b = 4 * row + i;
      // Its second frame is only its pressed look (some start on it), so it reads the same.
      const std::string name = "Switch lamps " + num(i) + "+" + num(i + 1);
      puz["children"].push_back(
          child(framed(w, w.cls("lampbtn" + num(b)), 110, 44, {name, name}, "button", 13), "n" + num(b),
                60 + 120 * (i - 1), y + 62));
    }
    puz["children"].push_back(
        child(w.box(w.cls("lampreset" + num(row + 1)), "Turn row " + num(row + 1) + " off", 110, 44, 1, "button"),
              "r" + num(row + 1), 620, y));
  }
  puz["children"].push_back(text("caption",
                                 "Each Step button switches the two lamps it names, off to LIT or LIT to off. A row's Turn "
                                 "off button puts all its lamps off.",
                                 10, 300, 720, 40, 14));
  clip["children"].push_back(child(w.cls("puzx1"), "puzx1", 10, 40, span));
}

void pictureTiles(Writer& w, json& clip, const json& span) {
  const PuzzleTables& t = puzzleTables();
  json& puz = w.symbol(w.cls("puz2"), 740, 300, 1, "text");
  std::string goal = "Goal, left to right:";
  for (int g : t.puz2Final) goal += " " + num(g);
  puz["children"].push_back(text("caption", "Tap two tiles side by side to swap them. " + goal, 10, 0, 720, 44, 16));
  std::vector<std::string> pictures;
  for (int p = 1; p <= 4; ++p) pictures.push_back("Picture " + num(p));
  for (int i = 1; i <= 4; ++i)
    puz["children"].push_back(
        child(framed(w, w.cls("picturetile"), 130, 100, pictures, "item", 16), "a" + num(i), 40 + 160 * (i - 1), 70));
  puz["children"].push_back(movingSign(w, 40, 190, 150, 40));
  clip["children"].push_back(child(w.cls("puz2"), "puz2", 10, 40, span));
}

void socketParts(Writer& w, json& clip, const json& span) {
  json& puz = w.symbol(w.cls("puz4"), 740, 340, 1, "text");
  puz["children"].push_back(text("caption", "Drag each part onto the place of its number", 10, 0, 720, 24, 16));
  for (int k = 1; k <= 4; ++k) {
    const int y = 40 + 72 * (k - 1);
    puz["children"].push_back(
        noTaps(child(w.box(w.cls("partplace" + num(k)), "Place for part " + num(k), 200, 56, 1, "hotspot"),
                     "place" + num(k), 480, y)));
    puz["children"].push_back(
        noTaps(child(w.box(w.cls("partfitted" + num(k)), "Part " + num(k) + " in place", 200, 56, 1, "item"),
                     "h" + num(k), 480, y)));
    // The loose parts lie in another order than their places, so each must be read.
    const int row = (k * 3) % 4;
    puz["children"].push_back(child(w.box(w.cls("loosepart" + num(k)), "Part " + num(k), 140, 56, 1, "item"),
                                    "hit" + num(k), 40, 40 + 72 * row));
  }
  clip["children"].push_back(child(w.cls("puz4"), "puz4", 10, 40, span));
}

void tokenBoard(Writer& w, json& clip, const json& span) {
  const PuzzleTables& t = puzzleTables();
  json& puz = w.symbol(w.cls("puz41"), 740, 360, 1, "text");
  constexpr int cell = 42;
  // The grid's tokens are the three placed at the window's step before: 1 the gold, 2 the bronze,
  // 3 the silver, each a filled token with its name; a goal cell is outlined green and names the
  // token it wants; a cell a chosen token may go to reads "go".
  const char* const names[] = {"Gold", "Bronze", "Silver"};
  std::vector<std::pair<std::string, std::string_view>> plain;
  for (int k = 1; k <= 3; ++k) plain.push_back({names[k - 1] + std::string("\n") + num(k), "item"});
  plain.push_back({"", "cell"});
  plain.push_back({"go", "counter"});
  for (int n = 1; n <= 64; ++n) {
    std::string cls = w.cls("tokencell");
    auto goal = t.tokenGoal.find(n);
    if (goal != t.tokenGoal.end()) {
      auto at = plain;
      at[3] = {names[goal->second - 1] + std::string("\nhere"), "goal"};
      at[4] = {"go", "goal"};
      cls = lookPerFrame(w, w.cls("tokengoal" + num(goal->second)), cell - 2, cell - 2, 10, at);
    } else {
      lookPerFrame(w, cls, cell - 2, cell - 2, 10, plain);
    }
    puz["children"].push_back(child(cls, "q" + num(n), 10 + cell * ((n - 1) % 8), 4 + cell * ((n - 1) / 8)));
  }
  puz["children"].push_back(text("caption",
                                 "Slide the gold (1), bronze (2) and silver (3) tokens onto the green cells that name "
                                 "them. Tap a token, then a cell marked go beside it.",
                                 370, 10, 360, 120, 16));
  clip["children"].push_back(child(w.cls("puz41"), "puz41", 10, 36, span));
  drawnHintPage(w, 8, "Gold token 1: two cells down. Bronze token 2: one cell down. Silver token 3: one cell up, then one right.");
}

void viewPuzzles(Writer& w, const View& v, const std::string& clipCls) {
  json& clip = w.find(clipCls);
  if (v.label != "a7" && v.label != "a8" && v.label != "a30" && v.label != "iner7") return;
  const json a3 = stepSpan(w, clipCls, "a3");
  if (v.label == "a7") {
    lampBoard(w, clip, a3);
    coverOver(w, clip, a3, v, "Covered: the lamps have no power until the switch box is on", 10, 40, 740, 340);
  } else if (v.label == "a8") {
    pictureTiles(w, clip, a3);
    coverOver(w, clip, a3, v, "Covered: study the four clues first", 10, 40, 740, 180);
  } else if (v.label == "a30") {
    socketParts(w, clip, a3);
  } else if (v.label == "iner7") {
    tokenBoard(w, clip, a3);
    coverOver(w, clip, a3, v, "Covered: read the note on the library wall first", 10, 36, 740, 360);
    // The window's hint slide beside the board, below the tokens' in-place marks.
    for (json& c : clip["children"])
      if (c.value("name", "") == "slide8") {
        c["x"] = 380;
        c["y"] = 270;
      }
  }
}

void closeButton(Writer& w, json& stage, int frame, const std::string& screen) {
  stage["children"].push_back(child(w.box(w.cls("butt_" + screen), "Close", 90, 44, 1, "button"), "butt",
                                    kAreaX + kAreaW - 100, kAreaY, frame));
}

// The links of a node puzzle under its nodes (`at[k - 1]` the middle of node k, its box
// 2 halfW[k - 1] x 2 halfH): a line for each pair of nodes joined either way, with an arrow at the
// node a one-way link leads to, its tip where the line meets that node's box.
void drawLinks(Writer& w, json& puz, const std::vector<std::vector<int>>& links,
               const std::vector<std::pair<double, double>>& at, const std::vector<double>& halfW, double halfH) {
  const auto joins = [&links](int from, int to) {
    const std::vector<int>& list = links[static_cast<std::size_t>(from - 1)];
    return std::find(list.begin(), list.end(), to) != list.end();
  };
  const int nodes = static_cast<int>(at.size());
  for (int p = 1; p <= nodes; ++p)
    for (int q = p + 1; q <= nodes; ++q) {
      const bool there = joins(p, q), back = joins(q, p);
      if (!there && !back) continue;
      const auto [x1, y1] = at[static_cast<std::size_t>(p - 1)];
      const auto [x2, y2] = at[static_cast<std::size_t>(q - 1)];
      puz["children"].push_back(linkLine(w, x1, y1, x2, y2, 4));
      if (there == back) continue;
      const auto [fx, fy] = there ? std::pair{x1, y1} : std::pair{x2, y2};
      const auto [tx, ty] = there ? std::pair{x2, y2} : std::pair{x1, y1};
      const double toHalfW = halfW[static_cast<std::size_t>((there ? q : p) - 1)];
      const double dx = tx - fx, dy = ty - fy;
      const double cut = std::min(dx == 0 ? 1e9 : toHalfW / std::fabs(dx), dy == 0 ? 1e9 : halfH / std::fabs(dy));
      puz["children"].push_back(arrowTip(w, tx - dx * cut, ty - dy * cut, fx, fy, 24));
    }
}

// Where the sliding puzzle's nodes stand (their middles), laid out so that as few links cross as
// the links allow (the five nodes 7 to 11 are all joined to one another, so some must) and no
// link runs across a node it does not join.
constexpr double kSlideNodes[17][2] = {{123, 92},  {77, 608},  {171, 522}, {266, 329}, {360, 565}, {408, 436},
                                       {787, 350}, {929, 436}, {503, 350}, {790, 587}, {550, 522}, {692, 178},
                                       {882, 243}, {597, 264}, {787, 92},  {1023, 135}, {455, 135}};

void sliderScreen(Writer& w, json& stage, int frame) {
  const PuzzleTables& t = puzzleTables();
  json& puz = w.symbol(w.cls("puzv"), 1100, 640, 1, "text");
  std::string a, b;
  int empty = 0;
  for (int k = 1; k <= 17; ++k) {
    const int g = t.slideGoal[static_cast<std::size_t>(k - 1)];
    if (g == kEmptyNode) empty = k;
    (g == 1 ? a : g == 2 ? b : a) += g == kEmptyNode ? "" : " " + num(k);
  }
  puz["children"].push_back(text("caption",
                                 "Tap a piece joined by a line to the empty node to slide it there; an arrow on a line "
                                 "lets a piece go that way only. Goal: A (purple) on the nodes outlined green," +
                                     a + "; B (gold rim) on" + b + "; node " + num(empty) + " empty.",
                                 20, 0, 960, 48, 15));
  // A node says its number and piece, and where its piece may slide, since some of the lines
  // must cross; its box is as wide as that list needs.
  constexpr int kSize = 16;
  constexpr double kHalfH = 26, kNarrowest = 150, kPad = 8;
  std::vector<std::pair<double, double>> at;
  std::vector<double> halfW;
  std::vector<std::string> ways;
  for (int k = 1; k <= 17; ++k) {
    std::vector<int> to = t.slideLinks[static_cast<std::size_t>(k - 1)];
    std::sort(to.begin(), to.end());
    ways.push_back("to " + nodeList(to));
    halfW.push_back(std::ceil(std::max(kNarrowest, lineWidth(ways.back(), kSize) + kPad) / 2));
    at.emplace_back(kSlideNodes[k - 1][0], kSlideNodes[k - 1][1]);
  }
  drawLinks(w, puz, t.slideLinks, at, halfW, kHalfH);
  for (int k = 1; k <= 17; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    const auto [x, y] = at[i];
    if (t.slideGoal[i] == 1) puz["children"].push_back(goalRing(w, k, x, y, 2 * halfW[i], 2 * kHalfH));
    puz["children"].push_back(child(nodeClip(w, w.cls("slidenode" + num(k)), num(k), static_cast<int>(2 * halfW[i]),
                                             static_cast<int>(2 * kHalfH), kSize, "\n" + ways[i]),
                                    "a" + num(k), x - halfW[i], y - kHalfH));
  }
  stage["children"].push_back(child(w.cls("puzv"), "puzv", kAreaX, kAreaY, frame));
  const minigames::NodeSlide rules(t.slideStart, t.slideLinks, t.slideGoal, kEmptyNode);
  drawnHintPage(w, 14, "Tap the nodes in this order: " + nodeList(rules.solution()));
  closeButton(w, stage, frame, "zoom51");
}

void hubScreen(Writer& w, json& stage, int frame) {
  const PuzzleTables& t = puzzleTables();
  json& puz = w.symbol(w.cls("puz42"), 1000, 520, 1, "text");
  puz["children"].push_back(text("caption",
                                 "Tap a piece joined by a line to the empty node to slide it there. Goal: A (purple) on the 4 "
                                 "nodes outlined green, the hub empty.",
                                 20, 0, 960, 48, 15));
  constexpr double cx = 440, cy = 310, spoke = 165, ring = 285, squash = 0.8, wd = 110, h = 52;
  std::vector<std::pair<double, double>> at;
  for (int k = 1; k <= 17; ++k) {
    double x = cx, y = cy;
    if (k >= 2) {
      const int i = k <= 9 ? k - 2 : k - 10;
      const double a = -M_PI / 2 + i * M_PI / 4, r = k <= 9 ? spoke : ring;
      x += r * std::cos(a);
      y += r * std::sin(a) * squash;
    }
    at.emplace_back(x, y);
  }
  drawLinks(w, puz, t.hubLinks, at, std::vector<double>(at.size(), wd / 2), h / 2);
  for (int k = 1; k <= 17; ++k) {
    const auto [x, y] = at[static_cast<std::size_t>(k - 1)];
    const int g = t.hubGoal[static_cast<std::size_t>(k - 1)];
    const std::string label = k == 1 ? "Hub" : num(k);
    const std::string wants = g == 1 ? "\ngoal A" : "";
    if (g == 1) puz["children"].push_back(goalRing(w, k, x, y, wd, h));
    puz["children"].push_back(
        child(nodeClip(w, w.cls("hubnode" + num(k)), label, wd, h, 16, wants), "q" + num(k), x - wd / 2, y - h / 2));
  }
  puz["children"].push_back(
      child(w.box(w.cls("hubreset"), "Start again", 130, 44, 1, "button"), "reset_btn", 820, 460));
  stage["children"].push_back(child(w.cls("puz42"), "puz42", kAreaX, kAreaY, frame));
  const minigames::NodeSlide rules(t.hubStart, t.hubLinks, t.hubGoal, kEmptyNode);
  drawnHintPage(w, 16, "Tap the nodes in this order (1 is the hub): " + nodeList(rules.solution()));
  closeButton(w, stage, frame, "zoom52");
}

void duelScreen(Writer& w, json& stage, int frame) {
  static const char* const kPictures[3][3] = {
      {"Sun", "Moon", "Star"}, {"Key", "Cup", "Bell"}, {"Rose", "Fish", "Crown"}};
  json& zm2 = w.symbol(w.cls("zm2"), kAreaW, kAreaH, 1, "text");
  zm2["children"].push_back(text("caption", "Duel with the Guard: tap two pieces with the same picture of this round",
                                 20, 0, kAreaW - 260, 30, 16));
  // The board: its opening on frame 2, the pieces on both.
  json& board = w.symbol(w.cls("duelboard"), 700, 330, 2, "panel");
  board["children"].push_back(child(w.cls("duelpieces"), "piece1", 0, 0));
  json& pieces = w.symbol(w.cls("duelpieces"), 700, 330, 1, "text");
  for (int k = 1; k <= 18; ++k) {
    const int r = (k - 1) / 6, j = ((k - 1) % 6) / 2;
    // Pairs lie apart: a round's row shows its three pictures, then the three again.
    static const int kPlace[6] = {0, 3, 1, 4, 2, 5};
    const int place = kPlace[(k - 1) % 6];
    pieces["children"].push_back(child(w.box(w.cls("duelpiece" + num(k)), kPictures[r][j], 104, 90, 1, "item"),
                                       "i" + num(k), 10 + 114 * place, 10 + 105 * r));
  }
  zm2["children"].push_back(child(w.cls("duelboard"), "piece", 20, 40));
  json& sym = w.symbol(w.cls("duelround"), 300, 330, 3, "panel");
  for (int r = 1; r <= 3; ++r) {
    sym["children"].push_back(text("caption", "Round " + num(r) + ": find", 10, 6, 280, 24, 16, r));
    for (int j = 1; j <= 3; ++j) {
      sym["children"].push_back(noTaps(child(w.box(w.cls("duelslot" + num(r) + num(j)), "", 260, 60, 1, "panel"),
                                             "b" + num(j), 20, 40 + 90 * (j - 1), r)));
      sym["children"].push_back(
          noTaps(child(w.box(w.cls("duelsym" + num(r) + num(j)), std::string("Pair: ") + kPictures[r - 1][j - 1], 240,
                             48, 1, "hotspot"),
                       "s" + num(j), 30, 46 + 90 * (j - 1), r)));
    }
  }
  zm2["children"].push_back(noTaps(child(w.cls("duelround"), "sym", 740, 40)));
  std::vector<std::string> lion, man;
  for (int f = 1; f <= 10; ++f) {
    lion.push_back("Guard: " + num(10 - f) + (f == 9 ? " pair to go" : " pairs to go"));
    man.push_back("You: " + num(kDuelDefeatFrame - f) + (kDuelDefeatFrame - f == 1 ? " miss left" : " misses left"));
  }
  zm2["children"].push_back(noTaps(child(framed(w, w.cls("lionlife"), 300, 36, lion, "counter"), "lionlife", 20, 390)));
  zm2["children"].push_back(noTaps(child(framed(w, w.cls("manlife"), 300, 36, man, "counter"), "manlife", 340, 390)));
  zm2["children"].push_back(
      noTaps(child(w.box(w.cls("duellion"), "The Guard", 120, 36, 1, "picture"), "lion", 660, 390)));
  const std::pair<const char*, const char*> buttons[] = {
      {"fhint", "Hint"}, {"skipbtn", "Skip"}, {"hint_btn", "Rules"}, {"downbtn", "Leave"}};
  for (std::size_t i = 0; i < 4; ++i)
    zm2["children"].push_back(
        child(w.box(w.cls(std::string("duel_") + buttons[i].first), buttons[i].second, 110, 44, 1, "button"),
              buttons[i].first, 20 + 130 * static_cast<double>(i), 450));
  json& reset = w.symbol(w.cls("duelreset"), 420, 160, 1, "panel");
  reset["children"].push_back(text("caption", "The Guard won this time", 20, 16, 380, 30, 18));
  reset["children"].push_back(child(w.box(w.cls("duelagain"), "Play again", 160, 50, 1, "button"), "rsst", 130, 80));
  zm2["children"].push_back(hidden(child(w.cls("duelreset"), "reset", 160, 120)));
  stage["children"].push_back(child(w.cls("zm2"), "zm2", kAreaX, kAreaY, frame));
  drawnHintPage(w, 10,
                "Pair the twin pictures of the round shown: Sun, Moon and Star, then Key, Cup and Bell, then "
                "Rose, Fish and Crown. Take your time: only a wrong pair costs you.");
}

}  // namespace

// The paid text hints of the panels' dial locks and puzzles: each lock's dials, left to right, and
// the moves of the lamp board and the picture tiles, as the playthroughs play them.
void panelHintPages(Writer& w) {
  const std::map<std::string_view, int> pages = {{"a5", 1}, {"a18", 4}, {"a35", 5}, {"a38", 6}};
  for (const DialLock& lock : dialLocks()) {
    std::string code;
    for (int d : lock.answer) code += (code.empty() ? "" : " ") + num(d);
    drawnHintPage(w, pages.at(lock.view), "Set the dials, left to right, to " + code + ".");
  }
  drawnHintPage(w, 2, "In each row press Switch lamps 1+2, then 2+3, then 3+4, once each.");
  drawnHintPage(w, 3, "Swap the tiles at these places, counted from the left: 1-2, 2-3, 3-4, 2-3, 1-2.");
  drawnHintPage(w, 7, "Drag Part 1 onto Place for part 1, and each other part onto the place of its number.");
}

void addLevel4Puzzles(LevelArt& art) {
  auto after = art.afterViews;
  art.afterViews = [after](Writer& w) {
    if (after) after(w);
    panelHintPages(w);
  };
  // The lamp board's cover stands for the locked target of its step; before it, the panel's own
  // zone says what is missing.
  art.thingsOfStep["a7/hit"] = {"a1", "a2"};
  // The socket's fitted parts show while they are fitted, at step a2; from a3 on the parts lie
  // loose in the puzzle below, whose places they would cover.
  for (int k = 1; k <= 4; ++k) art.thingsOfStep["a30/i" + num(k)] = {"a2"};
  auto before = art.viewExtras;
  art.viewExtras = [before](Writer& w, const View& v, const std::string& clipCls, const std::string& where, double x0,
                            double y0) {
    if (before) before(w, v, clipCls, where, x0, y0);
    viewPuzzles(w, v, clipCls);
  };
  art.scenes.push_back({"zoom51", sliderScreen});
  art.scenes.push_back({"zoom52", hubScreen});
  art.scenes.push_back({"zoom4", duelScreen});
}

}  // namespace quorlin::package
