// The hidden box of the levels that have one: a drawer of six tiles (`hiddenbox.i1` to `i6`)
// that the HUD's bag button slides in while the level's hidden-box panel is open, once the level
// has filled it (`HidPuzvar` 2). A tile dragged onto the panel's target `hit` is placed: its
// counter goes to 1 and the panel plays that tile's animation `h<k>`, whose end script (the
// level's) decides what the tile did. The solving tile's placement ends the drawer's use.
#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace quorlin {

namespace {

constexpr int kTiles = 6;
constexpr double kOpenX = 810, kClosedX = -750;
constexpr double kOpenSeconds = 1.5, kCloseSeconds = 2;
constexpr double kBagPressMs = 200;
const GlowFilter kTileGlow{0xFFFFFF, 1, 20, 20, 2, 1, true, false};

}  // namespace

std::string Vgamecontainer::tileCounter(int k) { return numbered("puzzle7", k); }

MovieClipPtr Vgamecontainer::tile(int k) const { return stageClip("hiddenbox." + numbered("i", k)); }

bool Vgamecontainer::onHiddenBoxPanel() const {
  const std::optional<HiddenBox> box = hiddenBox();
  auto panell = stageClip("panell");
  return box && panell && panell->visible() && panell->currentLabel() == box->panel;
}

void Vgamecontainer::hideUsedTiles() {
  for (int k = 1; k <= kTiles; ++k)
    if (counter(tileCounter(k)) >= 1) show(tile(k), false);
}

void Vgamecontainer::hiddenboxfun() {
  const std::optional<HiddenBox> box = hiddenBox();
  auto drawer = stageClip("hiddenbox");
  if (!box || !drawer) return;
  if (HidPuzvar < 2)
    texts().MFuntxt(box->emptyMessage);
  else if (!onHiddenBoxPanel())
    texts().MFuntxt(box->awayMessage);
  for (int k = 1; k <= kTiles; ++k) show(tile(k), HidPuzvar >= 2);
  show(clipAt(drawer, "depth"), HidPuzvar >= 2);
  hideUsedTiles();
  if (auto bag = clipAt(mcGamePlayUI, "bag")) {
    bag->gotoAndStop(2);
    std::weak_ptr<MovieClip> weak = bag;
    if (auto* t = timers())
      t->timeout(kBagPressMs, [weak] {
        if (auto b = weak.lock()) b->gotoAndStop(1);
      });
  }
  auto slide = [this, &drawer](double x, double seconds) {
    enablefalse();
    GlowVisFalseFun();
    if (parentContainer)
      parentContainer->stage().tweens().to(drawer, seconds, {{TweenProperty::X, x}},
                                           TweenOptions().owner(this).onComplete([this] { hiddenboxstop(); }));
  };
  if (drawerClosed() && counter(tileCounter(box->solvingTile)) == 0 && HidPuzvar >= 2 && onHiddenBoxPanel() &&
      (box->opensInMedium || !_Mediummode)) {
    show(stageClip(box->hand), false);
    slide(kOpenX, kOpenSeconds);
  }
  if (drawerOut()) slide(kClosedX, kCloseSeconds);
}

bool Vgamecontainer::drawerClosed() const {
  auto drawer = stageClip("hiddenbox");
  return !drawer || drawer->x() <= 0;
}

bool Vgamecontainer::drawerOut() const {
  auto drawer = stageClip("hiddenbox");
  return drawer && drawer->x() >= 0;
}

void Vgamecontainer::slideDrawerIn() {
  auto drawer = stageClip("hiddenbox");
  if (drawer && parentContainer)
    parentContainer->stage().tweens().to(drawer, kCloseSeconds, {{TweenProperty::X, kClosedX}},
                                         TweenOptions().owner(this).onComplete([this] { hiddenboxstop(); }));
}

void Vgamecontainer::hiddenboxstop() {
  enabletrue();
  const std::optional<HiddenBox> box = hiddenBox();
  if (box && counter(tileCounter(box->solvingTile)) == 0 && HidPuzvar >= 2)
    for (int k = 1; k <= kTiles; ++k)
      if (auto t = tile(k)) {
        t->setVisible(true);
        t->addEventListener(EventType::PointerDown, this, "numberpuzi", [this, k](Event&) { numberpuzi(k); });
      }
  hideUsedTiles();
}

void Vgamecontainer::numberpuzi(int k) {
  for (int j = 1; j <= kTiles; ++j)
    if (auto t = tile(j)) t->clearFilters();
  numbMci = tile(k);
  if (!numbMci) return;
  numbMci->setFilters({kTileGlow});
  stk4i = k;
  stk3i = numbMci->currentFrame();
  stk1i = static_cast<int>(numbMci->x());
  stk2i = static_cast<int>(numbMci->y());
  followPointer(numbMci, "puz41_moveFuni");
  if (auto* drawer = numbMci->parent()) drawer->bringToTop(*numbMci);
  if (!gameMc) return;
  gameMc->addEventListener(EventType::MouseUp, this, "numberpuziup", [this](Event&) { numberpuziup(); });
  gameMc->addEventListener(EventType::EnterFrame, this, "numberenteri", [this](Event&) { numberenteri(); });
}

bool Vgamecontainer::overKeepOut(const DisplayObject& o) const {
  if (!mcGamePlayUI) return false;
  for (int k = 1; k <= 4; ++k)
    if (auto zone = mcGamePlayUI->find(numbered("hit", k)); zone && zone->hitTestObject(o)) return true;
  return false;
}

bool Vgamecontainer::tileOnKeepOut() const { return numbMci && overKeepOut(*numbMci); }

void Vgamecontainer::numberenteri() {
  if (!tileOnKeepOut()) return;
  if (gameMc) gameMc->removeEventListener(EventType::EnterFrame, this, "numberenteri");
  stopFollowing("puz41_moveFuni");
  numbMci->setPosition(stk1i, stk2i);
  numbMci->clearFilters();
}

void Vgamecontainer::numberpuziup() {
  stopFollowing("puz41_moveFuni");
  const std::optional<HiddenBox> box = hiddenBox();
  auto parts = box ? stageClip(box->parts) : nullptr;
  auto target = clipAt(parts, "hit");
  if (box && target && onHiddenBoxPanel())
    for (int k = 1; k <= kTiles; ++k) {
      auto t = tile(k);
      if (!t || counter(tileCounter(k)) != 0 || !t->hitTestObject(*target)) continue;
      t->setVisible(false);
      enablefalse();
      setCounter(tileCounter(k), 1);
      for (int j = 1; j <= kTiles; ++j)
        if (auto animation = clipAt(parts, numbered("h", j))) {
          animation->setVisible(j == k);
          if (j == k) animation->gotoAndPlay("a1");
        }
      if (k == box->solvingTile && !box->solvedHides.empty()) show(stageClip(box->solvedHides), false);
    }
  if (gameMc) {
    gameMc->removeEventListener(EventType::MouseUp, this, "numberpuziup");
    gameMc->removeEventListener(EventType::EnterFrame, this, "numberenteri");
  }
  if (numbMci) numbMci->setPosition(stk1i, stk2i);
  for (int j = 1; j <= kTiles; ++j)
    if (auto t = tile(j)) t->clearFilters();
}

}  // namespace quorlin
