// The command line of the game.
#pragma once

#include <string>
#include <vector>

#include "runtime/result.h"

namespace quorlin {

struct Options {
  bool help = false;       // --help: print kHelp and exit
  bool headless = false;
  std::string playScript;  // --play SCRIPT: headless, or through the window
  std::string storageDir;  // --storage DIR; empty: the XDG data folder
  std::string settingsFile;
  std::string cloudDir;    // the games-service stand-in's folder
  std::string levelsDir;   // --levels DIR: the installed level packages; empty: the content's
  std::string screenshotFile;  // --screenshot FILE --after MS (desktop)
  double screenshotAfterMs = 0;
};

// Parses argv (without the program name); the error says what is wrong.
Result<Options> parseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;
// --help: every option, the environment variables and the keys.
extern const char* const kHelp;

}  // namespace quorlin
