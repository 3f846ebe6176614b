// Step scripts and sound cues. A step clip (a panel's or item window's animation clip, a room
// object) stops at its step labels; each step gives input back and, while its counter is below
// the step's value, arms one action (a click step, a pick-up, a drop target), else goes straight
// on to the next step. A carried-out action turns input off, raises the counter and plays the
// clip on, so the next label's step takes over. Sound cues are labels between the steps that
// play one effect as the animation passes them.
#include "level_engine/clip_helpers.h"
#include "level_engine/view_steps.h"

namespace quorlin {

void ViewSteps::bindSteps(const MovieClipPtr& clip, const std::string& counterName, std::vector<StepScript> steps) {
  if (!clip) return;
  MovieClip* raw = clip.get();  // a clip's own script holds no share of it
  for (std::size_t i = 0; i < steps.size(); ++i) {
    std::string next = i + 1 < steps.size() ? steps[i + 1].label : "";
    clip->addFrameScript(steps[i].label, [this, raw, counterName, step = steps[i], next] {
      auto self = std::dynamic_pointer_cast<MovieClip>(raw->self());
      if (!self) return;
      self->gotoAndStop(std::string_view(step.label));
      if (!step.keepsInput) level_.enabletrue();
      if (level_.counter(counterName) < step.doneAt) {
        if (step.arm) step.arm(self, counterName);
      } else if (!next.empty()) {
        self->gotoAndStop(std::string_view(next));
      } else if (step.done) {
        step.done(self);
      }
    });
  }
}

ViewSteps::StepScript ViewSteps::clickStep(std::string label, int doneAt, std::string sound, std::string target) {
  StepScript s{label, doneAt, {}, {}, false};
  s.arm = [this, label, sound = std::move(sound), target = std::move(target)](const MovieClipPtr& clip,
                                                                              const std::string& c) {
    auto pressed = target.empty() ? clip : clipAt(clip, target);
    if (pressed) level_.clickSteps().Click_Movefun(clip, pressed, c, label, sound, level_.counter(c));
  };
  return s;
}

ViewSteps::StepScript ViewSteps::pickupStep(std::string label, int doneAt, int slot, std::string object, int kind) {
  StepScript s{std::move(label), doneAt, {}, {}, false};
  s.arm = [this, slot, object, kind](const MovieClipPtr& clip, const std::string& c) {
    auto item = clipAt(clip, object);
    if (!item) return;
    item->setVisible(true);
    level_.pickups().object_takenfun(slot, item, kind, c, level_.counter(c));
  };
  s.done = [object](const MovieClipPtr& clip) { show(clipAt(clip, object), false); };
  return s;
}

ViewSteps::StepScript ViewSteps::dropStep(std::string label, int doneAt) {
  StepScript s{std::move(label), doneAt, {}, {}, false};
  s.arm = [this](const MovieClipPtr& clip, const std::string&) {
    if (auto slot = clipAt(clip, "spark"); slot && level_.spark[1]) {
      slot->addChild(level_.spark[1]);
      level_.spark[1]->setVisible(level_._Mediummode);
    }
    // The waiting target's tap zone, `objtext` or in the later levels `hit`, answers with the
    // view's locked-target message. Its look is the step's own: a step that hid it before arming
    // (nothing is needed there) keeps it hidden.
    for (std::string_view zone : {"objtext", "hit"})
      if (auto cover = clipAt(clip, zone)) armLockedTarget(cover);
  };
  return s;
}

void ViewSteps::armLockedTarget(const DisplayObjectPtr& cover) {
  if (cover)
    cover->addEventListener(EventType::MouseDown, &level_, "needobjtext", [this](Event&) { level_.texts().needobjtext(); });
}

void ViewSteps::bindCue(const MovieClipPtr& clip, const tables::Cue& cue) {
  if (!clip) return;
  clip->addFrameScript(cue.label, [this, sound = std::string(cue.sound), blocks = cue.blocksInput] {
    if (blocks) level_.enablefalse();
    if (!sound.empty()) soundCue(sound);
  });
}

void ViewSteps::soundCue(const std::string& cue) {
  const auto table = level_.soundCues();
  auto it = table.find(cue);
  level_.playsoundk(it == table.end() ? cue : it->second);
}

}  // namespace quorlin
