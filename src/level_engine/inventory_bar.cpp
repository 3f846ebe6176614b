// The inventory bar: 34 slots in one run from slot 1 (the newest item) without gaps, their
// cells in the bar clip `MinvUI`, the saved list `level_.invFrameHint` of the held kinds in slot order,
// the openable marks and stack counts, and the scroll of the bar under its scroll bar.
#include <algorithm>
#include <cmath>

#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {

std::string slotName(int k) { return "i" + std::to_string(k); }

void toFrame(const MovieClipPtr& c, int frame) {
  if (c) c->gotoAndStop(frame);
}

// Length of the bar's view along the scroll axis, in the units of `mcContent`; the container's
// height beyond it is what can be scrolled.
constexpr double kWindowLength = 580;
constexpr double kScrollSeconds = 0.5;

}  // namespace

MovieClipPtr InventoryBar::itemClip(int k) const {
  return level_.stageClip("mcContent.mcContainer." + slotName(k));
}

MovieClipPtr InventoryBar::cellClip(int k) const {
  return level_.invUI_mc ? level_.invUI_mc->findAs<MovieClip>("cell" + std::to_string(k)) : nullptr;
}

// A missing clip reads as the empty frame, so callers can compare kinds without a null check
// first.
int InventoryBar::slotKind(int k) const {
  auto item = itemClip(k);
  return item ? item->currentFrame() : level_.LastFNo();
}

bool InventoryBar::isOpenable(int kind) const {
  auto windows = level_.itemWindows();
  return std::any_of(windows.begin(), windows.end(),
                     [kind](const Vgamecontainer::ItemWindow& w) { return w.kind == kind; });
}

// Leaves a gap in the run: a caller that removes an item follows with `rearrange`, which closes
// the gap and saves the list. `k` indexes `placed` unchecked and must lie in 1..34.
void InventoryBar::emptySlot(int k) {
  placed[static_cast<std::size_t>(k)] = false;
  if (auto item = itemClip(k)) {
    item->setVisible(false);
    item->gotoAndStop(level_.LastFNo());
  }
  toFrame(cellClip(k), 1);
  showBagView();
}

void InventoryBar::hideinventary() {
  // Index 0 is filler, so that with a clip for every slot the home of slot k is read at index k,
  // as the drag code does when it sends an item back.
  posXarray.assign(1, 0);
  posYarray.assign(1, 0);
  if (auto container = level_.stageClip("mcContent.mcContainer")) container->setPosition(0, 0);
  const bool saved = level_.sharedobj.data && level_.sharedobj.data->get("saved").toBoolean();
  for (int k = 1; k <= kInventorySlots; ++k) {
    if (!saved) level_.record().writeRecord("inven" + std::to_string(k), Value(std::make_shared<Array>()));
    emptySlot(k);
  }
  if (saved) {
    // The saved kinds fill the run from slot 1; a damaged entry outside the level's kinds is
    // passed over rather than shown as a held empty picture.
    int k = 0;
    // `k` advances only for an accepted entry, so a passed-over one leaves no gap: with kinds 5,
    // 0, 7 saved, slot 1 gets 5 and slot 2 gets 7. Entries beyond the 34th accepted one are
    // dropped.
    for (const Value& entry : level_.invFrameHint->dense) {
      int kind = entry.toInt();
      if (kind < 1 || kind >= level_.LastFNo() || k == kInventorySlots) continue;
      auto item = itemClip(++k);
      placed[static_cast<std::size_t>(k)] = true;
      if (!item) continue;
      item->setVisible(true);
      item->gotoAndStop(kind);
    }
  }
  for (int k = 1; k <= kInventorySlots; ++k) {
    if (auto cell = cellClip(k)) {
      cell->setPosition(11 + 95.0 * k, 3);
      cell->stop();
    }
    auto item = itemClip(k);
    if (!item) continue;
    item->setMouseChildren(false);
    item->setPosition(-16 + 95.0 * k, 46);
    if (auto oc = item->findAs<MovieClip>("oc")) oc->clearFilters();
    // The home point is taken after the clip is placed: slot 1 rests at x 79 and slot 2 at 174,
    // and `slotStep` takes its 95 from these two.
    posXarray.push_back(item->x());
    posYarray.push_back(item->y());
  }
  // Only the items take presses: the bar's holders let a press on a slot out of view through to
  // what lies below (the HUD's buttons at the bar's end).
  for (const char* holder : {"mcContent", "mcContent.mcContainer", "mcContent.mcContainer.inventoryUI"})
    if (auto h = level_.stageClip(holder)) h->setMouseEnabled(false);
  if (level_.invUI_mc) level_.invUI_mc->setMouseEnabled(false);
  // Has to follow the loop above, because without the home points of slots 1 and 2 the step is 0
  // and no slot would be shown or hidden by position.
  showSlotsInView(0);
  armInventoryInput();
  GroupObjFun();
  Groupinerfun();
}

void InventoryBar::armInventoryInput() {
  for (int k = 1; k <= kInventorySlots; ++k) {
    auto item = itemClip(k);
    if (!item) continue;
    // The listener is stored on the item itself, so it holds the clip weakly; a strong pointer
    // would keep the clip alive through its own listener.
    std::weak_ptr<MovieClip> weak = item;
    item->addEventListener(EventType::PointerDown, &level_, "downFun", [this, weak](Event&) {
      if (auto pressed = weak.lock()) level_.drag().downFun(pressed);
    });
    item->addEventListener(EventType::MouseOut, &level_, "mouseOut", [this](Event&) { mouseOut(); });
  }
  if (!level_.gameMc) return;
  level_.gameMc->addEventListener(EventType::MouseUp, &level_, "upFun", [this](Event&) { level_.drag().upFun(); });
  if (Stage* stage = level_.gameMc->stage())
    stage->addEventListener(EventType::MouseLeave, &level_, "upFun1", [this](Event&) { level_.drag().upFun1(); });
}

// Moves every held item one slot up, which frees slot 1 for a new one. It runs from the high end
// so that each target has already been vacated: kinds 5, 7 in slots 1, 2 become 7 in slot 3, then
// 5 in slot 2. Slot 34 has to be free beforehand, since slot 33 is copied onto it. The saved list
// is not written here.
void InventoryBar::Goreverse() {
  for (int k = kInventorySlots - 1; k >= 1; --k) {
    if (!placedAt(k)) continue;
    auto from = itemClip(k), to = itemClip(k + 1);
    if (!from || !to) continue;
    placed[static_cast<std::size_t>(k + 1)] = true;
    to->setVisible(from->visible());
    // A held item may be hidden; `lastobj` then follows it to the name of its new slot.
    if (!from->visible()) level_.lastobj = slotName(k + 1);
    to->gotoAndStop(from->currentFrame());
    if (auto oc = to->findAs<MovieClip>("oc")) {
      oc->gotoAndStop(1);
      oc->clearFilters();
    }
    NewClickFun();
    // Comes after the copy, since it sets the source clip to the empty frame and hides it.
    emptySlot(k);
  }
}

// Closes a gap one slot wide by pulling each following item down, then saves the new order. With
// slots 1, 3, 4 held, slot 2 takes the item of 3, slot 3 that of 4, and the loop ends at slot 4.
void InventoryBar::rearrange() {
  level_.invFrameHint = std::make_shared<Array>();
  level_.record().writeRecord("invFrameHint", Value(level_.invFrameHint));
  for (int k = 1; k < kInventorySlots; ++k) {
    if (placedAt(k)) continue;
    // Two empty slots in a row count as the end of the run, so items beyond a wider gap would stay
    // where they are. Removing one item per call keeps gaps to a single slot.
    if (!placedAt(k + 1)) break;
    auto here = itemClip(k), next = itemClip(k + 1);
    if (here && next) {
      here->gotoAndStop(next->currentFrame());
      here->setVisible(true);
    }
    // The flags move even when a clip is absent, so the run stays closed up whatever the art
    // holds.
    placed[static_cast<std::size_t>(k)] = true;
    placed[static_cast<std::size_t>(k + 1)] = false;
    if (next) {
      next->gotoAndStop(level_.LastFNo());
      next->setVisible(false);
    }
    GroupObjFun();
    Groupinerfun();
    NewClickFun();
  }
  // Saves only now, when the kinds have reached their final slots; the list it builds replaces the
  // empty one set at the start.
  restore();
  GroupObjFun();
  Groupinerfun();
  NewClickFun();
}

// Rebuilds the list from the flags and the frames shown, so it must run after both are up to date.
// The flag decides whether a slot is listed, and a held but hidden item is listed too.
void InventoryBar::SetFrame() {
  level_.invFrameHint = std::make_shared<Array>();
  for (int k = 1; k <= kInventorySlots; ++k)
    if (placedAt(k)) level_.invFrameHint->push(Value(slotKind(k)));
  // The record keeps a copy, so that a later change of the level's list is saved explicitly.
  level_.record().writeRecord("invFrameHint", Value(std::make_shared<Array>(*level_.invFrameHint)));
}

// Writes state out rather than reading it back: the list of held kinds, and an empty `inven<k>`
// for each slot without an item. The `inven<k>` of held slots are left as they are.
void InventoryBar::restore() {
  GroupObjFun();
  SetFrame();
  for (int k = 1; k <= kInventorySlots; ++k)
    if (!placedAt(k)) level_.record().writeRecord("inven" + std::to_string(k), Value(std::make_shared<Array>()));
}

// Matches the frame alone, without regard to the flag or visibility, and leaves the clip found in
// `mcObj`. On 0, `mcObj` keeps its earlier value.
int InventoryBar::checkGroupplace(int kind) {
  for (int k = 1; k <= kInventorySlots; ++k) {
    auto item = itemClip(k);
    if (item && item->currentFrame() == kind) {
      mcObj = item;
      return k;
    }
  }
  return 0;
}

// The first held slot, 0 when the bag is empty; `checkEmpyplace` is its opposite and gives the
// first free slot, 0 when the bag is full.
int InventoryBar::checkEmpyplace1() const {
  for (int k = 1; k <= kInventorySlots; ++k)
    if (placedAt(k)) return k;
  return 0;
}

int InventoryBar::checkEmpyplace() const {
  for (int k = 1; k <= kInventorySlots; ++k)
    if (!placedAt(k)) return k;
  return 0;
}

void InventoryBar::visiblefalse(int kind) {
  for (int k = 1; k <= kInventorySlots; ++k) {
    if (slotKind(k) != kind || !itemClip(k)) continue;
    emptySlot(k);
    rearrange();
    // Stops after one removal: `rearrange` has just shifted the kinds along the slots, and a
    // second item of this kind is meant to stay.
    return;
  }
}

void InventoryBar::visibletrue(int kind) {
  for (int k = 1; k <= kInventorySlots; ++k) {
    auto item = itemClip(k);
    // A kind already shown is not added twice, but a hidden item of that kind does not count.
    if (item && item->visible() && item->currentFrame() == kind) return;
  }
  int k = checkEmpyplace();
  // A full bar has no slot to give: the item is not given rather than overwriting another.
  if (k == 0) return;
  if (auto item = itemClip(k)) {
    item->setVisible(true);
    item->gotoAndStop(kind);
  }
  toFrame(cellClip(k), 1);
  // Must be set before `rearrange`, which would otherwise take this slot for a gap, pull the next
  // item over it or leave the new kind out of the saved list.
  placed[static_cast<std::size_t>(k)] = true;
  rearrange();
}

// Finds the item again by its kind, since shifts move kinds from clip to clip and an older
// `globalMc` or `lastobj` may point at another item. Both stay unchanged when no slot shows the
// kind.
void InventoryBar::GetLastBox() {
  for (int k = 1; k <= kInventorySlots; ++k) {
    auto item = itemClip(k);
    if (item && item->currentFrame() == level_.clickBoxFNo) {
      globalMc = item;
      level_.lastobj = slotName(k);
      return;
    }
  }
}

// The marks belong to the slots and not to the kinds, so they are worked out anew for all slots
// after any shift.
void InventoryBar::Groupinerfun() {
  for (int k = 1; k <= kInventorySlots; ++k) {
    const bool openable = isOpenable(slotKind(k));
    if (auto mark = cellClip(k) ? cellClip(k)->find("mc") : nullptr) mark->setVisible(openable);
    // The item's own look of one that is looked into, where the item clip has one.
    if (auto item = itemClip(k))
      if (auto look = item->find("look")) look->setVisible(openable);
  }
}

void InventoryBar::GroupObjFun() {
  // Placed before the early return, so that the label is refreshed in levels without stackable
  // items too.
  showBagView();
  const std::vector<Vgamecontainer::Stackable> stacks = level_.stackables();
  if (stacks.empty()) return;
  // A slot's count goes with the stack it shows: the bag closing up moves the kinds along the
  // slots, and a slot left with another kind must not keep the count.
  for (int k = 1; k <= kInventorySlots; ++k) {
    auto item = itemClip(k);
    auto txt = item ? item->findAs<TextField>("txt") : nullptr;
    if (!txt) continue;
    txt->setText("");
    // `count` is a pointer to a member of the level, so the text shows the value at this moment
    // and not one copied into the table.
    for (const Vgamecontainer::Stackable& s : stacks)
      if (item->currentFrame() == s.kind) txt->setText(std::to_string(level_.*s.count));
  }
}

void InventoryBar::NewClickFun() { resetSlotHighlights(); }

void InventoryBar::resetSlotHighlights() {
  for (int k = 1; k <= kInventorySlots; ++k)
    if (auto oc = level_.stageClip("mcContent.mcContainer.i" + std::to_string(k) + ".oc")) {
      oc->gotoAndStop(1);
      oc->clearFilters();
    }
}

// Undoes what a press showed: the HUD's tip is hidden and each cell's name bubble goes back from
// frame 2 to frame 1.
void InventoryBar::mouseOut() {
  if (auto tip = level_.mcGamePlayUI ? level_.mcGamePlayUI->find("txtobject_mc") : nullptr) tip->setVisible(false);
  for (int k = 1; k <= kInventorySlots; ++k)
    if (auto cell = cellClip(k)) toFrame(cell->findAs<MovieClip>("txt_mc"), 1);
}

void InventoryBar::ScrollbarContentExampleView() {
  // The old bar goes first; if a clip or the stage is absent below, `scrollbar` stays null and
  // `scrollBag` does nothing.
  scrollbar.reset();
  auto track = level_.stageClip("_mcScrollbar.mcTrack");
  auto handle = level_.stageClip("_mcScrollbar.mcTrack.mcDrag");
  Stage* stage = level_.gameMc ? level_.gameMc->stage() : nullptr;
  if (!track || !handle || !stage) return;
  handle->setY(0);
  // The handle's travel: the track's height in its own coordinates less the handle's height, so
  // that the handle ends flush with the track.
  double length = track->getBounds(track.get()).height - handle->height();
  // The callback uses a raw `this`, which reaches everything through the level, so it first checks
  // that the level still exists.
  std::weak_ptr<DisplayObject> alive = level_.self();
  scrollbar = ScrollBar::create(*stage, handle, length, [this, alive](double pos) {
    if (!alive.expired()) update(pos);
  });
}

void InventoryBar::update(double pos) {
  if (level_.pausevar) return;
  auto container = level_.stageClip("mcContent.mcContainer");
  auto content = level_.stageClip("mcContent");
  Stage* stage = level_.gameMc ? level_.gameMc->stage() : nullptr;
  if (!container || !content || !stage) return;
  double d = container->getBounds(content.get()).height - kWindowLength;
  // Rounds to a whole unit, halves up: a container 1180 high gives d = 600, and pos 0.5 moves it
  // to -300.
  double target = -std::floor(d * pos + 0.5);
  // Uses the final offset at once, so the slots in view change as the tween starts and not when it
  // ends.
  showSlotsInView(-target);
  level_.playsound("Marrowsnd");
  stage->tweens().to(container, kScrollSeconds, {{TweenProperty::Y, target}},
                     TweenOptions().ease(Ease::expoOut).owner(&level_).onComplete(
                         [this] { level_.OncompleteFunctionend(); }));
}

// Counts `Hhit1`, `Hhit2` and so on up to the first that is missing, so a hole in the numbering
// ends the count.
int InventoryBar::slotsInView() const {
  int n = 0;
  while (level_.stageClip("mcContent.Hhit" + std::to_string(n + 1))) ++n;
  return n;
}

// 0 until the home points of slots 1 and 2 exist; callers take that as a bar not laid out yet.
double InventoryBar::slotStep() const { return posXarray.size() > 2 ? posXarray[2] - posXarray[1] : 0; }

void InventoryBar::scrollBag(int views) {
  auto container = level_.stageClip("mcContent.mcContainer");
  auto content = level_.stageClip("mcContent");
  if (!scrollbar || !container || !content || level_.pausevar) return;
  const double d = container->getBounds(content.get()).height - kWindowLength;
  const double step = slotStep();
  // With d at 0 or below everything fits and there is nothing to scroll; this also keeps the
  // division below from having a zero divisor.
  if (d <= 0 || slotsInView() == 0 || step <= 0) return;
  // Turns whole views into a share of the scroll range: with 7 slots in view, a step of 95 and d =
  // 1330, one view is 665 / 1330 = 0.5. Negative `views` scroll back, and the clamp stops at
  // either end.
  const double pos = std::clamp(scrollbar->position() + views * slotsInView() * step / d, 0.0, 1.0);
  scrollbar->setPosition(pos);
  update(pos);
}

void InventoryBar::showSlotsInView(double offset) {
  // Stored before the label is refreshed, because `showBagView` works out the first slot from it.
  level_.bagOffset = offset;
  showBagView();
  const int inView = slotsInView();
  const double step = slotStep();
  if (inView == 0 || step <= 0) return;
  for (int k = 1; k <= kInventorySlots; ++k) {
    // Slot k covers (k - 1) * step to k * step. With step 95, 7 slots in view and offset 95 the
    // view is 95 to 760: slot 1 (middle 47.5) is out, slots 2 to 8 (142.5 to 712.5) are in, slot 9
    // (807.5) is out.
    const double middle = (k - 1) * step + step / 2;
    const bool in = middle >= offset && middle <= offset + inView * step;
    if (auto item = itemClip(k)) {
      // Uses alpha and leaves visibility alone, since `visibletrue` and `Goreverse` read
      // visibility as part of the item's state; a slot scrolled out of view must not look like a
      // hidden item.
      item->setAlpha(in ? 1 : 0);
      item->setMouseEnabled(in);
    }
    if (auto cell = cellClip(k)) cell->setAlpha(in ? 1 : 0);
  }
}

void InventoryBar::showBagView() {
  auto label = level_.mcGamePlayUI ? level_.mcGamePlayUI->findAs<TextField>("bagView") : nullptr;
  if (!label) return;
  const int inView = slotsInView();
  const double step = slotStep();
  int held = 0;
  for (int k = 1; k <= kInventorySlots; ++k) held += placedAt(k) ? 1 : 0;
  if (inView == 0 || step <= 0 || held <= inView) return label->setText("");
  // Held items fill the bar from slot 1; the view starts at the first slot whose middle it shows.
  const int first = std::max(1, static_cast<int>(std::ceil(level_.bagOffset / step - 0.5)) + 1);
  // With step 95 and 7 slots in view, offset 95 gives first = ceil(0.5) + 1 = 2 and last = 8. The
  // cap at `held` matters near the end of the run: with 12 items and first = 11 the label reads
  // "11-12 of 12".
  const int last = std::min(first + inView - 1, held);
  // The strip can be scrolled past the last held item, since its length covers empty slots too:
  // with 10 items and first = 11 the view holds none of them.
  if (first > held) return label->setText("none of " + std::to_string(held) + " here");
  label->setText(std::to_string(first) + "-" + std::to_string(last) + " of " + std::to_string(held));
}

}  // namespace quorlin
