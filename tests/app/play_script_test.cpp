/*
 * Runs whole scripts, held as string literals, through `parsePlayScript` and compares the result
 * with the expected commands or the expected error. A parse yields a list of commands, each with a
 * kind, its arguments as strings and its source line, and an error that is empty on success.
 * Accepted scripts are checked by position in that list, and `describe` turns a command back into
 * script text. Refused scripts must give an exact message and no commands.
 */
#include "app/play_script.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

TEST(PlayScript, ParsesEveryCommandAndSkipsComments) {
  // One literal may hold several script lines (press and release share one), so count the `\n`,
  // not the literals, when working out a line number or an index.
  auto parsed = parsePlayScript(
      "# a first start\n"
      "wait 500\n"
      "\n"
      "tap Titlecontinue   # the continue button\n"
      "press @shell.a.b\nrelease @shell.a.b\n"
      "drag @level.i1 @level.door\n"
      "key back\ndeactivate\nactivate\n"
      "expect l12.txt text Hello  world\n"
      "expect shell NewTotalHintCount 10\n"
      "set shell NewTotalKeyCount 5\n"
      "dump analytics\n"
      "set standin games.saveFails on\n"
      "expect file File1to10.conf Game3.saved  room 2\n");
  ASSERT_EQ(parsed.error, "");
  // Stops the test here on a wrong count, since the checks below index up to 13. The comment line
  // and the blank line add no command.
  ASSERT_EQ(parsed.commands.size(), 14u);
  // `expect file` splits off a file and a key before the value, one part more than `expect shell`.
  // The two spaces before `room 2` only separate; the one inside it belongs to the value.
  EXPECT_EQ(parsed.commands[13].args,
            (std::vector<std::string>{"file", "File1to10.conf", "Game3.saved", "room 2"}));
  EXPECT_EQ(parsed.commands[0].kind, PlayCommand::Kind::Wait);
  EXPECT_EQ(parsed.commands[0].line, 2);
  // The trailing comment goes, and so do the spaces before it.
  EXPECT_EQ(parsed.commands[1].args, std::vector<std::string>{"Titlecontinue"});
  EXPECT_EQ(parsed.commands[4].args, (std::vector<std::string>{"@level.i1", "@level.door"}));
  // The value of an expect keeps its inner spaces.
  EXPECT_EQ(parsed.commands[8].args, (std::vector<std::string>{"l12.txt", "text", "Hello  world"}));
  EXPECT_EQ(describe(parsed.commands[10]), "set shell NewTotalKeyCount 5");
  // A switch has the kind `SetStandIn`, yet `describe` still gives the two words `set standin`.
  EXPECT_EQ(parsed.commands[12].kind, PlayCommand::Kind::SetStandIn);
  EXPECT_EQ(describe(parsed.commands[12]), "set standin games.saveFails on");
}

TEST(PlayScript, ASoundCheckWithoutAValueExpectsTheSoundStarted) {
  auto parsed = parsePlayScript("expect sound fix_1\nexpect sound tap false\nexpect sound * voice\ndump sounds\n");
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.commands.size(), 4u);
  // The parser fills in the missing third argument, so a bare `expect sound fix_1` reads the same
  // as one ending in `true`.
  EXPECT_EQ(parsed.commands[0].args, (std::vector<std::string>{"sound", "fix_1", "true"}));
  EXPECT_EQ(parsed.commands[1].args, (std::vector<std::string>{"sound", "tap", "false"}));
  // A channel takes the same place as `true` or `false`, and `*` is passed on as written.
  EXPECT_EQ(parsed.commands[2].args, (std::vector<std::string>{"sound", "*", "voice"}));
  EXPECT_EQ(parsed.commands[3].kind, PlayCommand::Kind::Dump);
}

TEST(PlayScript, AWaitForTheWritesIsNoWaitOfGameTime) {
  auto parsed = parsePlayScript("wait writes\nwait 40\n");
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.commands.size(), 2u);
  EXPECT_EQ(parsed.commands[0].kind, PlayCommand::Kind::Wait);
  // The word stays in the argument where a number of milliseconds otherwise stands, under the same
  // kind, so code that handles a `Wait` has to tell the two apart.
  EXPECT_EQ(parsed.commands[0].args, std::vector<std::string>{"writes"});
  EXPECT_EQ(describe(parsed.commands[0]), "wait writes");
  // Only the one word: a wait for something else is no number of milliseconds.
  EXPECT_EQ(parsePlayScript("wait write\n").error, "line 1: not a number of milliseconds: wait write");
}

TEST(PlayScript, RefusesMalformedLinesWithTheirNumber) {
  // Which message a line gets depends on what fails: `2026-13-01` has the right shape but no such
  // month and gets the date message, while the extra word in `2026-03-15 noon` gets the general
  // one for `set`. The longest wait is 7 * 24 * 3600 * 1000 = 604800000 ms, so 604800001 is the
  // first whole number refused.
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"wait\n", "line 1: wait takes a number of milliseconds, or writes: wait"},
      {"wait 1\nwait soon\n", "line 2: not a number of milliseconds: wait soon"},
      {"wait -5\n", "line 1: not a number of milliseconds: wait -5"},
      {"wait 1e300\n", "line 1: a wait is at most a week (604800000 ms): wait 1e300"},
      {"wait 604800001\n", "line 1: a wait is at most a week (604800000 ms): wait 604800001"},
      {"tap\n", "line 1: tap takes one path: tap"},
      {"expect file Quorlin.conf tcoin\n",
       "line 1: expect file takes a file, a key and a value: expect file Quorlin.conf tcoin"},
      {"drag a\n", "line 1: drag takes two paths: drag a"},
      {"key home\n", "line 1: the one key is back: key home"},
      {"expect shell Language\n",
       "line 1: expect takes a path or shell or record, a name and a value: expect shell Language"},
      {"set level x 1\n",
       "line 1: set takes shell, a field and a value, standin, a switch and on or off, or date and a "
       "day: set level x 1"},
      {"set date 2026-13-01\n", "line 1: a date is written YYYY-MM-DD: set date 2026-13-01"},
      {"set date 2026-03-15x\n", "line 1: a date is written YYYY-MM-DD: set date 2026-03-15x"},
      {"set date 2026-03-15 noon\n",
       "line 1: set takes shell, a field and a value, standin, a switch and on or off, or date and a "
       "day: set date 2026-03-15 noon"},
      {"set standin adverts.noFill yes\n",
       "line 1: a stand-in switch is set on or off: set standin adverts.noFill yes"},
      {"set standin adverts.noFill\n",
       "line 1: a stand-in switch is set on or off: set standin adverts.noFill"},
      {"dump level\n",
       "line 1: dump takes shell, record, analytics, screen, links, adverts, sounds or an @ path: dump level"},
      {"expect sound\n",
       "line 1: expect takes a path or shell or record, a name and a value: expect sound"},
      {"expect sound knock on effect\n",
       "line 1: expect sound takes a sound's name and true, false or a channel: expect sound knock on effect"},
      {"screenshot\n", "line 1: screenshot takes one file name: screenshot"},
      {"screenshot a.png b.png\n", "line 1: screenshot takes one file name: screenshot a.png b.png"},
      {"\n\njump 4\n", "line 3: unknown command 'jump': jump 4"},
  };
  for (const auto& c : cases) {
    auto parsed = parsePlayScript(c.script);
    EXPECT_EQ(parsed.error, c.error);
    // One bad line discards the whole script: `wait 1` is valid, but is not returned when `wait
    // soon` follows it.
    EXPECT_TRUE(parsed.commands.empty());
  }
}

}  // namespace
}  // namespace quorlin
