// The rules of a level completion: the shell star rule and the level reward amounts.
#pragma once

#include <string>
#include <string_view>

#include "runtime/display_object.h"

namespace quorlin {

// Sets the text of the text field at path below parent; nothing when there is none.
void putText(DisplayObjectContainer* parent, std::string_view path, std::string text);

// Stars shown on the level-complete panel for a play time in seconds: 3 up to 2400 s, 2 up to
// 3600 s, else 1.
int shellStars(int seconds);

// The level reward from the hints (skips) spent in level n: a tenth of the spending, at least 1.
int NumofHintRewardsGiven(int spent, int level);
int NumofSkipRewardsGiven(int spent, int level);

}  // namespace quorlin
