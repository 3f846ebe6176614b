// Drawing straight into the picture that SDL's software renderer draws into, giving the very
// pixels the renderer gives, only several times faster, for what costs it most.
//
// Opaque fills: SDL writes them with streaming stores that bypass the cache, a pixel at a time
// at the ends of each row, and what is drawn next over them reads them back from memory; here
// they are written row by row through the cache.
//
// A texture stretched over an upright rectangle (a text run): the pixels SDL_RenderGeometry
// gives for the two triangles drawQuad() hands it. SDL draws them through its general triangle
// filler, which works out two divisions and a tinted blend for every pixel, seen or not; here
// the texture position of each column and row is worked out once, with the same integer
// arithmetic, fully transparent texels are passed over (blending them changes nothing) and every
// other texel is blended as SDL blends it: tinted by the colour, times the colour's alpha, over
// what is drawn. It covers what the text runs need: ARGB8888 pixels on an ARGB8888 picture,
// blended, not turned; anything else is left to SDL (false).
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>

#include "runtime/geometry.h"

namespace quorlin {

// Whether the renderer draws into picture now (not into a texture): then, its pending drawing
// done, the part of the picture its clip leaves (empty when it leaves none).
std::optional<SDL_Rect> drawingInto(SDL_Renderer* renderer, SDL_Surface* picture);

// The pixels the software renderer fills for a rectangle given in floats: corners cut towards
// zero, at least one pixel each way.
SDL_Rect filledPixels(const SDL_FRect& rect);

// Fills rect (target pixels) within clip with one colour (ARGB), as an opaque fill of the
// renderer writes it.
void fillPicture(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, Uint32 argb);

// What one colour blended over the picture turns each value of a pixel's alpha, red, green and
// blue into, as SDL's blitter blends it (each channel of the result depends on that channel
// alone): worked out by SDL itself, for every value, when made.
struct ColourOver {
  std::array<std::uint8_t, 256> a, r, g, b;
};
ColourOver colourOver(Uint32 argb);

// Blends the colour of `over` over rect (target pixels) within clip, as a blit of a texture all
// of that colour does: a pixel at a time, a run of equal pixels looked up once.
void blendPicture(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, const ColourOver& over);

// Draws the texture pixels `texture` over the rectangle r under m (window pixels) into target,
// within clip (target pixels), tinted by color at its alpha. False when it cannot, drawing
// nothing.
bool drawTexturedQuad(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* texture,
                      const Matrix& m, const Rect& r, SDL_Color color);

}  // namespace quorlin
