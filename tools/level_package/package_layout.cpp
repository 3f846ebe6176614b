// The layout library: the movie's symbols, the engine's parts on the stage, the views on the
// overlay, the rooms and the hint marks, laid out from a level's tables and description.
#include "tools/level_package/package_layout.h"

#include "runtime/text_field.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>

namespace quorlin::package {

namespace {

using tables::Lock;
using tables::Room;
using tables::RoomPickup;
using tables::RoomThing;
using tables::Thing;
using tables::View;

const char* const kLanguages[] = {"english", "arabic", "french", "german", "greek", "italian", "polish",
                                  "portuguese", "russian", "turkish", "chineses", "chineseT", "danish",
                                  "japanese", "korean", "malay", "spanish", "swedish", "vietnamese", "dutch",
                                  "czech", "hebrew", "thailand", "hungarian", "indonesia", "hindi"};
// The bag's strip lies along the HUD's bottom bar, right of the bar's buttons: the strip is laid
// out down its length (the engine scrolls it that way) and the bag is turned a quarter back.
constexpr int kBagX = 220, kBagY = 584;
// The bar shows ten slots between its buttons and the stage's right edge.
constexpr int kSlotsInView = 10;
constexpr int kSlots = 34;
// Frames of animation between two labels of a clip.
constexpr int kGap = 3;
// The HUD's buttons that scroll the bag back and on (where the UI library's HUD has them).
constexpr Spot kBagBack{110, 640, 80, 60}, kBagOn{200, 640, 80, 60};

json languageLabels() {
  json labels = json::object();
  for (int i = 0; i < 26; ++i) labels[kLanguages[i]] = i + 1;
  return labels;
}

std::string textTable(const LevelArt& art) {
  std::string xml = "<texts>";
  for (int n = 1; n <= art.texts; ++n) {
    std::string_view t = art.englishText(n);
    if (t.empty()) continue;
    std::string escaped;
    for (char ch : t) escaped += ch == '<' ? "&lt;" : ch == '>' ? "&gt;" : ch == '&' ? "&amp;" : std::string(1, ch);
    xml += "<txt" + std::to_string(n) + ">" + escaped + "</txt" + std::to_string(n) + ">";
  }
  return xml + "</texts>";
}

// ---- The engine's parts on the stage ------------------------------------------------------

void engineParts(Writer& w, const LevelArt& art) {
  // Holders and marks only give the engine a place: they draw nothing.
  const std::string holder = w.box(w.cls("holder"), "", 10, 10, 1, "text");
  json& item = w.symbol(w.cls("item"), 80, 80, art.emptyFrame, "item");
  item["children"].push_back(child(w.box(w.cls("itemHighlight"), "", 80, 80, 2, "text"), "oc", 0, 0));
  item["children"].push_back(child(w.box(w.cls("hotPoint"), "", 20, 20, 1, "text"), "mj", 30, 30));
  // The strip runs down its length and the bag is turned back a quarter, so the items, turned
  // a quarter with the strip, are turned back by it too: their names read upright.
  for (int k = 1; k <= art.itemKinds; ++k)
    item["children"].push_back(text("name", art.englishText(70 + k), 2, 4, 76, 52, 13, k));
  item["children"].push_back(text("txt", "", 50, 54, 30, 24, 14));
  // An item that is looked into rather than used: a gold rim, as a hotspot's, and what a press
  // does; shown by the bag while the slot holds such an item.
  json& look = w.symbol(w.cls("lookInside"), 80, 80, 1, "hotspot");
  look["children"].push_back(text("caption", "Look inside", 2, 58, 76, 20, 11));
  look["children"].back()["align"] = "center";
  item["children"].push_back(hidden(noTaps(child(w.cls("lookInside"), "look", 0, 0))));
  json& slots = w.symbol(w.cls("slots"), 0, 0);
  // The bar's cells (11 + 95 k, 3) moved under the items (-16 + 95 k, 46).
  slots["children"].push_back(child(holder, "inventoryUI", -27, 43));
  for (int k = 1; k <= kSlots; ++k)
    slots["children"].push_back(child(w.cls("item"), "i" + std::to_string(k), 79 + 95 * (k - 1), 46));
  json& bag = w.symbol(w.cls("bag"), 0, 0, 1, "text");
  json strip = child(w.cls("slots"), "mcContainer", 0, 0);
  strip["rotation"] = 90;
  bag["children"].push_back(strip);
  // A hint mark over each of the slots the bar shows.
  for (int k = 1; k <= kSlotsInView; ++k)
    bag["children"].push_back(child(holder, "Hhit" + std::to_string(k), -90, 114 + 95 * (k - 1)));
  json& track = w.symbol(w.cls("scrollTrack"), 16, 400, 1, "progress");
  track["children"].push_back(child(w.box(w.cls("scrollHandle"), "", 16, 60, 1, "button"), "mcDrag", 0, 0));
  json& bar = w.symbol(w.cls("scrollbar"), 16, 400);
  bar["children"].push_back(child(w.cls("scrollTrack"), "mcTrack", 0, 0));
  json& flyer = w.symbol(w.cls("flyer"), 80, 80, art.emptyFrame, "item");
  flyer["children"].push_back(child(holder, "invboxm", 0, 0));
  w.symbol(w.cls("invbox"), 80, 80, art.emptyFrame, "text");
  json& layouts = w.symbol(w.cls("layouts"), 440, 120, 4);
  layouts["children"].push_back(text("Txtbox1", "", 10, 10, 420, 70, 18, json::array({json::array({1, 2})})));
  layouts["children"].push_back(text("Txtbox2", "", 10, 80, 420, 30, 16, json::array({json::array({1, 2})})));
  json& messages = w.symbol(w.cls("messages"), 440, 100, art.messages);
  messages["children"].push_back(child(w.cls("layouts"), "lang_box", 0, 0));
  w.langClip(w.cls("langClip"), "", 10, 10);
  json& hintBox = w.symbol(w.cls("hintBox"), 460, 200, 22);
  hintBox["children"].push_back(child(w.cls("langClip"), "lang_box", 0, 0));
  hintBox["children"].push_back(text("Txtbox1", "", 20, 40, 420, 140, 18));
  // Its close button sits at the foot, clear of the text, which is centred about the box's top.
  hintBox["children"].push_back(child(w.box(w.cls("hintClose"), "Close", 80, 36, 1, "button"), "but", 370, 156));
  // The story box answers its buttons' presses itself: it is drawn as the panel it is, and its
  // buttons as buttons.
  json& story = w.symbol(w.cls("story"), 620, 240, art.storyPages, "panel");
  story["children"].push_back(child(w.cls("layouts"), "lang_box", 90, 20));
  const char* const buttons[][2] = {
      {"prevbtn", "Previous page"}, {"nextbtn", "Next page"}, {"skipbtn", "Skip story"}, {"closetextbtn", "End story"}};
  // The buttons show as drawn: a level resumed after its intro never plays page 1 again, the page
  // whose voice would show them.
  for (int i = 0; i < 4; ++i)
    story["children"].push_back(child(w.box(w.cls(std::string("story_") + buttons[i][0]), buttons[i][1], 110, 40, 1, "button"),
                                      buttons[i][0], 40 + 140 * i, 186));
  // Under the page, how far into the open story the player is.
  json count = text("pagetxt", "", 0, 148, 620, 28, 15);
  count["align"] = "center";
  story["children"].push_back(count);
  json& fail = w.symbol(w.cls("failpanel"), 460, 120, 5);
  fail["children"].push_back(child(w.cls("layouts"), "lang_box", 10, 0));
  // The task banner: the UI library's task panel is its face, the page's text lies on it under its
  // heading. Dropped to y 500, the face stands from y 544 to the foot of the room area at 610,
  // under a room's first floor row and right of its second, so that it hides no thing of the room.
  const int taskPages = static_cast<int>(art.taskPages.size());
  json& pages = w.symbol(w.cls("taskPages"), kTaskBannerW - 32, 40, taskPages, "text");
  pages["children"].push_back(child(w.cls("langClip"), "txt", 0, 0));
  for (int p = 0; p < taskPages; ++p)
    pages["children"].push_back(text("label", art.taskPages[static_cast<std::size_t>(p)], 0, 6, kTaskBannerW - 32, 28, 16, p + 1));
  json& banner = w.symbol(w.cls("banner"), kTaskBannerW, kTaskFaceTop + kTaskFaceH, 2, "text");
  banner["children"].push_back(child(holder, "mpan", 0, kTaskFaceTop));
  banner["children"].push_back(child(w.cls("taskPages"), "txt", 16, kTaskFaceTop + 26));
  if (!art.routeQuestion.empty()) {
    json& prompt = w.symbol(w.cls("atxt"), 540, 170);
    prompt["children"].push_back(child(w.langClip(w.cls("atxt_q"), art.routeQuestion, 520, 60), "txt", 10, 10));
    const auto& [yes, no] = art.routeAnswers;
    prompt["children"].push_back(child(w.langClip(w.cls("atxt_yes"), yes.second, 140, 50, 20, true), yes.first, 70, 100));
    prompt["children"].push_back(child(w.langClip(w.cls("atxt_no"), no.second, 140, 50, 20, true), no.first, 330, 100));
  }
  if (!art.tileNames.empty()) {
    // Open, it stands between the HUD's walkthrough button and the bag bar, covering neither.
    json& drawer = w.symbol(w.cls("hiddenbox"), 410, 112);
    drawer["children"].push_back(
        child(w.box(w.cls("depth"), art.hiddenBoxCaption, 410, 112, 1, "panel"), "depth", 0, 0));
    drawer["children"].push_back(child(holder, "hb", 0, 0));
    for (int k = 1; k <= static_cast<int>(art.tileNames.size()); ++k)
      drawer["children"].push_back(hidden(child(w.box(w.cls("tile" + std::to_string(k)), art.tileNames[static_cast<std::size_t>(k - 1)], 58, 60, 1, "item"),
                                                "i" + std::to_string(k), 8 + 66 * (k - 1), 44)));
  }
  json& table = w.symbol(w.cls("texts"), 10, 10, 26);
  table["labels"] = languageLabels();
  const std::string xml = textTable(art);
  for (int i = 0; i < 26; ++i) table["children"].push_back(text("txt", xml, 0, 0, 10, 10, 1, i + 1));
}

// ---- Views: the close-up panels and item windows on the overlay ---------------------------

// A dial of the view's lock shows one frame per number; the lock's buttons and its open
// button have a pressed frame.
const Lock* lockOf(const LevelArt& art, const View& v) { return tables::findLock(art.tables.locks, v.label); }

bool numberedPart(std::string_view name, std::string_view prefix) {
  return name.size() == prefix.size() + 1 && name.starts_with(prefix) && std::isdigit(static_cast<unsigned char>(name.back()));
}

// A holder (a sparkle marker's, `spark` or a numbered `spark<k>`, the solve bar's) draws nothing
// and takes no taps itself: only what the level puts in it does, so the empty holder covers
// nothing beside or below it.
bool holder(const Thing& t) { return t.name.starts_with("spark") || t.name == "solveUI2"; }

// A thing of a step clip that is a further step clip of the view, or holds some (`thing.part`):
// a clip on the labels of its own, with a labelled clip for each part inside it.
bool partClip(Writer& w, const View& v, const Thing& t, const std::string& sym) {
  const tables::StepClip* self = nullptr;
  std::vector<const tables::StepClip*> inside;
  const std::string prefix = std::string(t.name) + ".";
  for (const tables::StepClip& p : v.parts) {
    if (p.path == t.name) self = &p;
    if (p.path.starts_with(prefix)) inside.push_back(&p);
  }
  if (!self && inside.empty()) return false;
  int frames = 1;
  json labels = clipLabels(self ? self->clipLabels : std::vector<std::string_view>{}, frames);
  // A clip that waits for an item looks like the target it is.
  const bool target = self && std::any_of(self->steps.begin(), self->steps.end(),
                                          [](const tables::Step& st) { return st.act == tables::Act::Drop; });
  json& s = w.symbol(sym, t.w, t.h, frames, target ? "hotspot" : "");
  if (self) {
    s["labels"] = labels;
    s.erase("stops");
  }
  // The caption takes the box's height, or the strip above its parts.
  s["children"].push_back(text("caption", t.caption, 4, 4, t.w - 8, inside.empty() ? t.h - 8 : 20, 12));
  const int partW = inside.empty() ? 0 : t.w / static_cast<int>(inside.size());
  for (std::size_t j = 0; j < inside.size(); ++j) {
    const std::string name(inside[j]->path.substr(prefix.size()));
    int partFrames = 1;
    json partLabels = clipLabels(inside[j]->clipLabels, partFrames);
    json& part = w.symbol(sym + "_" + name, partW, t.h - 24, partFrames, "hotspot");
    part["labels"] = partLabels;
    part.erase("stops");
    part["children"].push_back(text("caption", name, 4, 4, partW - 8, t.h - 32, 12));
    s["children"].push_back(child(sym + "_" + name, name, partW * static_cast<double>(j), 24));
  }
  return true;
}

// Whether the thing `t` (at a path below the view's holder, or below its step clip `clip`) is an
// item the view gives into the bag: the child a pick-up step or a pick-up row of the view gives,
// a tile the view's find lets the player take, a pick-up clip (`obj<k>`, `iobj<k>`) or a thing
// the level's own script gives.
bool givesItem(const LevelArt& art, const View& v, std::string_view clip, const Thing& t) {
  const std::string_view name = t.name;
  auto numbered = [name](std::string_view prefix) {
    return name.size() > prefix.size() && name.starts_with(prefix) && std::isdigit(static_cast<unsigned char>(name[prefix.size()]));
  };
  if (t.given || numbered("obj") || numbered("iobj")) return true;
  auto is = [&](std::string_view below, std::string_view obj) {
    return obj == name || (!below.empty() && std::string(below) + "." + std::string(obj) == name);
  };
  auto pickedIn = [&](std::string_view below, const std::vector<tables::Step>& steps) {
    return std::any_of(steps.begin(), steps.end(),
                       [&](const tables::Step& st) { return st.act == tables::Act::Pickup && is(below, st.obj); });
  };
  if (pickedIn({}, v.steps)) return true;
  for (const tables::StepClip& part : v.parts)
    if (pickedIn(part.path, part.steps)) return true;
  for (const tables::RoomPickup& p : v.pickups)
    if (p.clip == name || (!clip.empty() && p.clip == std::string(clip) + "." + std::string(name))) return true;
  return std::any_of(art.tables.finds.begin(), art.tables.finds.end(),
                     [&](const tables::HiddenFind& f) { return f.view == v.label && f.tile == name; });
}

// The one rule for the look of a thing in a view, where the level draws it as a plain box: what
// goes into the bag is an item; the waiting target's tap zone (`objtext`, `hit`), which asks for
// an item and answers a tap with the level's message for it, and a way into a puzzle (`zoom...`)
// are hotspots; a holder draws nothing; the rest the renderer draws by whether it takes taps.
std::string_view thingKind(const LevelArt& art, const View& v, std::string_view clip, const Thing& t) {
  if (holder(t)) return "text";
  if (givesItem(art, v, clip, t)) return "item";
  if (t.name == "objtext" || t.name == "hit" || t.name.starts_with("zoom")) return "hotspot";
  return "";
}

// The frames of each step of a view: from its label to the frame before the next step's.
std::vector<std::pair<int, int>> stepFrames(const View& v, const json& labels, int frames) {
  std::vector<std::pair<int, int>> out;
  for (std::size_t i = 0; i < v.steps.size(); ++i) {
    const int from = labels[std::string(v.steps[i].label)].get<int>();
    const int to = i + 1 < v.steps.size() ? labels[std::string(v.steps[i + 1].label)].get<int>() - 1 : frames;
    out.emplace_back(from, to);
  }
  return out;
}

json span(std::pair<int, int> frames) { return json::array({json::array({frames.first, frames.second})}); }

// What a step's target says: the level's words, else those of its kind ("" none).
std::string_view promptOf(const LevelArt& art, const View& v, const tables::Step& step) {
  if (auto own = art.stepPrompts.find(std::string(v.label) + "/" + std::string(step.label)); own != art.stepPrompts.end())
    return own->second;
  if (step.act == tables::Act::Click) return "Tap to look closer";
  if (step.act == tables::Act::Drop) return "Use an item from the bag here";
  return "";
}

// A code lock's dials stand in a row, each with its button right under it and its number large;
// the open button stands at the row's end. Returns where each part goes, by name.
std::map<std::string, std::pair<int, int>, std::less<>> lockLayout(Writer& w, const Lock& lock, const View& v,
                                                                    const std::string& cls) {
  constexpr int kDialW = 100, kDialH = 80, kButtonH = 44, kGapX = 24, kTop = 110;
  std::map<std::string, std::pair<int, int>, std::less<>> at;
  int dials = 0;
  for (const Thing& t : v.inClip) {
    if (!numberedPart(t.name, lock.dialPrefix)) continue;
    const int k = t.name.back() - '0';
    dials = std::max(dials, k);
    const int x = 60 + (kDialW + kGapX) * (k - 1);
    // A dial that is its own button looks like one.
    const bool pressed = lock.dialPrefix == lock.buttonPrefix;
    json& d = w.symbol(cls + "_" + std::string(t.name), kDialW, kDialH, lock.frames, pressed ? "button" : "cell");
    d["children"].push_back(text("caption", std::string(t.caption) + (pressed ? ": tap" : ""), 4, 2, kDialW - 8, 22, 13));
    for (int f = 1; f <= lock.frames; ++f) {
      json digit = text("caption", std::to_string(f), 4, 22, kDialW - 8, kDialH - 24, 34, f);
      digit["align"] = "center";
      d["children"].push_back(digit);
    }
    at[std::string(t.name)] = {x, kTop};
  }
  for (const Thing& t : v.inClip) {
    if (at.count(t.name)) continue;
    if (numberedPart(t.name, lock.buttonPrefix)) {
      at[std::string(t.name)] = {60 + (kDialW + kGapX) * (t.name.back() - '1'), kTop + kDialH + 8};
      w.box(cls + "_" + std::string(t.name), t.caption, kDialW, kButtonH, 2, "button");
    } else if (t.name == "lock1") {
      at[std::string(t.name)] = {60 + (kDialW + kGapX) * dials, kTop + (kDialH + kButtonH) / 2 - 10};
      w.box(cls + "_" + std::string(t.name), t.caption, kDialW, kButtonH + 12, 2, "button");
    }
  }
  return at;
}

// The step clip of a view, with its things inside. Each step has a target that says what a tap
// or a drop there does, drawn only while the clip rests at that step, so that every step taken
// changes what is drawn.
std::string viewClip(Writer& w, const LevelArt& art, const View& v, const std::string& cls, const std::string& where,
                     double x0, double y0) {
  w.note(where, x0, y0, 760, 400);
  // The step clip's path below the view's holder ("mc3", "mc13.mc13a").
  const std::string_view clipPath = std::string_view(where).substr(where.find('/') + 1);
  int frames = 1;
  json labels = clipLabels(v.clipLabels, frames);
  json& s = w.symbol(cls, 760, 400, frames, "panel");
  s["labels"] = labels;
  s.erase("stops");
  s["children"].push_back(text("caption", v.caption, 10, 6, 740, 30, 18));
  const auto steps = stepFrames(v, labels, frames);
  for (std::size_t i = 0; i < v.steps.size(); ++i) {
    const std::string_view prompt = promptOf(art, v, v.steps[i]);
    if (prompt.empty()) continue;
    // It takes no taps itself: a tap on it is a tap on the clip, which the step waits for.
    const std::string sym = w.box(cls + "_step" + std::to_string(i + 1), prompt, 360, 64, 1, "hotspot");
    s["children"].push_back(noTaps(child(sym, "prompt" + std::to_string(i + 1), 200, 44, span(steps[i]))));
  }
  const Lock* lock = lockOf(art, v);
  // The sparkle that marks a step waiting for an item sits beside its target.
  auto fixedAt = lock ? lockLayout(w, *lock, v, cls) : std::map<std::string, std::pair<int, int>, std::less<>>{};
  fixedAt["spark"] = {572, 56};
  std::map<std::string, std::pair<int, int>, std::less<>> chosenAt;
  for (const Thing& t : v.inClip)
    if (auto at = art.thingsAt.find(std::string(v.label) + "/" + std::string(t.name)); at != art.thingsAt.end())
      chosenAt[std::string(t.name)] = at->second;
  std::vector<std::pair<int, int>> sizes;
  for (const Thing& t : v.inClip)
    if (!fixedAt.count(t.name) && !chosenAt.count(t.name)) sizes.emplace_back(t.w, t.h);
  auto flowAt = flow(sizes, 20, lock ? 270 : 200, 720);
  std::size_t flowed = 0;
  for (const Thing& t : v.inClip) {
    const std::string sym = cls + "_" + std::string(t.name);
    const ThingArt made = art.thingArt ? art.thingArt(w, v, t, sym) : ThingArt::Box;
    const auto placed = fixedAt.find(t.name);
    const bool lockPart = placed != fixedAt.end() && t.name != "spark";
    const auto chosen = chosenAt.find(t.name);
    const auto [x, y] = chosen != chosenAt.end() ? chosen->second : placed != fixedAt.end() ? placed->second : flowAt[flowed++];
    if (made == ThingArt::Skip) continue;
    if (made == ThingArt::Box && !lockPart && !partClip(w, v, t, sym))
      w.box(sym, t.caption, t.w, t.h, 1, thingKind(art, v, clipPath, t));
    const json& b = w.find(sym)["bounds"];
    w.note(where + "." + std::string(t.name), x0 + x, y0 + y, b[2].get<double>(), b[3].get<double>());
    // A thing drawn of parts (a hole of three drop targets) has each part's place too.
    for (const json& part : w.find(sym).value("children", json::array())) {
      if (!part.value("name", json()).is_string() || !part.value("symbol", json()).is_string()) continue;
      const json& pb = w.find(part["symbol"].get<std::string>())["bounds"];
      w.note(where + "." + std::string(t.name) + "." + part["name"].get<std::string>(),
             x0 + x + part["x"].get<double>(), y0 + y + part["y"].get<double>(), pb[2].get<double>(),
             pb[3].get<double>());
    }
    json c = child(sym, t.name, x, y);
    // The message area shows at the steps that may wait for an item or a clue.
    if (t.name == "objtext" && !art.thingsOfStep.count(std::string(v.label) + "/objtext")) {
      c["frames"] = json::array();
      for (std::size_t i = 0; i < v.steps.size(); ++i)
        if (v.steps[i].act == tables::Act::Drop || v.steps[i].act == tables::Act::Lock || v.steps[i].act == tables::Act::Own)
          c["frames"].push_back(json::array({steps[i].first, steps[i].second}));
      if (c["frames"].empty()) continue;
    }
    if (auto only = art.thingsOfStep.find(std::string(v.label) + "/" + std::string(t.name)); only != art.thingsOfStep.end()) {
      c["frames"] = json::array();
      for (std::size_t i = 0; i < v.steps.size(); ++i)
        if (std::find(only->second.begin(), only->second.end(), v.steps[i].label) != only->second.end())
          c["frames"].push_back(json::array({steps[i].first, steps[i].second}));
      if (c["frames"].size() != only->second.size()) throw std::runtime_error(only->first + " names a step the view has not");
    }
    if (holder(t)) c = noTaps(c);
    s["children"].push_back(c);
  }
  return cls;
}

// The child at the dotted path `path` that shows the symbol `sym`: each clip on the way a plain
// clip of its own (`<owner>_<name>`), holding the next at its origin.
json nested(Writer& w, const std::string& owner, std::string_view path, const std::string& sym, double x, double y) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return child(sym, path, x, y);
  json inner = child(sym, path.substr(dot + 1), 0, 0);
  for (std::string_view outer = path.substr(0, dot);;) {
    const std::size_t at = outer.rfind('.');
    const std::string_view name = at == std::string_view::npos ? outer : outer.substr(at + 1);
    const std::string cls = owner + "_" + std::string(name);
    json& wrapper = w.symbol(cls, 10, 10);
    wrapper["children"].push_back(inner);
    if (at == std::string_view::npos) return child(cls, name, x, y);
    inner = child(cls, name, 0, 0);
    outer = outer.substr(0, at);
  }
}

void overlay(Writer& w, const LevelArt& art, json& stage) {
  // Overlay frames: the panels in order, then the item windows.
  const int frames = static_cast<int>(art.tables.views.size());
  const int panels = static_cast<int>(std::count_if(art.tables.views.begin(), art.tables.views.end(),
                                                    [](const View& v) { return !v.room.empty(); }));
  const double left = kAreaX + (kAreaW - 900) / 2, top = kAreaY + 10;
  json& panell = w.symbol(w.cls("panell"), 900, 520, frames);
  // A shade over the room behind an open panel or window: the room stays in sight, dimmed, and
  // takes no taps while the view is open (the HUD and the bag lie above it).
  panell["children"].push_back(child(w.box(w.cls("shade"), "", kW, kH, 1, "shade"), "shade", -left, -top));
  json labels = json::object();
  int frame = 0;
  for (const View& v : art.tables.views) {
    ++frame;
    labels[std::string(v.label)] = frame;
    const std::string k = v.room.empty() ? "" : std::string(v.label.substr(1));
    const std::string clipName = v.room.empty() ? "mc" : "mc" + k;
    const std::string where = std::string(v.label) + "/";
    const std::string panelCls = w.cls(v.label);
    json& panel = w.symbol(panelCls, 880, 500);
    panel["children"].push_back(child(w.cls("holder"), "zoomUI2", 0, 0));
    if (!v.clipLabels.empty()) {
      const std::string clipCls = panelCls + "_clip";
      // The step clip's path below the holder: `mc<k>`, or the nested path the view names.
      const std::string path = v.clip.empty() || v.room.empty() ? clipName : std::string(v.clip);
      viewClip(w, art, v, clipCls, where + path, left + 60, top + 40);
      if (art.viewExtras) art.viewExtras(w, v, clipCls, where + path, left + 60, top + 40);
      panel["children"].push_back(nested(w, panelCls, path, clipCls, 60, 40));
    } else {
      panel["children"].push_back(text("caption", v.caption, 70, 46, 740, 30, 18));
    }
    // A thing the level places stands there; the others flow.
    auto placedAt = [&](const Thing& t) { return art.thingsAt.find(std::string(v.label) + "/" + std::string(t.name)); };
    std::vector<std::pair<int, int>> sizes;
    for (const Thing& t : v.inPanel)
      if (placedAt(t) == art.thingsAt.end()) sizes.emplace_back(t.w, t.h);
    const auto flowed = flow(sizes, 80, v.clipLabels.empty() ? 140 : 446, 700);
    std::vector<std::pair<int, int>> at;
    for (std::size_t i = 0, next = 0; i < v.inPanel.size(); ++i) {
      const auto placed = placedAt(v.inPanel[i]);
      at.push_back(placed != art.thingsAt.end() ? placed->second : flowed[next++]);
    }
    for (std::size_t i = 0; i < v.inPanel.size(); ++i) {
      const Thing& t = v.inPanel[i];
      // A thing the view names by a path ("mc10.mc10a.obj9") lies in clips of those names.
      std::string sym = panelCls + "_" + std::string(t.name);
      std::replace(sym.begin(), sym.end(), '.', '_');
      // A thing with looks by frame (a switch off and on) draws a box on each frame.
      if (auto looks = art.stageLooks.find(where + std::string(t.name)); looks != art.stageLooks.end()) {
        const int count = static_cast<int>(looks->second.size());
        json& s = w.symbol(sym, t.w, t.h, count, "text");
        for (int n = 0; n < count; ++n) {
          const StageLook& look = looks->second[static_cast<std::size_t>(n)];
          const std::string lookCls = sym + "_look" + std::to_string(n + 1);
          json& box = w.symbol(lookCls, t.w, t.h, 1, look.kind);
          json caption = text("caption", look.caption, 6, 6, t.w - 12, t.h - 12, 14);
          caption["align"] = "center";
          box["children"].push_back(caption);
          s["children"].push_back(child(lookCls, "look" + std::to_string(n + 1), 0, 0, json::array({n + 1, n + 1})));
        }
      } else if (!partClip(w, v, t, sym)) {
        // A thing of the holder with labels of its own (a bell that rings) is a clip on them.
        w.box(sym, t.caption, t.w, t.h, 1, thingKind(art, v, {}, t));
      }
      // A holder the level places itself (a solve bar clear of the message box) stands there.
      if (auto placed = art.thingsAt.find(std::string(v.label) + "/" + std::string(t.name)); placed != art.thingsAt.end())
        at[i] = placed->second;
      w.note(where + std::string(t.name), left + at[i].first, top + at[i].second, t.w, t.h);
      json c = nested(w, panelCls, t.name, sym, at[i].first, at[i].second);
      if (t.name.starts_with("slide")) c = hidden(c);
      if (holder(t)) c = noTaps(c);
      panel["children"].push_back(c);
    }
    if (v.room.empty()) {
      // An item window is the overlay's `mc` itself: its step clip, or, where it has none, the
      // view with its caption and things.
      panell["children"].push_back(v.clipLabels.empty() ? child(panelCls, "mc", 0, 0, frame)
                                                        : child(panelCls + "_clip", "mc", 60, 40, frame));
    } else {
      panell["children"].push_back(child(panelCls, "n" + k, 0, 0, frame));
    }
  }
  if (art.afterViews) art.afterViews(w);
  panell["labels"] = labels;
  w.note("panel/but", left + 800, top, 90, 44);
  w.note("window/closeBtn", left + 800, top, 90, 44);
  panell["children"].push_back(child(w.box(w.cls("panel_close"), "Close", 90, 44, 1, "button"), "but", 800, 0,
                                     json::array({json::array({1, panels})})));
  // The window's close button answers through the level's tap dispatcher, not a listener of its
  // own, so it says that it is a button itself.
  panell["children"].push_back(child(w.box(w.cls("window_close"), "Close", 90, 44, 1, "button"), "closeBtn", 800, 0,
                                     json::array({json::array({panels + 1, frames})})));
  panell["children"].push_back(hidden(child(w.cls("holder"), "setx", 0, 0)));
  stage["children"].push_back(hidden(child(w.cls("panell"), "panell", left, top)));
}

// ---- The hint marks ------------------------------------------------------------------------

// A glow's holder over a thing on one frame: the glow, 80 by 80 from the holder, is stretched
// over the thing with a margin.
json over(const Writer& w, std::string_view name, const Spot& s, json frames = nullptr) {
  constexpr double kGlow = 80, kMargin = 6;
  json c = child(w.cls("holder"), name, s.x - kMargin, s.y - kMargin, std::move(frames));
  c["scaleX"] = (s.w + 2 * kMargin) / kGlow;
  c["scaleY"] = (s.h + 2 * kMargin) / kGlow;
  return c;
}

// The hotspot glow, the free pointer and the hand's path, each frame's mark over its thing; the
// back mark over the panel's close button.
void hintMarksArt(Writer& w, const LevelArt& art, json& stage) {
  // The marks' holders draw nothing of their own: only their marks show. Each has a frame for
  // every mark of its kind.
  auto framesOf = [&art](char kind, int least) {
    for (const Mark& m : art.hintMarks)
      if (m.kind == kind) least = std::max(least, m.frame);
    return least;
  };
  json& hotspots = w.symbol(w.cls("hotspotMarks"), 10, 10, framesOf('H', 61), "text");
  json& pointers = w.symbol(w.cls("pointerMarks"), 10, 10, framesOf('P', 115), "text");
  json& hand = w.symbol(w.cls("invHint"), 10, 10, framesOf('D', 60), "text");
  std::map<std::pair<char, int>, int> marksOnFrame;
  for (const Mark& m : art.hintMarks) ++marksOnFrame[{m.kind, m.frame}];
  // A glow's or pointer's frame shared by several scenes names each mark after its scene, the
  // view of its place.
  auto markName = [&marksOnFrame](const Mark& m) {
    return marksOnFrame[{m.kind, m.frame}] > 1 ? "mcHintVis_" + std::string(m.place.substr(0, m.place.find('/')))
                                               : std::string("mcHintVis");
  };
  for (const Mark& m : art.hintMarks) {
    const Spot& s = w.spotOf(m.place);
    if (m.kind == 'H') {
      hotspots["children"].push_back(over(w, markName(m), s, m.frame));
    } else if (m.kind == 'P') {
      pointers["children"].push_back(over(w, markName(m), s, m.frame));
    } else {
      hand["children"].push_back(child(w.cls("holder"), "mcHintVis1", s.x + s.w / 2, s.y + s.h / 2, m.frame));
    }
  }
  // The bag's marks: on frame 7 (the item out of the bar's view) the glow goes to the HUD's bag
  // button that scrolls towards it, < (mcHintVis) or > (mcHintVis1); and each slot in view,
  // where the hand starts (slot k's item is at kBagX + 79 + 95 (k - 1), kBagY + 46).
  hand["children"].push_back(over(w, "mcHintVis", kBagBack));
  hand["children"].push_back(over(w, "mcHintVis1", kBagOn, 7));
  for (int k = 1; k <= kSlotsInView; ++k)
    hand["children"].push_back(child(w.cls("holder"), "ImcHintVis" + std::to_string(k), kBagX + 114 + 95 * (k - 1), kBagY + 81));
  stage["children"].push_back(hidden(child(w.cls("hotspotMarks"), "BGHintpath_mc", 0, 0)));
  stage["children"].push_back(hidden(child(w.cls("invHint"), "InvenHintpath_mc", 0, 0)));
  stage["children"].push_back(hidden(child(w.cls("pointerMarks"), "FreeZoomHintpath_mc", 0, 0)));
  stage["children"].push_back(hidden(over(w, "DownHintpath_mc", w.spotOf("panel/but"))));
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

bool isHotspot(const RoomThing& t) { return t.name.starts_with("mov"); }
bool isExit(const RoomThing& t) { return t.name.starts_with("main"); }

void rooms(Writer& w, const LevelArt& art, json& stage, int firstFrame) {
  constexpr int kUnitW = 150, kPictureH = 80, kHotspotH = 48, kExitW = 150, kExitH = 96;
  constexpr int kWallTop = kAreaY + 44, kFloorTop = kAreaY + 352;
  const int exitX = kAreaX + kAreaW - kExitW - 16, roomW = exitX - kAreaX - 36;
  int frame = firstFrame;
  for (const Room& r : art.tables.rooms) {
    const std::string prefix = w.cls(r.label) + "_";
    json& bg = w.symbol(prefix + "bg", kAreaW, kAreaH, 1, "background");
    bg["children"].push_back(child(w.box(w.cls("floor"), "", kAreaW, kAreaY + kAreaH - kFloorTop + 12, 1, "cell"), "floor", 0,
                                   kFloorTop - 12 - kAreaY));
    bg["children"].push_back(text("caption", r.caption, 12, 8, 600, 30, 20));
    stage["children"].push_back(noTaps(child(prefix + "bg", "bg", kAreaX, kAreaY, frame)));
    const auto& pickups = r.pickups;
    auto isPickup = [&pickups](const RoomThing& t) {
      return std::any_of(pickups.begin(), pickups.end(), [&t](const RoomPickup& p) { return p.clip == t.name; });
    };
    // Each hotspot's picture: the one the level draws over it, else the first picture of the
    // same number.
    std::vector<int> pictureOf(r.things.size(), -1);
    std::vector<bool> paired(r.things.size(), false);
    auto overOf = [&](std::size_t j) {
      const auto over = art.picturesOver.find(std::string(r.label) + "/" + std::string(r.things[j].name));
      return over == art.picturesOver.end() ? std::string_view{} : over->second;
    };
    for (std::size_t i = 0; i < r.things.size(); ++i) {
      if (!isHotspot(r.things[i])) continue;
      for (bool named : {true, false})
        for (std::size_t j = 0; j < r.things.size() && pictureOf[i] < 0; ++j)
          if (!paired[j] && !r.things[j].takesTaps &&
              (named ? overOf(j) == r.things[i].name
                     : overOf(j).empty() && thingNumber(r.things[j].name) == thingNumber(r.things[i].name))) {
            pictureOf[i] = static_cast<int>(j);
            paired[j] = true;
          }
    }
    auto indexOf = [&r](std::string_view name) {
      std::size_t i = 0;
      while (i < r.things.size() && r.things[i].name != name) ++i;
      return i;
    };
    // Things never shown together share one spot.
    std::vector<std::pair<std::size_t, std::size_t>> shared;
    for (const auto& [first, second] : art.sharedSpots) {
      const std::size_t a = indexOf(first), b = indexOf(second);
      if (a < r.things.size() && b < r.things.size()) shared.emplace_back(a, b);
    }
    auto takesSpotOf = [&shared](std::size_t i) {
      for (const auto& [a, b] : shared)
        if (b == i) return true;
      return false;
    };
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
      } else if (takesSpotOf(i)) {
        continue;
      } else if (isHotspot(t)) {
        wall.push_back(i);
        // A wide picture is as wide as the parts it holds side by side, and its hotspot with it.
        int wd = kUnitW;
        if (pictureOf[i] >= 0 && std::count(art.widePictures.begin(), art.widePictures.end(),
                                            r.things[static_cast<std::size_t>(pictureOf[i])].name)) {
          const auto& parts = r.things[static_cast<std::size_t>(pictureOf[i])].children;
          int row = 10 - kPartGap;
          for (const Thing& k : parts) row += k.w + kPartGap;
          wd = std::max(wd, row);
        }
        wallSizes.emplace_back(wd, pictureOf[i] < 0 ? kHotspotH : kPictureH + 4 + kHotspotH);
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
      const int wd = wallSizes[n].first;
      if (pictureOf[i] >= 0) {
        place[static_cast<std::size_t>(pictureOf[i])] = {x, y, wd, kPictureH, "picture"};
        y += kPictureH + 4;
      }
      place[i] = {x, y, wd, kHotspotH, "hotspot"};
    }
    auto floorAt = flow(floorSizes, kAreaX + 20, kFloorTop + 20, roomW);
    for (std::size_t n = 0; n < floor.size(); ++n) {
      const std::size_t i = floor[n];
      const RoomThing& t = r.things[i];
      place[i] = {floorAt[n].first, floorAt[n].second, floorSizes[n].first, floorSizes[n].second,
                  isPickup(t) ? "item" : t.takesTaps ? "hotspot" : "picture"};
    }
    for (const auto& [a, b] : shared) place[b] = place[a];
    for (std::size_t i = 0; i < r.things.size(); ++i) {
      const RoomThing& t = r.things[i];
      const std::string cls = prefix + std::string(t.name);
      const auto [x, y, wd, h, kind] = place[i];
      const std::string where = std::string(r.label) + "/" + std::string(t.name);
      w.note(where, x, y, wd, h);
      int frames = 1;
      json labels = clipLabels(t.labels, frames);
      for (const auto& [name, count] : art.thingFrames)
        if (t.name == name) frames = count;
      // A thing whose look follows its stage draws one box per stage instead of its own.
      const auto looks = art.stageLooks.find(where);
      const bool staged = looks != art.stageLooks.end();
      json& s = w.symbol(cls, wd, h, frames, staged ? "text" : kind);
      if (!t.labels.empty()) {
        s["labels"] = labels;
        s.erase("stops");
      }
      auto captionOf = [&](std::string_view words, std::string_view boxKind) {
        json c = text("caption", words, 6, 6, wd - 12, t.children.empty() ? h - 12 : 36, 14);
        if (boxKind == "hotspot" || boxKind == "button" || boxKind == "item") c["align"] = "center";
        return c;
      };
      if (staged) {
        // Its stages: its labels, or each frame of a thing without labels.
        const std::size_t stages = t.labels.empty() ? static_cast<std::size_t>(frames) : t.labels.size();
        if (looks->second.size() != stages)
          throw std::runtime_error(where + " has " + std::to_string(stages) + " stages but not as many looks");
        for (std::size_t n = 0; n < stages; ++n) {
          const StageLook& look = looks->second[n];
          if (look.kind.empty()) continue;
          const int from = t.labels.empty() ? static_cast<int>(n) + 1 : labels[std::string(t.labels[n])].get<int>();
          const int to = t.labels.empty()       ? from
                         : n + 1 < t.labels.size() ? labels[std::string(t.labels[n + 1])].get<int>() - 1
                                                  : frames;
          const json span = json::array({json::array({from, to})});
          const std::string stageCls = cls + "_stage" + std::to_string(n + 1);
          json& box = w.symbol(stageCls, wd, h, 1, look.kind);
          box["children"].push_back(captionOf(look.caption, look.kind));
          s["children"].push_back(child(stageCls, "look" + std::to_string(n + 1), 0, 0, span));
        }
      } else {
        s["children"].push_back(captionOf(t.caption, kind));
      }
      // The things inside along its foot, below its caption.
      std::vector<std::pair<int, int>> kidSizes;
      int kidH = 0;
      for (const Thing& k : t.children) {
        kidSizes.emplace_back(std::min<int>(k.w, wd - 10), std::min<int>(k.h, 40));
        kidH = std::max(kidH, kidSizes.back().second);
      }
      auto kidAt = flow(kidSizes, 5, h - kidH - 4, wd - 10);
      for (std::size_t j = 0; j < t.children.size(); ++j) {
        const Thing& k = t.children[j];
        const std::string kc = cls + "_" + std::string(k.name);
        // A part with no caption only shows what lies in the thing (a map piece in the kennel):
        // it is drawn as a cell set in the thing's box when the level names it (else as the
        // thing's own picture) and takes no taps; the parts to tap say what they are.
        const bool shows = k.caption.empty();
        const std::string partWhere = where + "." + std::string(k.name);
        const auto shown = art.partCaptions.find(partWhere);
        const bool named = shows && shown != art.partCaptions.end();
        w.box(kc, named ? shown->second : k.caption, kidSizes[j].first, kidSizes[j].second, 1,
              named ? "cell" : shows ? "picture" : "hotspot");
        w.note(partWhere, x + kidAt[j].first, y + kidAt[j].second, kidSizes[j].first, kidSizes[j].second);
        json kid = child(kc, k.name, kidAt[j].first, kidAt[j].second);
        if (auto only = art.partStages.find(partWhere); only != art.partStages.end()) {
          kid["frames"] = json::array();
          for (std::size_t n = 0; n < t.labels.size(); ++n) {
            if (std::find(only->second.begin(), only->second.end(), t.labels[n]) == only->second.end()) continue;
            const int from = labels[std::string(t.labels[n])].get<int>();
            const int to = n + 1 < t.labels.size() ? labels[std::string(t.labels[n + 1])].get<int>() - 1 : frames;
            kid["frames"].push_back(json::array({from, to}));
          }
          if (kid["frames"].size() != only->second.size()) throw std::runtime_error(partWhere + " names a stage its thing has not");
        }
        s["children"].push_back(shows ? noTaps(kid) : kid);
      }
      json c = child(cls, t.name, x, y, frame);
      // A picture takes taps only for the parts in it that take them: one whose parts only show
      // what lies in it lets a tap through to the hotspot below.
      if (!t.takesTaps)
        c["mouseEnabled"] = std::any_of(t.children.begin(), t.children.end(), [](const Thing& k) { return !k.caption.empty(); });
      stage["children"].push_back(c);
    }
    ++frame;
  }
}

}  // namespace

json& Writer::symbol(const std::string& cls, int w, int h, int frames, std::string_view kind) {
  if (defined(cls)) throw std::runtime_error("symbol " + cls + " is made twice");
  json s = {{"class", cls}, {"bounds", {0, 0, w, h}}, {"children", json::array()}};
  if (!kind.empty()) s["kind"] = std::string(kind);
  if (frames > 1) {
    s["frames"] = frames;
    s["stops"] = true;
  }
  symbols_.push_back(s);
  return symbols_.back();
}

json& Writer::find(const std::string& cls) {
  for (json& s : symbols_)
    if (s["class"] == cls) return s;
  throw std::runtime_error("no symbol " + cls);
}

bool Writer::defined(const std::string& cls) const {
  return std::any_of(symbols_.begin(), symbols_.end(), [&cls](const json& s) { return s["class"] == cls; });
}

std::string Writer::box(const std::string& cls, std::string_view caption, int w, int h, int frames,
                        std::string_view kind) {
  if (defined(cls)) return cls;
  json& s = symbol(cls, w, h, frames, kind);
  if (caption.empty()) return cls;
  json c = text("caption", caption, 4, 4, w - 8, h - 8, h < 44 ? 12 : 15);
  // What is pressed says so in its middle, as a button does.
  if (kind == "button" || kind == "hotspot" || kind == "item") c["align"] = "center";
  s["children"].push_back(c);
  return cls;
}

std::string movesInRuns(const std::vector<std::string>& moves) {
  std::string out;
  for (std::size_t i = 0; i < moves.size();) {
    std::size_t j = i;
    while (j < moves.size() && moves[j] == moves[i]) ++j;
    out += (out.empty() ? "" : ", ") + moves[i] + (j - i > 1 ? " x" + std::to_string(j - i) : "");
    i = j;
  }
  return out;
}

void drawnHintPage(Writer& w, int page, const std::string& hint, int size) {
  json& box = w.find(w.cls("hintBox"));
  const int frames = box.value("frames", 1);
  for (json& c : box["children"]) {
    if (c.value("name", "") != "Txtbox1") continue;
    json kept = json::array();
    for (const json& span : c.value("frames", json::array({json::array({1, frames})}))) {
      const int from = span[0].get<int>(), to = span[1].get<int>();
      if (page < from || page > to) {
        kept.push_back(span);
        continue;
      }
      if (from < page) kept.push_back(json::array({from, page - 1}));
      if (page < to) kept.push_back(json::array({page + 1, to}));
    }
    c["frames"] = kept;
  }
  box["children"].push_back(text("drawn" + std::to_string(page), hint, 20, 40, 420, 110, size, page));
}

std::string lockCode(const tables::LevelTables& t, std::string_view view) {
  for (const tables::Lock& lock : t.locks) {
    if (lock.view != view) continue;
    std::string code;
    for (int frame : lock.answer) code += (code.empty() ? "" : " ") + std::to_string(frame);
    return code;
  }
  throw std::runtime_error("no code lock in " + std::string(view));
}

std::string Writer::langClip(const std::string& cls, std::string_view caption, int w, int h, int size,
                             bool centred) {
  // With no caption it only holds a place (the engine's language frame): it draws nothing.
  json& s = symbol(cls, w, h, 26, caption.empty() ? "text" : "");
  s["labels"] = languageLabels();
  if (caption.empty()) return cls;
  json c = text("caption", caption, 4, 4, w - 8, h - 8, size);
  if (centred) c["align"] = "center";
  s["children"].push_back(c);
  return cls;
}

std::string Writer::buttonWords(const std::string& cls, std::string_view caption, int w, int h, int size) {
  langClip(cls, caption, w, h, size, true);
  find(cls)["kind"] = "text";
  return cls;
}

const Spot& Writer::spotOf(std::string_view where) const {
  auto it = placed_.find(std::string(where));
  if (it == placed_.end()) throw std::runtime_error("a hint mark sits on " + std::string(where) + ", which is nowhere");
  return it->second;
}

json Writer::document(const std::string& movie, const std::vector<std::string>& sounds) const {
  json files = json::object();
  for (const std::string& name : sounds) files[name] = "sounds/" + name + ".wav";
  json all = json::array();
  for (const json& s : symbols_) all.push_back(s);
  return {{"movie", movie}, {"sounds", files}, {"symbols", all}};
}

namespace {

// Whether a text fits a wrapped field of w x h at a font size, laid out as the runtime lays out
// the field (greedy wrap at spaces, a two-pixel gutter all round), with each letter taken a tenth
// wider than the plain metrics' 0.6 of the size, as the game font's capitals and wide letters are.
double letters(std::string_view s, int size) {
  return 0.66 * size * static_cast<double>(std::count_if(s.begin(), s.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}

bool fitsField(std::string_view t, double w, double h, int size) {
  const double avail = w - 2 * TextField::Gutter;
  auto width = [size](std::string_view s) { return letters(s, size); };
  int lines = 0;
  std::size_t pos = 0;
  std::string_view line;
  while (pos <= t.size()) {
    std::size_t end = t.find_first_of(" \n", pos);
    if (end == std::string_view::npos) end = t.size();
    const std::string_view word = t.substr(pos, end - pos);
    if (width(word) > avail) return false;
    const std::string_view candidate = line.empty() ? word : t.substr(line.data() - t.data(), end - (line.data() - t.data()));
    if (!line.empty() && width(candidate) > avail) {
      ++lines;
      line = word;
    } else {
      line = candidate;
    }
    if (end < t.size() && t[end] == '\n') {
      ++lines;
      line = {};
    }
    pos = end + 1;
  }
  ++lines;
  return 2 * TextField::Gutter + 1.2 * size * lines <= h;
}

// The largest font size, at most `size` and at least 8, at which the text fits its field.
int fittedSize(std::string_view t, double w, double h, int size) {
  while (size > 8 && !fitsField(t, w, h, size)) --size;
  return size;
}

}  // namespace

double lineWidth(std::string_view line, int size) { return letters(line, size) + 2 * TextField::Gutter; }

json text(const std::string& name, std::string_view t, double x, double y, double w, double h, int size,
          json frames) {
  json c = {{"text", std::string(t)}, {"name", name}, {"x", x},      {"y", y},          {"width", w},
            {"height", h},            {"size", fittedSize(t, w, h, size)}, {"color", "#ffffff"}, {"multiline", true},
            {"wordWrap", true},       {"mouseEnabled", false}};
  if (!frames.is_null()) c["frames"] = frames;
  return c;
}

json child(const std::string& sym, std::string_view name, double x, double y, json frames) {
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

json linkLine(Writer& w, double x1, double y1, double x2, double y2, double width) {
  const std::string cls = w.cls("line" + std::to_string(static_cast<int>(width)));
  if (!w.defined(cls)) w.symbol(cls, 100, static_cast<int>(width), 1, "link")["bounds"] = {0, -width / 2, 100, width};
  json l = noTaps(child(cls, "link", x1, y1));
  l["rotation"] = std::atan2(y2 - y1, x2 - x1) * 180 / M_PI;
  l["scaleX"] = std::hypot(x2 - x1, y2 - y1) / 100;
  return l;
}

json stepSpan(Writer& w, const std::string& clipCls, std::string_view label) {
  const json& s = w.find(clipCls);
  const int from = s["labels"][std::string(label)].get<int>();
  int to = s.value("frames", 1);
  for (const auto& [name, frame] : s["labels"].items())
    if (frame.get<int>() > from) to = std::min(to, frame.get<int>() - 1);
  return json::array({json::array({from, to})});
}

void tapDial(Writer& w, const std::string& cls, std::string_view caption, int wd, int h, int frames) {
  json& s = w.symbol(cls, wd, h, frames, "hotspot");
  s["children"].push_back(text("caption", std::string(caption) + ": tap", 4, 2, wd - 8, 18, 12));
  for (int f = 1; f <= frames; ++f) {
    json digit = text("caption", std::to_string(f), 4, 18, wd - 8, h - 20, 24, f);
    digit["align"] = "center";
    s["children"].push_back(digit);
  }
}

json movingSign(Writer& w, double x, double y, int wd, int h) {
  return hidden(noTaps(child(w.box(w.cls("tilesmoving" + std::to_string(wd)), "Moving...", wd, h, 1, "counter"), "moving", x, y)));
}

void pushBoardClip(Writer& w, json& stage, int frame) {
  json& puz = w.symbol(w.cls("puz59"), 1000, 520);
  puz["children"].push_back(text("caption", "Push the pieces. Goal: pieces 1, 3 and 2 down the left column, rows 2 to 4 (outlined green)", 20, 0, 960, 30, 16));
  // A cell of the board: on frames 1 to 3 the piece it holds stands in it; frame 4 is empty.
  json& cell = w.symbol(w.cls("boardcell"), 62, 62, 4, "cell");
  for (int f = 1; f <= 3; ++f)
    cell["children"].push_back(child(w.box(w.cls("boardpiece" + std::to_string(f)), "Piece " + std::to_string(f), 58, 58, 1, "item"), "piece", 2, 2, f));
  // The board and its four push buttons stay inside the screen's frame (520 high).
  constexpr int pitch = 64, top = 84;
  for (int k = 1; k <= 36; ++k)
    puz["children"].push_back(
        noTaps(child(w.cls("boardcell"), "i" + std::to_string(k), 300 + pitch * ((k - 1) % 6), top + pitch * ((k - 1) / 6))));
  // The goal's three cells, down the left column from its second row, outlined over the board.
  puz["children"].push_back(
      noTaps(child(w.box(w.cls("boardgoal"), "", 70, 3 * pitch + 4, 1, "goal"), "goal", 296, top + pitch - 2)));
  const char* const pushes[] = {"Push up", "Push right", "Push down", "Push left"};
  const int at[4][2] = {{480, 16}, {720, 234}, {480, 452}, {180, 234}};
  for (int k = 1; k <= 4; ++k)
    puz["children"].push_back(child(w.box(w.cls("push" + std::to_string(k)), pushes[k - 1], 110, 44, 2, "button"), "n" + std::to_string(k), at[k - 1][0], at[k - 1][1] + 20));
  stage["children"].push_back(child(w.cls("puz59"), "puz59", kAreaX, kAreaY, frame));
}

json arrowTip(Writer& w, double x, double y, double fromX, double fromY, double size) {
  const std::string cls = w.cls("arrow" + std::to_string(static_cast<int>(size)));
  if (!w.defined(cls)) w.symbol(cls, static_cast<int>(size * 0.7), static_cast<int>(size), 1, "pointer")["bounds"] = {-size * 0.35, 0, size * 0.7, size};
  json a = noTaps(child(cls, "way", x, y));
  // The arrow points up its symbol (towards -y); turned so that up runs from (fromX, fromY).
  a["rotation"] = std::atan2(y - fromY, x - fromX) * 180 / M_PI + 90;
  return a;
}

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

json& cutscene(Writer& w, json& stage, int frame, const std::string& clip, const std::vector<std::string_view>& labels,
               std::string_view first, std::string_view second) {
  constexpr int kPart = 48;
  json l = json::object();
  for (std::size_t i = 0; i < labels.size(); ++i) l[std::string(labels[i])] = 1 + kPart * static_cast<int>(i);
  const int frames = 1 + kPart * static_cast<int>(labels.size() - 1);
  json& s = w.symbol(w.cls(clip), kAreaW, kAreaH, frames, "background");
  s["labels"] = l;
  s.erase("stops");
  const int a2 = l["a2"].get<int>();
  // Below the strip at the top where the games-service notice shows.
  s["children"].push_back(text("caption", first, 40, 64, 900, 60, 24, json::array({json::array({1, a2 - 1})})));
  s["children"].push_back(text("caption", second, 40, 64, 900, 60, 24, json::array({json::array({a2, frames})})));
  stage["children"].push_back(child(w.cls(clip), clip, kAreaX, kAreaY, frame));
  return s;
}

std::vector<std::pair<int, int>> flow(const std::vector<std::pair<int, int>>& sizes, int x0, int y0, int width) {
  constexpr int kGapX = kPartGap, kGapY = 16;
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

json& labelled(Writer& w, const std::string& cls, const std::vector<std::string_view>& labels, int wd, int h,
               std::string_view caption, std::string_view kind) {
  int frames = 1;
  json l = clipLabels(labels, frames);
  json& s = w.symbol(cls, wd, h, frames, kind);
  s["labels"] = l;
  s.erase("stops");
  if (!caption.empty()) s["children"].push_back(text("caption", caption, 6, 6, wd - 12, 40, 16));
  return s;
}

json& searchScene(Writer& w, json& stage, int frame, const std::string& scene, const std::string& clip,
                  const std::vector<SearchThing>& objects, int stages, std::string_view reward) {
  json& s = w.symbol(w.cls(clip), kAreaW, kAreaH, stages, "background");
  s["children"].push_back(text("caption", "Find the hidden things. Their row is at the bottom.", 20, 8, 700, 30, 18));
  json touch = child(w.box(w.cls(clip + "_touch"), "", kAreaW - 40, 400, 1, "cell"), "touch", 20, 44);
  s["children"].push_back(touch);
  int row = 0;
  for (const SearchThing& f : objects) {
    const json frames = stages > 1 ? json(f.stage) : json(nullptr);
    s["children"].push_back(child(w.box(w.cls(clip + "_" + f.object), f.caption, 110, 60, 1, "item"), f.object, f.x, f.y, frames));
    const int slotX = 20 + 130 * row++;
    w.box(w.cls(clip + "_" + f.slot), f.caption, 110, 50, f.slotFrames, "item");
    s["children"].push_back(noTaps(child(w.cls(clip + "_" + f.slot), f.slot, slotX, 460, frames)));
    w.note(scene + "/" + clip + "." + f.object, kAreaX + f.x, kAreaY + f.y, 110, 60);
  }
  s["children"].push_back(text("caption", "Misses left:", kAreaW - 330, 460, 130, 30, 16));
  s["children"].push_back(text("txt", "", kAreaW - 200, 460, 60, 30, 18));
  // The notice plays from its first label to its second while it holds the search: three
  // seconds, long enough to read it.
  constexpr int kNoticeFrames = 72;
  json& notice = labelled(w, w.cls(clip + "_tt"), {"a1", "a2"}, 420, 90, "", "panel");
  notice["labels"]["a2"] = 1 + kNoticeFrames;
  notice["frames"] = 1 + kNoticeFrames;
  notice["children"].push_back(noTaps(child(w.langClip(w.cls(clip + "_tt_txt"), "Too many misses! Wait a moment.", 400, 60, 18), "txt1", 10, 10)));
  s["children"].push_back(hidden(child(w.cls(clip + "_tt"), "tt", 340, 200)));
  json& hint = w.symbol(w.cls(clip + "_fhint"), 110, 44, 1, "button");
  hint["children"].push_back(noTaps(child(w.buttonWords(w.cls(clip + "_fhint_txt"), "Hint", 100, 36, 16), "txt", 5, 4)));
  s["children"].push_back(child(w.cls(clip + "_fhint"), "fhint", kAreaW - 120, 4));
  // The skip names its price and the balance that pays it, as the puzzle screens' skip does; the
  // label hides once the skip is paid. It costs, so it is drawn as a button that costs.
  json& skip = w.symbol(w.cls(clip + "_skipbtn"), 130, 48, 1, "leave");
  json caption = text("caption", "Skip search", 4, 2, 122, 20, 14);
  caption["align"] = "center";
  skip["children"].push_back(caption);
  json& price = w.symbol(w.cls(clip + "_skipbtn_price"), 122, 22, 1, "text");
  json amount = text("txt", "", 0, 1, 57, 20, 14);
  amount["align"] = "right";
  json pays = text("pays", "Skips", 65, 2, 57, 20, 13);
  pays["color"] = "#ffd75e";
  price["children"] = json::array({amount, pays});
  skip["children"].push_back(noTaps(child(w.cls(clip + "_skipbtn_price"), "txt", 4, 24)));
  s["children"].push_back(child(w.cls(clip + "_skipbtn"), "skipbtn", kAreaW - 260, 4));
  s["children"].push_back(child(w.box(w.cls(clip + "_back"), "Back", 90, 44, 1, "button"), "downbtn", kAreaW - 360, 4));
  json& panel = w.symbol(w.cls(clip + "_reward"), 500, 260);
  panel["children"].push_back(child(w.box(w.cls(clip + "_backdrop"), "All found!", 500, 260, 1, "panel"), "panel", 0, 0));
  labelled(w, w.cls(clip + "_obj"), {"a1", "a2"}, 300, 60, reward, "item");
  labelled(w, w.cls(clip + "_obj1"), {"a1", "a2"}, 300, 60, reward, "item");
  panel["children"].push_back(child(w.cls(clip + "_obj"), "obj", 100, 70));
  panel["children"].push_back(child(w.cls(clip + "_obj1"), "obj1", 100, 70));
  panel["children"].push_back(child(w.langClip(w.cls(clip + "_collect"), "Collect", 160, 50, 20, true), "collect", 170, 180));
  s["children"].push_back(hidden(child(w.cls(clip + "_reward"), "hidenpanel", 300, 120)));
  stage["children"].push_back(child(w.cls(clip), clip, kAreaX, kAreaY, frame));
  return s;
}

json levelMovie(const LevelArt& art) {
  Writer w(art.level);
  const std::string n = std::to_string(art.level);
  engineParts(w, art);
  // The stage's scenes: the flow scenes, the rooms, the level's own scenes, the puzzle-complete
  // screen.
  const char* const flowScenes[] = {"empty", "start", "game", "reset", "cong"};
  json labels = json::object();
  int frame = 1;
  for (const char* s : flowScenes) labels[s] = ++frame;
  const int firstRoom = frame + 1;
  for (const Room& r : art.tables.rooms) labels[std::string(r.label)] = ++frame;
  std::vector<int> sceneFrames;
  for (const Scene& s : art.scenes) {
    labels[s.label] = ++frame;
    sceneFrames.push_back(frame);
  }
  const int zoom58 = ++frame;
  labels["zoom58"] = zoom58;
  json& stage = w.symbol(w.cls("stage"), kW, kH, frame);
  stage["labels"] = labels;
  const int start = labels["start"].get<int>(), cong = labels["cong"].get<int>();
  stage["children"].push_back(noTaps(child(w.box(w.cls("backdrop"), "", kW, kH), "backdrop", 0, 0)));

  rooms(w, art, stage, firstRoom);
  for (std::size_t i = 0; i < art.scenes.size(); ++i) art.scenes[i].draw(w, stage, sceneFrames[i]);
  const std::string holder = w.cls("holder");
  auto push = [&stage](json c) { stage["children"].push_back(std::move(c)); };
  push(child(holder, "puzzlecompleted", 340, 200, zoom58));
  push(child(holder, "sharebtn", 400, 200, start));
  push(child(holder, "playbt", 400, 400, start));
  push(child(holder, "btnCon", 700, 400, start));
  // The title text, a language clip: the shell shows it on the frame of the language chosen.
  push(child(w.langClip(w.cls("title"), art.title, 400, 60, 15), "Ttxt1", 440, 100, start));
  push(child(holder, "pausebtn", 1180, 20));
  push(child(holder, "level_comp", 400, 200));
  push(child(w.cls("invbox"), "Invbox", 1180, 20));
  // The overlay goes above the rooms.
  {
    json above = {{"children", json::array()}};
    overlay(w, art, above);
    for (auto& c : above["children"]) push(c);
  }
  // The task banner drops from above the stage to its place over the room: under the HUDs, so
  // that on its way it passes behind the balances, the level, the progress and the clock
  // instead of covering them.
  push(child(w.cls("banner"), "taskcompl", kTaskBannerX, -400));
  // The HUDs over the scenes: their holders take no taps themselves, so that a tap on no
  // button of the HUD reaches the room or panel below (the level lets the HUDs' own boxes
  // through too).
  push(noTaps(child(holder, "gamebtn", 0, 0)));
  push(noTaps(child(holder, "puzzlebtn", 0, 0)));
  {
    json bag = child(w.cls("bag"), "mcContent", kBagX, kBagY);
    bag["rotation"] = -90;
    push(bag);
  }
  {
    // Along the top edge of the bag's strip, turned with it, and drawn over that edge so that
    // the whole bar and its handle show.
    json bar = child(w.cls("scrollbar"), "_mcScrollbar", kBagX + 79, kBagY + 44);
    bar["rotation"] = -90;
    push(bar);
  }
  // The in-level settings lie over the HUDs and the bag, which its shade keeps from taps.
  push(child(holder, "S_mc", 300, 100));
  // The level-complete panel covers the HUDs and whatever view was open at the level's end.
  push(child(holder, "congUI", 0, 0, cong));
  if (!art.tileNames.empty()) push(child(w.cls("hiddenbox"), "hiddenbox", -750, 508));
  if (!art.routeQuestion.empty()) push(hidden(child(w.cls("atxt"), "atxt", 360, 250)));
  push(hidden(child(w.cls("failpanel"), "failpanel", 410, 300)));
  push(child(w.cls("messages"), "Mtxt", 420, 480));
  hintMarksArt(w, art, stage);
  push(hidden(child(w.cls("hintBox"), "mcHintContainer", 410, 260)));
  push(child(w.cls("texts"), "LanguageMC", -50, -50));
  push(hidden(child(w.cls("story"), "stxt", 330, 240)));
  push(child(w.box(w.cls("point"), "", 10, 10, 1, "text"), "p_mc", 600, 300));
  push(child(w.cls("point"), "pobjMc", 54, 100));
  push(hidden(child(w.cls("flyer"), "_tween12", 600, 300)));
  // The input shield keeps presses off the stage while an item flies to the bag; it draws nothing.
  push(hidden(child(w.box(w.cls("shield"), "", kW, kH, 1, "shield"), "ss", 0, 0)));
  json& title = w.symbol(w.cls("titlepage"), 0, 0);
  title["children"].push_back(child(w.box(w.cls("btnplay"), "Play", 160, 60), "btnplay", 460, 400));
  title["children"].push_back(child(w.box(w.cls("btncontinue"), "Continue", 160, 60), "btncontinue", 660, 400));
  json& script = w.symbol("Vgamecontainer" + n, kW, kH);
  script["children"].push_back(child(w.cls("stage"), "gameMc", 0, 0));
  script["children"].push_back(hidden(child(w.cls("titlepage"), "titilepage", 0, 0)));
  json& doc = w.symbol("Pellimor_" + n, kW, kH);
  doc["children"].push_back(child("Vgamecontainer" + n, "gamecontainer", 0, 0));
  return w.document("Pellimor_" + n, art.sounds);
}

}  // namespace quorlin::package
