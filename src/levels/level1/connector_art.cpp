// The connector wheel's art: where each slot of the wheel sits and where the marks of each piece
// lie (the rule is written beside the declarations).
#include "levels/level1/level1_tables.h"

namespace quorlin::level1 {

namespace {

constexpr double kEdge = 39, kEdgeMark = 12, kGridMark = 6, kGridStep = 8;

// The grid place of mark index i (0 .. 23) in the middle of a slot.
MarkPlace gridPlace(int i) { return {-16 + kGridStep * (i % 5), -16 + kGridStep * (i / 5), kGridMark}; }

}  // namespace

int wheelPosition(int slot) { return slot <= 6 ? 2 * (slot - 1) : 2 * (slot - 7) + 1; }

int receptorOf(int kind) {
  static const int receptor[] = {0, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 12, 1};
  return kind >= 1 && kind <= 12 ? receptor[kind] : 0;
}

MarkPlace connectorMark(int frame, int kind) {
  if (frame >= 1 && frame <= 6 && (kind == frame || kind == frame + 6)) return {kEdge, 0, kEdgeMark};
  return gridPlace(kind - 1);
}

MarkPlace receptorMark(int frame, int mark) {
  if (frame >= 1 && frame <= 6) {
    const int before = frame == 1 ? 6 : frame - 1;
    if (mark == receptorOf(frame) || mark == receptorOf(before + 6)) return {-kEdge, 0, kEdgeMark};
  }
  return gridPlace(11 + mark);
}

}  // namespace quorlin::level1
