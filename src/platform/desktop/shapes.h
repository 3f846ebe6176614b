// The plain shapes the placeholder look is made of, drawn with SDL2's renderer under a matrix
// (local units to window pixels) at an alpha that multiplies the colour's: rectangles (plain or
// with a texture stretched over them), rounded rectangles (or, given a number of sides, the
// triangle or hexagon that fills the rectangle) as one filled fan, the band of such a border, a one-pixel outline and a fading band (a glow). Each blends over what is
// drawn, as the renderer's draw blend mode says; an opaque upright rectangle is written
// straight, which looks the same and costs the software renderer a twentieth.
#pragma once

#include <SDL.h>

#include "runtime/geometry.h"

namespace quorlin {

// The colour's alpha times alpha, as the shapes draw it.
Uint8 shapeAlpha(SDL_Color color, double alpha);

void drawQuad(SDL_Renderer* renderer, const Matrix& m, const Rect& r, SDL_Color color,
              double alpha, SDL_Texture* texture = nullptr);
// The window rectangle drawQuad() fills for r under an upright m.
SDL_FRect uprightRect(const Matrix& m, const Rect& r);
// A rounded rectangle (a radius below one pixel: a plain one); with `sides` 3 the triangle in r
// pointing up, with 6 the hexagon in r with flat top and bottom (the radius unused).
void drawRoundedRect(SDL_Renderer* renderer, const Matrix& m, const Rect& r, double radius,
                     SDL_Color color, double alpha, int sides = 0);
// The band between the outline of r (as drawRoundedRect() draws it) and the same outline
// `width` inwards.
void drawRoundedRing(SDL_Renderer* renderer, const Matrix& m, const Rect& r, double radius,
                     double width, SDL_Color color, double alpha, int sides = 0);
void drawOutline(SDL_Renderer* renderer, const Matrix& m, const Rect& r, SDL_Color color,
                 double alpha);
// A band from the rectangle edge (in the full colour) to the rectangle far (transparent), outside
// or inside edge: a glow.
void drawFadingRing(SDL_Renderer* renderer, const Matrix& m, const Rect& edge, const Rect& far,
                    SDL_Color color, double alpha);

Rect inset(const Rect& r, double by);

// Off: the pieces of a rounded rectangle that fill a rectangle's pixels are drawn as triangles
// all the same (to compare the two).
void fillRectanglePieces(bool on);

}  // namespace quorlin
