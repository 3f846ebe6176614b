#include "platform/desktop/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace quorlin {

namespace {

SDL_Vertex vertex(const Matrix& m, double x, double y, SDL_Color c, double alpha, float u = 0,
                  float v = 0) {
  Point p = m.apply({x, y});
  c.a = shapeAlpha(c, alpha);
  return {{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {u, v}};
}

// The outline of a rounded rectangle, clockwise from its top right corner.
std::vector<Point> roundedPath(const Rect& r, double radius) {
  constexpr int kSteps = 6;
  constexpr double kQuarter = 3.14159265358979323846 / 2;
  radius = std::max(0.0, std::min({radius, r.width / 2, r.height / 2}));
  const std::array<Point, 4> centres{{{r.right() - radius, r.top() + radius},
                                      {r.right() - radius, r.bottom() - radius},
                                      {r.left() + radius, r.bottom() - radius},
                                      {r.left() + radius, r.top() + radius}}};
  std::vector<Point> path;
  for (int corner = 0; corner < 4; ++corner)
    for (int step = 0; step <= kSteps; ++step) {
      double angle = kQuarter * (corner - 1 + double(step) / kSteps);
      path.push_back({centres[corner].x + radius * std::cos(angle),
                      centres[corner].y + radius * std::sin(angle)});
    }
  return path;
}

// Triangles in one colour. Opaque ones are written straight, which gives the very same pixels:
// blended, the software renderer fills each triangle into a cleared picture of its bounds first,
// then blends that over the frame.
void fill(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& v, const std::vector<int>& idx) {
  const bool opaque = !v.empty() && v.front().color.a == 255;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  if (opaque) {
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  }
  SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
  if (opaque) SDL_SetRenderDrawBlendMode(renderer, mode);
}

// The outline of a polygon of `sides` corners in r, clockwise: 3, a triangle pointing up (its
// tip the middle of r's top); 6, a hexagon with flat top and bottom, its left and right corners
// at r's middle height (regular when r's height is its width times 0.866).
std::vector<Point> polygonPath(const Rect& r, int sides) {
  if (sides == 3) return {{r.x + r.width / 2, r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}};
  const double q = r.width / 4, mid = r.y + r.height / 2;
  return {{r.left() + q, r.top()},    {r.right() - q, r.top()},    {r.right(), mid},
          {r.right() - q, r.bottom()}, {r.left() + q, r.bottom()}, {r.left(), mid}};
}

std::vector<Point> outlinePath(const Rect& r, double radius, int sides) {
  return sides > 0 ? polygonPath(r, sides) : roundedPath(r, radius);
}

bool rectanglesFilled = true;

// Whether the renderer writes a shape of this alpha straight (no blending): an opaque one, or
// any while its draw blend mode is none (as into a look's texture).
bool writtenStraight(SDL_Renderer* renderer, Uint8 alpha) {
  if (alpha == 255) return true;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer, &mode);
  return mode == SDL_BLENDMODE_NONE;
}

bool softwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The pixels SDL's software renderer fills for the triangles (q0 q1 q2) and (q0 q2 q3), when
// they are those of a rectangle: it cuts the corners to whole pixels, and fills a pixel whose
// centre lies within; so when the cut corners are those of a rectangle, q0 and q2 opposite, the
// two fill exactly the pixels from the lower corner up to, not including, the higher one.
std::optional<SDL_Rect> pixelRect(const std::vector<SDL_Vertex>& v, const std::array<int, 4>& q) {
  std::array<int, 4> xs{}, ys{};
  for (std::size_t i = 0; i < 4; ++i) {
    xs[i] = static_cast<int>(v[static_cast<std::size_t>(q[i])].position.x);
    ys[i] = static_cast<int>(v[static_cast<std::size_t>(q[i])].position.y);
  }
  const auto [x0, x1] = std::minmax({xs[0], xs[1], xs[2], xs[3]});
  const auto [y0, y1] = std::minmax({ys[0], ys[1], ys[2], ys[3]});
  for (std::size_t i = 0; i < 4; ++i)
    if ((xs[i] != x0 && xs[i] != x1) || (ys[i] != y0 && ys[i] != y1)) return std::nullopt;
  if (x0 == x1 || y0 == y1) return SDL_Rect{x0, y0, 0, 0};  // no pixel's centre lies within
  if (xs[0] == xs[2] || ys[0] == ys[2] || xs[1] == xs[3] || ys[1] == ys[3]) return std::nullopt;
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void fillRectanglePieces(bool on) { rectanglesFilled = on; }

Uint8 shapeAlpha(SDL_Color color, double alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * color.a));
}

Rect inset(const Rect& r, double by) {
  return {r.x + by, r.y + by, std::max(0.0, r.width - 2 * by), std::max(0.0, r.height - 2 * by)};
}

SDL_FRect uprightRect(const Matrix& m, const Rect& r) {
  Point a = m.apply({r.left(), r.top()}), b = m.apply({r.right(), r.bottom()});
  return {static_cast<float>(std::min(a.x, b.x)), static_cast<float>(std::min(a.y, b.y)),
          static_cast<float>(std::fabs(b.x - a.x)), static_cast<float>(std::fabs(b.y - a.y))};
}

void drawQuad(SDL_Renderer* renderer, const Matrix& m, const Rect& r, SDL_Color color,
              double alpha, SDL_Texture* texture) {
  if (!texture && m.b == 0 && m.c == 0) {
    // An upright plain rectangle: the renderer's own fill is much quicker than two triangles,
    // and an opaque one needs no blending (blending it gives the very same pixels, slowly).
    SDL_FRect f = uprightRect(m, r);
    Uint8 a8 = shapeAlpha(color, alpha);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    if (a8 == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, a8);
    SDL_RenderFillRectF(renderer, &f);
    if (a8 == 255) SDL_SetRenderDrawBlendMode(renderer, mode);
    return;
  }
  std::array<SDL_Vertex, 4> v{vertex(m, r.left(), r.top(), color, alpha, 0, 0),
                              vertex(m, r.right(), r.top(), color, alpha, 1, 0),
                              vertex(m, r.left(), r.bottom(), color, alpha, 0, 1),
                              vertex(m, r.right(), r.bottom(), color, alpha, 1, 1)};
  static constexpr std::array<int, 6> idx{0, 1, 2, 1, 3, 2};
  SDL_RenderGeometry(renderer, texture, v.data(), 4, idx.data(), 6);
}

void drawRoundedRect(SDL_Renderer* renderer, const Matrix& m, const Rect& r, double radius,
                     SDL_Color color, double alpha, int sides) {
  if (r.isEmpty()) return;
  if (radius < 1 && sides == 0) {
    drawQuad(renderer, m, r, color, alpha);
    return;
  }
  if (sides > 0) {
    // A polygon (every one drawn is convex): a fan from its centre.
    std::vector<Point> path = polygonPath(r, sides);
    std::vector<SDL_Vertex> v{vertex(m, r.x + r.width / 2, r.y + r.height / 2, color, alpha)};
    for (const Point& p : path) v.push_back(vertex(m, p.x, p.y, color, alpha));
    const int n = static_cast<int>(path.size());
    std::vector<int> idx;
    for (int i = 0; i < n; ++i) idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
    fill(renderer, v, idx);
    return;
  }
  // Cut in nine by the corners' centres: each corner a fan from its centre, and the five
  // rectangles between them, every edge shared whole by the two pieces either side of it (no
  // pixel is filled twice, nor left out). A triangle costs the software renderer the area of its
  // bounds: these cover the box about twice over, where a fan from the box's centre covers it
  // seven times.
  std::vector<Point> path = roundedPath(r, radius);
  radius = std::max(0.0, std::min({radius, r.width / 2, r.height / 2}));
  std::vector<SDL_Vertex> v;
  for (const Point& p : path) v.push_back(vertex(m, p.x, p.y, color, alpha));
  const int corners = static_cast<int>(v.size());
  for (Point c : {Point{r.right() - radius, r.top() + radius}, Point{r.right() - radius, r.bottom() - radius},
                  Point{r.left() + radius, r.bottom() - radius}, Point{r.left() + radius, r.top() + radius}})
    v.push_back(vertex(m, c.x, c.y, color, alpha));
  // Corners clockwise from the top right, each arc clockwise from its first point to its last.
  const int last = corners / 4 - 1;
  auto arc = [last](int corner, int step) { return corner * (last + 1) + step; };
  auto centre = [corners](int corner) { return corners + corner; };
  const std::array<std::array<int, 4>, 5> pieces{{
      {centre(3), centre(0), centre(1), centre(2)},        // the middle
      {arc(3, last), arc(0, 0), centre(0), centre(3)},     // above it
      {centre(0), arc(0, last), arc(1, 0), centre(1)},     // right of it
      {centre(2), centre(1), arc(1, last), arc(2, 0)},     // below it
      {arc(3, 0), centre(3), centre(2), arc(2, last)}}};   // left of it
  // A rectangle's halves go apart: the software renderer fills two triangles that follow each
  // other as one rectangle, which blends differently from a triangle (a kept look's pixels
  // would no longer be those drawn straight).
  // Written straight by the software renderer, a piece that fills a rectangle's pixels is
  // filled as the rectangle: the renderer's triangle filler works out each pixel's place in
  // the triangle, several times slower, and writes the very same pixels.
  std::array<bool, 5> asRect{};
  const Uint8 a8 = v.front().color.a;
  if (rectanglesFilled && m.b == 0 && m.c == 0 && writtenStraight(renderer, a8) && softwareRenderer(renderer)) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, a8);
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      std::optional<SDL_Rect> rect = pixelRect(v, pieces[p]);
      if (!rect) continue;
      asRect[p] = true;
      if (rect->w > 0) SDL_RenderFillRect(renderer, &*rect);
    }
    SDL_SetRenderDrawBlendMode(renderer, mode);
  }
  std::vector<int> idx;
  for (std::size_t p = 0; p < pieces.size(); ++p)
    if (!asRect[p]) idx.insert(idx.end(), {pieces[p][0], pieces[p][1], pieces[p][2]});
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < last; ++i) idx.insert(idx.end(), {centre(k), arc(k, i), arc(k, i + 1)});
  for (std::size_t p = 0; p < pieces.size(); ++p)
    if (!asRect[p]) idx.insert(idx.end(), {pieces[p][0], pieces[p][2], pieces[p][3]});
  fill(renderer, v, idx);
}

void drawRoundedRing(SDL_Renderer* renderer, const Matrix& m, const Rect& r, double radius,
                     double width, SDL_Color color, double alpha, int sides) {
  if (r.isEmpty() || width <= 0) return;
  // The band between the outline and the same outline moved inwards.
  std::vector<Point> outer = outlinePath(r, radius, sides);
  std::vector<Point> inner = outlinePath(inset(r, width), std::max(0.0, radius - width), sides);
  std::vector<SDL_Vertex> v;
  for (std::size_t i = 0; i < outer.size(); ++i) {
    v.push_back(vertex(m, outer[i].x, outer[i].y, color, alpha));
    v.push_back(vertex(m, inner[i].x, inner[i].y, color, alpha));
  }
  int n = static_cast<int>(outer.size());
  std::vector<int> idx;
  for (int i = 0; i < n; ++i) {
    int a0 = 2 * i, a1 = 2 * i + 1, b0 = 2 * ((i + 1) % n), b1 = b0 + 1;
    idx.insert(idx.end(), {a0, b0, a1, a1, b0, b1});
  }
  fill(renderer, v, idx);
}

void drawOutline(SDL_Renderer* renderer, const Matrix& m, const Rect& r, SDL_Color color,
                 double alpha) {
  std::array<SDL_FPoint, 5> p;
  Point corners[5] = {{r.left(), r.top()}, {r.right(), r.top()}, {r.right(), r.bottom()},
                      {r.left(), r.bottom()}, {r.left(), r.top()}};
  for (int i = 0; i < 5; ++i) {
    Point q = m.apply(corners[i]);
    p[i] = {static_cast<float>(q.x), static_cast<float>(q.y)};
  }
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, shapeAlpha(color, alpha));
  SDL_RenderDrawLinesF(renderer, p.data(), 5);
}

void drawFadingRing(SDL_Renderer* renderer, const Matrix& m, const Rect& edge, const Rect& far,
                    SDL_Color color, double alpha) {
  std::array<SDL_Vertex, 8> v{
      vertex(m, edge.left(), edge.top(), color, alpha),
      vertex(m, edge.right(), edge.top(), color, alpha),
      vertex(m, edge.right(), edge.bottom(), color, alpha),
      vertex(m, edge.left(), edge.bottom(), color, alpha),
      vertex(m, far.left(), far.top(), color, 0),
      vertex(m, far.right(), far.top(), color, 0),
      vertex(m, far.right(), far.bottom(), color, 0),
      vertex(m, far.left(), far.bottom(), color, 0)};
  std::array<int, 24> idx{};
  for (int side = 0; side < 4; ++side) {
    int a0 = side, a1 = (side + 1) % 4, b0 = side + 4, b1 = (side + 1) % 4 + 4;
    int k = side * 6;
    idx[k] = a0, idx[k + 1] = a1, idx[k + 2] = b1;
    idx[k + 3] = a0, idx[k + 4] = b1, idx[k + 5] = b0;
  }
  SDL_RenderGeometry(renderer, nullptr, v.data(), 8, idx.data(), 24);
}

}  // namespace quorlin
