// Writes level 1's package movie (content/levels/Pellimor_1/movie.json) from the level's own
// tables: every room, panel, item window, step label, cue label, pick-up and caption the level
// script names is placed from the same data the script runs on, so the two cannot drift apart.
// Every thing is a captioned box until art is dropped in.
//
//   make_level1_package OUT_FILE
#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "levels/level1/level1_tables.h"

using nlohmann::json;
using namespace quorlin::level1;

namespace {

const char* const kLanguages[] = {"english", "arabic", "french", "german", "greek", "italian", "polish",
                                  "portuguese", "russian", "turkish", "chineses", "chineseT", "danish",
                                  "japanese", "korean", "malay", "spanish", "swedish", "vietnamese", "dutch",
                                  "czech", "hebrew", "thailand", "hungarian", "indonesia", "hindi"};
constexpr int kW = 1280, kH = 720;
// The play area of rooms and panels: below the HUD's counters, left of its buttons, above its bar.
constexpr int kAreaX = 20, kAreaY = 64, kAreaW = 1110, kAreaH = 546;
// The bag's strip lies along the HUD's bottom bar, right of the bar's buttons: the strip is laid
// out down its length (the engine scrolls it that way) and the bag is turned a quarter back.
constexpr int kBagX = 220, kBagY = 584;
// The bar shows ten slots between its buttons and the stage's right edge.
constexpr int kSlotsInView = 10;
// Frames of animation between two labels of a clip.
constexpr int kGap = 3;

// The movie's symbols; a deque, so that a symbol being filled stays put while others are added.
std::deque<json> symbols;

// Where each thing the hint marks point at lies on the stage, by "view/path" (see hintMarks()).
struct Spot {
  double x, y, w, h;
};
std::map<std::string, Spot> placed;
// The HUD's buttons that scroll the bag back and on (where the UI library's HUD has them).
constexpr Spot kBagBack{110, 640, 80, 60}, kBagOn{200, 640, 80, 60};
void note(const std::string& where, double x, double y, double w, double h) { placed[where] = {x, y, w, h}; }

json& find(const std::string& cls) {
  for (json& s : symbols)
    if (s["class"] == cls) return s;
  throw std::runtime_error("no symbol " + cls);
}

bool defined(const std::string& cls) {
  for (const json& s : symbols)
    if (s["class"] == cls) return true;
  return false;
}

// kind: how the placeholder look draws the box (see the renderer's box kinds); "" lets it guess.
json& symbol(const std::string& cls, int w, int h, int frames = 1, std::string_view kind = "") {
  if (defined(cls)) throw std::runtime_error("symbol " + cls + " is made twice");
  json s = {{"class", cls}, {"bounds", {0, 0, w, h}}, {"children", json::array()}};
  if (!kind.empty()) s["kind"] = std::string(kind);
  if (frames > 1) {
    s["frames"] = frames;
    s["stops"] = true;
  }
  symbols.push_back(s);
  return symbols.back();
}

json text(const std::string& name, std::string_view t, double x, double y, double w, double h, int size,
          json frames = nullptr) {
  json c = {{"text", std::string(t)}, {"name", name}, {"x", x},      {"y", y},          {"width", w},
            {"height", h},            {"size", size}, {"color", "#ffffff"}, {"multiline", true}, {"wordWrap", true},
            {"mouseEnabled", false}};
  if (!frames.is_null()) c["frames"] = frames;
  return c;
}

json child(const std::string& sym, std::string_view name, double x, double y, json frames = nullptr) {
  json c = {{"symbol", sym}, {"name", std::string(name)}, {"x", x}, {"y", y}};
  if (!frames.is_null()) c["frames"] = frames;
  return c;
}

json hidden(json c) {
  c["visible"] = false;
  return c;
}

json noTaps(json c) {
  c["mouseEnabled"] = false;
  return c;
}

// A box with its caption inside, which takes no taps.
std::string box(const std::string& cls, std::string_view caption, int w, int h, int frames = 1,
                std::string_view kind = "") {
  if (defined(cls)) return cls;
  json& s = symbol(cls, w, h, frames, kind);
  if (!caption.empty()) s["children"].push_back(text("caption", caption, 4, 4, w - 8, h - 8, h < 44 ? 12 : 15));
  return cls;
}

json languageLabels() {
  json labels = json::object();
  for (int i = 0; i < 26; ++i) labels[kLanguages[i]] = i + 1;
  return labels;
}

// A language clip: one frame per language, each showing the caption.
std::string langClip(const std::string& cls, std::string_view caption, int w, int h, int size = 16) {
  json& s = symbol(cls, w, h, 26);
  s["labels"] = languageLabels();
  if (!caption.empty()) s["children"].push_back(text("caption", caption, 4, 4, w - 8, h - 8, size));
  return cls;
}

// An animation clip's timeline: each label on its own frame, `kGap` frames apart. The caption of
// the stretch after a label tells what the clip shows there.
json clipLabels(const std::vector<std::string_view>& labels, int& frames) {
  json out = json::object();
  int frame = 1;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    out[std::string(labels[i])] = frame;
    frame += i + 1 < labels.size() ? kGap : 1;
  }
  frames = std::max(1, frame - 1);
  return out;
}

// Positions for boxes of the given sizes in rows from (x0, y0) within a width.
std::vector<std::pair<int, int>> flow(const std::vector<std::pair<int, int>>& sizes, int x0, int y0, int width) {
  constexpr int kGapX = 16, kGapY = 16;
  std::vector<std::pair<int, int>> out;
  int x = x0, y = y0, rowH = 0;
  for (auto [w, h] : sizes) {
    if (x + w > x0 + width && x > x0) {
      x = x0;
      y += rowH + kGapY;
      rowH = 0;
    }
    out.emplace_back(x, y);
    x += w + kGapX;
    rowH = std::max(rowH, h);
  }
  return out;
}

std::string textTable() {
  std::string xml = "<texts>";
  for (int n = 1; n <= 130; ++n) {
    std::string_view t = englishText(n);
    if (t.empty()) continue;
    std::string escaped;
    for (char ch : t) escaped += ch == '<' ? "&lt;" : ch == '>' ? "&gt;" : ch == '&' ? "&amp;" : std::string(1, ch);
    xml += "<txt" + std::to_string(n) + ">" + escaped + "</txt" + std::to_string(n) + ">";
  }
  return xml + "</texts>";
}

// ---- The engine's parts on the stage ------------------------------------------------------

void engineParts() {
  // Holders and marks only give the engine a place: they draw nothing.
  box("L1_holder", "", 10, 10, 1, "text");
  json& item = symbol("L1_item", 80, 80, kEmptyFrame, "item");
  item["children"].push_back(child(box("L1_itemHighlight", "", 80, 80, 2, "text"), "oc", 0, 0));
  item["children"].push_back(child(box("L1_hotPoint", "", 20, 20, 1, "text"), "mj", 30, 30));
  // The strip runs down its length and the bag is turned back a quarter, so the items, turned
  // a quarter with the strip, are turned back by it too: their names read upright.
  for (int k = 1; k <= kItemKinds; ++k) item["children"].push_back(text("name", englishText(70 + k), 2, 4, 76, 52, 13, k));
  item["children"].push_back(text("txt", "", 50, 54, 30, 24, 14));
  json& slots = symbol("L1_slots", 0, 0);
  // The bar's cells (11 + 95 k, 3) moved under the items (-16 + 95 k, 46).
  slots["children"].push_back(child("L1_holder", "inventoryUI", -27, 43));
  for (int k = 1; k <= 34; ++k) slots["children"].push_back(child("L1_item", "i" + std::to_string(k), 79 + 95 * (k - 1), 46));
  json& bag = symbol("L1_bag", 0, 0, 1, "text");
  json strip = child("L1_slots", "mcContainer", 0, 0);
  strip["rotation"] = 90;
  bag["children"].push_back(strip);
  // A hint mark over each of the slots the bar shows.
  for (int k = 1; k <= kSlotsInView; ++k)
    bag["children"].push_back(child("L1_holder", "Hhit" + std::to_string(k), -90, 114 + 95 * (k - 1)));
  json& track = symbol("L1_scrollTrack", 16, 400, 1, "progress");
  track["children"].push_back(child(box("L1_scrollHandle", "", 16, 60, 1, "button"), "mcDrag", 0, 0));
  json& bar = symbol("L1_scrollbar", 16, 400);
  bar["children"].push_back(child("L1_scrollTrack", "mcTrack", 0, 0));
  json& flyer = symbol("L1_flyer", 80, 80, kEmptyFrame, "item");
  flyer["children"].push_back(child("L1_holder", "invboxm", 0, 0));
  symbol("L1_invbox", 80, 80, kEmptyFrame, "text");
  json& layouts = symbol("L1_layouts", 440, 120, 4);
  layouts["children"].push_back(text("Txtbox1", "", 10, 10, 420, 70, 18, json::array({json::array({1, 2})})));
  layouts["children"].push_back(text("Txtbox2", "", 10, 80, 420, 30, 16, json::array({json::array({1, 2})})));
  json& messages = symbol("L1_messages", 440, 100, kMessages);
  messages["children"].push_back(child("L1_layouts", "lang_box", 0, 0));
  langClip("L1_langClip", "", 10, 10);
  json& hintBox = symbol("L1_hintBox", 460, 200, 22);
  hintBox["children"].push_back(child("L1_langClip", "lang_box", 0, 0));
  hintBox["children"].push_back(text("Txtbox1", "", 20, 40, 420, 140, 18));
  hintBox["children"].push_back(child(box("L1_hintClose", "Close", 70, 36), "but", 380, 4));
  json& story = symbol("L1_story", 620, 240, kStoryPages);
  story["children"].push_back(child("L1_layouts", "lang_box", 90, 20));
  const char* const buttons[][2] = {{"prevbtn", "Back"}, {"nextbtn", "Next"}, {"skipbtn", "Skip story"}, {"closetextbtn", "Close"}};
  // The buttons show as drawn: a level resumed after its intro never plays page 1 again, the page
  // whose voice would show them.
  for (int i = 0; i < 4; ++i)
    story["children"].push_back(child(box(std::string("L1_story_") + buttons[i][0], buttons[i][1], 110, 40),
                                      buttons[i][0], 40 + 140 * i, 186));
  json& fail = symbol("L1_failpanel", 460, 120, 5);
  fail["children"].push_back(child("L1_layouts", "lang_box", 10, 0));
  json& pages = symbol("L1_taskPages", 300, 60, 3);
  pages["children"].push_back(child("L1_langClip", "txt", 0, 0));
  const char* const taskTexts[] = {"Task: mend the torn painting", "Task: mend the torn map", "Task done!"};
  for (int p = 0; p < 3; ++p) pages["children"].push_back(text("label", taskTexts[p], 10, 10, 280, 40, 18, p + 1));
  json& banner = symbol("L1_banner", 320, 130, 2);
  banner["children"].push_back(child("L1_holder", "mpan", 0, 60));
  banner["children"].push_back(child("L1_taskPages", "txt", 10, 0));
  json& prompt = symbol("L1_atxt", 540, 170);
  prompt["children"].push_back(child(langClip("L1_atxt_q", "Feed the rat in the mouse hole instead of the cat?", 520, 60), "txt", 10, 10));
  prompt["children"].push_back(child(langClip("L1_atxt_yes", "Yes", 140, 50, 20), "yes", 70, 100));
  prompt["children"].push_back(child(langClip("L1_atxt_no", "No", 140, 50, 20), "no", 330, 100));
  json& drawer = symbol("L1_hiddenbox", 410, 130);
  drawer["children"].push_back(child(box("L1_depth", "Hidden box", 410, 130), "depth", 0, 0));
  drawer["children"].push_back(child("L1_holder", "hb", 0, 0));
  const char* const tileNames[] = {"Gun tile", "Hook tile", "Hook tile", "Hook tile", "Stick tile", "Rope tile"};
  for (int k = 1; k <= 6; ++k)
    drawer["children"].push_back(hidden(child(box("L1_tile" + std::to_string(k), tileNames[k - 1], 58, 60),
                                              "i" + std::to_string(k), 8 + 66 * (k - 1), 50)));
  json& table = symbol("L1_texts", 10, 10, 26);
  table["labels"] = languageLabels();
  const std::string xml = textTable();
  for (int i = 0; i < 26; ++i) table["children"].push_back(text("txt", xml, 0, 0, 10, 10, 1, i + 1));
}

// ---- Views: the close-up panels and item windows on the overlay ---------------------------

// The animation clip of a view, with its things inside.
std::string viewClip(const View& v, const std::string& cls, const std::string& where, double x0, double y0) {
  note(where, x0, y0, 760, 400);
  int frames = 1;
  json labels = clipLabels(v.clipLabels, frames);
  json& s = symbol(cls, 760, 400, frames);
  s["labels"] = labels;
  s.erase("stops");
  s["children"].push_back(text("caption", v.caption, 10, 6, 740, 30, 18));
  std::vector<std::pair<int, int>> sizes;
  for (const Thing& t : v.inClip) sizes.emplace_back(t.w, t.h);
  auto at = flow(sizes, 20, 200, 720);
  for (std::size_t i = 0; i < v.inClip.size(); ++i) {
    const Thing& t = v.inClip[i];
    const std::string sym = cls + "_" + std::string(t.name);
    std::string name(t.name);
    if (name == "puz" || name == "puz41") continue;  // the mini-games' own clips, below
    bool dial = name.size() == 2 && (name[0] == 'a' || (name[0] == 'n' && v.label == "a30")) && std::isdigit(name[1]) &&
                v.label != "a26";
    if (dial) {
      // A dial: one frame per number it shows.
      int frames = 10;
      for (const Lock& l : locks())
        if (l.view == v.label) frames = l.frames;
      json& d = symbol(sym, t.w, t.h, frames);
      for (int f = 1; f <= frames; ++f) d["children"].push_back(text("caption", std::string(t.caption) + ": " + std::to_string(f), 4, 4, t.w - 8, t.h - 8, 13, f));
    } else if (name == "lock1" || (name.size() == 2 && name[0] == 'n')) {
      box(sym, t.caption, t.w, t.h, 2);
    } else if (v.label == "a19" && name.size() == 2 && name[0] == 'h') {
      // An attempt clip: the tile tried in the lock (a1), its sound cue (k1) and its end (a2).
      json& h = symbol(sym, t.w, t.h, 7);
      h["labels"] = {{"a1", 1}, {"k1", 4}, {"a2", 7}};
      h.erase("stops");
      h["children"].push_back(text("caption", "Try a tile here", 4, 4, t.w - 8, t.h - 8, 12, 1));
      h["children"].push_back(text("caption", "Tile " + std::string(1, name[1]) + " tried", 4, 4, t.w - 8, t.h - 8, 12, json::array({json::array({2, 7})})));
    } else {
      box(sym, t.caption, t.w, t.h);
    }
    note(where + "." + name, x0 + at[i].first, y0 + at[i].second, t.w, t.h);
    json c = child(sym, t.name, at[i].first, at[i].second);
    if (name == "spark") c = noTaps(c);
    s["children"].push_back(c);
  }
  return cls;
}

void globeClip(json& mc, const std::string& where, double x0, double y0) {
  note(where + ".puz.globe", x0 + 20, y0 + 50, 300, 200);
  note(where + ".puz.btn", x0 + 340, y0 + 130, 160, 50);
  json& globe = symbol("L1_globe", 300, 200, 4);
  const char* const faces[] = {"Globe: Europe", "Globe: Asia", "Globe: America", "Globe: Africa"};
  for (int f = 1; f <= 4; ++f) {
    globe["children"].push_back(text("caption", faces[f - 1], 10, 10, 280, 30, 16, f));
    globe["children"].push_back(child(box("L1_globe_spot" + std::to_string(f), "A strange sign", 120, 60), "n" + std::to_string(f), 90 + 20 * f, 80, f));
  }
  json& puz = symbol("L1_a10_puz", 700, 300);
  puz["children"].push_back(child("L1_globe", "globe", 0, 0));
  puz["children"].push_back(child(box("L1_globe_btn", "Turn the globe", 160, 50, 2), "btn", 320, 80));
  for (int k = 1; k <= 4; ++k)
    puz["children"].push_back(hidden(noTaps(child(box("L1_globe_q" + std::to_string(k), "Sign " + std::to_string(k) + " found", 150, 40),
                                                  "q" + std::to_string(k), 500, 10 + 50 * (k - 1)))));
  mc["children"].push_back(child("L1_a10_puz", "puz", 20, 50));
}

void tilesClip(json& mc) {
  // Two rings joined at the middle cell: left ring q1 q3 q4 q2 around the middle q5, right ring
  // q8 q6 q7 q9; the waypoints sit on the links into the middle.
  json& cell = symbol("L1_tileCell", 70, 70, 9);
  for (int f = 1; f <= 8; ++f) cell["children"].push_back(text("caption", "Picture " + std::to_string(f), 4, 4, 62, 62, 14, f));
  cell["children"].push_back(text("caption", "(empty)", 4, 4, 62, 62, 12, 9));
  json& board = symbol("L1_a25_board", 560, 230);
  const int pos[10][2] = {{0, 0}, {100, 10}, {100, 150}, {10, 10}, {10, 150}, {240, 80}, {470, 10}, {470, 150}, {380, 10}, {380, 150}};
  for (int k = 1; k <= 9; ++k) board["children"].push_back(child("L1_tileCell", "q" + std::to_string(k), pos[k][0], pos[k][1]));
  const int way[5][2] = {{0, 0}, {310, 45}, {310, 115}, {170, 115}, {170, 45}};
  for (int k = 1; k <= 4; ++k) board["children"].push_back(noTaps(child("L1_holder", "b" + std::to_string(k), way[k][0], way[k][1])));
  mc["children"].push_back(child("L1_a25_board", "puz41", 20, 40, json::array({json::array({4, 6})})));
}

void overlay(json& stage) {
  // Overlay frames: panels a1..a36, then the item windows iner1..iner9.
  const int frames = 45;
  const double left = kAreaX + (kAreaW - 900) / 2, top = kAreaY + 10;
  json& panell = symbol("L1_panell", 900, 520, frames);
  // A shade over the room behind an open panel or window: the room stays in sight, dimmed, and
  // takes no taps while the view is open (the HUD and the bag lie above it).
  panell["children"].push_back(child(box("L1_shade", "", kW, kH, 1, "shade"), "shade", -left, -top));
  json labels = json::object();
  int frame = 0;
  for (const View& v : views()) {
    ++frame;
    labels[std::string(v.label)] = frame;
    const std::string k = v.room.empty() ? "" : std::string(v.label.substr(1));
    const std::string clipName = v.room.empty() ? "mc" : "mc" + k;
    const std::string where = std::string(v.label) + "/";
    const std::string panelCls = "L1_" + std::string(v.label);
    json& panel = symbol(panelCls, 880, 500);
    panel["children"].push_back(child("L1_holder", "zoomUI2", 0, 0));
    if (!v.clipLabels.empty()) {
      const std::string clipCls = panelCls + "_clip";
      viewClip(v, clipCls, where + clipName, left + 60, top + 40);
      if (v.label == "a10") globeClip(find(clipCls), where + clipName, left + 60, top + 40);
      panel["children"].push_back(child(clipCls, clipName, 60, 40));
    } else {
      panel["children"].push_back(text("caption", v.caption, 70, 46, 740, 30, 18));
    }
    std::vector<std::pair<int, int>> sizes;
    for (const Thing& t : v.inPanel) sizes.emplace_back(t.w, t.h);
    auto at = flow(sizes, 80, v.clipLabels.empty() ? 140 : 446, 700);
    for (std::size_t i = 0; i < v.inPanel.size(); ++i) {
      const Thing& t = v.inPanel[i];
      const std::string sym = panelCls + "_" + std::string(t.name);
      box(sym, t.caption, t.w, t.h);
      note(where + std::string(t.name), left + at[i].first, top + at[i].second, t.w, t.h);
      json c = child(sym, t.name, at[i].first, at[i].second);
      if (t.name.rfind("slide", 0) == 0) c = hidden(c);
      panel["children"].push_back(c);
    }
    if (v.room.empty()) {
      // An item window is the overlay's `mc` itself.
      panell["children"].push_back(child(panelCls + "_clip", "mc", 60, 40, frame));
    } else {
      panell["children"].push_back(child(panelCls, "n" + k, 0, 0, frame));
    }
  }
  // The sliding tiles live inside panel a25's clip on its board step.
  tilesClip(find("L1_a25_clip"));
  panell["labels"] = labels;
  note("panel/but", left + 800, top, 90, 44);
  note("window/closeBtn", left + 800, top, 90, 44);
  panell["children"].push_back(child(box("L1_panel_close", "Close", 90, 44), "but", 800, 0, json::array({json::array({1, 36})})));
  panell["children"].push_back(child(box("L1_window_close", "Close", 90, 44), "closeBtn", 800, 0, json::array({json::array({37, 45})})));
  panell["children"].push_back(hidden(child("L1_holder", "setx", 0, 0)));
  stage["children"].push_back(hidden(child("L1_panell", "panell", left, top)));
}

// ---- The hint marks ------------------------------------------------------------------------

const Spot& spotOf(std::string_view where) {
  auto it = placed.find(std::string(where));
  if (it == placed.end()) throw std::runtime_error("a hint mark sits on " + std::string(where) + ", which is nowhere");
  return it->second;
}

// A glow's holder over a thing on one frame: the glow, 80 by 80 from the holder, is stretched
// over the thing with a margin.
json over(std::string_view name, const Spot& s, json frames = nullptr) {
  constexpr double kGlow = 80, kMargin = 6;
  json c = child("L1_holder", name, s.x - kMargin, s.y - kMargin, std::move(frames));
  c["scaleX"] = (s.w + 2 * kMargin) / kGlow;
  c["scaleY"] = (s.h + 2 * kMargin) / kGlow;
  return c;
}

// The hotspot glow, the free pointer and the hand's path, each frame's mark over its thing
// (hintMarks()); the back mark over the panel's close button.
void hintMarksArt(json& stage) {
  json& hotspots = symbol("L1_hotspotMarks", 10, 10, 61);
  json& pointers = symbol("L1_pointerMarks", 10, 10, 115);
  json& hand = symbol("L1_invHint", 10, 10, 60);
  for (const HintMark& m : hintMarks()) {
    const Spot& s = spotOf(m.place);
    if (m.kind == 'H') {
      hotspots["children"].push_back(over("mcHintVis", s, m.frame));
    } else if (m.kind == 'P') {
      pointers["children"].push_back(over("mcHintVis", s, m.frame));
    } else {
      hand["children"].push_back(child("L1_holder", "mcHintVis1", s.x + s.w / 2, s.y + s.h / 2, m.frame));
    }
  }
  // The bag's marks: on frame 7 (the item out of the bar's view) the glow goes to the HUD's bag
  // button that scrolls towards it, < (mcHintVis) or > (mcHintVis1); and each slot in view,
  // where the hand starts (slot k's item is at kBagX + 79 + 95 (k - 1), kBagY + 46).
  hand["children"].push_back(over("mcHintVis", kBagBack));
  hand["children"].push_back(over("mcHintVis1", kBagOn, 7));
  for (int k = 1; k <= kSlotsInView; ++k)
    hand["children"].push_back(child("L1_holder", "ImcHintVis" + std::to_string(k), kBagX + 114 + 95 * (k - 1), kBagY + 81));
  stage["children"].push_back(hidden(child("L1_hotspotMarks", "BGHintpath_mc", 0, 0)));
  stage["children"].push_back(hidden(child("L1_invHint", "InvenHintpath_mc", 0, 0)));
  stage["children"].push_back(hidden(child("L1_pointerMarks", "FreeZoomHintpath_mc", 0, 0)));
  stage["children"].push_back(hidden(over("DownHintpath_mc", spotOf("panel/but"))));
}

// ---- Rooms ---------------------------------------------------------------------------------

// A room reads as a room: its back wall with the things to look at closer (each hotspot under
// the picture of what it opens onto, when the room has one), its floor with what lies or stands
// there (pick-ups as items, the rest as things to tap), and its ways out down the right side.

// The number a room thing carries ("mov12", "mc12", "obj12" -> "12"); "" if none.
std::string_view thingNumber(std::string_view name) {
  std::size_t d = name.find_first_of("0123456789");
  return d == std::string_view::npos ? std::string_view{} : name.substr(d);
}

bool isHotspot(const RoomThing& t) { return t.name.rfind("mov", 0) == 0; }
bool isExit(const RoomThing& t) { return t.name.rfind("main", 0) == 0; }

void rooms(json& stage, int firstFrame) {
  constexpr int kUnitW = 150, kPictureH = 80, kHotspotH = 48, kExitW = 150, kExitH = 96;
  constexpr int kWallTop = kAreaY + 44, kFloorTop = kAreaY + 352;
  const int exitX = kAreaX + kAreaW - kExitW - 16, roomW = exitX - kAreaX - 36;
  int frame = firstFrame;
  for (const Room& r : quorlin::level1::rooms()) {
    const std::string prefix = "L1_" + std::string(r.label) + "_";
    json& bg = symbol(prefix + "bg", kAreaW, kAreaH, 1, "background");
    bg["children"].push_back(child(box("L1_floor", "", kAreaW, kAreaY + kAreaH - kFloorTop + 12, 1, "cell"), "floor", 0,
                                   kFloorTop - 12 - kAreaY));
    bg["children"].push_back(text("caption", r.caption, 12, 8, 600, 30, 20));
    stage["children"].push_back(noTaps(child(prefix + "bg", "bg", kAreaX, kAreaY, frame)));
    const auto pickups = roomPickups(r.label);
    auto isPickup = [&pickups](const RoomThing& t) {
      return std::any_of(pickups.begin(), pickups.end(), [&t](const RoomPickup& p) { return p.clip == t.name; });
    };
    // Each hotspot's picture: the first picture of the same number.
    std::vector<int> pictureOf(r.things.size(), -1);
    std::vector<bool> paired(r.things.size(), false);
    for (std::size_t i = 0; i < r.things.size(); ++i) {
      if (!isHotspot(r.things[i])) continue;
      for (std::size_t j = 0; j < r.things.size(); ++j)
        if (!paired[j] && !r.things[j].takesTaps && thingNumber(r.things[j].name) == thingNumber(r.things[i].name)) {
          pictureOf[i] = static_cast<int>(j);
          paired[j] = true;
          break;
        }
    }
    // The cat's corner and the mouse hole are never shown together (one for each route): the
    // mouse hole takes the cat's corner's spot, where hotspot hint 30 glows for both.
    auto indexOf = [&r](std::string_view name) {
      std::size_t i = 0;
      while (i < r.things.size() && r.things[i].name != name) ++i;
      return i;
    };
    const std::size_t catCorner = indexOf("mov22"), mouseHole = indexOf("mov23");
    const bool sharedSpot = catCorner < r.things.size() && mouseHole < r.things.size();
    // Where each thing goes, and its box.
    struct Place { int x, y, w, h; std::string_view kind; };
    std::vector<Place> place(r.things.size());
    std::vector<std::size_t> wall, floor;
    std::vector<std::pair<int, int>> wallSizes, floorSizes;
    int exits = 0;
    for (std::size_t i = 0; i < r.things.size(); ++i) {
      const RoomThing& t = r.things[i];
      if (isExit(t)) {
        place[i] = {exitX, kWallTop + (kExitH + 16) * exits++, kExitW, kExitH, "button"};
      } else if (isHotspot(t)) {
        if (sharedSpot && i == mouseHole) continue;
        wall.push_back(i);
        wallSizes.emplace_back(kUnitW, pictureOf[i] < 0 ? kHotspotH : kPictureH + 4 + kHotspotH);
      } else if (!paired[i]) {
        floor.push_back(i);
        const bool small = isPickup(t);
        floorSizes.emplace_back(small ? 120 : kUnitW, t.children.empty() ? (small ? 60 : 70) : 92);
      }
    }
    auto wallAt = flow(wallSizes, kAreaX + 20, kWallTop, roomW);
    for (std::size_t n = 0; n < wall.size(); ++n) {
      const std::size_t i = wall[n];
      auto [x, y] = wallAt[n];
      if (pictureOf[i] >= 0) {
        place[static_cast<std::size_t>(pictureOf[i])] = {x, y, kUnitW, kPictureH, "panel"};
        y += kPictureH + 4;
      }
      place[i] = {x, y, kUnitW, kHotspotH, "hotspot"};
    }
    if (sharedSpot) place[mouseHole] = place[catCorner];
    auto floorAt = flow(floorSizes, kAreaX + 20, kFloorTop + 20, roomW);
    for (std::size_t n = 0; n < floor.size(); ++n) {
      const std::size_t i = floor[n];
      const RoomThing& t = r.things[i];
      place[i] = {floorAt[n].first, floorAt[n].second, floorSizes[n].first, floorSizes[n].second,
                  isPickup(t) ? "item" : t.takesTaps ? "hotspot" : "panel"};
    }
    for (std::size_t i = 0; i < r.things.size(); ++i) {
      const RoomThing& t = r.things[i];
      const std::string cls = prefix + std::string(t.name);
      const auto [x, y, w, h, kind] = place[i];
      const std::string where = std::string(r.label) + "/" + std::string(t.name);
      note(where, x, y, w, h);
      int frames = 1;
      json labels = clipLabels(t.labels, frames);
      if (t.name == "rat") frames = 2;
      json& s = symbol(cls, w, h, frames, kind);
      if (!t.labels.empty()) {
        s["labels"] = labels;
        s.erase("stops");
      }
      const bool centred = kind == "hotspot" || kind == "button" || kind == "item";
      json caption = text("caption", t.caption, 6, 6, w - 12, t.children.empty() ? h - 12 : 36, 14);
      if (centred) caption["align"] = "center";
      s["children"].push_back(caption);
      // The things inside along its foot, below its caption.
      std::vector<std::pair<int, int>> kidSizes;
      int kidH = 0;
      for (const Thing& k : t.children) {
        kidSizes.emplace_back(std::min<int>(k.w, w - 10), std::min<int>(k.h, 40));
        kidH = std::max(kidH, kidSizes.back().second);
      }
      auto kidAt = flow(kidSizes, 5, h - kidH - 4, w - 10);
      for (std::size_t j = 0; j < t.children.size(); ++j) {
        const Thing& k = t.children[j];
        const std::string kc = cls + "_" + std::string(k.name);
        // A part with no caption only shows what lies in the thing (a map piece in the kennel):
        // it is drawn as an item and takes no taps; the parts to tap say what they are.
        const bool shows = k.caption.empty();
        box(kc, k.caption, kidSizes[j].first, kidSizes[j].second, 1, shows ? "item" : "hotspot");
        note(where + "." + std::string(k.name), x + kidAt[j].first, y + kidAt[j].second, kidSizes[j].first,
             kidSizes[j].second);
        json kid = child(kc, k.name, kidAt[j].first, kidAt[j].second);
        s["children"].push_back(shows ? noTaps(kid) : kid);
      }
      json c = child(cls, t.name, x, y, frame);
      if (!t.takesTaps) c["mouseEnabled"] = t.children.empty() ? false : true;
      stage["children"].push_back(c);
    }
    ++frame;
  }
}

// ---- The intro and the puzzle screens ------------------------------------------------------

void intro(json& stage, int frame) {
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
  json& cutsc = symbol("L1_cutsc", kAreaW, kAreaH, frames);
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
  json& skip = symbol("L1_intro_skip", 150, 50);
  skip["children"].push_back(noTaps(child(langClip("L1_intro_skip_txt", "Skip intro", 140, 40, 18), "txt", 5, 5)));
  cutsc["children"].push_back(child("L1_intro_skip", "skipbtn", kAreaW - 170, 10));
  stage["children"].push_back(child("L1_cutsc", "cutsc", kAreaX, kAreaY, frame));
}

void ringWheel(json& stage, int frame) {
  json& piece = symbol("L1_ringPiece", 50, 50, 9);
  for (int f = 1; f <= 9; ++f) piece["children"].push_back(text("caption", std::to_string(f), 4, 4, 42, 42, 20, f));
  json& puz = symbol("L1_puz42", 1000, 520);
  puz["children"].push_back(text("caption", "Turn each ring until it reads 1 to 8", 20, 0, 600, 30, 18));
  // Ring 1 around (250, 260), ring 2 around (700, 260); the fixed pieces in an inner circle.
  auto ring = [&](int first, double cx, double r) {
    for (int i = 0; i < 8; ++i) {
      double a = -M_PI / 2 + i * M_PI / 4;
      puz["children"].push_back(child("L1_ringPiece", "q" + std::to_string(first + i), cx + r * std::cos(a) - 25, 260 + r * std::sin(a) - 25));
    }
  };
  ring(1, 250, 150);
  ring(9, 250, 85);
  ring(17, 700, 150);
  ring(25, 700, 85);
  puz["children"].push_back(child("L1_ringPiece", "q33", 250 + 150 * std::cos(-M_PI / 2 + 6 * M_PI / 4) - 85, 260 + 150 * std::sin(-M_PI / 2 + 6 * M_PI / 4) - 25));
  puz["children"].push_back(child("L1_ringPiece", "q34", 700 + 150 * std::cos(-M_PI / 2 + 2 * M_PI / 4) + 70, 260 + 150 * std::sin(-M_PI / 2 + 2 * M_PI / 4) - 25));
  puz["children"].push_back(child(box("L1_ring_a1", "Swap left", 110, 44, 2), "a1", 20, 440));
  puz["children"].push_back(child(box("L1_ring_a2", "Swap right", 110, 44, 2), "a2", 860, 440));
  const char* const turns[] = {"Turn left ring back", "Turn left ring on", "Turn right ring back", "Turn right ring on"};
  for (int b = 1; b <= 4; ++b)
    puz["children"].push_back(child(box("L1_ring_n" + std::to_string(b), turns[b - 1], 150, 44, 2), "n" + std::to_string(b),
                                    b <= 2 ? 150 + 170 * (b - 1) : 520 + 170 * (b - 3), 460));
  stage["children"].push_back(child("L1_puz42", "puz42", kAreaX, kAreaY, frame));
  stage["children"].push_back(child(box("L1_butt51", "Close", 90, 44), "butt", kAreaX + kAreaW - 100, kAreaY, frame));
}

void connectorWheel(json& stage, int frame) {
  json& slot = symbol("L1_wheelSlot", static_cast<int>(kSlotWidth), static_cast<int>(kSlotHeight), 7);
  // The slot's box is centred on its origin, so that it turns about its middle.
  slot["bounds"] = {-kSlotWidth / 2, -kSlotHeight / 2, kSlotWidth, kSlotHeight};
  for (int f = 1; f <= 7; ++f) {
    slot["children"].push_back(text("caption", f <= 6 ? "Piece " + std::to_string(f) : "(empty)", -30, -26, 60, 20, 11, f));
    for (int kind = 1; kind <= 12; ++kind) {
      MarkPlace h = connectorMark(f, kind);
      slot["children"].push_back(noTaps(child(box("L1_mark" + std::to_string(static_cast<int>(h.size)), "", static_cast<int>(h.size), static_cast<int>(h.size)),
                                              "h" + std::to_string(kind), h.x - h.size / 2, h.y - h.size / 2, f)));
      MarkPlace l = receptorMark(f, kind);
      slot["children"].push_back(noTaps(child("L1_mark" + std::to_string(static_cast<int>(l.size)), "l" + std::to_string(kind),
                                              l.x - l.size / 2, l.y - l.size / 2, f)));
    }
  }
  json& area = symbol("L1_landing", 40, 140);
  area["bounds"] = {-20, -70, 40, 140};
  json& wheel = symbol("L1_wheel", 10, 10);
  wheel["bounds"] = {-5, -5, 10, 10};
  for (int k = 1; k <= 12; ++k) {
    const double a = (-90 + 30 * wheelPosition(k)) * M_PI / 180;
    json q = child("L1_wheelSlot", "q" + std::to_string(k), kWheelRadius * std::cos(a), kWheelRadius * std::sin(a));
    q["rotation"] = -90 + 30 * wheelPosition(k) + 90;
    wheel["children"].push_back(q);
    json b = child("L1_landing", "b" + std::to_string(k), 190 * std::cos(a), 190 * std::sin(a));
    b["rotation"] = -90 + 30 * wheelPosition(k) + 90;
    b["alpha"] = 0;
    wheel["children"].push_back(noTaps(b));
  }
  json& puz = symbol("L1_puz51", 1000, 540);
  puz["children"].push_back(text("caption", "Lay each piece beside its twin, and each pair beside the next number", 20, 0, 900, 30, 17));
  const double cx = 420, cy = 290;
  puz["children"].push_back(child("L1_wheel", "c1", cx, cy));
  json& loader = symbol("L1_loader", 56, 40, 7);
  loader["bounds"] = {-28, -20, 56, 40};
  for (int f = 1; f <= 7; ++f) loader["children"].push_back(text("caption", f <= 6 ? "Lay " + std::to_string(f) : "Empty", -26, -18, 52, 36, 12, f));
  puz["children"].push_back(child("L1_loader", "q13", cx, cy - 190 + 260));
  puz["children"].push_back(child("L1_loader", "q14", cx - 190 + 260, cy));
  puz["children"].push_back(child(box("L1_wheel_r1", "Turn back", 130, 44, 2), "r1", 700, 420));
  puz["children"].push_back(child(box("L1_wheel_r2", "Turn on", 130, 44, 2), "r2", 850, 420));
  stage["children"].push_back(child("L1_puz51", "puz51", kAreaX, kAreaY, frame));
  stage["children"].push_back(child(box("L1_butt52", "Close", 90, 44), "butt", kAreaX + kAreaW - 100, kAreaY, frame));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_level1_package OUT_FILE\n";
    return 2;
  }
  engineParts();
  // The stage's scenes: the flow scenes, the rooms, the intro, the puzzle screens.
  const char* const flowScenes[] = {"empty", "start", "game", "reset", "cong"};
  json labels = json::object();
  int frame = 1;
  for (const char* s : flowScenes) labels[s] = ++frame;
  const int firstRoom = frame + 1;
  for (const Room& r : quorlin::level1::rooms()) labels[std::string(r.label)] = ++frame;
  const int zoom1 = ++frame, zoom51 = ++frame, zoom52 = ++frame, zoom58 = ++frame;
  labels["zoom1"] = zoom1;
  labels["zoom51"] = zoom51;
  labels["zoom52"] = zoom52;
  labels["zoom58"] = zoom58;
  json& stage = symbol("L1_stage", kW, kH, frame);
  stage["labels"] = labels;
  const int start = labels["start"].get<int>(), cong = labels["cong"].get<int>();
  stage["children"].push_back(noTaps(child(box("L1_backdrop", "", kW, kH), "backdrop", 0, 0)));

  rooms(stage, firstRoom);
  intro(stage, zoom1);
  ringWheel(stage, zoom51);
  connectorWheel(stage, zoom52);
  auto push = [&stage](json c) { stage["children"].push_back(std::move(c)); };
  push(child("L1_holder", "puzzlecompleted", 340, 200, zoom58));
  push(child("L1_holder", "sharebtn", 400, 200, start));
  push(child("L1_holder", "playbt", 400, 400, start));
  push(child("L1_holder", "btnCon", 700, 400, start));
  push(child(box("L1_title", "Level 1: The Pellimor House", 400, 60), "Ttxt1", 440, 100, start));
  push(child("L1_holder", "pausebtn", 1180, 20));
  {
    // Along the top of the bag's strip, turned with it.
    json bar = child("L1_scrollbar", "_mcScrollbar", kBagX + 79, kBagY + 44);
    bar["rotation"] = -90;
    push(bar);
  }
  push(child("L1_holder", "level_comp", 400, 200));
  push(child("L1_invbox", "Invbox", 1180, 20));
  // The overlay goes above the rooms.
  {
    json holder = {{"children", json::array()}};
    overlay(holder);
    for (auto& c : holder["children"]) push(c);
  }
  // The HUDs over the scenes: their holders take no taps themselves, so that a tap on no
  // button of the HUD reaches the room or panel below (the level lets the HUDs' own boxes
  // through too).
  push(noTaps(child("L1_holder", "gamebtn", 0, 0)));
  push(noTaps(child("L1_holder", "puzzlebtn", 0, 0)));
  {
    json bag = child("L1_bag", "mcContent", kBagX, kBagY);
    bag["rotation"] = -90;
    push(bag);
  }
  // The in-level settings lie over the HUDs and the bag, which its shade keeps from taps.
  push(child("L1_holder", "S_mc", 300, 100));
  // The level-complete panel covers the HUDs and whatever view was open at the level's end.
  push(child("L1_holder", "congUI", 0, 0, cong));
  push(child("L1_hiddenbox", "hiddenbox", -750, 470));
  push(hidden(child("L1_atxt", "atxt", 360, 250)));
  push(hidden(child("L1_failpanel", "failpanel", 410, 300)));
  push(child("L1_messages", "Mtxt", 420, 480));
  hintMarksArt(stage);
  push(hidden(child("L1_hintBox", "mcHintContainer", 410, 260)));
  push(child("L1_texts", "LanguageMC", -50, -50));
  push(hidden(child("L1_story", "stxt", 330, 240)));
  push(child("L1_banner", "taskcompl", 480, -400));
  push(child(box("L1_point", "", 10, 10, 1, "text"), "p_mc", 600, 300));
  push(child("L1_point", "pobjMc", 54, 100));
  push(hidden(child("L1_flyer", "_tween12", 600, 300)));
  push(hidden(child(box("L1_shield", "", kW, kH), "ss", 0, 0)));
  json& title = symbol("L1_titlepage", 0, 0);
  title["children"].push_back(child(box("L1_btnplay", "Play", 160, 60), "btnplay", 460, 400));
  title["children"].push_back(child(box("L1_btncontinue", "Continue", 160, 60), "btncontinue", 660, 400));
  json& script = symbol("Vgamecontainer1", kW, kH);
  script["children"].push_back(child("L1_stage", "gameMc", 0, 0));
  script["children"].push_back(hidden(child("L1_titlepage", "titilepage", 0, 0)));
  json& doc = symbol("Pellimor_1", kW, kH);
  doc["children"].push_back(child("Vgamecontainer1", "gamecontainer", 0, 0));
  json all = json::array();
  for (json& s : symbols) all.push_back(s);
  // The level's sounds, as files beside the movie (placeholders until recorded ones replace them).
  json sounds = json::object();
  for (const std::string& name : soundClasses()) sounds[name] = "sounds/" + name + ".wav";
  json movie = {{"movie", "Pellimor_1"}, {"sounds", sounds}, {"symbols", all}};
  std::ofstream out(argv[1], std::ios::binary);
  out << movie.dump(1) << "\n";
  if (!out) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
