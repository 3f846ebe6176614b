// What every entry point of the game does first: reads the command line and the folders and
// settings it names, then hands them to the port's own run. A bad command line, or folders that
// cannot be used, end the program with code 2 and the reason on standard error; a port that
// shows the player a screen shows the reason there too (a game started from a launcher has no
// standard error to read).
#pragma once

#include "app/game_app.h"
#include "app/options.h"

namespace quorlin {

using PortRun = int (*)(const Options& options, GameApp::Setup setup);
// Shows the player why the game cannot start; returns when they have read it.
using PortRefusal = void (*)(const Options& options, const std::string& reason);

// `headless`: whether this entry point is the headless one; a command line meant for the other
// port is refused. `refuse` (may be null) tells why folders or settings cannot be used.
int gameMain(int argc, char** argv, bool headless, PortRun run, PortRefusal refuse = nullptr);

}  // namespace quorlin
