// The step machine of the close-up panels and item windows of a level's tables, and the step
// scripts and sound cues it binds. A step clip (a panel's or item window's animation clip, a room
// object) stops at its step labels; each step gives input back and, while its counter is below
// the step's value, arms one action (a click step, a pick-up, a drop target), else goes straight
// on to the next step. Sound cues are labels between the steps that play one effect as the
// animation passes them. The part keeps the level's own steps and view set-ups by name and the
// locked targets it derives from the tables; it reaches the tables, the counters and the other
// parts' steps through the engine.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level_engine/vgamecontainer.h"

namespace quorlin {

class ViewSteps {
 public:
  using StepScript = Vgamecontainer::StepScript;

  explicit ViewSteps(Vgamecontainer& level) : level_(level) {}
  ViewSteps(const ViewSteps&) = delete;
  ViewSteps& operator=(const ViewSteps&) = delete;

  // Binds the steps to their labels of `clip`, all counting on `counter`.
  void bindSteps(const MovieClipPtr& clip, const std::string& counter, std::vector<StepScript> steps);
  // The common actions: a click step on the clip itself with its sound; a pick-up of the child
  // `object` (slot n, item kind) hidden once taken; a drop target waiting with its sparkle and
  // its cover `objtext` showing the view's locked-target message (the drop table does the rest).
  StepScript clickStep(std::string label, int doneAt, std::string sound, std::string target = "");
  StepScript pickupStep(std::string label, int doneAt, int slot, std::string object, int kind);
  StepScript dropStep(std::string label, int doneAt);
  // A waiting target's tap zone `cover` answers with the view's locked-target message.
  void armLockedTarget(const DisplayObjectPtr& cover);
  // A sound cue script bound to its label of a clip: it takes input away where the cue says so
  // and plays the cue's level effect. One script per cue name serves every clip that binds it.
  void bindCue(const MovieClipPtr& clip, const tables::Cue& cue);
  void bindCue(const MovieClipPtr& clip, std::string_view label, std::string_view sound) {
    bindCue(clip, tables::Cue{label, sound});
  }
  // The cue script `cue`: its effect (`soundCues`, else the cue's own name) on the effect channel.
  void soundCue(const std::string& cue);

  // A view's set-up: its holder stopped, the panel frame mounted, its pick-ups armed, its hint
  // slide, the level's set-up step for the view; then its step clip rebuilt from the counters:
  // on its first frame, the things its steps hand out hidden, each step label bound to its step
  // script and each cue label to its sound, and the same for each further step clip.
  void setUpView(const tables::View& v);
  // The view of that label in the level's tables; null for none.
  const tables::View* viewOf(std::string_view label) const;
  // A view's holder (`panell.n<k>`, or the window clip `panell.mc`) and its step clip; null
  // when absent.
  MovieClipPtr viewHolder(const tables::View& v) const;
  MovieClipPtr viewStepClip(const tables::View& v) const;
  // Arms child `obj` of `parent` as a pick-up in slot `slot` while `counter` is below `doneAt`,
  // else hides it.
  void armPickupIn(const MovieClipPtr& parent, std::string_view obj, int kind, std::string_view counter, int slot,
                   int doneAt = 1);
  // Arms the shown room's own pick-ups from its room table.
  void armRoomPickups();
  // The tap-animation toys of the room, bound at every room refresh.
  void bindToys(std::string_view room);
  // Sets a counter to `value` when it is lower.
  void raise(std::string_view name, int value);
  // Opens an item window by its label from a rule: the overlay at the window, its step clip
  // played from `step` ("" left where it stands), the tap dispatcher armed and the window's
  // set-up run.
  void openWindow(std::string_view label, std::string_view step = "");
  // The level's own steps, by name. A step handler registered as "view/step" ("a12/a3") runs
  // that own step, one registered as "view" every own step of the view without one of its own;
  // a view set-up runs at every set-up of its view before its steps are bound. The level adds
  // them in addSceneHandlers.
  using OwnStep = Vgamecontainer::OwnStep;
  using ViewSetup = Vgamecontainer::ViewSetup;
  void addOwnStep(std::string name, OwnStep fn);
  void addViewSetup(std::string view, ViewSetup fn);
  // The tables' medium presets, as the start of a medium game applies them.
  void applyMediumPresets();
  // The tables' locked targets with those of the views' drop and lock steps, derived once.
  std::span<const LockedTarget> lockedTargets() const;

 private:
  StepScript stepScript(const tables::View& v, const tables::Step& s);
  StepScript lockStep(const tables::View& v, const tables::Step& s);
  void bindStepClip(const MovieClipPtr& clip, const tables::View& v, std::string_view counter,
                    const std::vector<tables::Step>& steps, const std::vector<tables::Cue>& cues,
                    const tables::SlideRow* slideRow);
  void armFind(const tables::View& v);
  void showHintSlide(const tables::View& v, const tables::SlideRow& row, const MovieClipPtr& holder);

  Vgamecontainer& level_;
  std::map<std::string, OwnStep, std::less<>> ownSteps_;
  std::map<std::string, ViewSetup, std::less<>> viewSetups_;
  mutable std::optional<std::vector<LockedTarget>> derivedTargets_;
};

}  // namespace quorlin
