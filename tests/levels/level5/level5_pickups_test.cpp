// Every pick-up of level 5, as the item table gives its place, is taken by the playthrough of
// each route and mode that offers it, and none that the route or mode never offers: the static
// route offers all but kind 9 (never given), the dynamic route and medium mode do not offer what
// their presets complete. A playthrough plays to its end, so a pick-up it taps was reached.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "levels/level5/level5_game.h"

namespace quorlin::testing {
namespace {

std::string panel(int k, const std::string& clip) {
  const std::string n = std::to_string(k);
  return "@level.panell.n" + n + ".mc" + n + ".mc" + n + "a." + clip;
}
std::string window(const std::string& clip) { return "@level.panell.mc." + clip; }
std::string room(const std::string& clip) { return "@level." + clip; }

// Kind -> the clip a player taps to take it.
const std::map<int, std::string>& pickups() {
  static const std::map<int, std::string> t = {
      {1, room("rope")},         {2, panel(1, "hammer")},    {3, room("mc2.fan")},       {4, window("bluefan")},
      {5, panel(4, "key")},      {6, room("shoot")},         {7, panel(6, "scale1")},    {8, window("parashoot")},
      {10, room("box")},         {11, room("class1")},       {12, room("pan1")},         {13, room("clue")},
      {14, panel(7, "bot")},     {15, panel(8, "spoon")},    {16, panel(8, "b3")},       {17, panel(8, "b4")},
      {18, panel(9, "redfan")},  {19, panel(10, "fire")},    {20, window("b1")},         {21, window("b2")},
      {22, window("panball")},   {23, window("r1")},         {24, room("box")},          {25, room("r2")},
      {26, room("bag1")},        {27, room("wood")},         {28, room("s1")},           {29, window("screw")},
      {30, window("key")},       {31, panel(14, "bird")},    {32, panel(15, "paint")},   {33, panel(15, "rambam")},
      {34, panel(15, "brush")},  {35, window("rock")},       {36, panel(10, "gum")},     {37, window("bird1")},
      {38, panel(16, "gem")},
  };
  return t;
}

// What the dynamic route's answer and the medium presets complete: the fan (its room object
// done), the blue fan, room 3's window items and clue, panel a8's three, the red fan, window
// iner4's two, the ball and the gum.
const std::set<int> kNotOnTheDynamicRoute = {3, 4, 11, 12, 13, 15, 16, 17, 18, 20, 21, 22, 36};

std::set<std::string> taps(const std::string& script) {
  std::ifstream in(std::string(QUORLIN_SOURCE_DIR) + "/tests/play/level5/" + script);
  EXPECT_TRUE(in) << script;
  std::set<std::string> out;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("tap ", 0) == 0) out.insert(line.substr(4));
  return out;
}

TEST(Level5Pickups, EachRoutesAndModesPlaythroughTakesEveryPickUpItOffers) {
  const std::pair<const char*, bool> scripts[] = {{"hard_yes.play", false},          {"hint_led_hard_yes.play", false},
                                                  {"hard_no.play", true},            {"hint_led_hard_no.play", true},
                                                  {"medium.play", true},             {"hint_led_medium.play", true}};
  for (const auto& [script, dynamic] : scripts) {
    const auto tapped = taps(script);
    for (const auto& [kind, clip] : pickups()) {
      const bool offered = !(dynamic && kNotOnTheDynamicRoute.count(kind));
      EXPECT_EQ(tapped.count(clip) > 0, offered) << script << ": kind " << kind << " at " << clip;
    }
  }
}

// On the dynamic route the pick-ups it completes are not offered: room 3's three lie hidden.
TEST_F(Level5Played, TheDynamicRoutesCompletedPickUpsAreNotOffered) {
  start("main3", {{"puzzle59", Value(1)}, {"dynamicgame", Value(true)}, {"puzzle37", Value(1)}, {"puzzle38", Value(1)},
                  {"puzzle39", Value(1)}});
  for (const char* clip : {"class1", "pan1", "clue"}) {
    auto c = at(clip);
    EXPECT_TRUE(!c || !c->visible()) << clip;
  }
}

}  // namespace
}  // namespace quorlin::testing
