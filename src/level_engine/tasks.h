// The level's tasks and their banner `taskcompl` (tasks.cpp).
#pragma once

#include <string_view>

namespace quorlin {

class Vgamecontainer;

class TaskBanner {
 public:
  // The banner drops to kBannerShownY and lifts to kBannerAwayY.
  static constexpr double kBannerShownY = 500, kBannerAwayY = -400;
  static constexpr double kTaskStageDelayMs = 2000;

  explicit TaskBanner(Vgamecontainer& level) : level_(level) {}

  // Shows the banner for the task state: the first open task's page, or the tick page of a
  // raised task, whose completion stage begins 2 s later.
  void taskappearfun();
  // The shell's end of a task's completion stage: the waiting tasks the level's rule names are
  // acknowledged (the engine's: the first raised one, while a tick page waits); an answer that
  // finds none waiting does nothing.
  void funActionTaskCompleted();
  // Raises task k when it is open: `tasvar<k>` := 1 (saved) and the banner's tick page.
  void raiseTask(int k);
  // The first room's opener: the intro story from its page 1 while its chunk's flag `storyFlag`
  // is unset, else the task list while it was never shown.
  void introStoryOrTasks(std::string_view storyFlag);
  // The first task raised and not yet acknowledged (0: none).
  int pendingTask() const;
  // At the start of play: a task whose goal was reached but whose raise never ran (the level
  // left while the step's animation played on) is raised, and a task raised and left
  // unacknowledged shows its tick page again.
  void resumeTasks();
  void TaskAdShow();
  // The end of every banner drop and acknowledgement: marks the banner seen, runs the level's
  // end rule and lifts the banner 1 s later.
  void taskStop();
  // The HUD's task button: drops the banner while the last task is open.
  void tasknewfun();
  // The task the next answer of the shell goes to: the first raised one while a tick page waits
  // for its answer (0: none; in memory only).
  int tickedTask() const { return ticksWaiting_ > 0 ? pendingTask() : 0; }

 private:
  // The last task: the level's number of tasks, within 1 and the record's task slots.
  int lastTask() const;
  // Task k acknowledged: 2 (saved), the next task's page unless it was the last, input off and
  // `taskStop`.
  void acknowledge(int k);

  Vgamecontainer& level_;
  // The tick pages shown whose answer has not come yet.
  int ticksWaiting_ = 0;
};

}  // namespace quorlin
