/*
 * Flattens the tree below a root into paint order, parents before their children, with the matrix,
 * alpha and clip that hold for each object. walkRoot starts a recursive walk for each child of the
 * root and passes items to a callback: drawList collects them, while drawDigest folds those within
 * the shown area into one number. displayPath works apart from this and climbs the parent links to
 * name an object.
 */
#include "runtime/draw_list.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "runtime/movie_clip.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {
// The part of `within` that the rectangle r of a space with matrix m keeps.
std::optional<Rect> narrowed(const std::optional<Rect>& within, const Matrix& m, const Rect& r) {
  Rect cut = m.transformBounds(r);
  if (!within) return cut;
  // Rectangles that do not meet get size 0, not a negative one: 0..10 and 20..30 give l = 20 and a
  // width of max(0, 10 - 20) = 0.
  double l = std::max(cut.x, within->x), t = std::max(cut.y, within->y);
  return Rect{l, t, std::max(0.0, std::min(cut.right(), within->right()) - l),
              std::max(0.0, std::min(cut.bottom(), within->bottom()) - t)};
}

// Hands every item of the list to emit, in paint order.
template <class Emit>
void walk(const DisplayObject& o, const Matrix& world, double alpha, int depth,
          std::optional<Rect> clip, Emit& emit) {
  if (!o.visible()) return;
  // The clip lies in the parent's space, so it is mapped with world before the object's own matrix
  // is applied.
  if (o.clipRect()) {
    clip = narrowed(clip, world, *o.clipRect());
    if (clip->isEmpty()) return;
  }
  Matrix m = world * o.matrix();
  double a = alpha * o.alpha();
  // A graphic wholly outside the clip is not drawn; its children may still show.
  const std::optional<Rect> own = clip ? o.ownBounds() : std::nullopt;
  // own is set only when there is a clip, so *clip is never read unset. An object without a
  // graphic is not cut away and is still emitted.
  const bool cutAway = own && !m.transformBounds(*own).intersects(*clip);
  if (a > 0 && !cutAway) emit(DrawItem{&o, m, a, depth, clip});
  if (const auto* c = o.asContainer())
    for (const auto& child : c->children()) walk(*child, m, a, depth + 1, clip, emit);
}

template <class Emit>
void walkRoot(const DisplayObject& root, Emit& emit) {
  if (!root.visible()) return;
  // The root yields no item itself, but its world matrix and alpha pass down to its children.
  if (const auto* c = root.asContainer())
    for (const auto& child : c->children())
      walk(*child, root.worldMatrix(), root.worldAlpha(), 0, std::nullopt, emit);
}
}  // namespace

std::vector<DrawItem> drawList(const DisplayObject& root) {
  std::vector<DrawItem> out;
  auto emit = [&out](DrawItem&& item) { out.push_back(std::move(item)); };
  walkRoot(root, emit);
  return out;
}

std::uint64_t drawDigest(const DisplayObject& root, const Rect& shown) {
  std::uint64_t h = 1469598103934665603ull;
  // Each step builds on the last, so the order of items counts as well as their values.
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull + (h >> 29); };
  auto mixD = [&mix](double d) { mix(std::bit_cast<std::uint64_t>(d)); };
  auto emit = [&](DrawItem&& item) {
    if (std::optional<Rect> own = item.object->ownBounds()) {
      Rect r = item.world.transformBounds(*own);
      // Touching edges count as outside: with 0..100 shown, a graphic starting at 100 is left out.
      // Its children are still walked.
      if (r.right() <= shown.x || r.x >= shown.right() || r.bottom() <= shown.y ||
          r.y >= shown.bottom())
        return;
    }
    // The address stands for the object's identity, so digests compare only within one run.
    mix(reinterpret_cast<std::uintptr_t>(item.object));
    for (double v : {item.world.a, item.world.b, item.world.c, item.world.d, item.world.tx,
                     item.world.ty, item.alpha})
      mixD(v);
    if (item.clip)
      for (double v : {item.clip->x, item.clip->y, item.clip->width, item.clip->height}) mixD(v);
    if (const auto* clip = dynamic_cast<const MovieClip*>(item.object)) {
      mix(static_cast<std::uint64_t>(clip->currentFrame()));
    } else if (const auto* field = dynamic_cast<const TextField*>(item.object)) {
      mix(std::hash<std::string>{}(field->text()));
      mix(field->color());
      mixD(field->fontSize());
      mixD(field->fieldWidth());
      mixD(field->fieldHeight());
    }
    for (const GlowFilter& g : item.object->filters()) {
      mix(g.color | (std::uint64_t(g.inner) << 32));
      for (double v : {g.alpha, g.blurX, g.blurY, g.strength}) mixD(v);
    }
  };
  walkRoot(root, emit);
  return h;
}

std::string displayPath(const DisplayObject& o) {
  auto named = [](const DisplayObject& d) { return d.name().empty() ? std::string("?") : d.name(); };
  std::string path = named(o);
  // Stops before the root, whose name is left out: an unnamed clip between panel and ok gives
  // "panel.?.ok".
  for (const DisplayObject* p = o.parent(); p && p->parent(); p = p->parent())
    path = named(*p) + "." + path;
  return path;
}

}  // namespace quorlin
