/*
 * Turns script text into a list of commands in one pass, and a command back into words for
 * messages. Each line loses its comment, gives up its first word as the command, and leaves the
 * remainder to a branch that splits it into arguments and checks their number and form. The first
 * bad line ends the parse with an error and an empty list, so a caller gets the whole script or
 * none of it. Paths, shell fields and file names are passed on without being looked up.
 */
#include "app/play_script.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace quorlin {
namespace {

// The bound is inclusive. The error text for a longer wait spells out the same 604800000, so the
// two must change together.
constexpr double kMaxWaitMs = 7 * 24 * 3600 * 1000.0;

// With maxWords 2, "title text Hello  world " gives {"title", "text"} and the rest "Hello  world",
// its inner spaces intact. A line with too few words gives a shorter vector and an empty rest, so
// callers must check the size before indexing.
std::vector<std::string> splitWords(const std::string& line, std::size_t maxWords,
                                    std::string& rest) {
  // Splits off up to maxWords words; whatever follows (spaces kept, trimmed) lands in rest.
  std::vector<std::string> words;
  std::size_t i = 0;
  while (words.size() < maxWords) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    words.push_back(line.substr(i, j - i));
    i = j;
  }
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  std::size_t end = line.size();
  while (end > i && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r')) --end;
  rest = line.substr(i, end - i);
  return words;
}

// Cuts at the first '#', even in the middle of a word or a value, so no argument can contain that
// character.
std::string stripComment(const std::string& line) {
  auto hash = line.find('#');
  return hash == std::string::npos ? line : line.substr(0, hash);
}

}  // namespace

ParsedScript parsePlayScript(const std::string& text) {
  ParsedScript out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  // Drops the commands already parsed, so a failed result never holds a partial script. The
  // message quotes the raw line with its comment, and lineNo also counts blank and comment lines.
  auto fail = [&](const std::string& why) {
    out.commands.clear();
    out.error = "line " + std::to_string(lineNo) + ": " + why + ": " + raw;
    return out;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string rest;
    auto head = splitWords(stripComment(raw), 1, rest);
    if (head.empty()) continue;
    const std::string& word = head[0];
    PlayCommand cmd{PlayCommand::Kind::Wait, lineNo, {}};
    std::string tail;
    // Fills cmd.args even when it returns false, which the expect and set branches rely on.
    // Anything beyond n words lands in tail: "wait 500 600" gives {"500"} and tail "600", which
    // the wait branch refuses.
    auto take = [&](std::size_t n) {
      cmd.args = splitWords(rest, n, tail);
      return cmd.args.size() == n;
    };
    if (word == "wait") {
      cmd.kind = PlayCommand::Kind::Wait;
      if (!take(1) || !tail.empty()) return fail("wait takes a number of milliseconds, or writes");
      if (cmd.args[0] == "writes") {
        out.commands.push_back(std::move(cmd));
        continue;
      }
      char* end = nullptr;
      double ms = std::strtod(cmd.args[0].c_str(), &end);
      // strtod stops at the first character it cannot use, so "12ms" leaves end on 'm' and is
      // refused. It also accepts "inf" and "nan", which the isfinite test turns away.
      if (*end || !std::isfinite(ms) || ms < 0) return fail("not a number of milliseconds");
      // Time passes frame by frame, so a wait is bounded to keep a typo from running for ever.
      if (ms > kMaxWaitMs) return fail("a wait is at most a week (604800000 ms)");
    } else if (word == "tap" || word == "press" || word == "release") {
      cmd.kind = word == "tap"     ? PlayCommand::Kind::Tap
                 : word == "press" ? PlayCommand::Kind::Press
                                   : PlayCommand::Kind::Release;
      if (!take(1) || !tail.empty()) return fail(word + " takes one path");
    } else if (word == "move") {
      cmd.kind = PlayCommand::Kind::Move;
      if (!take(1) || !tail.empty()) return fail("move takes one path");
    } else if (word == "drag") {
      cmd.kind = PlayCommand::Kind::Drag;
      if (!take(2) || !tail.empty()) return fail("drag takes two paths");
    } else if (word == "key") {
      cmd.kind = PlayCommand::Kind::KeyBack;
      // The order of the tests matters: take(1) must succeed before args[0] may be read.
      if (!take(1) || !tail.empty() || cmd.args[0] != "back") return fail("the one key is back");
    } else if (word == "deactivate" || word == "activate") {
      cmd.kind = word == "deactivate" ? PlayCommand::Kind::Deactivate : PlayCommand::Kind::Activate;
      if (!rest.empty()) return fail(word + " takes nothing");
    } else if (word == "expect") {
      cmd.kind = PlayCommand::Kind::Expect;
      // expect sound NAME alone expects that it started.
      if (take(2) && cmd.args[0] == "sound" && tail.empty()) tail = "true";
      // The size is tested again because the condition above is also false for a well-formed line
      // that is not a short sound check.
      if (cmd.args.size() != 2 || tail.empty())
        return fail("expect takes a path or shell or record, a name and a value");
      if (cmd.args[0] == "sound" && tail.find(' ') != std::string::npos)
        return fail("expect sound takes a sound's name and true, false or a channel");
      if (cmd.args[0] == "file") {
        // expect file NAME KEY VALUE
        auto space = tail.find(' ');
        if (space == std::string::npos) return fail("expect file takes a file, a key and a value");
        cmd.args.push_back(tail.substr(0, space));
        // For "coins 12" the key is "coins" and the value "12". The tail was trimmed at its end,
        // so a non-space character always follows the first space and the search cannot come back
        // empty.
        tail = tail.substr(tail.find_first_not_of(' ', space));
      }
      cmd.args.push_back(tail);
    } else if (word == "set") {
      // A date needs exactly two words; with a third, the line falls through to the shell branch
      // below and is refused there.
      if (take(2) && cmd.args[0] == "date" && tail.empty()) {
        cmd.kind = PlayCommand::Kind::SetDate;
        int y = 0, m = 0, d = 0;
        char extra = 0;
        // The trailing %c catches leftovers: "2024-05-01" converts three items, while
        // "2024-05-01x" converts four and is refused.
        if (std::sscanf(cmd.args[1].c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &extra) != 3 || m < 1 || m > 12 ||
            d < 1 || d > 31 || y < 1971)
          return fail("a date is written YYYY-MM-DD");
        out.commands.push_back(std::move(cmd));
        continue;
      }
      if (cmd.args.size() == 2 && cmd.args[0] == "standin") {
        cmd.kind = PlayCommand::Kind::SetStandIn;
        if (tail != "on" && tail != "off") return fail("a stand-in switch is set on or off");
      } else {
        cmd.kind = PlayCommand::Kind::SetShell;
        if (cmd.args.size() != 2 || cmd.args[0] != "shell" || tail.empty())
          return fail("set takes shell, a field and a value, standin, a switch and on or off, or date and a day");
      }
      cmd.args.push_back(tail);
    } else if (word == "dump") {
      cmd.kind = PlayCommand::Kind::Dump;
      if (!take(1) || !tail.empty() ||
          (cmd.args[0] != "shell" && cmd.args[0] != "record" && cmd.args[0] != "analytics" &&
           cmd.args[0] != "screen" && cmd.args[0] != "links" && cmd.args[0] != "adverts" &&
           cmd.args[0] != "sounds" && !cmd.args[0].starts_with('@')))
        return fail("dump takes shell, record, analytics, screen, links, adverts, sounds or an @ path");
    } else if (word == "screenshot") {
      cmd.kind = PlayCommand::Kind::Screenshot;
      if (!take(1) || !tail.empty()) return fail("screenshot takes one file name");
    } else {
      return fail("unknown command '" + word + "'");
    }
    out.commands.push_back(std::move(cmd));
  }
  return out;
}

std::string describe(const PlayCommand& command) {
  // Indexed by the numeric value of Kind, so the order must follow the enum exactly, with Move
  // last at 14. A new kind needs its entry at the same position.
  static const char* names[] = {"wait",   "tap",      "press",  "release", "drag", "key",
                                "deactivate", "activate", "expect", "set",     "set", "dump",
                                "screenshot", "set date", "move"};
  std::string out = names[static_cast<int>(command.kind)];
  for (const auto& a : command.args) out += " " + a;
  return out;
}

}  // namespace quorlin
