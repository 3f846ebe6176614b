// A headless run of a play script: the game on the virtual clock, driven by the play runner.
// A script that looks at the drawn screen (`screenshot`, `dump screen`) needs a drawer, which
// only the program with the desktop renderer has; the plain headless game hands such a script on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"
#include "app/play_runner.h"
#include "app/play_script.h"

namespace quorlin {

// Draws the stage for the runner: the drawn texts, and the picture when `pngFile` is not empty;
// returns the error, empty when it drew.
using StageDrawer =
    std::function<std::string(Stage& stage, const std::string& pngFile, std::vector<DrawnText>& texts)>;

// Whether the script at `path` looks at the drawn screen; false for one that cannot be read.
bool scriptDrawsScreen(const std::string& path);

// Reads and parses the script at `path` ("-": standard input, read as it is played); nullopt,
// with the reason on standard error, when it cannot be read or is malformed.
std::optional<ParsedScript> loadPlayScript(const std::string& path);
// Plays a loaded script on `host`, its dumps on standard output: 0 when it passed, 1 when it
// failed (the failure on standard error), 2 for a malformed line of standard input.
int playScript(const std::string& path, const ParsedScript& script, PlayHost& host);

// Plays options.playScript: 0 when it passed, 1 when it failed, 2 when it cannot be read.
int playHeadless(const Options& options, GameApp::Setup setup, StageDrawer drawer = {});

}  // namespace quorlin
