// What a renderer draws, in paint order (back to front): every visible object of the tree
// with its world transform and alpha, and the part of the root's space it may draw in when an
// object's clip rectangle cuts it. Hidden objects and their subtrees are left out; so are fully
// transparent ones (they still take input) and graphics a clip cuts away whole. Per item, by its
// type:
//   MovieClip: image() drawn over ownBounds(), or isBox(): a plain box over ownBounds() with
//              className() written in it;
//   TextField: lines() at fontSize()/color() inside (0, 0, fieldWidth(), fieldHeight());
//   any object: filters() (glow) around what it and its children draw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display_object.h"

namespace quorlin {

struct DrawItem {
  const DisplayObject* object;
  Matrix world;
  double alpha;
  int depth;  // 0 for the root's children, +1 per level
  std::optional<Rect> clip;  // in the root's space; none: uncut
};

std::vector<DrawItem> drawList(const DisplayObject& root);

// One text as a renderer drew it: its rectangle in stage pixels, the path of its object
// (displayPath) and the text.
struct DrawnText {
  Rect rect;
  std::string path;
  std::string text;
  const DisplayObject* object = nullptr;  // valid only until the tree changes
};

// A digest of everything the items of drawList(root) draw (objects, transforms, alpha, clip
// frames, texts and their colours, filters), leaving out those whose own graphic lies wholly
// outside `shown` (the root's space): equal digests mean an unchanged picture, so a window can
// skip the redraw. It walks the tree without making the list, as a window does every frame.
std::uint64_t drawDigest(const DisplayObject& root, const Rect& shown);

// The object's instance names from below the root (the stage) down to it, joined by '.' ("?" for an
// unnamed one), as play scripts and drawn-text dumps show it.
std::string displayPath(const DisplayObject& o);

}  // namespace quorlin
