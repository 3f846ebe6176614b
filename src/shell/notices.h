// The notices of the shell: the banner `RS_POP` that fades in, rests and fades out, saying what
// happened out of the player's sight (the games service signed in or out, the cloud copy taken
// over, a saved game restored or lost, saving failing and working again). A notice that comes
// while another shows follows once that one has gone, so that neither takes the other's text.
//
// The watch on saving belongs here too: while the saves cannot be written the player is told so
// once, the writes are tried again every kRetryMs, and the player is told when they land again.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display_object.h"
#include "runtime/scheduler.h"

namespace quorlin {

class SaveFiles;
class Stage;

class Notices {
 public:
  static constexpr double kRestMs = 1800;
  static constexpr double kRetryMs = 2000;
  static constexpr std::string_view kCannotSave = "Progress cannot be saved";
  static constexpr std::string_view kSavingAgain = "Progress is saved again";
  static constexpr std::string_view kRestored = "Saved game restored";
  static constexpr std::string_view kLost = "Saved game lost";

  // `banner` finds the banner at each showing; none there, and the notices are dropped.
  Notices(Stage& stage, std::function<DisplayObjectPtr()> banner);

  // Shows the banner; `caption` replaces its own text for this showing (empty: its own text).
  void show(std::string_view caption = {});

  // Starts watching the save files: from now on a failing save is told, retried (`retry` writes
  // the newest state again) and its recovery told.
  void watchSaving(SaveFiles& files, std::function<void()> retry);
  // Whether saving fails now; the player is told at once when not told yet (the game is going to
  // the background, where it may be ended before the next check).
  bool tellIfFailing();
  // How long a notice takes from its start to its end.
  static constexpr double kShownMs = 500 + kRestMs + 500;

 private:
  void showNext();
  void checkSaving();

  Stage& stage_;
  std::function<DisplayObjectPtr()> banner_;
  TimerScope timers_;
  std::optional<std::string> ownCaption_;  // the banner's own text, kept at its first showing
  std::deque<std::string> queue_;          // the captions of the notice showing and those to follow
  SaveFiles* files_ = nullptr;
  std::function<void()> retry_;
  bool toldFailing_ = false;
};

}  // namespace quorlin
