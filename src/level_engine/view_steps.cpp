// The step machine of the close-up panels and item windows of a level's tables: a view's set-up
// binds each step label of its step clips to the step rule and each cue label to its sound; the
// step rule stops the clip, gives input back and either passes a done step (going straight to
// the next label) or arms the step's action. Own steps run the level's step handlers; the
// glide-to-marker finds and the code locks are armed from their tables.
#include <algorithm>
#include <limits>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"

namespace quorlin {

namespace {

// The things a step hands out or shows stay hidden until its step arms them; the message area
// `objtext` is no such thing: it answers a tap with the view's locked-target message.
bool startsHidden(const tables::Thing& t) {
  return t.startsHidden || (t.name.starts_with("obj") && t.name != "objtext") || t.name.starts_with("iobj");
}

bool isWindow(const tables::View& v) { return v.room.empty(); }

bool hasFindStep(const tables::View& v) {
  return std::any_of(v.steps.begin(), v.steps.end(), [](const tables::Step& s) { return s.act == tables::Act::Find; });
}

}  // namespace

void Vgamecontainer::addOwnStep(std::string name, OwnStep fn) { ownSteps_[std::move(name)] = std::move(fn); }

void Vgamecontainer::addViewSetup(std::string view, ViewSetup fn) { viewSetups_[std::move(view)] = std::move(fn); }

void Vgamecontainer::raise(std::string_view name, int value) {
  if (counter(name) < value) setCounter(name, value);
}

MovieClipPtr Vgamecontainer::viewHolder(const tables::View& v) const {
  return isWindow(v) ? stageClip("panell.mc") : panelClip(std::stoi(std::string(v.label.substr(1))));
}

MovieClipPtr Vgamecontainer::viewStepClip(const tables::View& v) const {
  if (v.clipLabels.empty()) return nullptr;
  if (!v.clip.empty()) return clipAt(viewHolder(v), v.clip);
  return isWindow(v) ? viewHolder(v) : panelContent(std::stoi(std::string(v.label.substr(1))));
}

void Vgamecontainer::armPickupIn(const MovieClipPtr& parent, std::string_view obj, int kind,
                                 std::string_view counterName, int slot, int doneAt) {
  auto clip = clipAt(parent, obj);
  if (!clip) return;
  const int value = counter(counterName);
  clip->setVisible(value < doneAt);
  if (value < doneAt) pickups().object_takenfun(slot, clip, kind, std::string(counterName), value);
}

void Vgamecontainer::setUpView(const tables::View& v) {
  auto holder = viewHolder(v);
  auto mc = viewStepClip(v);
  if (holder && holder != mc) holder->stop();
  mountPanelFrame(holder, v.frameOverlay);
  for (const tables::RoomPickup& p : v.pickups) armPickupIn(holder, p.clip, p.kind, p.counter, p.slot, p.doneAt);
  const tables::SlideRow* slideRow = nullptr;
  for (const tables::SlideRow& row : levelTables().slides)
    if (row.view == v.label) slideRow = &row;
  if (slideRow) showHintSlide(v, *slideRow, holder);
  if (!hasFindStep(v)) armFind(v);
  if (auto own = viewSetups_.find(v.label); own != viewSetups_.end()) {
    ViewSetup fn = own->second;
    fn(v, holder);
  }
  if (!mc) return;
  mc->gotoAndStop(1);
  mc->stop();
  for (const tables::Thing& t : v.inClip)
    if (startsHidden(t)) show(mc->find(t.name), false);
  // A tap on the message area shows the locked-target message of the view's step, if any.
  if (auto area = mc->find("objtext"))
    area->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { texts().needobjtext(); });
  bindStepClip(mc, v, v.counter, v.steps, v.cues, slideRow);
  for (const tables::StepClip& part : v.parts) {
    auto clip = clipAt(mc, part.path);
    if (!clip) continue;
    clip->gotoAndStop(1);
    bindStepClip(clip, v, part.counter, part.steps, part.cues, nullptr);
  }
}

void Vgamecontainer::bindStepClip(const MovieClipPtr& clip, const tables::View& v, std::string_view counterName,
                                  const std::vector<tables::Step>& steps, const std::vector<tables::Cue>& cues,
                                  const tables::SlideRow* slideRow) {
  std::vector<StepScript> scripts;
  for (const tables::Step& s : steps) scripts.push_back(stepScript(v, s));
  if (slideRow)
    for (StepScript& step : scripts)
      if (step.doneAt == slideRow->shutBelow + 1)
        step.runFirst([this, vp = &v, slideRow](const MovieClipPtr& mc) {
          show(clipAt(viewHolder(*vp), numbered("slide", slideRow->k)), false);
          if (auto lockButton = clipAt(mc, "lock1"); lockButton && slideRow->lockStaysIn) lockButton->gotoAndStop(2);
        });
  bindSteps(clip, std::string(counterName), std::move(scripts));
  for (const tables::Cue& cue : cues) bindCue(clip, cue.label, std::string(cue.sound));
}

Vgamecontainer::StepScript Vgamecontainer::stepScript(const tables::View& v, const tables::Step& s) {
  const std::string label(s.label);
  switch (s.act) {
    case tables::Act::Click:
      return clickStep(label, s.doneAt, std::string(s.sound), std::string(s.obj));
    case tables::Act::Drop:
      return dropStep(label, s.doneAt);
    case tables::Act::Pickup:
      return pickupStep(label, s.doneAt, s.slot, std::string(s.obj), s.kind);
    case tables::Act::Lock:
      return lockStep(v, s);
    case tables::Act::Find:
    case tables::Act::Own:
      break;
  }
  // An own step runs its handler at every arrival, whatever the counter.
  StepScript step{label, std::numeric_limits<int>::max(), {}, {}, s.keepsInput};
  if (s.act == tables::Act::Find) {
    step.arm = [this, vp = &v](const MovieClipPtr&, const std::string&) { armFind(*vp); };
    return step;
  }
  auto handler = ownSteps_.find(std::string(v.label) + "/" + label);
  if (handler == ownSteps_.end()) handler = ownSteps_.find(v.label);
  if (handler == ownSteps_.end()) return step;
  step.arm = [fn = handler->second, vp = &v, sp = &s](const MovieClipPtr& clip, const std::string&) {
    fn(*vp, *sp, clip);
  };
  return step;
}

Vgamecontainer::StepScript Vgamecontainer::lockStep(const tables::View& v, const tables::Step& s) {
  StepScript step{std::string(s.label), s.doneAt, {}, {}, false};
  const tables::Lock* l = tables::findLock(levelTables().locks, v.label);
  if (!l) return step;
  step.arm = [this, l, label = std::string(s.label)](const MovieClipPtr& mc, const std::string& counterName) {
    if (auto objtext = mc->find("objtext")) {
      objtext->setVisible(counter(l->clue) < 1);
      objtext->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { texts().needobjtext(); });
    }
    const int dials = static_cast<int>(l->answer.size());
    std::vector<int> answer{0};
    answer.insert(answer.end(), l->answer.begin(), l->answer.end());
    for (int k = 1; k <= dials; ++k)
      if (auto dial = clipAt(mc, numbered(l->dialPrefix, k))) dial->gotoAndStop(1);
    auto lockButton = clipAt(mc, "lock1");
    if (lockButton) lockButton->gotoAndStop(1);
    clickSteps_.openLock(CodeLock{mc, dials, counterName, answer, std::string(l->clue), label, std::string(l->buttonPrefix), std::string(l->openSound),
              counter(counterName), std::string(l->dialPrefix), lockButton});
  };
  return step;
}

void Vgamecontainer::showHintSlide(const tables::View& v, const tables::SlideRow& row, const MovieClipPtr& holder) {
  auto but = stageClip("panell.but");
  show(clipAt(holder, numbered("slide", row.k)),
       slide[static_cast<std::size_t>(row.k)] >= 1 && counter(v.counter) < row.shutBelow && but && but->visible());
}

void Vgamecontainer::armFind(const tables::View& v) {
  const tables::HiddenFind* find = nullptr;
  for (const tables::HiddenFind& f : levelTables().finds)
    if (f.view == v.label) find = &f;
  if (!find) return;
  const bool window = isWindow(v);
  auto parentOf = [this, window, vp = &v] { return window ? viewStepClip(*vp) : viewHolder(*vp); };
  auto tile = clipAt(parentOf(), find->tile);
  if (!tile) return;
  tile->setVisible(true);
  tile->setAlpha(counter(find->counter) >= find->found ? 0 : 1);
  tile->addEventListener(EventType::MouseDown, this, "woodclick", [this, parentOf, find, window](Event&) {
    GlowVisFalseFun();
    auto parent = parentOf();
    auto tile = clipAt(parent, find->tile);
    auto marker = clipAt(parent, find->marker);
    if (!tile || !marker || counter(find->counter) >= find->found) return;
    enablefalse();
    if (window) playsoundk("invent");
    Stage* s = stage();
    if (!s) return;
    std::weak_ptr<MovieClip> held = tile;
    s->tweens().to(tile, 0.5, {{TweenProperty::X, marker->x()}, {TweenProperty::Y, marker->y()}},
                   TweenOptions().owner(this).onComplete([this, held, find, window] {
                     if (!window) playsoundk("invent");
                     enabletrue();
                     setCounter(find->counter, find->found);
                     if (auto t = held.lock()) t->setAlpha(0);
                     if (window) {
                       closezoom();
                       for (const tables::WindowRow& w : levelTables().windows)
                         if (w.label == find->view) bag().visiblefalse(w.kind);
                       bag().rearrange();
                     }
                     afterFind();
                   }));
  });
}

void Vgamecontainer::openWindow(std::string_view label, std::string_view step) {
  if (auto panell = stageClip("panell")) {
    panell->setVisible(true);
    panell->gotoAndStop(label);
    if (auto mc = clipAt(panell, "mc"); mc && !step.empty()) mc->gotoAndPlay(step);
  }
  armZoomFun();
  runHandler(std::string(label) + "Handler");
}

}  // namespace quorlin
