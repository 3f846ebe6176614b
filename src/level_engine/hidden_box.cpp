/*
 * Slides a drawer of six number tiles in and out and lets the player drag a tile onto a target in
 * the level's panel. hiddenboxfun decides which way the drawer goes, and hiddenboxstop runs when a
 * slide ends and arms the tiles. From there numberpuzi starts a drag, numberenteri watches it
 * every frame and numberpuziup ends it. Each tile's counter records whether it was used, while
 * numbMci and the stk fields hold the tile in hand and its home position.
 */
#include "level_engine/hidden_box.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/item_drag.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace quorlin {

namespace {

constexpr int kTiles = 6;
// The two resting places lie on either side of x 0, the border that drawerClosed and drawerOut
// test against.
constexpr double kOpenX = 810, kClosedX = -750;
constexpr double kOpenSeconds = 1.5, kCloseSeconds = 2;
constexpr double kBagPressMs = 200;
const GlowFilter kTileGlow{0xFFFFFF, 1, 20, 20, 2, 1, true, false};

}  // namespace

// Tile 3 has the counter "puzzle73"; 0 means unused, 1 or more means placed.
std::string HiddenBoxDrawer::tileCounter(int k) { return numbered("puzzle7", k); }

MovieClipPtr HiddenBoxDrawer::tile(int k) const { return level_.stageClip("hiddenbox." + numbered("i", k)); }

bool HiddenBoxDrawer::onHiddenBoxPanel() const {
  const std::optional<Vgamecontainer::HiddenBox> box = level_.hiddenBox();
  auto panell = level_.stageClip("panell");
  return box && panell && panell->visible() && panell->currentLabel() == box->panel;
}

// This only hides. Callers that show the whole row must call it afterwards, or used tiles would
// reappear.
void HiddenBoxDrawer::hideUsedTiles() {
  for (int k = 1; k <= kTiles; ++k)
    if (level_.counter(tileCounter(k)) >= 1) show(tile(k), false);
}

// One press can both give a message and move the drawer. Below HidPuzvar 2 the tiles and the depth
// clip are hidden, and the drawer cannot slide open.
void HiddenBoxDrawer::hiddenboxfun() {
  const std::optional<Vgamecontainer::HiddenBox> box = level_.hiddenBox();
  auto drawer = level_.stageClip("hiddenbox");
  if (!box || !drawer) return;
  if (level_.HidPuzvar < 2)
    level_.texts().MFuntxt(box->emptyMessage);
  else if (!onHiddenBoxPanel())
    level_.texts().MFuntxt(box->awayMessage);
  for (int k = 1; k <= kTiles; ++k) show(tile(k), level_.HidPuzvar >= 2);
  show(clipAt(drawer, "depth"), level_.HidPuzvar >= 2);
  hideUsedTiles();
  if (auto bag = clipAt(level_.mcGamePlayUI, "bag")) {
    bag->gotoAndStop(2);
    std::weak_ptr<MovieClip> weak = bag;
    if (auto* t = level_.timers())
      t->timeout(kBagPressMs, [weak] {
        if (auto b = weak.lock()) b->gotoAndStop(1);
      });
  }
  // Input goes off for the length of the slide; hiddenboxstop turns it on again when the tween
  // completes.
  auto slide = [this, &drawer](double x, double seconds) {
    level_.enablefalse();
    level_.GlowVisFalseFun();
    if (level_.parentContainer)
      level_.parentContainer->stage().tweens().to(drawer, seconds, {{TweenProperty::X, x}},
                                                  TweenOptions().owner(&level_).onComplete([this] { hiddenboxstop(); }));
  };
  // Opening needs all of these: the drawer in, the solving tile unused, HidPuzvar at 2 or more,
  // the box's panel showing, and a mode in which the box opens.
  if (drawerClosed() && level_.counter(tileCounter(box->solvingTile)) == 0 && level_.HidPuzvar >= 2 &&
      onHiddenBoxPanel() && (box->opensInMedium || !level_._Mediummode)) {
    show(level_.stageClip(box->hand), false);
    slide(kOpenX, kOpenSeconds);
  }
  // Closing asks only for the position, so a drawer out at 810 can be put away whatever the panel
  // or the counters say.
  if (drawerOut()) slide(kClosedX, kCloseSeconds);
}

// A missing drawer counts as closed here and as not out in drawerOut.
bool HiddenBoxDrawer::drawerClosed() const {
  auto drawer = level_.stageClip("hiddenbox");
  return !drawer || drawer->x() <= 0;
}

bool HiddenBoxDrawer::drawerOut() const {
  auto drawer = level_.stageClip("hiddenbox");
  return drawer && drawer->x() >= 0;
}

// Unlike the slide in hiddenboxfun, this one leaves input and the hint glows as they are when it
// starts.
void HiddenBoxDrawer::slideDrawerIn() {
  auto drawer = level_.stageClip("hiddenbox");
  if (drawer && level_.parentContainer)
    level_.parentContainer->stage().tweens().to(drawer, kCloseSeconds, {{TweenProperty::X, kClosedX}},
                                                TweenOptions().owner(&level_).onComplete([this] { hiddenboxstop(); }));
}

// Runs after slides in both directions. Once the solving tile is used, no tile is shown or armed
// again.
void HiddenBoxDrawer::hiddenboxstop() {
  level_.enabletrue();
  const std::optional<Vgamecontainer::HiddenBox> box = level_.hiddenBox();
  if (box && level_.counter(tileCounter(box->solvingTile)) == 0 && level_.HidPuzvar >= 2)
    for (int k = 1; k <= kTiles; ++k)
      if (auto t = tile(k)) {
        t->setVisible(true);
        t->addEventListener(EventType::PointerDown, &level_, "numberpuzi", [this, k](Event&) { numberpuzi(k); });
      }
  hideUsedTiles();
}

void HiddenBoxDrawer::numberpuzi(int k) {
  for (int j = 1; j <= kTiles; ++j)
    if (auto t = tile(j)) t->clearFilters();
  numbMci = tile(k);
  if (!numbMci) return;
  numbMci->setFilters({kTileGlow});
  stk4i = k;
  stk3i = numbMci->currentFrame();
  // Home is kept in whole pixels: a tile at x 120.7 is put back at 120.
  stk1i = static_cast<int>(numbMci->x());
  stk2i = static_cast<int>(numbMci->y());
  drag_.followPointer(numbMci, "puz41_moveFuni");
  // The tile moves above its siblings, so it is not drawn behind them while dragged.
  if (auto* drawer = numbMci->parent()) drawer->bringToTop(*numbMci);
  if (!level_.gameMc) return;
  // Release and frame checks are heard on gameMc instead of the tile; numberpuziup removes both.
  level_.gameMc->addEventListener(EventType::MouseUp, &level_, "numberpuziup", [this](Event&) { numberpuziup(); });
  level_.gameMc->addEventListener(EventType::EnterFrame, &level_, "numberenteri", [this](Event&) { numberenteri(); });
}

bool HiddenBoxDrawer::tileOnKeepOut() const { return numbMci && drag_.overKeepOut(*numbMci); }

// A tile dragged onto a keep-out area drops out of the hand and goes home before the button is
// released. The release listener stays, so numberpuziup still does the final clearing.
void HiddenBoxDrawer::numberenteri() {
  if (!tileOnKeepOut()) return;
  if (level_.gameMc) level_.gameMc->removeEventListener(EventType::EnterFrame, &level_, "numberenteri");
  drag_.stopFollowing("puz41_moveFuni");
  numbMci->setPosition(stk1i, stk2i);
  numbMci->clearFilters();
}

// The hit test uses the tile's place at release, so it must come before the tile is sent home.
// Away from the box's panel nothing is placed and the tile just returns.
void HiddenBoxDrawer::numberpuziup() {
  drag_.stopFollowing("puz41_moveFuni");
  const std::optional<Vgamecontainer::HiddenBox> box = level_.hiddenBox();
  auto parts = box ? level_.stageClip(box->parts) : nullptr;
  auto target = clipAt(parts, "hit");
  if (box && target && onHiddenBoxPanel())
    for (int k = 1; k <= kTiles; ++k) {
      auto t = tile(k);
      // The test covers every tile, not just the dragged one; those with a counter other than 0
      // are passed over.
      if (!t || level_.counter(tileCounter(k)) != 0 || !t->hitTestObject(*target)) continue;
      t->setVisible(false);
      level_.enablefalse();
      level_.setCounter(tileCounter(k), 1);
      // Placing tile 3 shows h3 and plays it from "a1", while the other h clips are hidden.
      for (int j = 1; j <= kTiles; ++j)
        if (auto animation = clipAt(parts, numbered("h", j))) {
          animation->setVisible(j == k);
          if (j == k) animation->gotoAndPlay("a1");
        }
      if (k == box->solvingTile && !box->solvedHides.empty()) show(level_.stageClip(box->solvedHides), false);
    }
  if (level_.gameMc) {
    level_.gameMc->removeEventListener(EventType::MouseUp, &level_, "numberpuziup");
    level_.gameMc->removeEventListener(EventType::EnterFrame, &level_, "numberenteri");
  }
  // A placed tile goes home too, but hidden.
  if (numbMci) numbMci->setPosition(stk1i, stk2i);
  for (int j = 1; j <= kTiles; ++j)
    if (auto t = tile(j)) t->clearFilters();
}

}  // namespace quorlin
