// Pressing and dragging the bag's items: a press shows the item's name and opens an openable
// item's window; any other item follows the pointer, goes home when it touches one of the HUD's
// keep-out zones, and on release meets the level's drop table: a row whose view, step and place
// match uses the item up, advances its level_.counter and plays its target on; one no row takes
// goes back to its slot, over a locked target with that target's message.
#include "level_engine/item_drag.h"

#include <algorithm>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {

constexpr std::uint32_t kPressGlow = 0xFFFF00;

int slotNumber(const DisplayObject& item) {
  const std::string& name = item.name();
  return name.size() > 1 ? std::atoi(name.c_str() + 1) : 0;
}

void showNameBubble(const MovieClipPtr& cell, const std::string& name) {
  if (!cell) return;
  if (auto bubble = cell->findAs<MovieClip>("txt_mc")) bubble->gotoAndStop(2);
  if (auto plate = cell->find("txt_mc.txt_mc1.txtmc")) plate->setVisible(true);
  if (auto text = cell->findAs<TextField>("txt_mc.txt_mc1.txtObject")) text->setText(name);
}

void highlight(const MovieClipPtr& item, bool glow) {
  auto oc = item ? item->findAs<MovieClip>("oc") : nullptr;
  if (!oc) return;
  oc->gotoAndStop(2);
  // A drag of a no-glow kind takes off the glow its press put on.
  if (glow)
    oc->setFilters({GlowFilter{kPressGlow}});
  else
    oc->setFilters({});
}

void showCountText(const MovieClipPtr& item, bool shown) {
  if (auto txt = item ? item->find("txt") : nullptr) txt->setVisible(shown);
}

}  // namespace

void ItemDrag::downFun(const MovieClipPtr& item) {
  level_.GlowVisFalseFun();
  level_.reomvFin = false;
  clicked = false;
  auto tip = level_.mcGamePlayUI ? level_.mcGamePlayUI->findAs<MovieClip>("txtobject_mc") : nullptr;
  auto tipText = tip ? tip->findAs<TextField>("txtObject") : nullptr;
  if (tipText) tipText->setVisible(true);
  for (int k = 1; k <= Vgamecontainer::kInventorySlots; ++k)
    if (auto cell = level_.bag().cellClip(k)) cell->gotoAndStop(1);
  const int k = slotNumber(*item);
  level_.bag().globalMc = item;
  clicked = true;
  num = lastobj1 = std::to_string(k);
  if (auto* parent = item->parent()) parent->bringToTop(*item);
  const int kind = item->currentFrame();
  auto cell = level_.bag().cellClip(k);
  if (kind != level_.LastFNo()) {
    const std::string name = level_.texts().itemName(kind);
    if (tip) tip->setVisible(true);
    if (tipText) tipText->setText(name);
    showNameBubble(cell, name);
  }
  CFrameL = kind;
  highlight(item, true);
  if (auto box = level_.stageClip("Invbox")) box->gotoAndStop(kind);
  if (cell) cell->gotoAndStop(1);
  if (level_.bag().isOpenable(kind)) {
    clicked = false;
    level_.windows().openItemWindow(k, kind);
    return;
  }
  if (!followPointer(item, "drag")) return;
  level_.gameMc->addEventListener(EventType::EnterFrame, &level_, "hitchecksfun", [this](Event&) { hitchecksfun(); });
  level_.GlowVisFalseFun();
  auto glowless = level_.noGlowKinds();
  highlight(item, std::find(glowless.begin(), glowless.end(), kind) == glowless.end());
  for (const LevelHooks::Stackable& s : level_.stackables())
    if (s.kind == kind) showCountText(item, false);
}

bool ItemDrag::followPointer(const MovieClipPtr& clip, std::string_view listener) {
  Stage* stage = level_.gameMc ? level_.gameMc->stage() : nullptr;
  auto* parent = clip ? clip->parent() : nullptr;
  if (!stage || !parent) return false;
  Point grab = parent->globalToLocal({stage->pointerX(), stage->pointerY()});
  double dx = clip->x() - grab.x, dy = clip->y() - grab.y;
  std::weak_ptr<MovieClip> weak = clip;
  stage->addEventListener(EventType::MouseMove, &level_, listener, [weak, dx, dy](Event& e) {
    auto moved = weak.lock();
    if (!moved || !moved->parent()) return;
    Point at = moved->parent()->globalToLocal({e.stageX, e.stageY});
    moved->setPosition(at.x + dx, at.y + dy);
  });
  return true;
}

void ItemDrag::stopFollowing(std::string_view listener) {
  if (Stage* stage = level_.gameMc ? level_.gameMc->stage() : nullptr)
    stage->removeEventListener(EventType::MouseMove, &level_, listener);
}

bool ItemDrag::overKeepOut(const DisplayObject& o) const {
  if (!level_.mcGamePlayUI) return false;
  for (int k = 1; k <= 4; ++k)
    if (auto zone = level_.mcGamePlayUI->find(numbered("hit", k)); zone && zone->hitTestObject(o)) return true;
  return false;
}

void ItemDrag::rearmHintButton() {
  level_.armShared(level_.mcGamePlayUI, "hint_btn", "BghintFun", [this] { level_.hints().BghintFun(); });
}

void ItemDrag::hitchecksfun() {
  if (!level_.bag().globalMc || !level_.mcGamePlayUI) return;
  auto zone = [this](int k) { return level_.mcGamePlayUI->find("hit" + std::to_string(k)); };
  auto mj = level_.bag().globalMc->find("mj");
  bool touches = false;
  for (int k = 1; k <= 3; ++k)
    if (auto z = zone(k); z && z->hitTestObject(*level_.bag().globalMc)) touches = true;
  if (auto z4 = zone(4); z4 && mj && z4->hitTestObject(*mj)) touches = true;
  if (!touches) return;
  if (level_.gameMc) level_.gameMc->removeEventListener(EventType::EnterFrame, &level_, "hitchecksfun");
  rearmHintButton();
  stopFollowing("drag");
  clicked = false;
  const std::size_t k = static_cast<std::size_t>(std::atoi(num.c_str()));
  if (k < level_.bag().posXarray.size()) level_.bag().globalMc->setPosition(level_.bag().posXarray[k], level_.bag().posYarray[k]);
  if (auto oc = level_.bag().globalMc->findAs<MovieClip>("oc")) oc->clearFilters();
  // The level's count-text kind shows its count again; so does every stacked kind, whose count
  // the press hid and which would otherwise stay without it until its next drag.
  const int kind = level_.bag().globalMc->currentFrame();
  bool counted = kind == level_.countTextKind();
  for (const LevelHooks::Stackable& s : level_.stackables()) counted = counted || s.kind == kind;
  if (counted) showCountText(level_.bag().globalMc, true);
}


void ItemDrag::upFun() {
  if (!clicked) return;
  for (int k = 1; k <= Vgamecontainer::kInventorySlots; ++k) {
    auto cell = level_.bag().cellClip(k);
    if (!cell) continue;
    if (auto text = cell->findAs<TextField>("txt_mc.txt_mc1.txtObject")) text->setText("");
    if (auto plate = cell->find("txt_mc.txt_mc1.txtmc")) plate->setVisible(false);
  }
  if (auto tip = level_.mcGamePlayUI ? level_.mcGamePlayUI->find("txtobject_mc") : nullptr) tip->setVisible(false);
  hmc = level_.bag().globalMc;
  if (!hmc) return;
  const int k = slotNumber(*hmc);
  if (auto oc = hmc->findAs<MovieClip>("oc")) {
    oc->gotoAndStop(1);
    oc->clearFilters();
  }
  stopFollowing("drag");
  clicked = false;
  if (level_.gameMc) level_.gameMc->removeEventListener(EventType::EnterFrame, &level_, "hitchecksfun");
  rearmHintButton();
  for (const LevelHooks::Stackable& s : level_.stackables())
    if (s.kind == hmc->currentFrame()) showCountText(hmc, true);

  auto panell = level_.stageClip("panell");
  const bool overlay = panell && panell->visible();
  const std::string scene = level_.sceneLabel(), view = overlay ? panell->currentLabel() : "";
  auto holds = [&](const std::string& room, const std::string& rowView) {
    return (room.empty() || room == scene) && (rowView.empty() ? !overlay : rowView == view);
  };
  bool used = false;
  for (const LevelHooks::DropRow& row : level_.dropTable()) {
    if (!holds(row.room, row.view) || (row.extra && !row.extra())) continue;
    if ((used = objectHitFunction(row))) break;
  }
  if (!used)
    for (const LevelHooks::MultiDrop& drop : level_.multiDrops())
      if (holds(drop.room, drop.view) && (used = multiDrop(drop))) break;
  if (!used)
    for (const LevelHooks::SlotDrop& drop : level_.slotDrops())
      if (holds(drop.room, drop.view) && (used = slotDrop(drop))) break;
  if (!used) answerRefusedDrop(*hmc);
  if (const auto home = static_cast<std::size_t>(k); home < level_.bag().posXarray.size())
    hmc->setPosition(level_.bag().posXarray[home], level_.bag().posYarray[home]);
  level_.bag().GroupObjFun();
  level_.bag().Groupinerfun();
}

namespace {

// The shown locked-target zone `objtext` below `o` that lies under the stage point (x, y).
DisplayObjectPtr lockedZoneAt(const DisplayObject& o, double x, double y, int depth) {
  const DisplayObjectContainer* c = o.asContainer();
  if (!o.visible() || !c || depth > 8) return nullptr;
  for (const DisplayObjectPtr& child : c->children()) {
    if (!child->visible()) continue;
    if (child->name() == "objtext" && child->hitTestPoint(x, y)) return child;
    if (auto zone = lockedZoneAt(*child, x, y, depth + 1)) return zone;
  }
  return nullptr;
}

}  // namespace

// An item no rule takes, released over a target's locked-target zone `objtext`, is answered as a
// press on that zone is: with the message of what is needed there, where the level gives one.
// Released anywhere else it only goes home.
void ItemDrag::answerRefusedDrop(const DisplayObject& item) {
  if (!level_.parentContainer || !level_.gameMc) return;
  const Rect r = item.getBounds(&level_.parentContainer->stage());
  auto panell = level_.stageClip("panell");
  const DisplayObject& view = panell && panell->visible() ? *panell : *level_.gameMc;
  if (auto zone = lockedZoneAt(view, r.x + r.width / 2, r.y + r.height / 2, 0)) {
    Event press(EventType::MouseDown);
    zone->dispatchEvent(press);
  }
}

// The pointer left the stage: the item rests where it is and a new press drags it again; the
// keep-out test stays on, so a resting item that touches a zone still goes home.
void ItemDrag::upFun1() {
  if (!clicked) return;
  stopFollowing("drag");
  clicked = false;
}

void ItemDrag::endItemDrag() {
  if (!clicked) return;
  stopFollowing("drag");
  clicked = false;
  if (level_.gameMc) level_.gameMc->removeEventListener(EventType::EnterFrame, &level_, "hitchecksfun");
  rearmHintButton();
  const std::size_t k = static_cast<std::size_t>(std::atoi(num.c_str()));
  if (level_.bag().globalMc && k < level_.bag().posXarray.size())
    level_.bag().globalMc->setPosition(level_.bag().posXarray[k], level_.bag().posYarray[k]);
  if (auto oc = level_.bag().globalMc ? level_.bag().globalMc->findAs<MovieClip>("oc") : nullptr) {
    oc->gotoAndStop(1);
    oc->clearFilters();
  }
}

void ItemDrag::invdis() {
  for (int k = Vgamecontainer::kInventorySlots; k >= 1; --k)
    if (level_.bag().slotKind(k) == invDisNo && level_.bag().itemClip(k)) {
      num = std::to_string(k);
      return;
    }
}

bool ItemDrag::objectHitFunction(const LevelHooks::DropRow& row) {
  level_.GlowVisFalseFun();
  auto target = row.target.empty() ? viewContent(level_.stageClip("panell"), row.view) : level_.stageClip(row.target);
  auto hit = row.hit.empty() ? target : clipAt(target, row.hit);
  auto played = row.played.empty() ? target : clipAt(target, row.played);
  DisplayObjectPtr released = !hmc ? nullptr : row.wholeItem ? hmc : hmc->find("mj");
  if (!hit || !played || !released || CFrameL != row.kind || played->currentLabel() != row.label ||
      !hit->hitTestObject(*released))
    return false;
  const int value = level_.counter(row.counter);
  level_.enablefalse();
  // A stackable item is used one at a time: it leaves the bag with its last one.
  bool lastOne = true;
  for (const LevelHooks::Stackable& s : level_.stackables())
    if (s.kind == row.kind) {
      level_.record().writeRecord(s.key, Value(--(level_.*s.count)));
      lastOne = level_.*s.count <= 0;
    }
  // Only the one item leaves the bag: emptying the slot found and then removing the kind once
  // more from the bar would take a second item of the same kind with one drop, an item a later
  // step still needs.
  if (lastOne) {
    invDisNo = row.kind;
    invdis();
    if (int n = std::atoi(num.c_str()); n >= 1 && n <= Vgamecontainer::kInventorySlots) level_.bag().emptySlot(n);
  }
  level_.GlowVisFalseFun();
  if (!row.sound.empty()) level_.playsoundk(row.sound);
  level_.setCounter(row.counter, row.value.value_or(value + 1));
  if (!row.playsOn) {
    // The level's follow-up plays the target on, when it does.
  } else if (row.playDelayMs > 0 && level_.timers()) {
    std::weak_ptr<MovieClip> weak = played;
    level_.timers()->timeout(row.playDelayMs, [weak, label = row.label] {
      if (auto p = weak.lock()) p->gotoAndPlay(std::string_view(label));
    });
  } else {
    played->gotoAndPlay(std::string_view(row.label));
  }
  level_.clock().NProgresscheck();
  if (auto box = level_.stageClip("Invbox")) box->gotoAndStop(level_.LastFNo());
  reomvFin1 = false;
  level_.bag().rearrange();
  level_.bag().GroupObjFun();
  level_.bag().Groupinerfun();
  if (row.followUp) row.followUp();
  return true;
}

bool ItemDrag::multiDrop(const LevelHooks::MultiDrop& drop) {
  auto content = viewContent(level_.stageClip("panell"), drop.view);
  DisplayObjectPtr mj = !hmc ? nullptr : drop.wholeItem ? hmc : hmc->find("mj");
  if (!content || !mj || content->currentLabel() != drop.label) return false;
  for (const LevelHooks::DropPlace& place : drop.places) {
    if (place.kind != CFrameL || level_.counter(place.counter) >= 1 || !content->hitTestObject(*mj)) continue;
    level_.setCounter(place.counter, 1);
    // The slot is emptied whole (its picture too), so that no lookup by kind finds it again.
    if (int k = slotNumber(*hmc); k >= 1 && k <= Vgamecontainer::kInventorySlots) level_.bag().emptySlot(k);
    if (auto picture = content->find(place.picture)) picture->setVisible(true);
    if (drop.partProgress) level_.clock().NProgresscheck();
    if (level_.counter(drop.counter) < drop.full)
      for (const LevelHooks::DoneRule& rule : drop.done) {
        if (!std::all_of(rule.need.begin(), rule.need.end(),
                         [this](const std::string& c) { return level_.counter(c) >= 1; }))
          continue;
        for (const std::string& c : rule.fill) level_.setCounter(c, 1);
        level_.setCounter(drop.counter, drop.full);
        if (drop.playsOn)
          content->gotoAndPlay(std::string_view(drop.label));
        else
          content->gotoAndStop("a2");
        break;
      }
    level_.bag().rearrange();
    if (!drop.sound.empty()) level_.playsoundk(drop.sound);
    if (!drop.thenSound.empty()) level_.playsoundk(drop.thenSound);
    return true;
  }
  return false;
}

bool ItemDrag::slotDrop(const LevelHooks::SlotDrop& drop) {
  auto content = viewContent(level_.stageClip("panell"), drop.view);
  if (!content || !hmc || content->currentLabel() != drop.label) return false;
  if (!drop.needCounter.empty() && level_.counter(drop.needCounter) < drop.needValue) return false;
  const LevelHooks::Stackable* stack = nullptr;
  const std::vector<LevelHooks::Stackable> stacks = level_.stackables();
  for (const LevelHooks::Stackable& s : stacks)
    if (s.kind == CFrameL) stack = &s;
  bool used = false, itemGone = false;
  for (const LevelHooks::SlotDrop::Slot& slot : drop.slots) {
    if (slot.kind != CFrameL || level_.counter(slot.flag) >= 1) continue;
    auto clip = clipAt(content, slot.clip);
    if (!clip || (drop.slotAtRest && clip->currentLabel() != "a1") || !clip->hitTestObject(*hmc)) continue;
    used = true;
    level_.setCounter(slot.flag, 1);
    clip->gotoAndPlay("a1");
    level_.clock().NProgresscheck();
    if (stack) {
      level_.record().writeRecord(stack->key, Value(--(level_.*stack->count)));
      itemGone = level_.*stack->count <= 0;
    } else {
      itemGone = true;
    }
    const bool full = std::all_of(drop.slots.begin(), drop.slots.end(),
                                  [this](const LevelHooks::SlotDrop::Slot& s) { return level_.counter(s.flag) >= 1; });
    if (full && level_.counter(drop.counter) < 1) {
      level_.setCounter(drop.counter, 1);
      level_.enablefalse();
      content->gotoAndPlay(std::string_view(drop.label));
    }
    if (itemGone || drop.oneSlotPerDrop) break;
  }
  if (!used) return false;
  if (itemGone)
    if (int k = slotNumber(*hmc); k >= 1 && k <= Vgamecontainer::kInventorySlots) level_.bag().emptySlot(k);
  level_.bag().rearrange();
  return true;
}

}  // namespace quorlin
