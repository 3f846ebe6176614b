// The tap-animation toys of a level's rooms, bound at every room refresh: they only play for
// fun and keep no state.
#include "level_engine/clip_helpers.h"
#include "level_engine/view_steps.h"

namespace quorlin {

void ViewSteps::bindToys(std::string_view room) {
  for (const tables::Toy& toy : level_.levelTables().toys) {
    if (toy.room != room) continue;
    auto clip = level_.stageClip(toy.clip);
    if (!clip) continue;
    const tables::Toy* t = &toy;
    clip->addFrameScript("a1", [this, t] {
      auto clip = level_.stageClip(t->clip);
      if (!clip) return;
      clip->stop();
      clip->setButtonMode(true);
      clip->addEventListener(EventType::MouseDown, &level_, "toy", [this, t](Event&) {
        // Every press clears the hint marks, also one on a toy that is still playing.
        level_.GlowVisFalseFun();
        auto c = level_.stageClip(t->clip);
        if (!c || (t->atRestOnly ? c->currentFrame() != 1 : c->currentLabel() != "a1")) return;
        if (!t->pressSound.empty()) level_.playsoundk(t->pressSound);
        if (c->currentFrame() == c->frameOf("a1"))
          c->play();
        else
          c->gotoAndPlay(std::string_view("a1"));
      });
    });
    for (const tables::Cue& cue : toy.cues) bindCue(clip, cue);
    clip->addFrameScript("a2", [this, t] {
      auto clip = level_.stageClip(t->clip);
      if (!clip) return;
      if (t->rewinds)
        clip->gotoAndStop(std::string_view("a1"));
      else
        clip->stop();
    });
  }
}

}  // namespace quorlin
