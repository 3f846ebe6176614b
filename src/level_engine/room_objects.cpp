// Room objects: their two steps bound to their clips, and their start by the step that sets the
// trigger.
#include "level_engine/room_objects.h"

#include <algorithm>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

RoomObjects::RoomObjects(Vgamecontainer& level, std::vector<RoomObject> objects)
    : level_(level), objects_(std::move(objects)) {}

const RoomObject* RoomObjects::find(std::string_view clip) const {
  auto it = std::find_if(objects_.begin(), objects_.end(), [clip](const RoomObject& o) { return o.clip == clip; });
  return it == objects_.end() ? nullptr : &*it;
}

bool RoomObjects::triggered(const RoomObject& o) const {
  return std::all_of(o.trigger.begin(), o.trigger.end(),
                     [this](const auto& t) { return level_.counter(t.first) >= t.second; });
}

void RoomObjects::bind(std::string_view room) {
  for (const RoomObject& o : objects_) {
    if (o.room != room) continue;
    auto clip = level_.stageClip(o.clip);
    if (!clip) continue;
    // A room object moves only by its steps: it stands where it stands until its step runs.
    if (!clip->isPlaying() || clip->currentLabel() != "a1" || !triggered(o)) clip->stop();
    MovieClip* raw = clip.get();  // a clip's own script holds no share of it
    auto self = [raw] { return std::dynamic_pointer_cast<MovieClip>(raw->self()); };
    const RoomObject* op = &o;
    clip->addFrameScript("a1", [this, op, self] {
      if (auto c = self()) first(*op, c);
    });
    clip->addFrameScript("a2", [this, op, self] {
      if (auto c = self()) end(*op, c);
    });
    if (!o.restLabel.empty())
      clip->addFrameScript(std::string_view(o.restLabel), [op, self] {
        auto c = self();
        if (!c) return;
        c->stop();
        if (op->restsWhen && !op->restsWhen()) c->gotoAndStop("a2");
      });
    for (const tables::Cue& cue : o.cues) level_.viewSteps().bindCue(clip, cue);
  }
}

void RoomObjects::start(std::string_view clipName) {
  const RoomObject* o = find(clipName);
  auto clip = level_.stageClip(clipName);
  if (o && clip) first(*o, clip);
}

void RoomObjects::first(const RoomObject& o, const MovieClipPtr& clip) {
  if (clip->isPlaying() && clip->currentLabel() == "a1" && level_.counter(o.done) < 1) return;
  clip->stop();
  if (level_.counter(o.done) >= 1) {
    if (o.replays)
      clip->play();
    else
      clip->gotoAndStop("a2");
    return;
  }
  // Already under way (started by its trigger's step, and again by the refresh that bound it).
  if (!triggered(o) || starting_.count(o.clip)) return;
  level_.enablefalse();
  if (o.soundDelayMs <= 0) {
    if (!o.sound.empty()) level_.playsoundk(o.sound);
    clip->play();
    return;
  }
  TimerScope* timers = level_.timers();
  if (!timers) return;
  std::weak_ptr<MovieClip> held = clip;
  starting_.insert(o.clip);
  timers->timeout(o.soundDelayMs, [this, op = &o, held] {
    starting_.erase(op->clip);
    if (!op->sound.empty()) level_.playsoundk(op->sound);
    if (auto c = held.lock()) c->play();
  });
}

void RoomObjects::end(const RoomObject& o, const MovieClipPtr& clip) {
  clip->stop();
  if (level_.counter(o.done) < 1 && triggered(o)) {
    level_.enabletrue();
    level_.setCounter(o.done, 1);
  }
  if (o.followUp) o.followUp(clip);
}

}  // namespace quorlin
