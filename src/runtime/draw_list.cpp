#include "runtime/draw_list.h"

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

}  // namespace quorlin
