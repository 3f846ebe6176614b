// Level 7's message table and story pages as data: each message's text, the locked-target rows
// at both sides of their bounds (first row that holds wins, a row that holds with nothing to say
// ends the search), and each story page's body, speaker and voice.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levels/level7/vgamecontainer7.h"

namespace quorlin::level7 {
namespace {

// Checks level 7's text tables through plain functions, with no game started. The first test maps
// message numbers to text numbers and keys, the second runs the locked-target search on counters
// supplied by a small map, and the third reads the story pages and the chunks that group them. The
// expected values are written out as literals, so changing a covered table entry means changing
// its case here too.
TEST(Level7Messages, EachMessageShowsItsOwnText) {
  // The pairs are listed because no single offset fits: messages 1 to 12 lie 30 below their text,
  // but 14 goes to 49, and 23 and 24 go to 63 and 62.
  const std::pair<int, int> messages[] = {{1, 31},  {2, 32},  {4, 34},  {6, 36},  {9, 39},  {10, 40}, {12, 42},
                                          {14, 49}, {19, 57}, {20, 58}, {21, 59}, {22, 61}, {23, 63}, {24, 62}};
  for (auto [message, text] : messages) {
    EXPECT_EQ(messageText(message), text) << message;
    EXPECT_EQ(messageTextKey(message), "txt" + std::to_string(text)) << message;
  }
}

TEST(Level7Messages, ALockedTargetShowsTheMessageOfTheFirstRowThatHolds) {
  struct Case {
    const char* place;
    // Just the counters the case is about; the others read 0.
    std::vector<std::pair<const char*, int>> counters;
    int message;  // 0: nothing shown
  };
  // Neighbouring values make a shifted bound fail: a23 gives 4 at 1, 14 at 2 and nothing at 3. For
  // a27 with puzzle27 at 3, one pillar counter set still gives 22, and both set give nothing.
  const Case cases[] = {
      {"main5", {{"puzzle34", 1}}, 20},
      {"main5", {{"puzzle34", 2}}, 0},
      {"a1", {{"puzzle1", 0}}, 1},
      {"a1", {{"puzzle1", 1}}, 0},
      {"a2", {{"puzzle2", 0}}, 1},
      {"a2", {{"puzzle2", 1}}, 0},
      {"a4", {{"ipuzzle1", 1}}, 2},
      {"a4", {{"ipuzzle1", 2}}, 6},
      {"a4", {{"puzzle4", 1}}, 0},
      {"a8", {{"puzzle8", 1}}, 4},
      {"a8", {{"puzzle8", 2}}, 0},
      {"a12", {{"puzzle12", 0}}, 10},
      {"a12", {{"puzzle12", 1}}, 0},
      {"a13", {{"puzzle13", 0}}, 4},
      {"a13", {{"puzzle13", 1}}, 0},
      {"a15", {{"puzzle15", 0}}, 6},
      {"a15", {{"puzzle15", 1}}, 0},
      {"a16", {{"puzzle16", 0}}, 23},
      {"a16", {{"puzzle16", 1}}, 0},
      {"a17", {{"puzzle17", 0}}, 19},
      {"a17", {{"puzzle17", 1}}, 0},
      {"a22", {{"puzzle22", 1}}, 4},
      {"a22", {{"puzzle22", 2}}, 0},
      {"a23", {{"puzzle23", 1}}, 4},
      {"a23", {{"puzzle23", 2}}, 14},
      {"a23", {{"puzzle23", 3}}, 0},
      {"a25", {{"puzzle27", 2}}, 24},
      {"a25", {{"puzzle27", 3}}, 6},
      {"a25", {{"puzzle25", 1}}, 0},
      {"a26", {{"puzzle27", 2}}, 24},
      {"a26", {{"puzzle27", 3}}, 6},
      {"a26", {{"puzzle26", 1}}, 0},
      {"a27", {{"puzzle27", 2}}, 4},
      {"a27", {{"puzzle27", 3}}, 22},
      {"a27", {{"puzzle27", 3}, {"puzzle25", 1}}, 22},
      {"a27", {{"puzzle27", 3}, {"puzzle26", 1}}, 22},
      {"a27", {{"puzzle27", 3}, {"puzzle25", 1}, {"puzzle26", 1}}, 0},
      {"a27", {{"puzzle27", 4}}, 0},
      {"a31", {{"puzzle31", 2}}, 4},
      {"a31", {{"puzzle31", 3}}, 0},
      {"a34", {{"puzzle34", 0}}, 4},
      {"a34", {{"puzzle34", 1}}, 0},
      {"a28", {{"puzzle28", 2}}, 4},
      {"a28", {{"puzzle28", 3}}, 0},
      {"iner1", {{"ipuzzle1", 1}}, 6},
      {"iner1", {{"ipuzzle1", 2}}, 0},
      {"iner9", {{"ipuzzle9", 0}}, 12},
      {"iner9", {{"ipuzzle9", 1}}, 0},
      {"iner8", {{"ipuzzle8", 0}}, 6},
      {"iner8", {{"ipuzzle8", 1}}, 0},
      {"iner4", {{"ipuzzle4", 0}}, 9},
      {"iner4", {{"ipuzzle4", 1}}, 0},
      // Places that no row names.
      {"a3", {}, 0},
      {"iner2", {}, 0},
      {"main1", {}, 0},
  };
  for (const Case& c : cases) {
    // std::less<> lets find take the string_view below without building a std::string.
    std::map<std::string, int, std::less<>> values(c.counters.begin(), c.counters.end());
    std::string trace = c.place;
    for (auto [name, value] : c.counters) trace += std::string(" ") + name + "=" + std::to_string(value);
    // The search reads counters through this callback, so a map can stand in for a level. A name
    // not in the map reads 0, so a25 with just puzzle25 set must show nothing even with puzzle27
    // at 0.
    const std::optional<int> message = lockedTargetMessage(lockedTargets(), c.place, [&](std::string_view name) {
      auto it = values.find(name);
      return it == values.end() ? 0 : it->second;
    });
    // An empty result becomes 0, the mark for nothing shown in the cases above.
    EXPECT_EQ(message.value_or(0), c.message) << trace;
  }
}

TEST(Level7Messages, EachStoryPageHasItsBodySpeakerAndVoice) {
  struct Page {
    int body, speaker;  // text numbers; 0 no speaker
  };
  // Row p - 1 belongs to page p: page 5 has body text 10 and speaker text 4.
  const Page pages[] = {{6, 0},  {7, 0},  {8, 0},  {9, 0},  {10, 4}, {11, 5},
                        {12, 2}, {13, 4}, {14, 1}, {15, 2}, {16, 2}, {17, 1}};
  for (int p = 1; p <= 12; ++p) {
    EXPECT_EQ(storyBody(p), pages[p - 1].body) << p;
    EXPECT_EQ(storySpeaker(p), pages[p - 1].speaker) << p;
    // The voice is numbered by page, not by body text: page 1 has body 6 but voice txt1.
    EXPECT_EQ(storyVoice(p), "txt" + std::to_string(p)) << p;
  }
  struct Chunk {
    int first, last;
    const char* flag;
  };
  // The chunks join without gap or overlap, 1, then 2 to 11, then 12, and so cover the twelve
  // pages.
  const Chunk chunks[] = {{1, 1, "panel1"}, {2, 11, "panel11"}, {12, 12, "panel12"}};
  // ASSERT rather than EXPECT, because the loop indexes three chunks and would read past the end
  // of a shorter list.
  ASSERT_EQ(storyChunks().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(storyChunks()[i].first, chunks[i].first);
    EXPECT_EQ(storyChunks()[i].last, chunks[i].last);
    EXPECT_EQ(storyChunks()[i].flag, chunks[i].flag);
  }
}

}  // namespace
}  // namespace quorlin::level7
