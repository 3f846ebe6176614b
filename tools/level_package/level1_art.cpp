// Level 1's description for the package writer: its texts, hint marks, task pages and route
// question, the attempt clips of its hidden-box lock, the globe and the sliding tiles inside
// their panels, and its own scenes: the intro and the two wheel puzzles.
#include <cmath>

#include "levels/level1/level1_tables.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::package {

namespace {

using namespace quorlin::level1;

// An attempt clip of the hidden-box lock a19: the tile tried in the lock (a1), its sound cue (k1)
// and its end (a2).
ThingArt thingArt(Writer& w, const View& v, const Thing& t, const std::string& sym) {
  const std::string name(t.name);
  if (name == "puz" || name == "puz41") return ThingArt::Skip;  // the mini-games' own clips, below
  if (v.label != "a19" || name.size() != 2 || name[0] != 'h') return ThingArt::Box;
  json& h = w.symbol(sym, t.w, t.h, 7);
  h["labels"] = {{"a1", 1}, {"k1", 4}, {"a2", 7}};
  h.erase("stops");
  h["children"].push_back(text("caption", "Try a tile here", 4, 4, t.w - 8, t.h - 8, 12, 1));
  h["children"].push_back(text("caption", "Tile " + std::string(1, name[1]) + " tried", 4, 4, t.w - 8, t.h - 8, 12,
                               json::array({json::array({2, 7})})));
  return ThingArt::Made;
}

void globeClip(Writer& w, json& mc, const std::string& where, double x0, double y0) {
  w.note(where + ".puz.globe", x0 + 20, y0 + 50, 300, 200);
  w.note(where + ".puz.btn", x0 + 340, y0 + 130, 160, 50);
  json& globe = w.symbol(w.cls("globe"), 300, 200, 4);
  const char* const faces[] = {"Globe: Europe", "Globe: Asia", "Globe: America", "Globe: Africa"};
  for (int f = 1; f <= 4; ++f) {
    globe["children"].push_back(text("caption", faces[f - 1], 10, 10, 280, 30, 16, f));
    globe["children"].push_back(child(w.box(w.cls("globe_spot" + std::to_string(f)), "A strange sign", 120, 60), "n" + std::to_string(f), 90 + 20 * f, 80, f));
  }
  json& puz = w.symbol(w.cls("a10_puz"), 700, 300);
  puz["children"].push_back(child(w.cls("globe"), "globe", 0, 0));
  puz["children"].push_back(child(w.box(w.cls("globe_btn"), "Turn the globe", 160, 50, 2), "btn", 320, 80));
  for (int k = 1; k <= 4; ++k)
    puz["children"].push_back(hidden(noTaps(child(w.box(w.cls("globe_q" + std::to_string(k)), "Sign " + std::to_string(k) + " found", 150, 40),
                                                  "q" + std::to_string(k), 500, 10 + 50 * (k - 1)))));
  mc["children"].push_back(child(w.cls("a10_puz"), "puz", 20, 50));
}

void tilesClip(Writer& w, json& mc) {
  // Two rings joined at the middle cell: left ring q1 q3 q4 q2 around the middle q5, right ring
  // q8 q6 q7 q9; the waypoints sit on the links into the middle.
  json& cell = w.symbol(w.cls("tileCell"), 70, 70, 9);
  for (int f = 1; f <= 8; ++f) cell["children"].push_back(text("caption", "Picture " + std::to_string(f), 4, 4, 62, 62, 14, f));
  cell["children"].push_back(text("caption", "(empty)", 4, 4, 62, 62, 12, 9));
  json& board = w.symbol(w.cls("a25_board"), 560, 230);
  const int pos[10][2] = {{0, 0}, {100, 10}, {100, 150}, {10, 10}, {10, 150}, {240, 80}, {470, 10}, {470, 150}, {380, 10}, {380, 150}};
  for (int k = 1; k <= 9; ++k) board["children"].push_back(child(w.cls("tileCell"), "q" + std::to_string(k), pos[k][0], pos[k][1]));
  const int way[5][2] = {{0, 0}, {310, 45}, {310, 115}, {170, 115}, {170, 45}};
  for (int k = 1; k <= 4; ++k) board["children"].push_back(noTaps(child(w.cls("holder"), "b" + std::to_string(k), way[k][0], way[k][1])));
  mc["children"].push_back(child(w.cls("a25_board"), "puz41", 20, 40, json::array({json::array({4, 6})})));
}

void intro(Writer& w, json& stage, int frame) {
  std::vector<std::string_view> labels;
  static std::vector<std::string> names;
  names.clear();
  // a1, then each stop's label with the cues of the animation leading to it.
  const std::vector<std::vector<const char*>> cuesBefore = {
      {}, {"s1", "s2"}, {"s3"}, {"s4", "s5"}, {"s6"}, {"s7", "s8"}, {"s9"}, {"s10"}, {"s11"}, {"s12", "s13"},
      {"s14", "kk"}, {"s15", "s16"}, {"s17"}, {"s18"}, {"s19"}};
  for (int k = 1; k <= 15; ++k) {
    for (const char* cue : cuesBefore[static_cast<std::size_t>(k - 1)]) names.push_back(cue);
    names.push_back("a" + std::to_string(k));
  }
  for (const std::string& n : names) labels.push_back(n);
  int frames = 1;
  json l = clipLabels(labels, frames);
  json& cutsc = w.symbol(w.cls("cutsc"), kAreaW, kAreaH, frames);
  cutsc["labels"] = l;
  cutsc.erase("stops");
  const char* const scenes[] = {"The lane to Grandma's house", "The open front door", "The dark hall", "The bedroom",
                                "Toys on the floor", "The door slams", "Locked doors", "The torn painting",
                                "The glowing book", "The spell", "A shadow upstairs", "Grandma asleep",
                                "The map is torn", "The puppy barks", "Into the bedroom"};
  for (int k = 1; k <= 15; ++k) {
    const int from = l["a" + std::to_string(k)].get<int>();
    const int to = k < 15 ? l["a" + std::to_string(k + 1)].get<int>() - 1 : frames;
    cutsc["children"].push_back(text("caption", std::string("Story: ") + scenes[k - 1], 20, 20, 800, 40, 22,
                                     json::array({json::array({from, to})})));
  }
  json& skip = w.symbol(w.cls("intro_skip"), 150, 50);
  skip["children"].push_back(noTaps(child(w.langClip(w.cls("intro_skip_txt"), "Skip intro", 140, 40, 18), "txt", 5, 5)));
  cutsc["children"].push_back(child(w.cls("intro_skip"), "skipbtn", kAreaW - 170, 10));
  stage["children"].push_back(child(w.cls("cutsc"), "cutsc", kAreaX, kAreaY, frame));
}

void ringWheel(Writer& w, json& stage, int frame) {
  json& piece = w.symbol(w.cls("ringPiece"), 50, 50, 9);
  for (int f = 1; f <= 9; ++f) piece["children"].push_back(text("caption", std::to_string(f), 4, 4, 42, 42, 20, f));
  json& puz = w.symbol(w.cls("puz42"), 1000, 520);
  puz["children"].push_back(text("caption", "Turn each ring until it reads 1 to 8", 20, 0, 600, 30, 18));
  // Ring 1 around (250, 260), ring 2 around (700, 260); the fixed pieces in an inner circle.
  auto ring = [&](int first, double cx, double r) {
    for (int i = 0; i < 8; ++i) {
      double a = -M_PI / 2 + i * M_PI / 4;
      puz["children"].push_back(child(w.cls("ringPiece"), "q" + std::to_string(first + i), cx + r * std::cos(a) - 25, 260 + r * std::sin(a) - 25));
    }
  };
  ring(1, 250, 150);
  ring(9, 250, 85);
  ring(17, 700, 150);
  ring(25, 700, 85);
  puz["children"].push_back(child(w.cls("ringPiece"), "q33", 250 + 150 * std::cos(-M_PI / 2 + 6 * M_PI / 4) - 85, 260 + 150 * std::sin(-M_PI / 2 + 6 * M_PI / 4) - 25));
  puz["children"].push_back(child(w.cls("ringPiece"), "q34", 700 + 150 * std::cos(-M_PI / 2 + 2 * M_PI / 4) + 70, 260 + 150 * std::sin(-M_PI / 2 + 2 * M_PI / 4) - 25));
  puz["children"].push_back(child(w.box(w.cls("ring_a1"), "Swap left", 110, 44, 2), "a1", 20, 440));
  puz["children"].push_back(child(w.box(w.cls("ring_a2"), "Swap right", 110, 44, 2), "a2", 860, 440));
  const char* const turns[] = {"Turn left ring back", "Turn left ring on", "Turn right ring back", "Turn right ring on"};
  for (int b = 1; b <= 4; ++b)
    puz["children"].push_back(child(w.box(w.cls("ring_n" + std::to_string(b)), turns[b - 1], 150, 44, 2), "n" + std::to_string(b),
                                    b <= 2 ? 150 + 170 * (b - 1) : 520 + 170 * (b - 3), 460));
  stage["children"].push_back(child(w.cls("puz42"), "puz42", kAreaX, kAreaY, frame));
  stage["children"].push_back(child(w.box(w.cls("butt51"), "Close", 90, 44), "butt", kAreaX + kAreaW - 100, kAreaY, frame));
}

void connectorWheel(Writer& w, json& stage, int frame) {
  json& slot = w.symbol(w.cls("wheelSlot"), static_cast<int>(kSlotWidth), static_cast<int>(kSlotHeight), 7);
  // The slot's box is centred on its origin, so that it turns about its middle.
  slot["bounds"] = {-kSlotWidth / 2, -kSlotHeight / 2, kSlotWidth, kSlotHeight};
  for (int f = 1; f <= 7; ++f) {
    slot["children"].push_back(text("caption", f <= 6 ? "Piece " + std::to_string(f) : "(empty)", -30, -26, 60, 20, 11, f));
    for (int kind = 1; kind <= 12; ++kind) {
      MarkPlace h = connectorMark(f, kind);
      slot["children"].push_back(noTaps(child(w.box(w.cls("mark" + std::to_string(static_cast<int>(h.size))), "", static_cast<int>(h.size), static_cast<int>(h.size)),
                                              "h" + std::to_string(kind), h.x - h.size / 2, h.y - h.size / 2, f)));
      MarkPlace l = receptorMark(f, kind);
      slot["children"].push_back(noTaps(child(w.cls("mark" + std::to_string(static_cast<int>(l.size))), "l" + std::to_string(kind),
                                              l.x - l.size / 2, l.y - l.size / 2, f)));
    }
  }
  json& area = w.symbol(w.cls("landing"), 40, 140);
  area["bounds"] = {-20, -70, 40, 140};
  json& wheel = w.symbol(w.cls("wheel"), 10, 10);
  wheel["bounds"] = {-5, -5, 10, 10};
  for (int k = 1; k <= 12; ++k) {
    const double a = (-90 + 30 * wheelPosition(k)) * M_PI / 180;
    json q = child(w.cls("wheelSlot"), "q" + std::to_string(k), kWheelRadius * std::cos(a), kWheelRadius * std::sin(a));
    q["rotation"] = -90 + 30 * wheelPosition(k) + 90;
    wheel["children"].push_back(q);
    json b = child(w.cls("landing"), "b" + std::to_string(k), 190 * std::cos(a), 190 * std::sin(a));
    b["rotation"] = -90 + 30 * wheelPosition(k) + 90;
    b["alpha"] = 0;
    wheel["children"].push_back(noTaps(b));
  }
  json& puz = w.symbol(w.cls("puz51"), 1000, 540);
  puz["children"].push_back(text("caption", "Lay each piece beside its twin, and each pair beside the next number", 20, 0, 900, 30, 17));
  const double cx = 420, cy = 290;
  puz["children"].push_back(child(w.cls("wheel"), "c1", cx, cy));
  json& loader = w.symbol(w.cls("loader"), 56, 40, 7);
  loader["bounds"] = {-28, -20, 56, 40};
  for (int f = 1; f <= 7; ++f) loader["children"].push_back(text("caption", f <= 6 ? "Lay " + std::to_string(f) : "Empty", -26, -18, 52, 36, 12, f));
  puz["children"].push_back(child(w.cls("loader"), "q13", cx, cy - 190 + 260));
  puz["children"].push_back(child(w.cls("loader"), "q14", cx - 190 + 260, cy));
  puz["children"].push_back(child(w.box(w.cls("wheel_r1"), "Turn back", 130, 44, 2), "r1", 700, 420));
  puz["children"].push_back(child(w.box(w.cls("wheel_r2"), "Turn on", 130, 44, 2), "r2", 850, 420));
  stage["children"].push_back(child(w.cls("puz51"), "puz51", kAreaX, kAreaY, frame));
  stage["children"].push_back(child(w.box(w.cls("butt52"), "Close", 90, 44), "butt", kAreaX + kAreaW - 100, kAreaY, frame));
}

std::vector<Mark> marks() {
  std::vector<Mark> out;
  for (const HintMark& m : hintMarks()) out.push_back({m.kind, m.frame, m.place});
  return out;
}

}  // namespace

LevelArt level1Art() {
  LevelArt art;
  art.level = 1;
  art.title = "Level 1: The Pellimor House";
  art.tables = allTables();
  art.englishText = englishText;
  art.texts = 130;
  art.itemKinds = kItemKinds;
  art.emptyFrame = kEmptyFrame;
  art.messages = kMessages;
  art.storyPages = kStoryPages;
  art.taskPages = {"Mend the torn painting", "Mend the torn map", "Task done!"};
  art.routeQuestion = "Feed the rat in the mouse hole instead of the cat?";
  art.tileNames = {"Gun tile", "Hook tile", "Hook tile", "Hook tile", "Stick tile", "Rope tile"};
  art.hintMarks = marks();
  art.sounds = soundClasses();
  // The cat's corner and the mouse hole are never shown together (one for each route): the
  // mouse hole takes the cat's corner's spot, where hotspot hint 30 glows for both.
  art.sharedSpots = {{"mov22", "mov23"}};
  art.thingFrames = {{"rat", 2}};
  art.scenes = {{"zoom1", intro}, {"zoom51", ringWheel}, {"zoom52", connectorWheel}};
  art.thingArt = thingArt;
  art.viewExtras = [](Writer& w, const View& v, const std::string& clipCls, const std::string& where, double x0,
                      double y0) {
    if (v.label == "a10") globeClip(w, w.find(clipCls), where, x0, y0);
  };
  // The sliding tiles live inside panel a25's clip on its board step.
  art.afterViews = [](Writer& w) { tilesClip(w, w.find(w.cls("a25_clip"))); };
  return art;
}

}  // namespace quorlin::package
