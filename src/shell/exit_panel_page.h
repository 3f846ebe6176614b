// Which page of the exit panel the back key shows: page 1 outside a level (leaving quits the
// app), page 2 inside a level, page 3 inside a level in play whose remaining share is 1 to 70
// percent, with that share written in digits.
#pragma once

#include <string>
#include <string_view>

namespace quorlin {

// A loaded level is in play unless its stage clip is on one of the scenes before or after play.
bool levelSceneInPlay(std::string_view sceneLabel);

struct ExitPage {
  int page = 1;
  std::string progressText;  // page 3 only: the remaining percentage
};

// levelLoaded: the level container holds a level; sceneLabel: its stage clip's label;
// hudProgress: the HUD's progress text (a whole percentage; anything else reads as 0 remaining).
ExitPage exitPanelPage(bool levelLoaded, std::string_view sceneLabel, std::string_view hudProgress);

}  // namespace quorlin
