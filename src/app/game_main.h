// What every entry point of the game does first: reads the command line and the folders and
// settings it names, then hands them to the port's own run. A bad command line, or folders that
// cannot be used, end the program with code 2 and the reason on standard error.
#pragma once

#include "app/game_app.h"
#include "app/options.h"

namespace quorlin {

using PortRun = int (*)(const Options& options, GameApp::Setup setup);

// `headless`: whether this entry point is the headless one; a command line meant for the other
// port is refused.
int gameMain(int argc, char** argv, bool headless, PortRun run);

}  // namespace quorlin
