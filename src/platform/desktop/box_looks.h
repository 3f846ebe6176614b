// The drawn look of placeholder boxes (shadow, lower edge, fill, border), kept as textures:
// SDL's software renderer fills a rounded box triangle by triangle, each through a scratch
// picture the size of its bounds, which costs a room tens of milliseconds a frame; one blit of
// the kept look costs a fraction of that. A look is made the first time a box of its layers,
// size, scale and place within a window pixel is drawn, by drawing its layers exactly as they
// are drawn straight onto the frame, so a kept look gives the very same pixels: the layers go
// into as few textures as keeps that true (an opaque layer joins the texture of those under it,
// a see-through one over others starts the next), and the layers a texture would not speed up
// or not keep the same stay drawn straight in their place: a plain rectangle (filled as fast as
// it is blitted, and a see-through one blends differently from a blit) and a see-through
// border (whose bands the renderer blends a triangle at a time, some pixels twice). A box whose
// look cannot be kept so (one reaching left of or above the window, where the renderer cuts its
// corners to whole pixels the other way) is drawn straight; a turned one is kept, drawn under
// its own turn. The opaque middle of a look, all of one colour, is filled rather than blitted: a
// blit costs the software renderer several times a fill. Looks drawn longest ago are dropped at
// the end of a frame once the looks hold more pixels than their budget.
//
// A large look is not made whole: where the shapes show that every layer leaves one colour (the
// middle of a panel, inside its corners and border), the pixels need not be drawn to be known.
// Only the bands around that middle are drawn, each into a texture of its own, the middle's
// colour is drawn for a pixel or three, and the middle is filled (or, see-through, blitted from a
// small tile of its colour, as it would be from a texture of the whole): a look costs its
// outline, not its area, to make and to keep.
//
// A box drawn on ground of one colour (the caller knows the pixels under it hold one colour,
// a plain opaque fill nothing else has painted over since) is kept with that ground: all its
// layers, see-through ones too, drawn over the colour exactly as they are drawn straight onto
// the frame, and that picture copied in place of the pixels the layers reach. So a see-through
// box, and a see-through border, costs a copy and a fill rather than a blend of every pixel.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop/software_picture.h"
#include "runtime/geometry.h"

namespace quorlin {

// One shape of a box's look, in the box's space.
struct BoxLayer {
  Rect rect;
  double radius = 0;
  double ring = 0;  // 0: filled; else the width of the border band
  SDL_Color color{};
  int sides = 0;    // 0: a rounded rectangle; 3 or 6: the triangle or hexagon in rect
};

// Pixels of the output (window pixels) that all hold one colour (ARGB).
struct Ground {
  SDL_Rect area;
  Uint32 argb;
};

class BoxLooks {
 public:
  explicit BoxLooks(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~BoxLooks();
  BoxLooks(const BoxLooks&) = delete;
  BoxLooks& operator=(const BoxLooks&) = delete;

  // Draws the layers in order under m at alpha, blended over what is drawn; ground, when
  // given, is what lies under them there.
  void draw(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha,
            const Ground* ground = nullptr) {
    use(layers, m, alpha, ground, true);
  }
  // Makes the look draw() would blit for these, when it is not kept yet, drawing nothing.
  void prepare(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha,
               const Ground* ground = nullptr) {
    use(layers, m, alpha, ground, false);
  }
  // Ends a frame: looks are dropped while they hold more than kKeptPixels, first those drawn in
  // one frame alone (a box sliding between pixels, a fade), then those drawn longest ago: the
  // screens drawn lately keep theirs, to be blitted when they come back.
  void endFrame();
  static constexpr std::size_t kKeptPixels = 1'500'000;
  // Off: every box is drawn straight (to compare the two).
  void setEnabled(bool on) { enabled_ = on; }
  // The picture a software renderer draws into (null: none known): the looks' one-colour
  // middles are then filled straight into it.
  void setPicture(SDL_Surface* picture) { picture_ = picture; }
  std::size_t kept() const { return looks_.size(); }
  // Looks made so far.
  std::size_t made() const { return made_; }
  // The pixels the kept looks' textures hold.
  std::size_t keptPixels() const;

 private:
  struct Piece {
    SDL_Texture* texture;  // null: the layer is drawn straight, or, for kFill, the middle filled
    std::size_t layer;
    int x, y, w, h;  // window pixels from the look's origin
    bool copied = false;  // the texture's pixels replace those under it rather than blend
    // Non-zero: the texture is a tile of this size, all of one colour, laid over w by h; drawn
    // into the picture, that colour is blended straight over it by `over`.
    int tileW = 0, tileH = 0;
    std::shared_ptr<const ColourOver> over{};
    // The texture's one-colour middle (opaque, unless copied), in its pixels, which is filled
    // rather than blitted (w 0: none).
    SDL_Rect middle{0, 0, 0, 0};
    SDL_Color middleColor{};
  };
  struct Look {
    std::vector<Piece> pieces;
    std::uint64_t lastUsed;
    std::uint64_t framesDrawn = 1;
  };
  static constexpr std::size_t kFill = SIZE_MAX;
  // The look of the layers, made when not kept yet; drawn when `draw`.
  void use(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha, const Ground* ground,
           bool draw);
  static void release(Look& look);
  // The pixels a look's textures hold, and one for its entry.
  static std::size_t pixelsOf(const Look& look);
  // Notes that the look is drawn in this frame.
  void drawn(Look& look) const;
  void findMiddle(Piece& piece);
  void blit(const Piece& piece, int x, int y);
  // Fills window pixels with one colour, written over what is there.
  void fillSolid(const SDL_Rect& at, SDL_Color color);
  // The layers drawn as onto the frame, over `clear`, into a target texture (made when `into`
  // is null) that holds the window pixels `area`; `mode` is the draw blend mode they are drawn
  // in (none: each written over those under it). Null when no texture can be made.
  SDL_Texture* drawInto(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha,
                        const SDL_Rect& area, SDL_Color clear, SDL_BlendMode mode,
                        SDL_Texture* into = nullptr);
  // The colour the layers leave at a window pixel, drawn so.
  std::optional<SDL_Color> pixelOf(const std::vector<BoxLayer>& layers, const Matrix& m,
                                   double alpha, int x, int y, SDL_Color clear, SDL_BlendMode mode);
  // A look of the window pixels `area` made as bands around the middle every layer leaves one
  // colour (nothing when there is no middle worth it); the pieces go to `into`.
  bool makeBanded(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha,
                  const SDL_Rect& area, SDL_Color clear, SDL_BlendMode mode, bool copied,
                  int ox, int oy, std::vector<Piece>& into);
  void drawStraight(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha);
  Look make(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha, int ox, int oy);
  // The look over ground: the layers drawn over its colour into a texture of the pixels they
  // may reach (`at`, window pixels).
  Look makeOnGround(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha,
                    const SDL_Rect& at, Uint32 argb);

  SDL_Renderer* renderer_;
  std::map<std::vector<double>, Look> looks_;
  std::uint64_t frame_ = 0;
  bool enabled_ = true;
  SDL_Surface* picture_ = nullptr;
  SDL_Texture* probe_ = nullptr;
  std::size_t made_ = 0;  // one pixel, for the colour of a look's middle
};

}  // namespace quorlin
