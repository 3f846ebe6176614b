/*
 * Turns the argument list into an Options value, or into the first error met. The arguments are
 * read left to right, and an option given twice keeps its last value. Rules about which options go
 * together are checked after the loop, so the order on the command line does not matter to them.
 * The usage and help texts are written by hand and have to be kept in step with the parser.
 */
#include "app/options.h"

#include <cmath>
#include <cstdlib>

namespace quorlin {

// Adjacent literals join into one string, so each line carries its own newline. The extern
// declaration in options.h gives the constant external linkage, which a const at namespace scope
// lacks by default.
const char* const kUsage =
    "usage: quorlin [--storage DIR] [--settings FILE] [--cloud DIR] [--levels DIR]\n"
    "               [--screenshot FILE --after MS]\n"
    "       quorlin [--headless] --play SCRIPT [--storage DIR] [--settings FILE] [--cloud DIR]\n"
    "               [--levels DIR]\n";

const char* const kHelp =
    "Quorlin, a point-and-click escape game.\n"
    "\n"
    "usage: quorlin [OPTIONS]                      open the game window\n"
    "       quorlin --headless --play SCRIPT [OPTIONS]   play a script without a window\n"
    "       quorlin --play SCRIPT [OPTIONS]         play a script in the window, in real time\n"
    "\n"
    "options:\n"
    "  --storage DIR        keep progress in DIR (default $XDG_DATA_HOME/quorlin, else\n"
    "                       ~/.local/share/quorlin); it must be a folder the game can write\n"
    "  --cloud DIR          the games-service stand-in's cloud folder (default: beside the\n"
    "                       storage folder, its name followed by -cloud)\n"
    "  --settings FILE      a JSON object whose keys replace the built-in settings\n"
    "  --levels DIR         the installed level packages (folders Pellimor_<n>); the default is\n"
    "                       content/levels\n"
    "  --screenshot FILE    save the window as a PNG after --after MS of game time, then quit\n"
    "  --after MS           (with --screenshot) how long to play first\n"
    "  --headless           run without a window, on a virtual clock (needs --play)\n"
    "  --play SCRIPT        the play script to run (in the window its waits pass in real\n"
    "                       time); - plays the lines of standard input as they come\n"
    "  --help               this text\n"
    "\n"
    "environment:\n"
    "  QUORLIN_DEBUG=1      debug traces on standard error, instance names drawn on the boxes\n"
    "  QUORLIN_WINDOWED=1   never go full screen\n"
    "  QUORLIN_FONT=FILE    the font to draw with (default DejaVu Sans)\n"
    "\n"
    "keys:\n"
    "  mouse or touch       press the buttons, pick things up, drag items\n"
    "  Escape               the phone's back key: opens the exit panel, which asks before leaving\n"
    "  F11                  full screen on and off\n"
    "  When the window loses focus the game pauses; click its cover to go on.\n";

Result<Options> parseOptions(const std::vector<std::string>& args) {
  Options o;
  bool afterGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the option's value; false when there is none.
    auto value = [&](std::string& into) {
      // An empty value counts as missing. Any other is taken whatever it looks like, which lets
      // "--play -" through; likewise "--play --headless" names a script called --headless and
      // leaves the headless flag off.
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      // Moving i here keeps the loop from reading the value as an option.
      into = args[++i];
      return true;
    };
    const Error needsValue{a + " needs a value"};
    if (a == "--help" || a == "-h") {
      // Returns at once, so later arguments and the combination checks cannot turn a call for help
      // into an error; a bad argument before it still does.
      o.help = true;
      return o;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--play") {
      if (!value(o.playScript)) return needsValue;
    } else if (a == "--storage") {
      if (!value(o.storageDir)) return needsValue;
    } else if (a == "--settings") {
      if (!value(o.settingsFile)) return needsValue;
    } else if (a == "--cloud") {
      if (!value(o.cloudDir)) return needsValue;
    } else if (a == "--levels") {
      if (!value(o.levelsDir)) return needsValue;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) return needsValue;
    } else if (a == "--after") {
      std::string ms;
      if (!value(ms)) return needsValue;
      char* end = nullptr;
      o.screenshotAfterMs = std::strtod(ms.c_str(), &end);
      // The whole text must be a number: "1e3" gives 1000, while "100ms" stops at the m and is
      // refused. strtod also reads "inf" and "nan", and overflows to infinity, hence the finite
      // test.
      if (*end || !std::isfinite(o.screenshotAfterMs) || o.screenshotAfterMs < 0) {
        return Error{"--after needs a number of milliseconds"};
      }
      // A flag of its own, because "--after 0" leaves the same 0 as no --after at all.
      afterGiven = true;
    } else {
      return Error{"unknown option " + a};
    }
  }
  if (o.headless && o.playScript.empty()) {
    return Error{"--headless needs --play SCRIPT"};
  }
  if (afterGiven && o.screenshotFile.empty()) {
    return Error{"--after goes with --screenshot"};
  }
  // With --headless and --screenshot but no script, the missing --play is reported first.
  if (o.headless && !o.screenshotFile.empty()) {
    return Error{"--screenshot needs the window"};
  }
  if (!o.playScript.empty() && !o.screenshotFile.empty()) {
    return Error{"--screenshot goes without --play: a script takes its own"};
  }
  return o;
}

}  // namespace quorlin
