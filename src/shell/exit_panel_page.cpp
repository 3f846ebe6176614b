/*
 * Picks the exit panel's page, testing the broad cases first and the remaining percentage last.
 */
#include "shell/exit_panel_page.h"

#include <cmath>

#include "runtime/value.h"

namespace quorlin {

bool levelSceneInPlay(std::string_view sceneLabel) {
  for (std::string_view idle : {"add", "start", "inst", "cong", "empty"})
    if (sceneLabel == idle) return false;
  return true;
}

ExitPage exitPanelPage(bool levelLoaded, std::string_view sceneLabel, std::string_view hudProgress) {
  if (!levelLoaded) return {1, ""};
  if (!levelSceneInPlay(sceneLabel)) return {2, ""};
  double progress = stringToNumber(hudProgress);
  // A text that is no number leaves nothing remaining.
  int remaining = std::isfinite(progress) ? doubleToInt32(100 - progress) : 0;
  // Progress "35" leaves 65 and gives page 3; "20" leaves 80 and "100" leaves 0, so both give page
  // 2.
  if (remaining == 0 || remaining > 70 || remaining < 0) return {2, ""};
  return {3, std::to_string(remaining)};
}

}  // namespace quorlin
