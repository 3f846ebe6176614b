#include "runtime/draw_list.h"

#include <bit>
#include <functional>

#include "runtime/movie_clip.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {
void walk(const DisplayObject& o, const Matrix& world, double alpha, int depth,
          std::vector<DrawItem>& out) {
  if (!o.visible()) return;
  Matrix m = world * o.matrix();
  double a = alpha * o.alpha();
  if (a > 0) out.push_back({&o, m, a, depth});
  if (const auto* c = o.asContainer())
    for (const auto& child : c->children()) walk(*child, m, a, depth + 1, out);
}
}  // namespace

std::vector<DrawItem> drawList(const DisplayObject& root) {
  std::vector<DrawItem> out;
  if (!root.visible()) return out;
  if (const auto* c = root.asContainer())
    for (const auto& child : c->children()) walk(*child, root.worldMatrix(), root.worldAlpha(), 0, out);
  return out;
}

std::uint64_t drawDigest(const std::vector<DrawItem>& items) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull + (h >> 29); };
  auto mixD = [&mix](double d) { mix(std::bit_cast<std::uint64_t>(d)); };
  for (const DrawItem& item : items) {
    mix(reinterpret_cast<std::uintptr_t>(item.object));
    for (double v : {item.world.a, item.world.b, item.world.c, item.world.d, item.world.tx,
                     item.world.ty, item.alpha})
      mixD(v);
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
  }
  return h;
}

std::string displayPath(const DisplayObject& o) {
  auto named = [](const DisplayObject& d) { return d.name().empty() ? std::string("?") : d.name(); };
  std::string path = named(o);
  for (const DisplayObject* p = o.parent(); p && p->parent(); p = p->parent())
    path = named(*p) + "." + path;
  return path;
}

}  // namespace quorlin
