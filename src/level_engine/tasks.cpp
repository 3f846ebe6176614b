// Tasks: the task banner `taskcompl` with the current task's page, the tick page of a raised
// task and its completion stage, which the shell ends through `funActionTaskCompleted`, and the
// banner's lift after every drop and acknowledgement.
#include <algorithm>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace quorlin {

namespace {

// Puts a language clip on the frame of the current language.
void toLanguage(const MovieClipPtr& clip, const std::string& language) {
  if (clip) clip->gotoAndStop(std::string_view(language));
}

}  // namespace

void Vgamecontainer::taskappearfun() {
  const std::string language = parentContainer ? parentContainer->state().Language() : Language;
  GlowVisFalseFun();
  playsound("taskopen");
  NProgresscheck1();
  auto banner = stageClip("taskcompl");
  if (banner) {
    show(banner, true);
    banner->gotoAndStop(1);
  }
  show(stageClip("Mtxt"), false);
  auto page = clipAt(banner, "txt");
  const int tasks = std::clamp(taskCount(), 1, kTasks);
  for (int k = 1; k <= tasks; ++k) {
    if (tasvar[static_cast<std::size_t>(k)] >= 1) continue;
    if (page) page->gotoAndStop(k);
    toLanguage(clipAt(page, "txt"), language);
    break;
  }
  auto drop = [this, banner](double seconds, std::function<void()> then) {
    if (!banner || !parentContainer) return;
    TweenOptions options;
    options.owner(this);
    if (then) options.onComplete(std::move(then));
    parentContainer->stage().tweens().to(banner, seconds, {{TweenProperty::Y, kBannerShownY}}, options);
  };
  if (task1 < 1) {
    enablefalse();
    drop(1.5, [this] { taskStop(); });
  }
  show(clipAt(taskpan, "a1"), false);
  show(clipAt(taskpan, "txt"), false);
  auto face = clipAt(taskpan, "tpan");
  if (face) face->gotoAndStop(1);
  toLanguage(clipAt(face, "txt"), language);
  bool raised = false;
  for (int k = 1; k <= tasks; ++k) raised = raised || tasvar[static_cast<std::size_t>(k)] == 1;
  if (!raised) return;
  playsound("tasktick");
  if (page) page->gotoAndStop(tasks + 1);
  show(clipAt(taskpan, "txt"), true);
  toLanguage(clipAt(taskpan, "txt"), language);
  if (face) face->gotoAndStop(2);
  toLanguage(clipAt(face, "txt"), language);
  show(clipAt(taskpan, "a1"), true);
  enablefalse();
  drop(1, nullptr);
  if (timers()) timers()->timeout(kTaskStageDelayMs, [this] { TaskAdShow(); });
}

void Vgamecontainer::TaskAdShow() {
  if (parentContainer) parentContainer->TaskcompletedFun();
}

void Vgamecontainer::funActionTaskCompleted() {
  const int tasks = std::clamp(taskCount(), 1, kTasks);
  int k = 1;
  while (k <= tasks && tasvar[static_cast<std::size_t>(k)] != 1) ++k;
  if (k > tasks) return;  // no task waits for its acknowledgement
  tasvar[static_cast<std::size_t>(k)] = 2;
  writeRecord(numbered("tasvar", k), Value(2));
  if (k < tasks) {
    const std::string language = parentContainer ? parentContainer->state().Language() : Language;
    show(clipAt(taskpan, "a1"), false);
    show(clipAt(taskpan, "txt"), false);
    auto face = clipAt(taskpan, "tpan");
    if (face) face->gotoAndStop(1);
    toLanguage(clipAt(face, "txt"), language);
    auto page = stageClip("taskcompl.txt");
    if (page) page->gotoAndStop(pageAfterTask(k));
    toLanguage(clipAt(page, "txt"), language);
  }
  enablefalse();
  taskStop();
}

void Vgamecontainer::taskStop() {
  if (task1 < 1) {
    task1 = 1;
    writeRecord("task1", Value(1));
  }
  taskEndRule();
  if (!timers()) return;
  timers()->timeout(1000, [this] {
    auto banner = stageClip("taskcompl");
    if (keepsBanner() || sceneLabel() == "cong" || !banner || !parentContainer) return;
    parentContainer->stage().tweens().to(banner, 1.5, {{TweenProperty::Y, kBannerAwayY}},
                                         TweenOptions().owner(this).onComplete([this] { enabletrue(); }));
  });
}

void Vgamecontainer::tasknewfun() {
  if (tasvar[static_cast<std::size_t>(std::clamp(taskCount(), 1, kTasks))] >= 1) return;
  taskappearfun();
  if (auto banner = stageClip("taskcompl"); banner && parentContainer)
    parentContainer->stage().tweens().to(banner, 2, {{TweenProperty::Y, kBannerShownY}},
                                         TweenOptions().owner(this).onComplete([this] { taskStop(); }));
  GlowVisFalseFun();
}

}  // namespace quorlin
