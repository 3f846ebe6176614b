// The game in its desktop window.
#pragma once

#include "app/game_app.h"
#include "app/options.h"

namespace quorlin {

int runDesktop(const Options& options, GameApp::Setup setup);

}  // namespace quorlin
