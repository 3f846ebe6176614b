// A texture stretched over an upright rectangle, drawn straight into the picture that SDL's
// software renderer draws into, giving the very pixels SDL_RenderGeometry gives for the two
// triangles drawQuad() hands it, only several times faster. SDL draws them through its general
// triangle filler, which works out two divisions and a tinted blend for every pixel, seen or
// not; here the texture position of each column and row is worked out once, with the same
// integer arithmetic, fully transparent texels are passed over (blending them changes nothing)
// and every other texel is blended as SDL blends it: tinted by the colour, times the colour's
// alpha, over what is drawn. It covers what the text runs need: ARGB8888 pixels on an ARGB8888
// picture, blended, not turned; anything else is left to SDL (false).
#pragma once

#include <SDL.h>

#include "runtime/geometry.h"

namespace quorlin {

// Draws the texture pixels `texture` over the rectangle r under m (window pixels) into target,
// within clip (target pixels), tinted by color at its alpha. False when it cannot, drawing
// nothing.
bool drawTexturedQuad(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* texture,
                      const Matrix& m, const Rect& r, SDL_Color color);

}  // namespace quorlin
