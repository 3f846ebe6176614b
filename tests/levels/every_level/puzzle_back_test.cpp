// Every puzzle screen says where its way back leads and what its prices take from: at every
// moment of every level's playthroughs that the puzzle HUD shows, its Back reads "Back to the"
// and the name of one of the level's rooms, never a bare "Back", and its balances read as the
// shell's.
#include <algorithm>
#include <cctype>
#include <string>

#include "level_engine/level_tables.h"
#include "levels/every_level/own_playthroughs.h"
#include "runtime/movie_clip.h"
#include "runtime/text_field.h"

namespace quorlin {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Whether the caption names a room of the level: "Back to the garden shed" for "The garden shed",
// "Back to the frozen yard" for "Frozen yard".
bool namesARoom(const std::string& caption, std::span<const tables::Room> rooms) {
  constexpr std::string_view kLead = "Back to the ";
  if (!caption.starts_with(kLead)) return false;
  const std::string name = lower(caption.substr(kLead.size()));
  return std::any_of(rooms.begin(), rooms.end(), [&](const tables::Room& r) {
    const std::string room = lower(r.caption);
    return room == name || room == "the " + name;
  });
}

class PuzzleBack : public ::testing::TestWithParam<Playthrough> {};

TEST_P(PuzzleBack, ThePuzzleHudsBackNamesARoomOfTheLevel) {
  const Playthrough& p = GetParam();
  playStepByStep(p, "puzzle_back", [&](PlayedGame&, MovieClip& root, const auto& fault) {
    auto hud = root.findAs<MovieClip>("puzzlebtn.puzzle_design");
    if (!hud || !hud->visible()) return;
    auto caption = hud->findAs<TextField>("downbtn.txt");
    ASSERT_TRUE(caption);
    if (!namesARoom(caption->text(), p.rooms())) fault(root.currentLabel() + ": \"" + caption->text() + "\"");
  });
}

// The priced buttons of the puzzle HUD take from the balances it shows along its top: at every
// moment it shows, they read as the game HUD's hints, skips and videos (which the puzzle screen
// hides), and they are shown.
TEST_P(PuzzleBack, ThePuzzleHudShowsTheBalancesItsPricesTakeFrom) {
  const Playthrough& p = GetParam();
  playStepByStep(p, "puzzle_balances", [&](PlayedGame&, MovieClip& root, const auto& fault) {
    auto hud = root.findAs<MovieClip>("puzzlebtn.puzzle_design");
    auto game = root.findAs<MovieClip>("gamebtn.mcGamePlayUI");
    if (!hud || !hud->visible() || !game) return;
    for (const std::string balance : {"hcount", "scount", "vcount"}) {
      const auto shown = std::dynamic_pointer_cast<TextField>(hud->find(balance + ".tCoin_txt"));
      const auto held = std::dynamic_pointer_cast<TextField>(game->find(balance + ".tCoin_txt"));
      if (!shown || !held || !hud->find(balance)->visible())
        fault(root.currentLabel() + ": no " + balance);
      else if (shown->text() != held->text())
        fault(root.currentLabel() + ": " + balance + " reads " + shown->text() + " of " + held->text());
    }
  });
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PuzzleBack, ::testing::ValuesIn(playthroughs()));

}  // namespace
}  // namespace quorlin
