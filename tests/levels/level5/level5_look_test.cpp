// Level 5's movie as the package writer draws it shows each puzzle's goal: the tile picture's
// rows hold the tiles of one goal face each and say which, and the hidden box's slot shows the
// look of the one piece it takes, a look no other piece shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "levels/level5/level5_tables.h"
#include "levels/level5/vgamecontainer5.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::level5 {
namespace {

using package::json;

const package::LevelArt& art() {
  static const package::LevelArt a = package::level5Art();
  return a;
}

const json& symbol(const std::string& cls) {
  static const json movie = package::levelMovie(art());
  for (const json& s : movie["symbols"])
    if (s["class"] == cls) return s;
  static const json none = json::object();
  ADD_FAILURE() << "no symbol " << cls;
  return none;
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Each row of the picture (its tiles at one height) wants one face, the one its label names, so
// the goal reads off the picture; all sixteen tiles stand in some row.
TEST(Level5Look, EachRowOfTheTilePictureWantsTheFaceItNames) {
  std::map<double, std::set<int>> faces;        // row height -> goal faces of its tiles
  std::map<double, std::string> labels;         // row height -> its label
  int tiles = 0;
  for (const json& c : symbol("L5_a5_clip_puz1")["children"]) {
    const std::string name = c.value("name", "");
    if (name == "caption") {
      labels[c["y"].get<double>() - 12] = c["text"];
    } else if (name.size() > 1 && name[0] == 'a') {
      const int k = std::stoi(name.substr(1));
      ASSERT_GE(k, 1);
      ASSERT_LE(k, 16);
      faces[c["y"].get<double>()].insert(kSwapGoal[static_cast<std::size_t>(k - 1)]);
      ++tiles;
    }
  }
  EXPECT_EQ(tiles, 16);
  ASSERT_EQ(faces.size(), 6u);
  for (const auto& [y, wanted] : faces) {
    SCOPED_TRACE("the row at " + std::to_string(y));
    ASSERT_EQ(wanted.size(), 1u) << "a row of two goal faces";
    EXPECT_EQ(labels[y], "Row of " + std::to_string(*wanted.begin()) + "s:");
  }
}

TEST(Level5Look, TheSlotShowsTheLookOfTheOnePieceItTakes) {
  const json& slot = symbol("L5_a16_clip_gem1");
  ASSERT_FALSE(slot["children"].empty());
  const std::string shown = lower(slot["children"][0]["text"].get<std::string>());
  const Vgamecontainer5 level;
  const int right = static_cast<const Vgamecontainer&>(level).hiddenBox()->solvingTile;
  ASSERT_EQ(art().tileNames.size(), 6u);
  for (std::size_t k = 1; k <= art().tileNames.size(); ++k) {
    const std::string piece = lower(art().tileNames[k - 1]);
    EXPECT_EQ(shown.find(piece) != std::string::npos, static_cast<int>(k) == right) << piece;
  }
  const std::set<std::string_view> names(art().tileNames.begin(), art().tileNames.end());
  EXPECT_EQ(names.size(), art().tileNames.size()) << "two pieces look alike";
}

}  // namespace
}  // namespace quorlin::level5
