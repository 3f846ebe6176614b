// Draws the display tree with SDL2's renderer, in the order of drawList(): clips with an image
// (decoded from the movie's bytes with SDL2_image, once per image), plain boxes in the
// placeholder look, text fields line by line at the widths textMetrics() measured and aligned as
// the field says, glow filters as a soft outline in their colour (outer ones behind the object
// and its children, inner ones over them), all under the world transform and alpha, so rotated
// and scaled objects come out right. Over the stage it draws the advert placeholder while an
// advert shows.
//
// The placeholder look: every box is drawn in the style of its kind of thing (the symbol's
// "kind", else guessed: a box the size of the stage is a background, one that answers the
// pointer a button, any other a panel), in the shape its symbol names (a hexagon filling the
// box, else a rounded rectangle), with its caption centred on it. A button under the
// pointer is lit, and a held one is drawn pressed, its contents moved down a little. A text
// whose colour would not stand out from the box it lies on is drawn in white or near black,
// whichever reads better. Class and instance names are written on the boxes only when
// debugNames is on (QUORLIN_DEBUG=1).
//
// What costs the software renderer most is kept between frames, always giving the same pixels:
// each box's look (BoxLooks), and, for the window, the whole picture, of which only the part
// whose paint calls changed since the last frame is painted again (drawChanges()). Nor is
// anything painted that a later opaque box paints over whole: each frame first notes what every
// item would paint and where, and which pixels each opaque fill surely writes, then paints only
// the items that some later fill does not cover, on a background that no fill covers. That first
// pass also notes the colour plain opaque fills leave, so that a box painted where nothing else
// has painted since one of them (or the background) is kept with that ground (BoxLooks). Given
// the picture a software renderer draws into (setPicture()), a drawing from scratch writes its
// texts and opaque fills straight into it (software_picture.h).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/box_looks.h"
#include "platform/desktop/desktop_adverts.h"
#include "platform/desktop/stage_view.h"
#include "platform/desktop/text_painter.h"
#include "runtime/draw_list.h"
#include "runtime/media_data.h"

namespace quorlin {

class DisplayObject;
class MovieClip;
class TextField;

// The kinds of thing the placeholder look tells apart.
// Leave: a button that leaves the screen or costs the player something, set apart from the rest.
// A picture shows a thing that takes no taps: flat, with no border or shadow, so it never reads
// as something to press. A goal outlines where a puzzle wants its pieces, in a colour no control
// has. A pointer is an arrow pointing to the top of its box (a needle, a wheel's or a piece's
// direction), drawn solid so that where it points reads at a glance; a link is a line joining
// two things (its box, thin and turned along the line). Neither covers what lies under it.
enum class BoxKind {
  Background, Panel, Shade, Button, Text, Hotspot, Item, Cell, Counter, Progress, Glow, Leave, Picture,
  Goal, Pointer, Link,
  // An input shield, a hit area, a tap zone: it takes presses and draws nothing.
  Shield
};

// A box's kind by its symbol's "kind" (an unknown or empty word gives nullopt).
std::optional<BoxKind> boxKindNamed(std::string_view kind);

struct BoxStyle {
  SDL_Color fill;
  SDL_Color border;   // alpha 0: no border
  double borderWidth;  // stage pixels
  double radius;       // corner radius, stage pixels
  SDL_Color text;     // the colour of the caption
};

class StageRenderer {
 public:
  // font: the game's font; empty draws text as bars and captions not at all.
  StageRenderer(SDL_Renderer* renderer, const std::filesystem::path& font);
  ~StageRenderer();
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // Clears the output and draws the tree of root through the view (not presented). The held
  // press and the pointer's object (either may be null) give the pressed and lit buttons.
  void draw(const DisplayObject& root, const StageView& view,
            const DisplayObject* pressed = nullptr, const DisplayObject* hovered = nullptr);
  // The same picture, kept from frame to frame in a texture of the output's size (or, given the
  // picture the renderer draws into, there): only the part where what is painted differs from
  // the last frame is painted again, and the whole of it is copied to the output. A still room whose clock ticks repaints the clock alone. The
  // picture a whole repaint replaces is kept too: when the screen it showed comes back (a room
  // after its puzzle), only what differs from it then is painted.
  void drawChanges(const DisplayObject& root, const StageView& view,
                   const DisplayObject* pressed = nullptr, const DisplayObject* hovered = nullptr);
  // Makes, ahead of the drawChanges() that draws this frame, the box looks and text runs it
  // would make (what costs the software renderer most on a screen drawn for the first time),
  // drawing nothing, for up to ms: true when all are made, false when time ran out first (a
  // later call goes on where this one stopped; each makes one item's at least). So a new screen's looks are made in pieces
  // between frames, and the frame that draws it only blits them.
  bool prepare(const DisplayObject& root, const StageView& view, const DisplayObject* pressed,
               const DisplayObject* hovered, double ms);
  // The kept picture is lost (the renderer's textures were reset): the next drawChanges()
  // paints all of it.
  void repaintAll() {
    lastSlots_.clear();
    beforeSlots_.clear();
  }
  // Overlays over the output: a picture drawChanges() keeps there is painted anew under them
  // at its next call.
  // A message for the player in a bar (window pixels).
  void drawNotice(const std::string& text, const Rect& bar, int windowWidth, int windowHeight);
  // The full-window advert placeholder.
  void drawAdvert(const AdvertPlaceholder& advert, int windowWidth, int windowHeight);
  // Work done ahead on a frame that draws nothing, a piece a call: the picture a whole repaint
  // keeps (when the picture is kept in the renderer's own; making it costs a few milliseconds),
  // then the glyphs of TextPainter::prepareGlyphs(); false when there is none left.
  bool prepareAhead();
  // Ends a frame (drops text runs and box looks no longer drawn).
  void endFrame() {
    text_.endFrame();
    looks_.endFrame();
  }

  // Every text of the last draw() that a player reads, in paint order: texts wholly off the
  // stage, and texts that a later box (a panel, the dim shade under a modal panel) covers whole,
  // are left out.
  const std::vector<DrawnText>& drawnTexts() const { return drawn_; }
  void setDebugNames(bool on) { debugNames_ = on; }
  // The picture a software renderer draws into (null: none known): draw() then draws the texts
  // and opaque fills straight into it, with the same pixels, several times faster than the
  // renderer.
  void setPicture(SDL_Surface* picture) {
    picture_ = picture;
    looks_.setPicture(picture);
    text_.setTexturesOnDemand(picture != nullptr);
  }
  // Off: boxes are drawn shape by shape each frame rather than from their kept looks.
  void setKeptLooks(bool on) { looks_.setEnabled(on); }
  // Off: what later opaque boxes cover whole is painted all the same (to compare the two).
  void setSkipCovered(bool on) { skipCovered_ = on; }
  std::size_t keptLooks() const { return looks_.kept(); }
  std::size_t keptLookPixels() const { return looks_.keptPixels(); }
  std::size_t looksMade() const { return looks_.made(); }
  std::size_t runsMade() const { return text_.made(); }

  // The kind a box is drawn as, and each kind's style.
  static BoxKind kindOf(const MovieClip& clip);
  static const BoxStyle& style(BoxKind kind);
  static constexpr SDL_Color kBackground{20, 24, 34, 255};

 private:
  struct Backdrop {
    int depth;
    SDL_Color fill;
  };
  // What one item of the draw list paints (a digest of its paint calls, with their clip) and
  // where (window pixels).
  struct Slot {
    std::uint64_t what = 1469598103934665603ull;
    Rect bounds;
  };
  // Window pixels that one slot's opaque fill writes whole.
  struct Cover {
    std::size_t slot;
    SDL_Rect rect;
  };
  // A paint call as the first pass notes it: its slot, where it may reach (window pixels), and
  // for a plain opaque fill the pixels it leaves all of its colour.
  struct PaintCall {
    std::size_t slot;
    Rect bounds;
    std::optional<Ground> ground;
  };
  // Before a whole repaint: the picture shown is kept as the one it replaced, and, `back` (the
  // screen kept before comes back), that one is shown in its place. False when none can be kept.
  bool keepBefore(bool back);
  // Makes the picture keepBefore() keeps the shown one in, when it is kept in picture_ and not
  // made yet; true when it made it.
  bool makeBeforePicture();
  // Notes that an overlay drew over the area (window pixels) of a picture kept in the output.
  void spoil(const Rect& area);
  void paintItems(const std::vector<DrawItem>& items, const StageView& view,
                  const DisplayObject* pressed, const DisplayObject* hovered);
  // After the pass that notes the paint calls: marks the slots whose paint lies under a later
  // slot's cover.
  void hideCovered();
  // Whether some slot's cover holds the area whole (what lies under it there is never seen).
  bool covered(const SDL_Rect& area) const;
  // Paints the background colour over the area, unless a box covers it.
  void fillBackground(const SDL_Rect& area);
  // Notes the pixels an opaque upright fill of r (with rounded corners) surely writes.
  void noteCover(const Matrix& m, const Rect& r, double radius);
  // The pixels an opaque upright fill from (x0, y0) to (x1, y1) (window pixels) surely writes
  // within the current clip.
  std::optional<SDL_Rect> surelyFilled(double x0, double y0, double x1, double y1,
                                       bool rounded) const;
  // What lies under the paint call `call` of the paint pass, when it is one colour there: the
  // fill the last call before it near it made, or the background.
  std::optional<Ground> groundUnder(std::size_t call) const;
  // Notes a paint call of the current item (m over the local rectangle, with what else it
  // depends on); true when it is to be painted now.
  bool paints(const Matrix& m, const Rect& local, std::initializer_list<double> what);
  static std::uint64_t mixed(std::uint64_t h, const double* values, std::size_t count);
  static std::uint64_t mixed(std::uint64_t h, std::initializer_list<double> values) {
    return mixed(h, values.begin(), values.size());
  }
  void drawClip(const MovieClip& clip, const Matrix& m, const Matrix& world, double alpha,
                BoxKind kind, bool lit, bool pressed);
  void drawBox(const MovieClip& clip, const Rect& r, const Matrix& m, const Matrix& world,
               double alpha, BoxKind kind, bool lit, bool pressed);
  void drawText(const TextField& field, const Matrix& m, const Matrix& world, double alpha,
                SDL_Color backdrop);
  void drawGlows(const DrawItem& item, const Matrix& m, bool inner);
  // An opaque fill of r under m (upright).
  void fillOpaque(const Matrix& m, const Rect& r, SDL_Color color);
  // A text run (of text at px) over r under m (window pixels), tinted by color.
  void drawRun(const TextPainter::Run& run, const std::string& text, int px, const Matrix& m,
               const Rect& r, SDL_Color color, double alpha);
  // A label fitted into r (shrunk to its width; left out when it would be unreadably small),
  // centred or in the top left corner; returns the rectangles drawn, in r's space.
  std::vector<Rect> drawLabel(const std::vector<std::string>& lines, const Rect& r,
                              const Matrix& m, SDL_Color color, double alpha, double screenPx,
                              bool centred);
  // Marks the texts drawn so far inside a box's rectangle (stage space) as covered.
  void coverTexts(const Rect& shade);
  // Cuts what follows to the clip (stage space; none: uncut); false when nothing of it shows.
  bool clipTo(const std::optional<Rect>& clip, const Matrix& toWindow);
  void record(const Rect& local, const Matrix& world, const DisplayObject& owner,
              const std::string& text);
  SDL_Texture* imageTexture(const ImageDataPtr& image);

  struct CachedImage {
    ImageDataPtr image;    // keeps the key alive
    SDL_Texture* texture;  // null when the bytes do not decode
  };
  SDL_Renderer* renderer_;
  TextPainter text_;
  BoxLooks looks_;
  std::map<const ImageData*, CachedImage> images_;
  std::vector<DrawnText> drawn_;
  bool debugNames_ = false;
  SDL_Surface* picture_ = nullptr;
  // The kept picture of drawChanges(), and what each slot painted into it.
  SDL_Texture* canvas_ = nullptr;
  int canvasWidth_ = 0, canvasHeight_ = 0;
  std::vector<Slot> slots_, lastSlots_;
  // The picture the last whole repaint replaced, and what each slot painted into it.
  SDL_Texture* before_ = nullptr;
  SDL_Surface* beforePicture_ = nullptr;  // the same, when the picture is kept in picture_
  std::vector<Slot> beforeSlots_;
  std::optional<Rect> spoiled_;  // drawn over by the overlays since the last drawChanges()
  std::optional<Rect> beforeSpoiled_;  // the same, of the picture kept in beforePicture_
  std::size_t slot_ = 0;
  bool paint_ = true;                // false: paint calls are only noted
  bool dry_ = false;                 // prepare(): looks and text runs are made, nothing drawn
  Uint64 deadline_ = 0;              // prepare()'s end (performance counter)
  bool outOfTime_ = false;           // prepare() stopped at its end
  std::size_t madeBefore_ = 0;       // looks and runs made before prepare() began
  bool overlay_ = false;             // the window's overlays: painted whole, over the picture
  bool clippedAway_ = false;         // the current clip leaves nothing of the repainted part
  std::optional<SDL_Rect> dirty_;    // the part being repainted; none: all of it
  std::size_t paintFrom_ = 0;        // the first slot painted (those before it are kept as they are)
  SDL_Rect output_{0, 0, 0, 0};      // the output's pixels
  std::optional<SDL_Rect> clip_;     // the current item's clip, window pixels; none: uncut
  std::vector<Cover> covers_;        // in slot order
  std::vector<char> hidden_;         // per slot: all it paints lies under a later cover
  std::vector<PaintCall> notes_;     // the first pass's paint calls, in order
  std::size_t nextCall_ = 0, call_ = 0;  // the paint pass's next and current paint call
  std::optional<Ground> background_;  // the background fill, when painted
  bool skipCovered_ = true;
};

}  // namespace quorlin
