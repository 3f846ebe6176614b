// Every level's screens as drawn, checked as the shell's are (tests/app/screen_check.h): each
// playthrough below, of both modes and every route, is played through the real input handlers,
// and every screen it dumps and every screen a wait ends on must read: no text over another, out
// of its field or its box, and no two controls with one caption. A script's count is the fewest
// dumps it must take, so that a script that stops picturing its screens fails too.
#include "app/screen_check.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#ifdef QUORLIN_DESKTOP
namespace quorlin {
namespace {

struct Screens {
  const char* script;
  int atLeast;
  const char* shows;  // what the script pictures
};

const Screens kScreens[] = {
    {"level1/hard_yes.play", 15, "rooms, panels, item windows and puzzle screens"},
    {"level1/hard_no.play", 0, "the other route"},
    {"level1/medium.play", 0, "medium mode"},
    {"level2/hard.play", 19, "rooms, panels, item windows, cutscenes, searches, puzzle screens, level complete"},
    {"level2/medium.play", 0, "medium mode"},
    {"level3/hard_hot.play", 37,
     "rooms, each kind of panel and item window, route question, three cutscenes, puzzle screens "
     "and the puzzle-complete screen, level complete"},
    {"level3/hard_cold.play", 0, "the cold route"},
    {"level3/medium.play", 14, "the chest, window and bell frame in the states the medium presets pass"},
    {"level4/hard_no.play", 29,
     "opening and route question, six rooms, each kind of panel (drop and pick-up steps, dial locks, "
     "lamp board, picture tiles, socket) and item window, the cellar's cutscene, three puzzle "
     "screens, level complete"},
    {"level4/hard_yes.play", 0, "the other route"},
    {"level4/medium.play", 24, "first room with the task banner, rooms and panels past the medium presets"},
    {"level5/hard_yes.play", 21,
     "rooms, each kind of panel and item window, route question, story pages, the search with its "
     "reward, the hidden box's drawer and fail note, the colour board and its puzzle-complete "
     "screen, level complete"},
    {"level5/hard_no.play", 0, "the other route"},
    {"level5/medium.play", 0, "medium mode"},
    {"level6/hard_hot.play", 16, "route question, rooms, panels, item windows, story, puzzle screens"},
    {"level6/hard_cold.play", 20, "the cold route's rooms, panels, item windows, puzzle screens, level complete"},
    {"level6/medium.play", 11, "panels past the medium presets"},
    {"level7/hard_first_slot.play", 20,
     "rooms, each kind of panel and item window, intro and outro, puzzle screens, level complete"},
    {"level7/hard_other_slot.play", 20, "the same on the other token slot's route"},
    {"level7/medium.play", 14, "rooms and panels past the medium presets"},
    // A closed paid text hint leaves its hint slide in view beside the puzzle's own controls and
    // its solve bar (the slides once lay over the bar's restart and skip).
    {"level1/hint_led_hard_yes.play", 6, "closed text hints"},
    {"level2/hint_led_hard.play", 3, "closed text hints"},
    {"level3/hint_led_hard_hot.play", 8, "closed text hints"},
    {"level4/hint_led_hard_yes.play", 11, "closed text hints"},
    {"level5/hint_led_hard_yes.play", 5, "closed text hints"},
    {"level6/hint_led_hard_hot.play", 5, "closed text hints"},
    {"level6/hint_led_hard_cold.play", 4, "closed text hints"},
    {"level6/hint_led_medium.play", 1, "closed text hints"},
    {"level1/hint_led_hard_no.play", 0, "hints"},
    {"level1/hint_led_medium.play", 0, "hints"},
    {"level2/hint_led_medium.play", 0, "hints"},
    {"level3/hint_led_hard_cold.play", 0, "hints"},
    {"level3/hint_led_medium.play", 0, "hints"},
    {"level4/hint_led_hard_no.play", 0, "hints"},
    {"level4/hint_led_medium.play", 0, "hints"},
    {"level4/medium_start.play", 0, "medium mode's first room"},
    {"level5/hint_led_hard_no.play", 0, "hints"},
    {"level5/hint_led_medium.play", 0, "hints"},
    {"level7/hint_led_hard_first_slot.play", 0, "hints"},
    {"level7/hint_led_hard_other_slot.play", 0, "hints"},
    {"level7/hint_led_medium.play", 0, "hints"},
};

void PrintTo(const Screens& s, std::ostream* out) { *out << s.script; }

class LevelScreens : public ::testing::TestWithParam<Screens> {};

TEST_P(LevelScreens, ReadWithoutOverlaps) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  SCOPED_TRACE(GetParam().shows);
  screen_check::checkScreens(GetParam().script, GetParam().atLeast,
                             {.names = false,
                              .bag = "mcContent.mcContainer.",
                              .everyWait = true,
                              .edgeMargin = screen_check::kShellEdgeMargin,
                              .edgeHeldUnder = {"mcGamePlayUI.", "puzzle_design."}});
}

// Every playthrough of every level (a script of a level's folder named after its mode) is in the
// table, so that a new route is checked too.
TEST(LevelScreens, EveryPlaythroughIsChecked) {
  for (int n = 1; n <= 7; ++n) {
    const std::string folder = "level" + std::to_string(n);
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUORLIN_SOURCE_DIR) + "/tests/play/" + folder)) {
      const std::string name = entry.path().filename().string();
      if (!(name.starts_with("hard") || name.starts_with("medium") || name.starts_with("hint_led"))) continue;
      const std::string script = folder + "/" + name;
      EXPECT_TRUE(std::any_of(std::begin(kScreens), std::end(kScreens),
                              [&script](const Screens& s) { return script == s.script; }))
          << script << " is not checked";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, LevelScreens, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screens>& info) {
                           std::string name;
                           for (const char* c = info.param.script; *c && *c != '.'; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

}  // namespace
}  // namespace quorlin
#endif
