// The step machine of the close-up panels and item windows of a level's tables: a view's set-up
// binds each step label of its step clips to the step rule and each cue label to its sound; the
// step rule stops the clip, gives input back and either passes a done step (going straight to
// the next label) or arms the step's action. Own steps run the level's step handlers; the
// glide-to-marker finds and the code locks are armed from their tables.
#include "level_engine/view_steps.h"

#include <algorithm>
#include <limits>

#include "level_engine/clip_helpers.h"
#include "level_engine/rooms_and_panels.h"
#include "runtime/stage.h"

namespace quorlin {

namespace {

// The things a step hands out or shows stay hidden until its step arms them; the message area
// `objtext` is no such thing: it answers a tap with the view's locked-target message.
bool startsHidden(const tables::Thing& t) {
  return t.startsHidden || (t.name.starts_with("obj") && t.name != "objtext") || t.name.starts_with("iobj");
}

// The empty room decides where a view lives: a window's content sits in `panell.mc` on the stage,
// while a view with a room is a numbered panel of the rooms part.
bool isWindow(const tables::View& v) { return v.room.empty(); }

// Only the view's main steps are looked at, not those of its `parts`; setUpView uses the answer to
// choose between arming the find on opening and leaving it to its step.
bool hasFindStep(const tables::View& v) {
  return std::any_of(v.steps.begin(), v.steps.end(), [](const tables::Step& s) { return s.act == tables::Act::Find; });
}

}  // namespace

// The name is either a view label or "view/step". Register before the view is set up: stepScript
// copies the handler into the step, so a later registration reaches the view only at its next
// set-up.
void ViewSteps::addOwnStep(std::string name, OwnStep fn) { ownSteps_[std::move(name)] = std::move(fn); }

void ViewSteps::addViewSetup(std::string view, ViewSetup fn) { viewSetups_[std::move(view)] = std::move(fn); }

const tables::View* ViewSteps::viewOf(std::string_view label) const {
  return tables::findView(level_.levelTables().views, label);
}

std::span<const LockedTarget> ViewSteps::lockedTargets() const {
  // Built once on the first call and kept, so the returned span stays valid and later table
  // changes are not picked up. The level's own rows come first, then one row for each drop or lock
  // step with a message. A step done at 3 gives 2 for both numbers, the last counter value at
  // which it is still open.
  if (!derivedTargets_) {
    const tables::LevelTables t = level_.levelTables();
    std::vector<LockedTarget> lines(t.lockedTargets.begin(), t.lockedTargets.end());
    for (const tables::View& v : t.views)
      for (const tables::Step& s : v.steps)
        if ((s.act == tables::Act::Drop || s.act == tables::Act::Lock) && s.message)
          lines.push_back({v.label, v.counter, s.doneAt - 1, s.doneAt - 1, s.message});
    derivedTargets_ = std::move(lines);
  }
  return *derivedTargets_;
}

void ViewSteps::applyMediumPresets() {
  for (const tables::Preset& p : level_.levelTables().presets) {
    // A preset that sets forces the exact value, while the other kind only raises. With value 2
    // and the counter at 3, the first brings it back to 2 and the second leaves 3 alone.
    if (p.sets ? level_.counter(p.counter) == p.value : level_.counter(p.counter) >= p.value) continue;
    if (p.saved)
      level_.setCounter(p.counter, p.value);
    else
      level_.record().presetCounter(p.counter, p.value);
  }
}

void ViewSteps::raise(std::string_view name, int value) {
  // Never lowers a counter, and writes nothing when the value is already reached, so repeated
  // calls are harmless.
  if (level_.counter(name) < value) level_.setCounter(name, value);
}

MovieClipPtr ViewSteps::viewHolder(const tables::View& v) const {
  // A panel's number is its label without the first character, so "p12" gives panel 12. A room
  // view's label must therefore be one character followed by digits, as `std::stoi` throws on
  // anything else.
  return isWindow(v) ? level_.stageClip("panell.mc")
                     : level_.roomsPart().panelClip(std::stoi(std::string(v.label.substr(1))));
}

MovieClipPtr ViewSteps::viewStepClip(const tables::View& v) const {
  // A view without clip labels has no step clip; setUpView then ends after the pickups, slide,
  // find and own set-up.
  if (v.clipLabels.empty()) return nullptr;
  if (!v.clip.empty()) return clipAt(viewHolder(v), v.clip);
  return isWindow(v) ? viewHolder(v) : level_.roomsPart().panelContent(std::stoi(std::string(v.label.substr(1))));
}

void ViewSteps::armPickupIn(const MovieClipPtr& parent, std::string_view obj, int kind, std::string_view counterName,
                            int slot, int doneAt) {
  auto clip = clipAt(parent, obj);
  if (!clip) return;
  const int value = level_.counter(counterName);
  // With doneAt 2 the item shows and can be taken at counter 0 or 1, and is hidden from 2 on. The
  // value read here is handed on as it stands at arming, so the pickup must be armed again after
  // the counter moves.
  clip->setVisible(value < doneAt);
  if (value < doneAt) level_.pickups().object_takenfun(slot, clip, kind, std::string(counterName), value);
}

void ViewSteps::armRoomPickups() {
  if (const tables::Room* room = tables::findRoom(level_.levelTables().rooms, level_.sceneLabel()))
    for (const tables::RoomPickup& p : room->pickups)
      armPickupIn(level_.gameMc, p.clip, p.kind, p.counter, p.slot, p.doneAt);
}

void ViewSteps::setUpView(const tables::View& v) {
  auto holder = viewHolder(v);
  auto mc = viewStepClip(v);
  // When the holder is itself the step clip, it is left alone here because it is rewound and
  // stopped further down.
  if (holder && holder != mc) holder->stop();
  level_.roomsPart().mountPanelFrame(holder, v.frameOverlay);
  for (const tables::RoomPickup& p : v.pickups) armPickupIn(holder, p.clip, p.kind, p.counter, p.slot, p.doneAt);
  const tables::SlideRow* slideRow = nullptr;
  for (const tables::SlideRow& row : level_.levelTables().slides)
    if (row.view == v.label) slideRow = &row;
  if (slideRow) showHintSlide(v, *slideRow, holder);
  // A view with a find step waits for that step to arm the tile; without one the tile is live as
  // soon as the view opens.
  if (!hasFindStep(v)) armFind(v);
  if (auto own = viewSetups_.find(v.label); own != viewSetups_.end()) {
    // The copy keeps the function alive while it runs, even if it registers a new set-up for the
    // same view.
    ViewSetup fn = own->second;
    fn(v, holder);
  }
  if (!mc) return;
  mc->gotoAndStop(1);
  mc->stop();
  // Hiding comes before the steps are bound, so that it cannot undo what a step shows when it is
  // armed.
  for (const tables::Thing& t : v.inClip)
    if (startsHidden(t)) show(mc->find(t.name), false);
  // A tap on the message area shows the locked-target message of the view's step, if any.
  armLockedTarget(mc->find("objtext"));
  bindStepClip(mc, v, v.counter, v.steps, v.cues, slideRow);
  // Each part runs on its own counter and steps. The hint slide belongs to the main clip alone,
  // hence the null row.
  for (const tables::StepClip& part : v.parts) {
    auto clip = clipAt(mc, part.path);
    if (!clip) continue;
    clip->gotoAndStop(1);
    bindStepClip(clip, v, part.counter, part.steps, part.cues, nullptr);
  }
}

void ViewSteps::bindStepClip(const MovieClipPtr& clip, const tables::View& v, std::string_view counterName,
                             const std::vector<tables::Step>& steps, const std::vector<tables::Cue>& cues,
                             const tables::SlideRow* slideRow) {
  std::vector<StepScript> scripts;
  for (const tables::Step& s : steps) scripts.push_back(stepScript(v, s));
  // The slide goes away on arrival at the step after the one that shuts it: with shutBelow 2 that
  // is the step done at 3. The closure keeps pointers to the view and the row, so the tables must
  // outlive the bound clip.
  if (slideRow)
    for (StepScript& step : scripts)
      if (step.doneAt == slideRow->shutBelow + 1)
        step.runFirst([this, vp = &v, slideRow](const MovieClipPtr& mc) {
          show(clipAt(viewHolder(*vp), numbered("slide", slideRow->k)), false);
          if (auto lockButton = clipAt(mc, "lock1"); lockButton && slideRow->lockStaysIn) lockButton->gotoAndStop(2);
        });
  bindSteps(clip, std::string(counterName), std::move(scripts));
  for (const tables::Cue& cue : cues) bindCue(clip, cue);
}

ViewSteps::StepScript ViewSteps::stepScript(const tables::View& v, const tables::Step& s) {
  const std::string label(s.label);
  switch (s.act) {
    case tables::Act::Click:
      return clickStep(label, s.doneAt, std::string(s.sound), std::string(s.obj));
    case tables::Act::Drop: {
      // The waiting target's message area comes with its step, as a new label's frame shows it,
      // whatever an earlier step of the clip left; a level's own step that arms the drop itself
      // after hiding the area (nothing is needed there) keeps it hidden.
      StepScript step = dropStep(label, s.doneAt);
      // The old arm is moved into the closure before the new one replaces it, so the inner call
      // runs the drop's own arming and not this wrapper again.
      step.arm = [arm = std::move(step.arm)](const MovieClipPtr& clip, const std::string& counter) {
        show(clipAt(clip, "objtext"), true);
        arm(clip, counter);
      };
      return step;
    }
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
  // The handler for one step, "view/step", wins over the one for the whole view. With neither, the
  // step is returned without an action.
  auto handler = ownSteps_.find(std::string(v.label) + "/" + label);
  if (handler == ownSteps_.end()) handler = ownSteps_.find(v.label);
  if (handler == ownSteps_.end()) return step;
  step.arm = [fn = handler->second, vp = &v, sp = &s](const MovieClipPtr& clip, const std::string&) {
    fn(*vp, *sp, clip);
  };
  return step;
}

ViewSteps::StepScript ViewSteps::lockStep(const tables::View& v, const tables::Step& s) {
  StepScript step{std::string(s.label), s.doneAt, {}, {}, false};
  // The lock is looked up by view, not by step; without a row the step keeps its label and doneAt
  // but arms nothing.
  const tables::Lock* l = tables::findLock(level_.levelTables().locks, v.label);
  if (!l) return step;
  step.arm = [this, l, label = std::string(s.label)](const MovieClipPtr& mc, const std::string& counterName) {
    if (auto objtext = mc->find("objtext")) {
      // The message area is offered only while the clue counter is still 0; once the clue is known
      // the area is hidden.
      objtext->setVisible(level_.counter(l->clue) < 1);
      armLockedTarget(objtext);
    }
    const int dials = static_cast<int>(l->answer.size());
    // A leading 0 makes the answer count from 1 like the dial names: entries a, b, c become 0, a,
    // b, c, so dial k is matched by index k, and `dials` stays 3.
    std::vector<int> answer{0};
    answer.insert(answer.end(), l->answer.begin(), l->answer.end());
    // Dials go back to their first frame at every arming, so a half-entered code does not survive
    // leaving the step.
    for (int k = 1; k <= dials; ++k)
      if (auto dial = clipAt(mc, numbered(l->dialPrefix, k))) dial->gotoAndStop(1);
    auto lockButton = clipAt(mc, "lock1");
    if (lockButton) lockButton->gotoAndStop(1);
    level_.clickSteps().openLock(Vgamecontainer::CodeLock{
        mc, dials, counterName, answer, std::string(l->clue), label, std::string(l->buttonPrefix),
        std::string(l->openSound), level_.counter(counterName), std::string(l->dialPrefix), lockButton});
  };
  return step;
}

void ViewSteps::showHintSlide(const tables::View& v, const tables::SlideRow& row, const MovieClipPtr& holder) {
  auto but = level_.stageClip("panell.but");
  // Three things must hold: the slide is marked as obtained, the counter is below shutBelow, and
  // the panel's `but` clip is there and visible. Otherwise the slide is actively hidden, which
  // clears what an earlier opening left.
  const bool shown = level_.slide[static_cast<std::size_t>(row.k)] >= 1 && level_.counter(v.counter) < row.shutBelow &&
                     but && but->visible();
  show(clipAt(holder, numbered("slide", row.k)), shown);
}

void ViewSteps::armFind(const tables::View& v) {
  const tables::HiddenFind* find = nullptr;
  for (const tables::HiddenFind& f : level_.levelTables().finds)
    if (f.view == v.label) find = &f;
  if (!find) return;
  const bool window = isWindow(v);
  // The parent is looked up again at each press instead of being held, so the handler works on the
  // clip that is there at that moment.
  auto parentOf = [this, window, vp = &v] { return window ? viewStepClip(*vp) : viewHolder(*vp); };
  auto tile = clipAt(parentOf(), find->tile);
  if (!tile) return;
  tile->setVisible(true);
  // A found tile is made transparent, not invisible, so the counter test in the press handler is
  // what stops it from being found twice.
  tile->setAlpha(level_.counter(find->counter) >= find->found ? 0 : 1);
  tile->addEventListener(EventType::MouseDown, &level_, "woodclick", [this, parentOf, find, window](Event&) {
    level_.GlowVisFalseFun();
    auto parent = parentOf();
    auto tile = clipAt(parent, find->tile);
    auto marker = clipAt(parent, find->marker);
    if (!tile || !marker || level_.counter(find->counter) >= find->found) return;
    // Input stays off for the half second of the glide, so the tile cannot be pressed again before
    // its counter is written; the completion step turns it back on.
    level_.enablefalse();
    if (window) level_.playsoundk("invent");
    Stage* s = level_.stage();
    if (!s) return;
    // The weak pointer lets the tile go if its view is torn down during the glide; the counter is
    // still written then, and only the fade is skipped.
    std::weak_ptr<MovieClip> held = tile;
    s->tweens().to(tile, 0.5, {{TweenProperty::X, marker->x()}, {TweenProperty::Y, marker->y()}},
                   TweenOptions().owner(&level_).onComplete([this, held, find, window] {
                     if (!window) level_.playsoundk("invent");
                     level_.enabletrue();
                     // The counter is written before the window closes and before the level's
                     // `afterFind`, so both already see the find as done.
                     level_.setCounter(find->counter, find->found);
                     if (auto t = held.lock()) t->setAlpha(0);
                     if (window) {
                       level_.roomsPart().closezoom();
                       for (const tables::WindowRow& w : level_.levelTables().windows)
                         if (w.label == find->view) level_.bag().visiblefalse(w.kind);
                       level_.bag().rearrange();
                     }
                     level_.afterFind();
                   }));
  });
}

void ViewSteps::openWindow(std::string_view label, std::string_view step) {
  if (auto panell = level_.stageClip("panell")) {
    panell->setVisible(true);
    panell->gotoAndStop(label);
    // `mc` is fetched after the frame change because it belongs to the window's frame. An empty
    // step leaves it as that frame shows it.
    if (auto mc = clipAt(panell, "mc"); mc && !step.empty()) mc->gotoAndPlay(step);
  }
  level_.armZoomFun();
  // The window's handler, "iner7Handler" for "iner7", runs last, when its frame is already
  // showing; a label without a handler is passed over.
  level_.runHandler(std::string(label) + "Handler");
}

}  // namespace quorlin
