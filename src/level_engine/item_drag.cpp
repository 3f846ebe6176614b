// Pressing and dragging the bag's items: a press shows the item's name and opens an openable
// item's window; any other item follows the pointer, goes home when it touches one of the HUD's
// keep-out zones, and on release meets the level's drop table: a row whose view, step and place
// match uses the item up, advances its counter and plays its target on.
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
  if (glow) oc->setFilters({GlowFilter{kPressGlow}});
}

void showCountText(const MovieClipPtr& item, bool shown) {
  if (auto txt = item ? item->find("txt") : nullptr) txt->setVisible(shown);
}

}  // namespace

void Vgamecontainer::downFun(const MovieClipPtr& item) {
  GlowVisFalseFun();
  reomvFin = false;
  clicked = false;
  auto tip = mcGamePlayUI ? mcGamePlayUI->findAs<MovieClip>("txtobject_mc") : nullptr;
  auto tipText = tip ? tip->findAs<TextField>("txtObject") : nullptr;
  if (tipText) tipText->setVisible(true);
  for (int k = 1; k <= kInventorySlots; ++k)
    if (auto cell = bag().cellClip(k)) cell->gotoAndStop(1);
  const int k = slotNumber(*item);
  bag().globalMc = item;
  clicked = true;
  num = lastobj1 = std::to_string(k);
  if (auto* parent = item->parent()) parent->bringToTop(*item);
  const int kind = item->currentFrame();
  auto cell = bag().cellClip(k);
  if (kind != LastFNo()) {
    const std::string name = texts().itemName(kind);
    if (tip) tip->setVisible(true);
    if (tipText) tipText->setText(name);
    // An openable item's window opens at once and the HUD's plate names it: its cell's bubble
    // would lie over the plate, a second name over the first.
    if (!bag().isOpenable(kind)) showNameBubble(cell, name);
  }
  CFrameL = kind;
  highlight(item, true);
  if (auto box = stageClip("Invbox")) box->gotoAndStop(kind);
  if (cell) cell->gotoAndStop(1);
  if (bag().isOpenable(kind)) {
    clicked = false;
    windows().openItemWindow(k, kind);
    return;
  }
  if (!followPointer(item, "drag")) return;
  gameMc->addEventListener(EventType::EnterFrame, this, "hitchecksfun", [this](Event&) { hitchecksfun(); });
  GlowVisFalseFun();
  auto glowless = noGlowKinds();
  highlight(item, std::find(glowless.begin(), glowless.end(), kind) == glowless.end());
  for (const Stackable& s : stackables())
    if (s.kind == kind) showCountText(item, false);
}

bool Vgamecontainer::followPointer(const MovieClipPtr& clip, std::string_view listener) {
  Stage* stage = gameMc ? gameMc->stage() : nullptr;
  auto* parent = clip ? clip->parent() : nullptr;
  if (!stage || !parent) return false;
  Point grab = parent->globalToLocal({stage->pointerX(), stage->pointerY()});
  double dx = clip->x() - grab.x, dy = clip->y() - grab.y;
  std::weak_ptr<MovieClip> weak = clip;
  stage->addEventListener(EventType::MouseMove, this, listener, [weak, dx, dy](Event& e) {
    auto moved = weak.lock();
    if (!moved || !moved->parent()) return;
    Point at = moved->parent()->globalToLocal({e.stageX, e.stageY});
    moved->setPosition(at.x + dx, at.y + dy);
  });
  return true;
}

void Vgamecontainer::stopFollowing(std::string_view listener) {
  if (Stage* stage = gameMc ? gameMc->stage() : nullptr) stage->removeEventListener(EventType::MouseMove, this, listener);
}

namespace {

void stopDrag(Vgamecontainer& level) { level.stopFollowing("drag"); }

}  // namespace

void Vgamecontainer::rearmHintButton() {
  armShared(mcGamePlayUI, "hint_btn", "BghintFun", [this] { BghintFun(); });
}

void Vgamecontainer::hitchecksfun() {
  if (!bag().globalMc || !mcGamePlayUI) return;
  auto zone = [this](int k) { return mcGamePlayUI->find("hit" + std::to_string(k)); };
  auto mj = bag().globalMc->find("mj");
  bool touches = false;
  for (int k = 1; k <= 3; ++k)
    if (auto z = zone(k); z && z->hitTestObject(*bag().globalMc)) touches = true;
  if (auto z4 = zone(4); z4 && mj && z4->hitTestObject(*mj)) touches = true;
  if (!touches) return;
  if (gameMc) gameMc->removeEventListener(EventType::EnterFrame, this, "hitchecksfun");
  rearmHintButton();
  stopDrag(*this);
  clicked = false;
  const std::size_t k = static_cast<std::size_t>(std::atoi(num.c_str()));
  if (k < bag().posXarray.size()) bag().globalMc->setPosition(bag().posXarray[k], bag().posYarray[k]);
  if (auto oc = bag().globalMc->findAs<MovieClip>("oc")) oc->clearFilters();
  if (bag().globalMc->currentFrame() == countTextKind()) showCountText(bag().globalMc, true);
}


void Vgamecontainer::upFun() {
  if (!clicked) return;
  for (int k = 1; k <= kInventorySlots; ++k) {
    auto cell = bag().cellClip(k);
    if (!cell) continue;
    if (auto text = cell->findAs<TextField>("txt_mc.txt_mc1.txtObject")) text->setText("");
    if (auto plate = cell->find("txt_mc.txt_mc1.txtmc")) plate->setVisible(false);
  }
  if (auto tip = mcGamePlayUI ? mcGamePlayUI->find("txtobject_mc") : nullptr) tip->setVisible(false);
  hmc = bag().globalMc;
  if (!hmc) return;
  const int k = slotNumber(*hmc);
  if (auto oc = hmc->findAs<MovieClip>("oc")) {
    oc->gotoAndStop(1);
    oc->clearFilters();
  }
  stopDrag(*this);
  clicked = false;
  if (gameMc) gameMc->removeEventListener(EventType::EnterFrame, this, "hitchecksfun");
  rearmHintButton();
  for (const Stackable& s : stackables())
    if (s.kind == hmc->currentFrame()) showCountText(hmc, true);

  auto panell = stageClip("panell");
  const bool overlay = panell && panell->visible();
  const std::string scene = sceneLabel(), view = overlay ? panell->currentLabel() : "";
  auto holds = [&](const std::string& room, const std::string& rowView) {
    return (room.empty() || room == scene) && (rowView.empty() ? !overlay : rowView == view);
  };
  bool used = false;
  for (const DropRow& row : dropTable()) {
    if (!holds(row.room, row.view) || (row.extra && !row.extra())) continue;
    if ((used = objectHitFunction(row))) break;
  }
  if (!used)
    for (const MultiDrop& drop : multiDrops())
      if (holds(drop.room, drop.view) && (used = multiDrop(drop))) break;
  if (!used)
    for (const SlotDrop& drop : slotDrops())
      if (holds(drop.room, drop.view) && (used = slotDrop(drop))) break;
  if (static_cast<std::size_t>(k) < bag().posXarray.size()) hmc->setPosition(bag().posXarray[static_cast<std::size_t>(k)], bag().posYarray[static_cast<std::size_t>(k)]);
  bag().GroupObjFun();
  bag().Groupinerfun();
}

// The pointer left the stage: the drag ends with the item at home (left where it rested, it
// could lie over a target that no release ever tests).
void Vgamecontainer::upFun1() { endItemDrag(); }

void Vgamecontainer::endItemDrag() {
  if (!clicked) return;
  stopDrag(*this);
  clicked = false;
  if (gameMc) gameMc->removeEventListener(EventType::EnterFrame, this, "hitchecksfun");
  rearmHintButton();
  const std::size_t k = static_cast<std::size_t>(std::atoi(num.c_str()));
  if (bag().globalMc && k < bag().posXarray.size()) bag().globalMc->setPosition(bag().posXarray[k], bag().posYarray[k]);
  if (auto oc = bag().globalMc ? bag().globalMc->findAs<MovieClip>("oc") : nullptr) {
    oc->gotoAndStop(1);
    oc->clearFilters();
  }
}

void Vgamecontainer::invdis() {
  for (int k = kInventorySlots; k >= 1; --k)
    if (bag().slotKind(k) == invDisNo && bag().itemClip(k)) {
      num = std::to_string(k);
      return;
    }
}

bool Vgamecontainer::objectHitFunction(const DropRow& row) {
  GlowVisFalseFun();
  auto target = row.target.empty() ? viewContent(stageClip("panell"), row.view) : stageClip(row.target);
  auto hit = row.hit.empty() ? target : clipAt(target, row.hit);
  auto played = row.played.empty() ? target : clipAt(target, row.played);
  DisplayObjectPtr released = !hmc ? nullptr : row.wholeItem ? hmc : hmc->find("mj");
  if (!hit || !played || !released || CFrameL != row.kind || played->currentLabel() != row.label ||
      !hit->hitTestObject(*released))
    return false;
  const int value = counter(row.counter);
  enablefalse();
  // A stackable item is used one at a time: it leaves the bag with its last one.
  bool lastOne = true;
  for (const Stackable& s : stackables())
    if (s.kind == row.kind) {
      writeRecord(s.key, Value(--(this->*s.count)));
      lastOne = this->*s.count <= 0;
    }
  // Only the one item leaves the bag: a second one of the same kind stays for a later step.
  if (lastOne) {
    invDisNo = row.kind;
    invdis();
    if (int n = std::atoi(num.c_str()); n >= 1 && n <= kInventorySlots) bag().emptySlot(n);
  }
  GlowVisFalseFun();
  if (!row.sound.empty()) playsoundk(row.sound);
  setCounter(row.counter, row.value.value_or(value + 1));
  if (!row.playsOn) {
    // The level's follow-up plays the target on, when it does.
  } else if (row.playDelayMs > 0 && timers()) {
    std::weak_ptr<MovieClip> weak = played;
    timers()->timeout(row.playDelayMs, [weak, label = row.label] {
      if (auto p = weak.lock()) p->gotoAndPlay(std::string_view(label));
    });
  } else {
    played->gotoAndPlay(std::string_view(row.label));
  }
  NProgresscheck();
  if (auto box = stageClip("Invbox")) box->gotoAndStop(LastFNo());
  reomvFin1 = false;
  bag().rearrange();
  bag().GroupObjFun();
  bag().Groupinerfun();
  if (row.followUp) row.followUp();
  return true;
}

bool Vgamecontainer::multiDrop(const MultiDrop& drop) {
  auto content = viewContent(stageClip("panell"), drop.view);
  DisplayObjectPtr mj = !hmc ? nullptr : drop.wholeItem ? hmc : hmc->find("mj");
  if (!content || !mj || content->currentLabel() != drop.label) return false;
  for (const DropPlace& place : drop.places) {
    if (place.kind != CFrameL || counter(place.counter) >= 1 || !content->hitTestObject(*mj)) continue;
    setCounter(place.counter, 1);
    // The slot is emptied whole (its picture too), so that no lookup by kind finds it again.
    if (int k = slotNumber(*hmc); k >= 1 && k <= kInventorySlots) bag().emptySlot(k);
    if (auto picture = content->find(place.picture)) picture->setVisible(true);
    if (drop.partProgress) NProgresscheck();
    if (counter(drop.counter) < drop.full)
      for (const DoneRule& rule : drop.done) {
        if (!std::all_of(rule.need.begin(), rule.need.end(), [this](const std::string& c) { return counter(c) >= 1; }))
          continue;
        for (const std::string& c : rule.fill) setCounter(c, 1);
        setCounter(drop.counter, drop.full);
        if (drop.playsOn)
          content->gotoAndPlay(std::string_view(drop.label));
        else
          content->gotoAndStop("a2");
        break;
      }
    bag().rearrange();
    if (!drop.sound.empty()) playsoundk(drop.sound);
    return true;
  }
  return false;
}

bool Vgamecontainer::slotDrop(const SlotDrop& drop) {
  auto content = viewContent(stageClip("panell"), drop.view);
  if (!content || !hmc || content->currentLabel() != drop.label) return false;
  if (!drop.needCounter.empty() && counter(drop.needCounter) < drop.needValue) return false;
  const Stackable* stack = nullptr;
  const std::vector<Stackable> stacks = stackables();
  for (const Stackable& s : stacks)
    if (s.kind == CFrameL) stack = &s;
  bool used = false, itemGone = false;
  for (const SlotDrop::Slot& slot : drop.slots) {
    if (slot.kind != CFrameL || counter(slot.flag) >= 1) continue;
    auto clip = clipAt(content, slot.clip);
    if (!clip || (drop.slotAtRest && clip->currentLabel() != "a1") || !clip->hitTestObject(*hmc)) continue;
    used = true;
    setCounter(slot.flag, 1);
    clip->gotoAndPlay("a1");
    NProgresscheck();
    if (stack) {
      writeRecord(stack->key, Value(--(this->*stack->count)));
      itemGone = this->*stack->count <= 0;
    } else {
      itemGone = true;
    }
    const bool full = std::all_of(drop.slots.begin(), drop.slots.end(),
                                  [this](const SlotDrop::Slot& s) { return counter(s.flag) >= 1; });
    if (full && counter(drop.counter) < 1) {
      setCounter(drop.counter, 1);
      enablefalse();
      content->gotoAndPlay(std::string_view(drop.label));
    }
    if (itemGone || drop.oneSlotPerDrop) break;
  }
  if (!used) return false;
  if (itemGone)
    if (int k = slotNumber(*hmc); k >= 1 && k <= kInventorySlots) bag().emptySlot(k);
  bag().rearrange();
  return true;
}

}  // namespace quorlin
