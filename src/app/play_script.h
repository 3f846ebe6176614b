// Play scripts: one command a line, '#' starts a comment. Parsing is separate from playing so
// that a malformed script is refused, with its line number, before anything runs.
#pragma once

#include <string>
#include <vector>

namespace quorlin {

struct PlayCommand {
  enum class Kind {
    Wait,        // wait MS | wait writes (until every save write handed over has landed)
    Tap,         // tap PATH
    Press,       // press PATH
    Release,     // release PATH
    Drag,        // drag PATH PATH
    KeyBack,     // key back
    Deactivate,  // deactivate
    Activate,    // activate
    Expect,      // expect PATH PROPERTY VALUE (label, frame, visible, x, y, alpha, text, tappable)
                 // | expect shell FIELD VALUE | expect record KEY VALUE
                 // | expect game ended true|false
                 // | expect file NAME KEY VALUE (a save file of the storage folder)
                 // | expect sound NAME [true|false|CHANNEL] (NAME "*": any sound; started
                 // since the checks of sounds before, or not, or on that channel)
    SetShell,    // set shell FIELD VALUE
    SetStandIn,  // set standin SWITCH on|off
    Dump,        // dump shell | dump record | dump analytics | dump screen | dump links | dump adverts
                 // | dump sounds (every sound started: at, channel, name)
                 // | dump @PATH (one display object: visible, x, y, alpha, and label and frame
                 // of a clip or the text of a text field)
    Screenshot,  // screenshot FILE
    SetDate,     // set date YYYY-MM-DD (the wall clock at noon of that day)
    Move,        // move PATH (a finger held down slides over it, covered or not)
  };
  Kind kind;
  int line = 0;
  std::vector<std::string> args;  // the words after the command; a VALUE keeps its spaces
};

struct ParsedScript {
  std::vector<PlayCommand> commands;
  std::string error;  // empty when the script is well formed; else "line N: what is wrong"
};

ParsedScript parsePlayScript(const std::string& text);

// The words of a command as written in a script, for messages.
std::string describe(const PlayCommand& command);

}  // namespace quorlin
