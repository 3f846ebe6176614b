// Level 6's puzzles, on the rules of src/minigames/: the clock dials of panel a10 with their check
// button, the fuse toggles of panel a12, the casket dials of window iner3, the keys of panel a24,
// and the hexagons of the puzzle screen "zoom51". (The tiles of "zoom52" are the engine's tile
// swap.) Each puzzle's state lives in its clips' frames, laid out afresh at every set-up.
#include "level_engine/clip_helpers.h"
#include "levels/level6/vgamecontainer6.h"
#include "runtime/filters.h"
#include "runtime/stage.h"

namespace quorlin::level6 {

namespace {

constexpr std::string_view kClock = "panell.n10.mc10.mc10a.puz65";
constexpr std::string_view kFuses = "panell.n12.mc12.mc12a.queen";
constexpr std::string_view kCasket = "panell.mc.KING";
constexpr std::string_view kLid = "panell.n24.mc24.mc24a";
constexpr std::string_view kHexes = "puzz1";
constexpr int kClockDials = 6, kFusePieces = 7, kCasketDials = 5, kHexLights = 13;
// The check button's pressed look, the wait after the success animation, the solved toggles'
// wait, the casket's wait, a key's press and a hexagon's turn.
constexpr double kPressedMs = 100, kClockOpenMs = 200, kFusesOpenMs = 200, kCasketOpenMs = 100, kKeyMs = 245;
constexpr double kTurnSeconds = 0.8, kHexSolvedMs = 100;
constexpr int kCheckRest = 1, kCheckPressed = 5;

const GlowFilter kTurnedGlow{0x00FF00, 1, 25, 25, 2, 1, true, false};
const GlowFilter kKeyGlow{0xFFFF00, 1, 15, 15, 2, 1, false, false};
const GlowFilter kHexGlow{0xFF0000, 1, 10, 10, 2, 1, true, false};

}  // namespace

// ---- Panel a10: six dials of four states and a check button ----

void Vgamecontainer6::LEO() {
  auto board = stageClip(kClock);
  if (!board) return;
  clock.restart();
  for (int d = 1; d <= kClockDials; ++d)
    if (auto dial = clipAt(board, numbered("a", d))) {
      dial->clearFilters();
      dial->gotoAndStop(clock.dial(d));
      dial->setButtonMode(true);
      dial->addEventListener(EventType::Click, this, "sps", [this, d](Event&) { sps(d); });
    }
  if (auto result = clipAt(board, "x1")) result->gotoAndStop(1);
  if (auto check = clipAt(board, "w1")) {
    check->gotoAndStop(kCheckRest);
    check->setButtonMode(true);
    check->addEventListener(EventType::Click, this, "KL", [this](Event&) { KL(); });
  }
}

void Vgamecontainer6::sps(int d) {
  auto board = stageClip(kClock);
  if (!board || c("puzzle10") >= 2) return;
  playsoundk("click");
  clock.turn(d);
  for (int k = 1; k <= kClockDials; ++k)
    if (auto dial = clipAt(board, numbered("a", k))) {
      dial->gotoAndStop(clock.dial(k));
      // The dial last turned glows, unless the answer shows.
      if (k == d && !clock.right())
        dial->setFilters({kTurnedGlow});
      else
        dial->clearFilters();
    }
}

void Vgamecontainer6::KL() {
  auto board = stageClip(kClock);
  auto check = clipAt(board, "w1");
  auto result = clipAt(board, "x1");
  if (!check || !result || result->currentLabel() != "a1") return;
  playsoundk("click");
  check->gotoAndStop(kCheckPressed);
  std::weak_ptr<MovieClip> held = check;
  if (!clock.check()) {
    // A wrong check: the button comes back up and the board starts again.
    later(kPressedMs, [this, held] {
      if (auto b = held.lock()) b->gotoAndStop(kCheckRest);
      LEO();
    });
    return;
  }
  later(kPressedMs, [held] {
    if (auto b = held.lock()) b->gotoAndStop(kCheckRest);
  });
  playsoundk("magic");
  enablefalse();
  result->addFrameScript("a2", [this] {
    auto board = stageClip(kClock);
    auto result = clipAt(board, "x1");
    if (!result) return;
    result->stop();
    if (auto b = clipAt(board, "w1")) b->removeEventListener(EventType::Click, this, "KL");
    later(kClockOpenMs, [this] {
      setCounter("puzzle10", 2);
      show(stageClip("panell.n10.slide1"), false);
      show(stageClip(kClock), false);
      solveBar().removeSolveBar();
      if (auto mc = stageClip("panell.n10.mc10.mc10a")) mc->gotoAndPlay("a2");
    });
  });
  result->play();
}

// ---- Panel a12: seven pieces, each click flips two ----

void Vgamecontainer6::MSD() {
  auto queen = stageClip(kFuses);
  if (!queen) return;
  fuses = fuseToggles();
  for (int p = 1; p <= kFusePieces; ++p)
    if (auto piece = clipAt(queen, numbered("a", p))) {
      piece->gotoAndStop(fuses.lamp(p));
      piece->clearFilters();
      piece->setButtonMode(true);
      piece->addEventListener(EventType::Click, this, "spsuji", [this, p](Event&) { spsuji(p); });
    }
}

void Vgamecontainer6::spsuji(int p) {
  auto queen = stageClip(kFuses);
  if (!queen || fuses.solved()) return;
  playsoundk("click");
  fuses.press(p);
  for (int k = 1; k <= kFusePieces; ++k)
    if (auto piece = clipAt(queen, numbered("a", k))) {
      piece->clearFilters();
      piece->gotoAndStop(fuses.lamp(k));
    }
  if (!fuses.solved()) return;
  for (int k = 1; k <= kFusePieces; ++k)
    if (auto piece = clipAt(queen, numbered("a", k))) piece->removeEventListener(EventType::Click, this, "spsuji");
  later(kFusesOpenMs, [this] {
    if (c("puzzle12") >= 2) return;
    setCounter("puzzle12", 2);
    enablefalse();
    show(stageClip("panell.n12.slide2"), false);
    show(stageClip(kFuses), false);
    solveBar().removeSolveBar();
    if (auto mc = stageClip("panell.n12.mc12.mc12a")) mc->gotoAndPlay("a2");
  });
}

// ---- Window iner3: five dials of seven states, each tap moving a linked dial back ----

void Vgamecontainer6::HHH() {
  auto king = stageClip(kCasket);
  if (!king) return;
  casket.reset();
  for (int d = 1; d <= kCasketDials; ++d)
    if (auto dial = clipAt(king, numbered("n", d))) {
      dial->gotoAndStop(casket.dial(d));
      dial->setButtonMode(true);
      dial->addEventListener(EventType::Click, this, "sps25", [this, d](Event&) { sps25(d); });
    }
}

void Vgamecontainer6::sps25(int d) {
  auto king = stageClip(kCasket);
  if (!king || casket.solved()) return;
  playsoundk("click");
  casket.tap(d);
  for (int k = 1; k <= kCasketDials; ++k)
    if (auto dial = clipAt(king, numbered("n", k))) dial->gotoAndStop(casket.dial(k));
  if (!casket.solved()) return;
  for (int k = 1; k <= kCasketDials; ++k)
    if (auto dial = clipAt(king, numbered("n", k))) dial->removeEventListener(EventType::Click, this, "sps25");
  later(kCasketOpenMs, [this] {
    setCounter("ipuzzle3", 2);
    // The rest applies only while the casket is still open.
    if (windows().CFrameLabel() != "iner3") return;
    show(stageClip("panell.mc.slide3"), false);
    show(stageClip(kCasket), false);
    solveBar().removeSolveBar();
    if (auto mc = stageClip("panell.mc")) mc->gotoAndPlay("a2");
  });
}

// ---- Panel a24: four keys, each press moving one key on ----

void Vgamecontainer6::keyclickln24(int k) {
  auto key = clipAt(stageClip(kLid), numbered("n", k));
  if (!key || c("puzzle24") >= 1) return;
  enablefalse();
  playsoundk("sound59");
  key->setFilters({kKeyGlow});
  std::weak_ptr<MovieClip> held = key;
  later(kKeyMs, [this, held, k] {
    enabletrue();
    auto key = held.lock();
    if (!key) return;
    key->clearFilters();
    keys.step(k);
    key->gotoAndStop(keys.dial(k));
    show(stageClip("FreeZoomHintpath_mc"), false);
    if (!keys.open()) return;
    show(stageClip("panell.n24.slide3"), false);
    clickSteps().ownLockSolved(stageClip(kLid), "puzzle24", 1, "a1");
  });
}

// ---- "zoom51": twelve hexagons turning by sixths, in linked groups ----

void Vgamecontainer6::puz48nninit() {
  auto board = stageClip(kHexes);
  if (!board) return;
  hexes.reset();
  for (int p = 1; p <= hexes.pieces(); ++p)
    if (auto piece = clipAt(board, numbered("a", p))) {
      piece->setRotation(hexes.angle(p));
      piece->gotoAndStop(hexes.locked(p) ? 2 : 1);
      piece->clearFilters();
      piece->setButtonMode(true);
      piece->addEventListener(EventType::MouseDown, this, "strfun", [this, p](Event&) { strfun(p); });
    }
  for (int b = 1; b <= kHexLights; ++b)
    if (auto light = clipAt(board, numbered("b", b))) light->gotoAndStop(1);
}

void Vgamecontainer6::strfun(int p) {
  auto board = stageClip(kHexes);
  Stage* s = stage();
  if (!board || !s || hexes.solved()) return;
  playsoundk("swoosh");
  const std::vector<int> turning = hexes.press(p);
  if (turning.empty()) return;
  enablefalse();
  auto left = std::make_shared<int>(static_cast<int>(turning.size()));
  for (int t : turning) {
    auto piece = clipAt(board, numbered("a", t));
    if (!piece) {
      --*left;
      continue;
    }
    piece->setFilters({kHexGlow});
    s->tweens().to(piece, kTurnSeconds, {{TweenProperty::Rotation, piece->rotation() + 60}},
                   TweenOptions().owner(this).onComplete([this, left] {
                     if (--*left > 0) return;
                     enabletrue();
                     auto board = stageClip(kHexes);
                     bool anyLocked = false;
                     for (int k = 1; k <= hexes.pieces(); ++k) {
                       auto piece = clipAt(board, numbered("a", k));
                       auto light = clipAt(board, numbered("b", hexLights()[static_cast<std::size_t>(k - 1)]));
                       const bool locked = hexes.locked(k);
                       anyLocked = anyLocked || locked;
                       if (piece) {
                         piece->clearFilters();
                         piece->setRotation(hexes.angle(k));
                         piece->gotoAndStop(locked ? 2 : 1);
                       }
                       if (light) light->gotoAndStop(locked ? 2 : 1);
                     }
                     if (anyLocked) playsoundk("effect");
                     if (!hexes.solved()) return;
                     setCounter("puzzle51", 1);
                     for (int k = 1; k <= hexes.pieces(); ++k)
                       if (auto piece = clipAt(board, numbered("a", k)))
                         piece->removeEventListener(EventType::MouseDown, this, "strfun");
                     later(kHexSolvedMs, [this] { toScene("zoom58"); });
                   }));
  }
}

}  // namespace quorlin::level6
