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

SlotTraits traitsOf(int n) {
  return {n != 5, n >= 1 && n <= 4, n == 9};
}

std::string pressHandlerName(int n) {
  return n == 1 ? "object_takenfunfalse" : "object_takenfunfalse" + std::to_string(n) + std::to_string(n);
}

constexpr double kGlowMs = 150;
constexpr double kHoldSeconds = 0.1;
constexpr double kNameMs = 400;
constexpr double kFlightSeconds = 0.2;

}  // namespace

void Vgamecontainer::object_takenfun(int n, const MovieClipPtr& clip, int kind, std::string counter, int value) {
  if (n < 1 || n > kPickupSlots || !clip) return;
  PickupSlot& slot = pickups[static_cast<std::size_t>(n)];
  if (slot.clip) slot.clip->removeEventListener(EventType::MouseDown, this, pressHandlerName(n));
  slot = {clip, kind, std::move(counter), value};
  clip->setButtonMode(true);
  clip->addEventListener(EventType::MouseDown, this, pressHandlerName(n), [this, n](Event& e) {
    PickupSlot taken = pickups[static_cast<std::size_t>(n)];
    if (!taken.clip) return;
    // A full bar takes nothing: the item stays where it lies, armed, rather than pushing the
    // oldest item out of the bag.
    if (checkEmpyplace() == 0 && stackSlot(taken.kind) == 0) {
      trace("level: the bag is full; the item stays");
      return;
    }
    SlotTraits traits = traitsOf(n);
    if (traits.inputOff) enablefalse();
    if (traits.glow && GlowObjMc && gameMc) {
      gameMc->addChild(GlowObjMc);
      Point at = gameMc->globalToLocal({e.stageX, e.stageY});
      GlowObjMc->setPosition(at.x, at.y);
      GlowObjMc->setVisible(true);
      if (auto* t = timers()) t->timeout(kGlowMs, [this] { if (GlowObjMc) GlowObjMc->setVisible(false); });
    }
    if (traits.sound) playsound("Minventory");
    GlowVisFalseFun();
    taken.clip->setVisible(false);
    taken.clip->removeEventListener(EventType::MouseDown, this, pressHandlerName(n));
    pickups[static_cast<std::size_t>(n)] = {};
    clickFunction(taken.kind, taken.counter, taken.value);
  });
  if (n == 5) {
    collected1 = true;
    record().writeRecord("collected1", Value(true));
  }
}

void Vgamecontainer::bagfuntxt() {
  if (int message = bagMessage()) MFuntxt(message);
}

int Vgamecontainer::stackSlot(int kind) {
  for (const Stackable& s : stackables())
    if (s.kind == kind && this->*s.count >= 1) return checkGroupplace(kind);
  return 0;
}

void Vgamecontainer::clickFunction(int kind, std::string counter, int value) {
  enablefalse();
  if (auto shield = stageClip("ss")) shield->setVisible(true);
  CCnum = kind;
  obj1 = value + 1;
  if (!_tween12) _tween12 = stageClip("_tween12");
  auto show = stageClip("p_mc");
  Stage* stage = gameMc ? gameMc->stage() : nullptr;
  if (!_tween12 || !stage) return;
  gameMc->addChild(_tween12);
  _tween12->setVisible(true);
  _tween12->gotoAndStop(kind);
  if (show) _tween12->setPosition(show->x(), show->y());
  tweenanimation(tweenbox, 2);
  NewClickFun();
  EnterTween = false;
  if (auto box = _tween12->findAs<MovieClip>("invboxm"); box && tweenbox) box->addChild(tweenbox);
  auto writeName = [this, kind] {
    if (!tweenbox) return;
    tweenbox->setVisible(true);
    showItemName(*tweenbox, *this, kind);
  };
  writeName();

  if (int slot = stackSlot(kind)) {
    EnterTween = true;
    playsound("Mitemcollect");
    if (tweenbox) tweenbox->setVisible(false);
    tweenanimation(tweenbox, 1);
    Point at = gameMc->globalToLocal(mcObj->localToGlobal({0, 0}));
    stage->tweens().to(_tween12, kFlightSeconds, {{TweenProperty::X, at.x - 250}, {TweenProperty::Y, at.y - 50}},
                       TweenOptions().owner(this).onComplete([this, slot, kind, counter] {
                         if (_tween12) _tween12->setVisible(true);
                         OncompleteFunction2(slot, kind, counter);
                       }));
    return;
  }
  if (checkEmpyplace1()) Goreverse();
  if (auto container = stageClip("mcContent.mcContainer")) container->setPosition(0, 0);
  if (scrollbar) scrollbar->setPosition(0);
  showSlotsInView(0);
  int slot = checkEmpyplace();
  playsound("Mobjnappear");
  double x = show ? show->x() : _tween12->x(), y = show ? show->y() : _tween12->y();
  stage->tweens().to(_tween12, kHoldSeconds, {{TweenProperty::X, x}, {TweenProperty::Y, y}},
                     TweenOptions().owner(this).onComplete([this, slot, kind, counter, writeName] {
                       writeName();
                       OncompleteFunction3(slot, kind, counter);
                     }));
}

void Vgamecontainer::OncompleteFunction3(int slot, int kind, std::string counter) {
  Groupinerfun();
  auto* t = timers();
  if (!t) return;
  t->timeout(kNameMs, [this, slot, kind, counter] {
    playsound("Mitemcollect");
    if (tweenbox) tweenbox->setVisible(false);
    tweenanimation(tweenbox, 1);
    auto entry = stageClip("pobjMc");
    Stage* stage = gameMc ? gameMc->stage() : nullptr;
    if (!_tween12 || !stage) return;
    double x = entry ? entry->x() : _tween12->x(), y = entry ? entry->y() : _tween12->y();
    stage->tweens().to(_tween12, kFlightSeconds, {{TweenProperty::X, x}, {TweenProperty::Y, y}},
                       TweenOptions().owner(this).onComplete(
                           [this, slot, kind, counter] { OncompleteFunction(slot, kind, counter); }));
  });
}

void Vgamecontainer::OncompleteFunction(int slot, int kind, std::string counter) {
  for (const Stackable& s : stackables())
    if (s.kind == kind) {
      ++(this->*s.count);
      record().writeRecord(s.key, Value(this->*s.count));
    }
  auto item = itemClip(slot);
  if (slot >= 1 && slot <= kInventorySlots) placed[static_cast<std::size_t>(slot)] = true;
  if (item) {
    item->setVisible(true);
    item->gotoAndStop(kind);
    item->setProp("strName", Value("i" + std::to_string(kind)));
  }
  // The slot's entry: true, true, the kind and its name (read by nothing; the bag is restored
  // from `invFrameHint`).
  auto entry = std::make_shared<Array>();
  for (Value v : {Value(true), Value(true), Value(kind), Value("i" + std::to_string(kind))}) entry->push(std::move(v));
  record().writeRecord(numbered("inven", slot), Value(entry));
  setCounter(counter, obj1);
  if (_tween12) _tween12->removeFromParent();
  record().writeRecord("saved", Value("saved"));
  SetFrame();
  GroupObjFun();
  OncompleteFunction1();
}

void Vgamecontainer::OncompleteFunction2(int slot, int kind, std::string counter) {
  if (slot >= 1 && slot <= kInventorySlots) placed[static_cast<std::size_t>(slot)] = true;
  auto item = itemClip(slot);
  if (item) {
    item->setVisible(true);
    item->gotoAndStop(kind);
  }
  setCounter(counter, obj1);
  if (_tween12) _tween12->removeFromParent();
  for (const Stackable& s : stackables())
    if (s.kind == kind) {
      ++(this->*s.count);
      record().writeRecord(s.key, Value(this->*s.count));
    }
  GroupObjFun();
  Stage* stage = gameMc ? gameMc->stage() : nullptr;
  if (item && stage)
    stage->tweens().to(item, kFlightSeconds, {{TweenProperty::ScaleX, 1}, {TweenProperty::ScaleY, 1}},
                       TweenOptions().owner(this).onComplete([this] { OncompleteFunction1(); }));
  else
    OncompleteFunction1();
  record().writeRecord("saved", Value("saved"));
  Groupinerfun();
}

}  // namespace quorlin
