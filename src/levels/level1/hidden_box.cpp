// Level 1's hidden box: the drawer `hiddenbox` that the HUD's bag button slides out once its six
// tiles were found, the tiles dragged from it onto panel a19's lock, and that panel's attempt
// clips, where every tile but the fifth fails and is used up. Built for level 1 in the shape the
// engine's own hidden box can take over.
#include "level_engine/clip_helpers.h"
#include "levels/level1/vgamecontainer1.h"
#include "runtime/stage.h"
#include "ui_library/story_box.h"

namespace quorlin::level1 {

namespace {

constexpr double kDrawerOut = 810, kDrawerIn = -750;

std::string tileCounter(int k) { return "puzzle7" + std::to_string(k); }

// The sound cue of attempt clip k as it passes its label k1.
std::string_view attemptSound(int k) {
  static const std::string_view sounds[] = {"gun", "hook", "hook", "hook", "stick", "rope"};
  return sounds[k - 1];
}

}  // namespace

bool Vgamecontainer1::drawerClosed() const {
  auto drawer = stageClip("hiddenbox");
  return !drawer || drawer->x() <= 0;
}

void Vgamecontainer1::hiddenboxfun() {
  auto drawer = stageClip("hiddenbox");
  if (!drawer) return;
  const bool onLock = CFrameLabel() == "a19";
  if (HidPuzvar < 2)
    MFuntxt(33);
  else if (!onLock)
    MFuntxt(34);
  for (int k = 1; k <= 6; ++k)
    show(drawer->find("i" + std::to_string(k)), HidPuzvar >= 2 && c(tileCounter(k)) < 1);
  show(drawer->find("depth"), HidPuzvar >= 2);
  if (auto bag = mcGamePlayUI ? mcGamePlayUI->findAs<MovieClip>("bag") : nullptr) {
    bag->gotoAndStop(2);
    std::weak_ptr<MovieClip> held = bag;
    if (auto* t = timers())
      t->timeout(200, [held] {
        if (auto b = held.lock()) b->gotoAndStop(1);
      });
  }
  Stage* s = stage();
  if (!s) return;
  auto slide = [this, s, drawer](double x, double seconds) {
    enablefalse();
    GlowVisFalseFun();
    s->tweens().to(drawer, seconds, {{TweenProperty::X, x}}, TweenOptions().owner(this).onComplete([this] { hiddenboxstop(); }));
  };
  if (drawer->x() <= 0 && c("puzzle75") < 1 && HidPuzvar >= 2 && onLock) {
    show(stageClip("panell.n19.mc19.handmc"), false);
    slide(kDrawerOut, 1.5);
  } else if (drawer->x() >= 0) {
    slide(kDrawerIn, 2);
  }
}

void Vgamecontainer1::hiddenboxstop() {
  enabletrue();
  auto drawer = stageClip("hiddenbox");
  if (!drawer || c("puzzle75") >= 1 || HidPuzvar < 2) return;
  for (int k = 1; k <= 6; ++k) {
    auto tile = drawer->findAs<MovieClip>("i" + std::to_string(k));
    if (!tile || c(tileCounter(k)) >= 1) continue;
    tile->setVisible(true);
    tile->setButtonMode(true);
    tile->addEventListener(EventType::MouseDown, this, "tiledrag", [this, k](Event&) {
      auto drawer = stageClip("hiddenbox");
      auto tile = clipAt(drawer, "i" + std::to_string(k));
      Stage* s = stage();
      if (!tile || !s) return;
      for (int j = 1; j <= 6; ++j)
        if (auto other = clipAt(drawer, "i" + std::to_string(j))) other->clearFilters();
      tile->setFilters({GlowFilter{0xFFFFFF, 1, 20, 20, 2, 1, true}});
      const double homeX = tile->x(), homeY = tile->y();
      Point grab = drawer->globalToLocal({s->pointerX(), s->pointerY()});
      const double dx = homeX - grab.x, dy = homeY - grab.y;
      std::weak_ptr<MovieClip> weak = tile;
      s->addEventListener(EventType::MouseMove, this, "tilemove", [weak, dx, dy](Event& e) {
        auto moved = weak.lock();
        if (!moved || !moved->parent()) return;
        Point at = moved->parent()->globalToLocal({e.stageX, e.stageY});
        moved->setPosition(at.x + dx, at.y + dy);
      });
      s->addEventListener(EventType::MouseUp, this, "tileup", [this, k, weak, homeX, homeY](Event&) {
        if (Stage* st = stage()) {
          st->removeEventListener(EventType::MouseMove, this, "tilemove");
          st->removeEventListener(EventType::MouseUp, this, "tileup");
        }
        tileReleased(k);
        if (auto t = weak.lock()) {
          t->setPosition(homeX, homeY);
          t->clearFilters();
        }
      });
    });
  }
}

void Vgamecontainer1::tileReleased(int k) {
  auto tile = stageClip("hiddenbox.i" + std::to_string(k));
  auto hit = stageClip("panell.n19.mc19.hit");
  if (!tile || !hit || CFrameLabel() != "a19" || c(tileCounter(k)) >= 1 || !hit->hitTestObject(*tile)) return;
  tile->setVisible(false);
  enablefalse();
  setCounter(tileCounter(k), 1);
  auto mc19 = stageClip("panell.n19.mc19");
  for (int j = 1; j <= 6; ++j)
    if (auto h = clipAt(mc19, "h" + std::to_string(j))) {
      if (j == k)
        h->play();
      else
        h->setVisible(false);
    }
  if (k == 5) show(clipAt(mc19, "box"), false);
}

void Vgamecontainer1::attemptStep(const std::string& step) {
  auto mc19 = stageClip("panell.n19.mc19");
  if (!mc19) return;
  if (step == "a2") {
    if (auto* t = timers())
      t->timeout(400, [this] {
        updatecheckFun();
        show(stageClip("panell"), false);
      });
    return;
  }
  if (c("puzzle19") >= 1) {
    mc19->gotoAndStop("a2");
    return;
  }
  for (int k : {1, 2, 3, 4, 6})
    if (c(tileCounter(k)) >= 1) show(mc19->find("h" + std::to_string(k)), false);
  show(mc19->find("handmc"), drawerClosed() && c("puzzle75") < 1 && HidPuzvar >= 2);
  if (auto hit = mc19->find("hit"))
    hit->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { needobjtext(); });
  for (int k = 1; k <= 6; ++k) {
    auto h = mc19->findAs<MovieClip>("h" + std::to_string(k));
    if (!h) continue;
    h->gotoAndStop("a1");
    h->addFrameScript("a1", [this, k] {
      auto h = stageClip("panell.n19.mc19.h" + std::to_string(k));
      if (!h) return;
      h->stop();
      if (c(tileCounter(k)) >= 1) h->gotoAndStop("a2");
    });
    std::string sound(attemptSound(k));
    h->addFrameScript("k1", [this, sound] { playsoundk(sound); });
    h->addFrameScript("a2", [this, k] { attemptEnd(k); });
  }
}

void Vgamecontainer1::attemptEnd(int k) {
  auto mc19 = stageClip("panell.n19.mc19");
  auto h = clipAt(mc19, "h" + std::to_string(k));
  if (!h) return;
  h->stop();
  enabletrue();
  if (k == 5) {
    if (auto drawer = stageClip("hiddenbox"); drawer && stage())
      stage()->tweens().to(drawer, 2, {{TweenProperty::X, kDrawerIn}},
                           TweenOptions().owner(this).onComplete([this] { hiddenboxstop(); }));
    if (c("puzzle75") >= 1) {
      setCounter("puzzle19", 1);
      mc19->gotoAndStop("a2");
    }
    return;
  }
  if (c(tileCounter(k)) >= 2) return;
  setCounter(tileCounter(k), 2);
  auto fail = stageClip("failpanel");
  if (fail) {
    fail->setVisible(true);
    fail->gotoAndStop(k == 6 ? 5 : k);
    if (gameMc)
      FailLanguagecontrol(*gameMc, *this, [](int frame) { return "txt" + std::to_string(65 + frame); });
  }
  if (auto* t = timers())
    t->timeout(2500, [this, k] {
      show(stageClip("failpanel"), false);
      if (CFrameLabel() != "a19") return;
      auto mc19 = stageClip("panell.n19.mc19");
      show(clipAt(mc19, "h" + std::to_string(k)), false);
      for (int j = 1; j <= 6; ++j)
        if (j != k) show(clipAt(mc19, "h" + std::to_string(j)), j == 5 || c(tileCounter(j)) < 1);
      enabletrue();
    });
}

}  // namespace quorlin::level1
