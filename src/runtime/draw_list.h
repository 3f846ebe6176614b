// What a renderer draws, in paint order (back to front): every visible object of the tree
// with its world transform and alpha. Hidden objects and their subtrees are left out; so are
// fully transparent ones (they still take input). Per item, by its type:
//   MovieClip: image() drawn over ownBounds(), or isBox(): a plain box over ownBounds() with
//              className() written in it;
//   TextField: lines() at fontSize()/color() inside (0, 0, fieldWidth(), fieldHeight());
//   any object: filters() (glow) around what it and its children draw.
#pragma once

#include <vector>

#include "runtime/display_object.h"

namespace quorlin {

struct DrawItem {
  const DisplayObject* object;
  Matrix world;
  double alpha;
  int depth;  // 0 for the root's children, +1 per level
};

std::vector<DrawItem> drawList(const DisplayObject& root);

}  // namespace quorlin
