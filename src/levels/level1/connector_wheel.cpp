// Level 1's connector wheel, scene "zoom52": two loaders lay connector pieces into the twelve
// slots of a wheel that turns in steps of 60 degrees; every kind of connection that is made once
// stays made, and when all twelve have been made the puzzle is solved. It keeps the kitchen's
// back door shut.
#include "level_engine/clip_helpers.h"
#include "levels/level1/vgamecontainer1.h"
#include "runtime/stage.h"

namespace quorlin::level1 {

namespace {

// Shared by slots and loaders: frames 1 to 6 show a piece, this one shows none.
constexpr int kEmptySlot = 7;
constexpr double kLoaderTravel = 260, kMoveSeconds = 0.8;

}  // namespace

// Empties the twelve slots but leaves `latched` alone, so connections made before a new setup
// still count. The loaders are q13 and q14, numbered on from the slots.
void Vgamecontainer1::swapSetup() {
  auto puz = stageClip("puz51");
  if (!puz) return;
  for (int k = 1; k <= 12; ++k)
    if (auto q = puz->findAs<MovieClip>("c1.q" + std::to_string(k))) q->gotoAndStop(kEmptySlot);
  uprightPieces();
  armNumberedButtons(puz, "q", 13, 14, this, "move", [this](int loader) { moveLoader(loader); });
  armNumberedButtons(puz, "r", 1, 2, this, "rttt", [this](int b) { rttt(b); });
}

// Loader 13 slides along Y and serves slots 1-6, loader 14 slides along X and serves slots 7-12.
// enablefalse() holds from the start until the loader is home again, and both ways back end in
// connectorCheck().
void Vgamecontainer1::moveLoader(int loader) {
  auto puz = stageClip("puz51");
  auto q = clipAt(puz, "q" + std::to_string(loader));
  Stage* s = stage();
  if (!q || !s) return;
  playsoundk("swap");
  enablefalse();
  const bool side = loader == 14;
  const TweenProperty axis = side ? TweenProperty::X : TweenProperty::Y;
  const double home = side ? q->x() : q->y();
  auto back = [this, s, q, axis, home](std::function<void()> then) {
    s->tweens().to(q, kMoveSeconds, {{axis, home}}, TweenOptions().owner(this).onComplete(std::move(then)));
  };
  s->tweens().to(q, kMoveSeconds, {{axis, home - kLoaderTravel}}, TweenOptions().owner(this).onComplete([this, puz, q, loader, back] {
    const int first = loader == 13 ? 1 : 7;
    for (int k = first; k < first + 6; ++k) {
      auto area = clipAt(puz, "c1.b" + std::to_string(k));
      auto slot = clipAt(puz, "c1.q" + std::to_string(k));
      // The first slot whose area the loader touches decides the move; a slot further on is not
      // tried when this one is taken.
      if (!area || !slot || !area->hitTestObject(*q)) continue;
      const int piece = q->currentFrame();
      if (slot->currentFrame() != kEmptySlot || piece == kEmptySlot) break;
      q->gotoAndStop(kEmptySlot);
      slot->gotoAndStop(piece);
      uprightPieces();
      if (auto* t = timers())
        t->timeout(100, [this, q, piece, back] {
          enablefalse();
          back([this, q, piece] {
            enabletrue();
            // The loader offers its pieces in order: after piece 3 it shows 4, after piece 6 it
            // shows frame 7 and stays empty, since an empty loader leaves the loop above without
            // laying anything.
            q->gotoAndStop(std::min(piece + 1, kEmptySlot));
            connectorCheck();
          });
        });
      // The delayed return is already set up, so the plain return after the loop must be skipped.
      return;
    }
    // A taken slot, or no piece to lay: the loader comes back as it went.
    back([this] {
      enabletrue();
      connectorCheck();
    });
  }));
}

void Vgamecontainer1::rttt(int button) {
  auto puz = stageClip("puz51");
  auto wheel = clipAt(puz, "c1");
  Stage* s = stage();
  if (!wheel || !s) return;
  playsoundk("woodrotate");
  if (auto r = clipAt(puz, "r" + std::to_string(button))) {
    r->gotoAndStop(2);
    std::weak_ptr<MovieClip> held = r;
    if (auto* t = timers())
      t->timeout(120, [held] {
        if (auto b = held.lock()) b->gotoAndStop(1);
      });
  }
  enablefalse();
  // The target is taken from the wheel's present rotation, so a turn begun in the middle of
  // another would end off the 60 degree steps; enablefalse() covers the tween for that reason.
  wheelAngle = wheel->rotation() + (button == 1 ? -60 : 60);
  s->tweens().to(wheel, kMoveSeconds, {{TweenProperty::Rotation, wheelAngle}}, TweenOptions().owner(this).onComplete([this] {
    uprightPieces();
    enabletrue();
    connectorCheck();
  }));
}

// Turns each face against its slot and the wheel together: with the slot at 90 and the wheel at 60
// the face gets -150, which adds up to 0. It must run again after each turn.
void Vgamecontainer1::uprightPieces() {
  auto wheel = clipAt(stageClip("puz51"), "c1");
  if (!wheel) return;
  for (int k = 1; k <= 12; ++k)
    if (auto slot = clipAt(wheel, "q" + std::to_string(k)))
      if (auto face = slot->find("face")) face->setRotation(-(slot->rotation() + wheel->rotation()));
}

void Vgamecontainer1::connectorCheck() {
  auto puz = stageClip("puz51");
  if (!puz) return;
  for (int k = 1; k <= 12; ++k) {
    auto placed = clipAt(puz, "c1.q" + std::to_string(k));
    if (!placed || placed->currentFrame() == kEmptySlot) continue;
    for (int j = 1; j <= 12; ++j) {
      auto other = clipAt(puz, "c1.q" + std::to_string(j));
      if (!other) continue;
      for (int kind = 1; kind <= 12; ++kind) {
        auto h = placed->find("h" + std::to_string(kind));
        // Kind n joins mark h<n> of one piece to mark l<receptorOf(n)> of another. Kinds 1-6 join
        // two equal pieces, kinds 7-12 a piece and its successor: piece 1 carries h7 on its edge
        // and piece 2 carries l4, and receptorOf(7) is 4.
        auto l = other->find("l" + std::to_string(receptorOf(kind)));
        if (h && l && h->hitTestObject(*l)) {
          latched[static_cast<std::size_t>(kind)] = 1;
          break;
        }
      }
    }
  }
  // Kinds may be collected over many moves; one that is still missing ends the check.
  for (int kind = 1; kind <= 12; ++kind)
    if (!latched[static_cast<std::size_t>(kind)]) return;
  if (auto* t = timers()) t->timeout(150, [this] { toScene("zoom58"); });
}

void Vgamecontainer1::connectorExit() {
  toScene("main4");
  show(stageClip("panell"), false);
  show(stageClip("main5"), true);
  if (auto door = stageClip("door2")) {
    // The door is first put back on its closing frame, so that play() runs it from frame 1.
    door->gotoAndStop(1);
    if (c("puzzle50") < 1 && c("puzzle52") >= 1) {
      enablefalse();
      door->play();
      playsoundk("dooropen");
    }
  }
}

}  // namespace quorlin::level1
