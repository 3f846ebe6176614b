// Picking items up: a step script arms a clip in one of nine pick-up slots; its tap hides the
// clip and flies the item from the show point, with its name, into slot 1 of the bag (the other
// items one slot on), or onto the slot of a stackable kind already held. The landing places it,
// sets and saves its counter and runs the follow-ups. It owns the armed slots and the flight
// (the flying clip, its kind and the counter's value to come); the bag and the landing's
// follow-ups it reaches through the level.
#pragma once

#include <array>
#include <string>

#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

class ItemPickup {
 public:
  explicit ItemPickup(Vgamecontainer& level) : level_(level) {}
  ItemPickup(const ItemPickup&) = delete;
  ItemPickup& operator=(const ItemPickup&) = delete;

  // Slot n (1 to 9) arms `clip` to give `kind`, setting `counter` to `value` + 1.
  void object_takenfun(int n, const MovieClipPtr& clip, int kind, std::string counter, int value);
  void clickFunction(int kind, std::string counter, int value);
  // The level's bag message, for a press on a room's `bag` clip.
  void bagfuntxt();
  // The slot a flight of a stackable kind lands on (its count at least 1); 0 for a new slot.
  int stackSlot(int kind);
  void OncompleteFunction3(int slot, int kind, std::string counter);
  void OncompleteFunction(int slot, int kind, std::string counter);
  void OncompleteFunction2(int slot, int kind, std::string counter);

 private:
  static constexpr int kPickupSlots = 9;
  struct PickupSlot {
    MovieClipPtr clip;
    int kind = 0;
    std::string counter;
    int value = 0;
  };
  std::array<PickupSlot, kPickupSlots + 1> pickups{};
  int CCnum = 0, obj1 = 0;
  bool EnterTween = false;
  // The flying clip, kept while it is off the stage clip between flights.
  MovieClipPtr _tween12;
  Vgamecontainer& level_;
};

}  // namespace quorlin
