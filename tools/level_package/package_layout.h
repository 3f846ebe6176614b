// The layout library of the package writer: it draws a level's movie from the level's tables
// (level_engine/level_tables.h) and the level's own description (`LevelArt`), so that every room,
// panel, item window, step label, cue label, pick-up and caption the level script names is
// placed from the data the script runs on. Every thing is a captioned box until art is dropped
// in. The engine's parts on the stage (the bag, the message, story and hint boxes, the task
// banner, the overlay, the hint marks, the HUD holders) are the same for every level; a level's
// description adds its texts, its hint marks and the scenes and clips that are its own.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level_engine/level_tables.h"

namespace quorlin::package {

using nlohmann::json;

constexpr int kW = 1280, kH = 720;
// The play area of rooms and panels: below the HUD's counters, left of its buttons, above its bar.
constexpr int kAreaX = 20, kAreaY = 64, kAreaW = 1110, kAreaH = 546;
// The gap between two things side by side in a row.
constexpr int kPartGap = 16;

// Where a thing lies on the stage.
struct Spot {
  double x, y, w, h;
};

// The movie being written: its symbols, named with the level's prefix "L<n>_", and where each
// thing the hint marks point at lies, by "view/path".
class Writer {
 public:
  explicit Writer(int level) : prefix_("L" + std::to_string(level) + "_") {}
  // A symbol name of the level: "L<n>_" and `name`.
  std::string cls(std::string_view name) const { return prefix_ + std::string(name); }
  // kind: how the placeholder look draws the box (see the renderer's box kinds); "" lets it guess.
  json& symbol(const std::string& cls, int w, int h, int frames = 1, std::string_view kind = "");
  json& find(const std::string& cls);
  bool defined(const std::string& cls) const;
  // A box with its caption inside, which takes no taps; made once.
  std::string box(const std::string& cls, std::string_view caption, int w, int h, int frames = 1,
                  std::string_view kind = "");
  // A language clip: one frame per language, each showing the caption; `centred` puts it in the
  // middle, where a button's words stand.
  std::string langClip(const std::string& cls, std::string_view caption, int w, int h, int size = 16,
                       bool centred = false);
  // A language clip that is the words on a button's face: it draws only its caption, in the
  // middle, so the button it lies on shows as the button it is.
  std::string buttonWords(const std::string& cls, std::string_view caption, int w, int h, int size = 16);
  void note(const std::string& where, double x, double y, double w, double h) { placed_[where] = {x, y, w, h}; }
  const Spot& spotOf(std::string_view where) const;
  // The movie document: its sounds (each a file beside the movie) and all symbols made, in the
  // order they were made.
  json document(const std::string& movie, const std::vector<std::string>& sounds) const;

 private:
  std::string prefix_;
  // A deque, so that a symbol being filled stays put while others are added.
  std::deque<json> symbols_;
  std::map<std::string, Spot> placed_;
};

json text(const std::string& name, std::string_view t, double x, double y, double w, double h, int size,
          json frames = nullptr);
// The narrowest field in which `line` stays on one line at font size `size`, as `text` fits it.
double lineWidth(std::string_view line, int size);
json child(const std::string& sym, std::string_view name, double x, double y, json frames = nullptr);
json hidden(json c);
json noTaps(json c);
// A line from (x1, y1) to (x2, y2) of its parent's space, `width` thick: a link box turned along
// it, taking no taps.
json linkLine(Writer& w, double x1, double y1, double x2, double y2, double width = 6);
// The frames of the step clip `clipCls` from `label` to the frame before its next label, as a
// child's frame spans.
json stepSpan(Writer& w, const std::string& clipCls, std::string_view label);
// A dial that is its own button, of `frames` frames: its caption and "tap" small at its top, the
// number of its frame large.
void tapDial(Writer& w, const std::string& cls, std::string_view caption, int wd, int h, int frames);
// The sign a tile-swap puzzle shows while its tiles glide and taps wait, hidden: its child
// "moving" at (x, y).
json movingSign(Writer& w, double x, double y, int wd, int h);
// The push board's clip `puz59` on a puzzle screen's frame: its 36 cells, the goal's cells
// outlined and the four push buttons. The level adds the screen's close button.
void pushBoardClip(Writer& w, json& stage, int frame);
// An arrow `size` long whose tip stands at (x, y), pointing away from (fromX, fromY): the one
// way a link may be taken.
json arrowTip(Writer& w, double x, double y, double fromX, double fromY, double size = 26);
// An animation clip's timeline: each label on its own frame, a few frames apart; `frames` gets
// the clip's length.
json clipLabels(const std::vector<std::string_view>& labels, int& frames);
// A cutscene's clip `clip` on the stage's frame `frame`, the size of the play area: its labels
// two seconds apart, so each part lasts long enough to read, `first` captioned up to its label
// "a2" and `second` from there. The clip's symbol, for what the level adds to it.
json& cutscene(Writer& w, json& stage, int frame, const std::string& clip, const std::vector<std::string_view>& labels,
               std::string_view first, std::string_view second);
// The task banner: its x, its width, the y it drops to, and its face (the UI library's task
// panel), which stands kTaskFaceTop below the banner's top, down to the foot of the play area, at
// its right end: a room's second floor row has the 630 px to its left.
constexpr int kTaskBannerX = 676, kTaskBannerW = 450, kTaskFaceTop = 44, kTaskFaceH = 66;
// Positions for boxes of the given sizes in rows from (x0, y0) within a width.
std::vector<std::pair<int, int>> flow(const std::vector<std::pair<int, int>>& sizes, int x0, int y0, int width);

// A clip on its labels, each a few frames apart, with its caption ("" none) at its top.
json& labelled(Writer& w, const std::string& cls, const std::vector<std::string_view>& labels, int wd, int h,
               std::string_view caption, std::string_view kind = "");

// A hidden-object search's thing: the object and its mark in the row, on the search's frame
// `stage`; the mark's frames.
struct SearchThing {
  std::string object, slot, caption;
  int x, y, stage;
  int slotFrames = 1;
};
// A search clip `clip` on the scene `scene`'s frame: its objects, their marks in a row below,
// the miss area behind them, the counters, the buttons and the reward panel. Returns the clip's
// symbol, to which a level adds what its search has more.
json& searchScene(Writer& w, json& stage, int frame, const std::string& scene, const std::string& clip,
                  const std::vector<SearchThing>& objects, int stages, std::string_view reward);

// Moves as a hint says them: "A, B x3, C", each run of one move written once with its count.
std::string movesInRuns(const std::vector<std::string>& moves);

// Page `page` of the text hint box drawn as art: the hint's text on that frame only, where the
// box's text field, which other pages fill from the text table, is left out; a long hint takes a
// smaller `size`.
void drawnHintPage(Writer& w, int page, const std::string& hint, int size = 16);
// The code that opens the lock of view `view`, as its dials show it, left to right: "3 4 5 2".
std::string lockCode(const tables::LevelTables& t, std::string_view view);

// A hint mark's place, as the level's tables give it.
using Mark = tables::HintMark;

// How a thing of a view's step clip is drawn: as a box (or the lock's dial or button), as the
// level made it itself, or not at all (the level draws it with its view).
enum class ThingArt { Box, Made, Skip };

// A scene of the level beyond its rooms (its intro, its puzzle screens), drawn on its frame.
struct Scene {
  std::string label;
  std::function<void(Writer&, json& stage, int frame)> draw;
};

// How a room thing looks on one of its stages: a box of `kind` with `caption`; kind "": nothing
// of the thing itself is drawn on that stage.
struct StageLook {
  std::string_view caption;
  std::string_view kind;
};

// A level's own description.
struct LevelArt {
  int level;
  std::string_view title;
  tables::LevelTables tables;
  // The english text table: `txt<n>` for n in 1 .. texts ("" where unused).
  std::function<std::string_view(int)> englishText;
  int texts;
  int itemKinds, emptyFrame, messages, storyPages;
  // The task banner's pages.
  std::vector<std::string_view> taskPages;
  // The route question ("" none) and the hidden box's tiles (none: no hidden box).
  std::string_view routeQuestion;
  // The route question's two answer buttons: instance name and caption, the first answer first.
  std::pair<std::pair<std::string_view, std::string_view>, std::pair<std::string_view, std::string_view>> routeAnswers{
      {"yes", "Yes"}, {"no", "No"}};
  std::vector<std::string_view> tileNames;
  // What the hidden box's drawer asks of the player.
  std::string_view hiddenBoxCaption = "Hidden box: drag a tile onto the lock";
  std::vector<Mark> hintMarks;
  // Every sound class the package carries, as a file `sounds/<class>.wav` beside the movie
  // (placeholders until recorded ones replace them).
  std::vector<std::string> sounds;
  // Room hotspots never shown together: the second takes the first's spot.
  std::vector<std::pair<std::string_view, std::string_view>> sharedSpots;
  // Room pictures drawn over a hotspot of another number, by "room/picture" -> the hotspot: an
  // item lying where a panel of its own is opened.
  std::map<std::string, std::string_view, std::less<>> picturesOver;
  // Room pictures as wide as the parts they hold side by side (else one unit wide).
  std::vector<std::string_view> widePictures;
  // Room things without labels that still have more than one frame.
  std::vector<std::pair<std::string_view, int>> thingFrames;
  // Room things whose look follows their stage, by "room/thing": one look per label, in order
  // (one per frame for a thing without labels).
  std::map<std::string, std::vector<StageLook>, std::less<>> stageLooks;
  // What the parts of a room thing that only show what lies in it show, by "room/thing.part".
  std::map<std::string, std::string_view, std::less<>> partCaptions;
  // What lies in a room thing drawn only at some of its stages, by "room/thing.part" -> those
  // stages' labels: a box's content shows once the box is open.
  std::map<std::string, std::vector<std::string_view>, std::less<>> partStages;
  // What the target of a view's step says, by "view/label" (a click step with none says
  // "Tap to look closer"; a drop step with none, "Use an item from the bag here").
  std::map<std::string, std::string_view, std::less<>> stepPrompts;
  // Where a thing of a view's step clip stands in it, by "view/thing", instead of in the flow of
  // the clip's things.
  std::map<std::string, std::pair<int, int>, std::less<>> thingsAt;
  // A thing of a view's step clip drawn only while the clip is at some of its steps, by
  // "view/thing" -> those steps' labels: a control whose work is done goes with its steps.
  std::map<std::string, std::vector<std::string_view>, std::less<>> thingsOfStep;
  // The level's scenes after its rooms, in frame order; the puzzle-complete screen "zoom58"
  // follows them.
  std::vector<Scene> scenes;
  // The level's own drawing of a step clip's thing (the symbol `sym`); none: every thing a box.
  std::function<ThingArt(Writer&, const tables::View&, const tables::Thing&, const std::string& sym)> thingArt;
  // What the level adds to a view's step clip `clipCls` (at `where`, stage x0, y0) once made.
  std::function<void(Writer&, const tables::View&, const std::string& clipCls, const std::string& where, double x0,
                     double y0)>
      viewExtras;
  // What the level adds once every view is made.
  std::function<void(Writer&)> afterViews;
};

// The fields of a level's art that every level's description takes alike from its data (the
// accessors of `QUORLIN_LEVEL_DATA()` and the constants `kItemKinds`, `kEmptyFrame`,
// `kMessages`, `kStoryPages`), said in the description with the level's namespace in use.
#define QUORLIN_LEVEL_ART_DATA(art)  \
  do {                               \
    (art).tables = allTables();      \
    (art).englishText = englishText; \
    (art).itemKinds = kItemKinds;    \
    (art).emptyFrame = kEmptyFrame;  \
    (art).messages = kMessages;      \
    (art).storyPages = kStoryPages;  \
  } while (false)

// The level's movie `Pellimor_<n>`, drawn from its description.
json levelMovie(const LevelArt& art);

// Each level's own description (level<n>_art.cpp).
LevelArt level1Art();
LevelArt level2Art();
LevelArt level3Art();
LevelArt level4Art();
LevelArt level5Art();
LevelArt level6Art();
LevelArt level7Art();

}  // namespace quorlin::package
