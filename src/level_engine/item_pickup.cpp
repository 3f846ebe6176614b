// Picking items up: a step script arms a clip in one of nine pick-up slots; its tap hides the
// clip and flies the item from the show point, with its name, into slot 1 of the bag (the other
// items one slot on), or onto the slot of a stackable kind already held. The landing places it,
// sets and saves its counter and runs the follow-ups.
#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"
#include "runtime/trace.h"
#include "ui_library/item_name_box.h"

namespace quorlin {

namespace {

// What a press on an armed clip adds, by pick-up slot.
struct SlotTraits {
  bool glow;
  bool sound;
  bool inputOff;
};

// Slot 5 alone goes without the glow, slots 1 to 4 play the sound, and slot 9 turns input off
// already at the press.
SlotTraits traitsOf(int n) {
  return {n != 5, n >= 1 && n <= 4, n == 9};
}

// Slot 1 has the bare name and the others carry their number twice, so slot 3 gives
// `object_takenfunfalse33`. Adding and removing a listener both build the name here, so that a
// removal finds what was added.
std::string pressHandlerName(int n) {
  return n == 1 ? "object_takenfunfalse" : "object_takenfunfalse" + std::to_string(n) + std::to_string(n);
}

constexpr double kGlowMs = 150;
constexpr double kHoldSeconds = 0.1;
constexpr double kNameMs = 400;
constexpr double kFlightSeconds = 0.2;

}  // namespace

void ItemPickup::object_takenfun(int n, const MovieClipPtr& clip, int kind, std::string counter, int value) {
  if (n < 1 || n > kPickupSlots || !clip) return;
  // The array has one entry more than there are slots, so n indexes it directly and entry 0 stays
  // unused.
  PickupSlot& slot = pickups[static_cast<std::size_t>(n)];
  // The handler reads the slot at the tap, so a clip armed here earlier would give the new item if
  // it kept its listener.
  if (slot.clip) slot.clip->removeEventListener(EventType::MouseDown, &level_, pressHandlerName(n));
  slot = {clip, kind, std::move(counter), value};
  clip->setButtonMode(true);
  clip->addEventListener(EventType::MouseDown, &level_, pressHandlerName(n), [this, n](Event& e) {
    // A copy, because the slot is emptied below before the kind, counter and value are used.
    PickupSlot taken = pickups[static_cast<std::size_t>(n)];
    if (!taken.clip) return;
    // A full bar takes nothing: the item stays where it lies, armed, rather than pushing the
    // oldest item out of the bag.
    if (level_.bag().checkEmpyplace() == 0 && stackSlot(taken.kind) == 0) {
      trace("level: the bag is full; the item stays");
      return;
    }
    SlotTraits traits = traitsOf(n);
    if (traits.inputOff) level_.enablefalse();
    if (traits.glow && level_.GlowObjMc && level_.gameMc) {
      level_.gameMc->addChild(level_.GlowObjMc);
      // The press comes in stage coordinates, while the glow is placed in the space of its new
      // parent.
      Point at = level_.gameMc->globalToLocal({e.stageX, e.stageY});
      level_.GlowObjMc->setPosition(at.x, at.y);
      level_.GlowObjMc->setVisible(true);
      if (auto* t = level_.timers())
        t->timeout(kGlowMs, [this] { if (level_.GlowObjMc) level_.GlowObjMc->setVisible(false); });
    }
    if (traits.sound) level_.playsound("Minventory");
    level_.GlowVisFalseFun();
    taken.clip->setVisible(false);
    taken.clip->removeEventListener(EventType::MouseDown, &level_, pressHandlerName(n));
    // Emptied before the flight starts, so the slot is free for whatever the landing arms next.
    pickups[static_cast<std::size_t>(n)] = {};
    clickFunction(taken.kind, taken.counter, taken.value);
  });
  // Arming slot 5 is enough to set and save this flag; it doesn't wait for the tap.
  if (n == 5) {
    level_.collected1 = true;
    level_.record().writeRecord("collected1", Value(true));
  }
}

void ItemPickup::bagfuntxt() {
  if (int message = level_.bagMessage()) level_.texts().MFuntxt(message);
}

// Gives a slot only while the kind's count is at least 1, so the first item of a stackable kind
// takes a new slot like any other. A nonzero result also lets a full bag accept the item.
int ItemPickup::stackSlot(int kind) {
  for (const Vgamecontainer::Stackable& s : level_.stackables())
    if (s.kind == kind && level_.*s.count >= 1) return level_.bag().checkGroupplace(kind);
  return 0;
}

// Chooses between two routes: a kind already stacked flies straight to its slot and
// `OncompleteFunction2`, any other pauses at the show point and goes through `OncompleteFunction3`
// to `OncompleteFunction`. Input goes off here and comes back in `OncompleteFunction1`, which both
// landings lead to.
void ItemPickup::clickFunction(int kind, std::string counter, int value) {
  level_.enablefalse();
  if (auto shield = level_.stageClip("ss")) shield->setVisible(true);
  CCnum = kind;
  // Held here until the landing sets the counter: a value of 2 makes it 3. The single member
  // serves one flight at a time.
  obj1 = value + 1;
  if (!_tween12) _tween12 = level_.stageClip("_tween12");
  auto show = level_.stageClip("p_mc");
  Stage* stage = level_.gameMc ? level_.gameMc->stage() : nullptr;
  if (!_tween12 || !stage) return;
  // The last landing took the clip off its parent, so each flight adds it again.
  level_.gameMc->addChild(_tween12);
  _tween12->setVisible(true);
  // The kind doubles as the frame number: kind 7 shows frame 7.
  _tween12->gotoAndStop(kind);
  if (show) _tween12->setPosition(show->x(), show->y());
  level_.tweenanimation(level_.tweenbox, 2);
  level_.bag().NewClickFun();
  EnterTween = false;
  if (auto box = _tween12->findAs<MovieClip>("invboxm"); box && level_.tweenbox) box->addChild(level_.tweenbox);
  auto writeName = [this, kind] {
    if (!level_.tweenbox) return;
    level_.tweenbox->setVisible(true);
    showItemName(*level_.tweenbox, level_, kind);
  };
  writeName();

  if (int slot = stackSlot(kind)) {
    EnterTween = true;
    level_.playsound("Mitemcollect");
    if (level_.tweenbox) level_.tweenbox->setVisible(false);
    level_.tweenanimation(level_.tweenbox, 1);
    // The bag clip's origin goes through stage coordinates into the space the flying clip moves
    // in. An origin of (600, 500) there makes the target (350, 450).
    Point at = level_.gameMc->globalToLocal(level_.bag().mcObj->localToGlobal({0, 0}));
    stage->tweens().to(_tween12, kFlightSeconds, {{TweenProperty::X, at.x - 250}, {TweenProperty::Y, at.y - 50}},
                       TweenOptions().owner(&level_).onComplete([this, slot, kind, counter] {
                         if (_tween12) _tween12->setVisible(true);
                         OncompleteFunction2(slot, kind, counter);
                       }));
    return;
  }
  if (level_.bag().checkEmpyplace1()) level_.bag().Goreverse();
  // Container, scrollbar and visible slots go back to the start together, so that they agree when
  // the item lands.
  if (auto container = level_.stageClip("mcContent.mcContainer")) container->setPosition(0, 0);
  if (level_.bag().scrollbar) level_.bag().scrollbar->setPosition(0);
  level_.bag().showSlotsInView(0);
  // Asked for after `Goreverse`, so that it fits the bag as it then stands; the callbacks carry it
  // by value to the landing.
  int slot = level_.bag().checkEmpyplace();
  level_.playsound("Mobjnappear");
  double x = show ? show->x() : _tween12->x(), y = show ? show->y() : _tween12->y();
  // The clip already stands at this point, so the tween moves nothing and serves as a pause of 0.1
  // seconds.
  stage->tweens().to(_tween12, kHoldSeconds, {{TweenProperty::X, x}, {TweenProperty::Y, y}},
                     TweenOptions().owner(&level_).onComplete([this, slot, kind, counter, writeName] {
                       writeName();
                       OncompleteFunction3(slot, kind, counter);
                     }));
}

// The name stays up for 400 ms before the clip flies to `pobjMc`. With the pause before and the
// flight after, the item lands about 0.7 seconds after the tap.
void ItemPickup::OncompleteFunction3(int slot, int kind, std::string counter) {
  level_.bag().Groupinerfun();
  auto* t = level_.timers();
  if (!t) return;
  t->timeout(kNameMs, [this, slot, kind, counter] {
    level_.playsound("Mitemcollect");
    if (level_.tweenbox) level_.tweenbox->setVisible(false);
    level_.tweenanimation(level_.tweenbox, 1);
    auto entry = level_.stageClip("pobjMc");
    Stage* stage = level_.gameMc ? level_.gameMc->stage() : nullptr;
    if (!_tween12 || !stage) return;
    double x = entry ? entry->x() : _tween12->x(), y = entry ? entry->y() : _tween12->y();
    stage->tweens().to(_tween12, kFlightSeconds, {{TweenProperty::X, x}, {TweenProperty::Y, y}},
                       TweenOptions().owner(&level_).onComplete(
                           [this, slot, kind, counter] { OncompleteFunction(slot, kind, counter); }));
  });
}

void ItemPickup::OncompleteFunction(int slot, int kind, std::string counter) {
  for (const Vgamecontainer::Stackable& s : level_.stackables())
    if (s.kind == kind) {
      // The first item brings the count from 0 to 1, which is what makes `stackSlot` find the kind
      // next time.
      ++(level_.*s.count);
      level_.record().writeRecord(s.key, Value(level_.*s.count));
    }
  auto item = level_.bag().itemClip(slot);
  // Slots count from 1, so a slot of 0 marks nothing.
  if (slot >= 1 && slot <= InventoryBar::kInventorySlots) level_.bag().placed[static_cast<std::size_t>(slot)] = true;
  if (item) {
    item->setVisible(true);
    item->gotoAndStop(kind);
    item->setProp("strName", Value("i" + std::to_string(kind)));
  }
  // The slot's entry: true, true, the kind and its name (read by nothing; the bag is restored
  // from `invFrameHint`).
  auto entry = std::make_shared<Array>();
  for (Value v : {Value(true), Value(true), Value(kind), Value("i" + std::to_string(kind))}) entry->push(std::move(v));
  level_.record().writeRecord(numbered("inven", slot), Value(entry));
  // Must come before `OncompleteFunction1`, which reads the counters to decide whether an open
  // window is done.
  level_.setCounter(counter, obj1);
  if (_tween12) _tween12->removeFromParent();
  level_.record().writeRecord("saved", Value("saved"));
  level_.bag().SetFrame();
  level_.bag().GroupObjFun();
  level_.windows().OncompleteFunction1();
}

// Lands on a slot that already shows the kind, so no `inven` entry is written; only the count
// grows, say from 2 to 3.
void ItemPickup::OncompleteFunction2(int slot, int kind, std::string counter) {
  if (slot >= 1 && slot <= InventoryBar::kInventorySlots) level_.bag().placed[static_cast<std::size_t>(slot)] = true;
  auto item = level_.bag().itemClip(slot);
  if (item) {
    item->setVisible(true);
    item->gotoAndStop(kind);
  }
  level_.setCounter(counter, obj1);
  if (_tween12) _tween12->removeFromParent();
  for (const Vgamecontainer::Stackable& s : level_.stackables())
    if (s.kind == kind) {
      ++(level_.*s.count);
      level_.record().writeRecord(s.key, Value(level_.*s.count));
    }
  level_.bag().GroupObjFun();
  Stage* stage = level_.gameMc ? level_.gameMc->stage() : nullptr;
  // The follow-ups wait until the item has scaled to full size; without an item or a stage they
  // run at once, so input still comes back.
  if (item && stage)
    stage->tweens().to(item, kFlightSeconds, {{TweenProperty::ScaleX, 1}, {TweenProperty::ScaleY, 1}},
                       TweenOptions().owner(&level_).onComplete([this] { level_.windows().OncompleteFunction1(); }));
  else
    level_.windows().OncompleteFunction1();
  level_.record().writeRecord("saved", Value("saved"));
  level_.bag().Groupinerfun();
}

}  // namespace quorlin
