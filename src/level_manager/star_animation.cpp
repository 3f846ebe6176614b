// The level-complete panel's star animation: the star clip lands one star after another with a
// sound, stops at the stars earned, lights them, shows the result badge (played with input off
// for a new best) and hands over to the level reward. Driven by step scripts on the clip labels.
#include "level_manager/level_complete_panel.h"
#include "level_manager/level_manager_host.h"
#include "persistence/shell_state.h"
#include "runtime/text_field.h"

namespace quorlin {

void LevelCompletePanel::starnewfun() {
  auto panel = congPanel();
  auto star = panel ? panel->findAs<MovieClip>("star") : nullptr;
  if (!star) return;
  std::weak_ptr<MovieClip> weak = star;
  auto step = [this, weak](auto fn) {
    return [this, weak, fn] {
      auto s = weak.lock();
      if (!s) return;
      if (auto txt = s->findAs<TextField>("levelNo.txt")) txt->setText(std::to_string(host_.state().ssst));
      fn(*s);
    };
  };
  auto stars = [this] { return static_cast<int>(host_.state().starCount); };
  // A landing star: the clip plays on to the next one with a sound, or, once `last` stars have
  // landed, stops and goes to the lit slots.
  auto landing = [this, stars](int last) {
    return [this, stars, last](MovieClip& s) {
      s.stop();
      if (stars() < last) {
        host_.shellClip().setMouseChildren(true);
        s.gotoAndStop("s6");
        return;
      }
      s.play();
      host_.Playsound("starfix");
    };
  };
  star->addFrameScript("s1", step([this](MovieClip& s) {
    s.stop();
    host_.shellClip().setMouseChildren(false);
    if (auto panel = congPanel())
      if (auto reward = panel->find("reward")) reward->setVisible(false);
    s.play();
    host_.Playsound("starfix");
  }));
  star->addFrameScript("s2", step(landing(0)));
  star->addFrameScript("s3", step(landing(2)));
  star->addFrameScript("s4", step(landing(3)));
  star->addFrameScript("s5", step(landing(4)));
  star->addFrameScript("s6", step([this](MovieClip& s) {
    host_.shellClip().setMouseChildren(true);
    for (int k = 1; k <= 5; ++k)
      if (auto slot = s.findAs<MovieClip>("s" + std::to_string(k))) slot->gotoAndStop(k > 3 && host_.state().starCount >= 3 ? 1 : 2);
    s.gotoAndStop("s8");
  }));
  star->addFrameScript("s8", [this, weak] {
    if (auto s = weak.lock()) starResult(*s);
  });
}

void LevelCompletePanel::starResult(MovieClip& star) {
  const int count = static_cast<int>(host_.state().starCount);
  for (int k = 1; k <= 3; ++k)
    if (auto slot = star.find("s" + std::to_string(k))) slot->setVisible(k <= count);
  host_.shellClip().setMouseChildren(true);
  star.stop();
  for (int k = 1; k <= 3; ++k)
    if (auto badge = star.findAs<MovieClip>("ss" + std::to_string(k))) {
      badge->setVisible(false);
      badge->gotoAndStop(1);
    }
  rewardvisible();
  for (int k = 1; k <= 3; ++k) {
    auto badge = star.findAs<MovieClip>("ss" + std::to_string(k));
    if (!badge) continue;
    std::weak_ptr<MovieClip> weak = badge;
    badge->addFrameScript("a1", [this, weak, k] {
      auto b = weak.lock();
      if (!b) return;
      b->stop();
      if (k != static_cast<int>(host_.state().starCount)) return;
      b->setVisible(true);
      host_.shellClip().setMouseChildren(!host_.state().starplay);
      if (host_.state().starplay) b->play();
    });
    for (const char* cue : {"b1", "b2", "b3"}) badge->addFrameScript(cue, [this] { host_.Playsound("starfix"); });
    badge->addFrameScript("a2", [this, weak] {
      if (auto b = weak.lock()) b->stop();
      host_.shellClip().setMouseChildren(true);
      host_.state().starplay = false;
      host_.SttarCountFun();
    });
  }
}

}  // namespace quorlin
