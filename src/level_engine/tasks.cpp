// Tasks: the task banner `taskcompl` with the current task's page, the tick page of a raised
// task and its completion stage, which the shell ends through `funActionTaskCompleted`, and the
// banner's lift after every drop and acknowledgement. A level left between a task's goal and the
// shell's answer (while the step's animation played on to the raise, on the tick page, or during
// the advert after it) raises the task if need be and shows its tick page again when it resumes,
// so that its stage runs once more and the answer comes to that task.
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
  clock().NProgresscheck1();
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
  tickedTask = pendingTask();
  if (tickedTask == 0) return;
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

int Vgamecontainer::pendingTask() const {
  const int tasks = std::clamp(taskCount(), 1, kTasks);
  for (int k = 1; k <= tasks; ++k)
    if (tasvar[static_cast<std::size_t>(k)] == 1) return k;
  return 0;
}

void Vgamecontainer::raiseTask(int k) {
  if (k < 1 || k > kTasks || tasvar[static_cast<std::size_t>(k)] >= 1) return;
  tasvar[static_cast<std::size_t>(k)] = 1;
  record().writeRecord(numbered("tasvar", k), Value(1));
  taskappearfun();
}

void Vgamecontainer::introStoryOrTasks(std::string_view storyFlag) {
  if (counter(storyFlag) < 1) {
    if (StoryBox* story = storyBox()) story->open(1);
  } else if (task1 < 1) {
    taskappearfun();
  }
}

void Vgamecontainer::resumeTasks() {
  if (sceneLabel() == "cong") return;
  const std::vector<TaskGoal> goals = taskGoals();
  for (std::size_t i = 0; i < goals.size() && i < static_cast<std::size_t>(kTasks); ++i)
    if (tasvar[i + 1] < 1 && counter(goals[i].counter) >= goals[i].value) {
      tasvar[i + 1] = 1;
      record().writeRecord(numbered("tasvar", static_cast<int>(i) + 1), Value(1));
    }
  if (pendingTask() != 0) taskappearfun();
}

void Vgamecontainer::funActionTaskCompleted() {
  // The answer goes to the task whose tick page opened the stage, and to no other.
  const int k = tickedTask;
  if (k == 0 || tasvar[static_cast<std::size_t>(k)] != 1) return;  // no tick page waits
  tickedTask = 0;
  const int tasks = std::clamp(taskCount(), 1, kTasks);
  tasvar[static_cast<std::size_t>(k)] = 2;
  record().writeRecord(numbered("tasvar", k), Value(2));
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
    record().writeRecord("task1", Value(1));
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
