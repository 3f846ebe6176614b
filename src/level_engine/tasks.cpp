// Tasks: the task banner `taskcompl` with the current task's page, the tick page of a raised
// task and its completion stage, which the shell ends through `funActionTaskCompleted`, and the
// banner's lift after every drop and acknowledgement. A level left between a task's goal and the
// shell's answer (while the step's animation played on to the raise, on the tick page, or during
// the advert after it) raises the task if need be and shows its tick page again when it resumes,
// so that its stage runs once more and the answer comes to that task.
#include "level_engine/tasks.h"

#include <algorithm>
#include <optional>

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

void TaskBanner::taskappearfun() {
  const std::string language = level_.parentContainer ? level_.parentContainer->state().Language() : level_.Language;
  level_.GlowVisFalseFun();
  level_.playsound("taskopen");
  level_.clock().NProgresscheck1();
  auto banner = level_.stageClip("taskcompl");
  if (banner) {
    show(banner, true);
    banner->gotoAndStop(1);
  }
  show(level_.stageClip("Mtxt"), false);
  auto page = clipAt(banner, "txt");
  const int tasks = lastTask();
  int open = 0;
  if (const std::optional<int> own = level_.taskPage())
    open = *own;
  else
    for (int k = 1; k <= tasks && open == 0; ++k)
      if (level_.tasvar[static_cast<std::size_t>(k)] < 1) open = k;
  if (open >= 1 && open <= tasks) {
    if (page) page->gotoAndStop(open);
    toLanguage(clipAt(page, "txt"), language);
  }
  auto drop = [this, banner](double seconds, std::function<void()> then) {
    if (!banner || !level_.parentContainer) return;
    TweenOptions options;
    options.owner(&level_);
    if (then) options.onComplete(std::move(then));
    level_.parentContainer->stage().tweens().to(banner, seconds, {{TweenProperty::Y, kBannerShownY}}, options);
  };
  if (level_.task1 < 1) {
    level_.enablefalse();
    drop(1.5, [this] { taskStop(); });
  }
  show(clipAt(level_.taskpan, "a1"), false);
  show(clipAt(level_.taskpan, "txt"), false);
  auto face = clipAt(level_.taskpan, "tpan");
  if (face) face->gotoAndStop(1);
  toLanguage(clipAt(face, "txt"), language);
  if (pendingTask() == 0) return;
  ++ticksWaiting_;
  level_.playsound("tasktick");
  if (page) page->gotoAndStop(tasks + 1);
  show(clipAt(level_.taskpan, "txt"), true);
  toLanguage(clipAt(level_.taskpan, "txt"), language);
  if (face) face->gotoAndStop(2);
  toLanguage(clipAt(face, "txt"), language);
  show(clipAt(level_.taskpan, "a1"), true);
  level_.enablefalse();
  drop(1, nullptr);
  if (level_.timers()) level_.timers()->timeout(kTaskStageDelayMs, [this] { TaskAdShow(); });
}

void TaskBanner::TaskAdShow() {
  if (level_.parentContainer) level_.parentContainer->TaskcompletedFun();
}

int TaskBanner::lastTask() const { return std::clamp(level_.taskCount(), 1, Vgamecontainer::kTasks); }

int TaskBanner::pendingTask() const {
  const int tasks = lastTask();
  for (int k = 1; k <= tasks; ++k)
    if (level_.tasvar[static_cast<std::size_t>(k)] == 1) return k;
  return 0;
}

void TaskBanner::raiseTask(int k) {
  if (k < 1 || k > Vgamecontainer::kTasks || level_.tasvar[static_cast<std::size_t>(k)] >= 1) return;
  level_.tasvar[static_cast<std::size_t>(k)] = 1;
  level_.record().writeRecord(numbered("tasvar", k), Value(1));
  taskappearfun();
}

void TaskBanner::introStoryOrTasks(std::string_view storyFlag) {
  if (level_.counter(storyFlag) < 1) {
    if (StoryBox* story = level_.texts().storyBox()) story->open(1);
  } else if (level_.task1 < 1) {
    taskappearfun();
  }
}

void TaskBanner::resumeTasks() {
  if (level_.sceneLabel() == "cong") return;
  const std::vector<Vgamecontainer::TaskGoal> goals = level_.taskGoals();
  for (std::size_t i = 0; i < goals.size() && i < static_cast<std::size_t>(Vgamecontainer::kTasks); ++i)
    if (level_.tasvar[i + 1] < 1 && level_.counter(goals[i].counter) >= goals[i].value) {
      level_.tasvar[i + 1] = 1;
      level_.record().writeRecord(numbered("tasvar", static_cast<int>(i) + 1), Value(1));
    }
  if (pendingTask() != 0) taskappearfun();
}

void TaskBanner::funActionTaskCompleted() {
  // Each tick page waits for one answer, which goes to the first task still raised: two tasks
  // raised close together are answered one after the other. The level's rule may name others;
  // each is taken only while it waits (raised and not yet acknowledged).
  const int ticked = tickedTask();
  if (ticksWaiting_ > 0) --ticksWaiting_;
  const std::vector<int> answered = level_.tasksAnswered(ticked);
  const int tasks = lastTask();
  for (int k : answered)
    if (k >= 1 && k <= tasks && level_.tasvar[static_cast<std::size_t>(k)] == 1) acknowledge(k);
}

void TaskBanner::acknowledge(int k) {
  const int tasks = lastTask();
  level_.tasvar[static_cast<std::size_t>(k)] = 2;
  level_.record().writeRecord(numbered("tasvar", k), Value(2));
  if (k < tasks) {
    const std::string language = level_.parentContainer ? level_.parentContainer->state().Language() : level_.Language;
    show(clipAt(level_.taskpan, "a1"), false);
    show(clipAt(level_.taskpan, "txt"), false);
    auto face = clipAt(level_.taskpan, "tpan");
    if (face) face->gotoAndStop(1);
    toLanguage(clipAt(face, "txt"), language);
    auto page = level_.stageClip("taskcompl.txt");
    if (page) page->gotoAndStop(level_.pageAfterTask(k));
    toLanguage(clipAt(page, "txt"), language);
  }
  level_.enablefalse();
  taskStop();
}

void TaskBanner::taskStop() {
  if (level_.task1 < 1) {
    level_.task1 = 1;
    level_.record().writeRecord("task1", Value(1));
  }
  level_.taskEndRule();
  if (!level_.timers()) return;
  level_.timers()->timeout(1000, [this] {
    auto banner = level_.stageClip("taskcompl");
    if (level_.keepsBanner() || level_.sceneLabel() == "cong" || !banner || !level_.parentContainer) return;
    level_.parentContainer->stage().tweens().to(
        banner, 1.5, {{TweenProperty::Y, kBannerAwayY}},
        TweenOptions().owner(&level_).onComplete([this] { level_.enabletrue(); }));
  });
}

void TaskBanner::tasknewfun() {
  if (level_.tasvar[static_cast<std::size_t>(lastTask())] >= 1) return;
  taskappearfun();
  if (auto banner = level_.stageClip("taskcompl"); banner && level_.parentContainer)
    level_.parentContainer->stage().tweens().to(banner, 2, {{TweenProperty::Y, kBannerShownY}},
                                                TweenOptions().owner(&level_).onComplete([this] { taskStop(); }));
  level_.GlowVisFalseFun();
}

}  // namespace quorlin
