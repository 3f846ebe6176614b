// Which pick-up gives which item kind, in which view, on which route and in which mode: the
// levels' item tables written out here, and checked against every playthrough of the level,
// played a step at a time. Each item that lands in the bag must be one of its view's rows for the
// game's mode and route, with the row's counter at its value; and every row must be reached, in
// every mode and on every route it stands for, by some playthrough.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/every_level/own_playthroughs.h"
#include "runtime/movie_clip.h"

namespace quorlin {
namespace {

// The games a pick-up can be met in: hard mode on the yes or the no route, and medium mode
// (whose route is always yes).
enum Game : unsigned { HardYes = 1, HardNo = 2, Medium = 4, Hard = HardYes | HardNo, Yes = HardYes | Medium, Any = 7 };

struct Pickup {
  int kind;
  const char* view;     // the panel or window open, else the scene
  const char* counter;  // "" for none
  int value;
  unsigned games;
};

// Level 1's items: 48 kinds; kind 1 from two panels, kind 30 from one view per mode; the yes
// route's kinds 3 and 12, the no route's 4, 10 and 11; the kinds medium mode never hands out,
// and room main6 with its panels only in hard mode.
const std::vector<Pickup> kLevel1 = {
    {1, "a1", "puzzle1", 2, Any},        {1, "a28", "puzzle28", 2, Any},       {2, "a4", "puzzle4", 1, Hard},
    {3, "a5", "puzzle5", 1, Yes},        {4, "a6", "puzzle6", 1, HardNo},      {5, "a8", "puzzle8", 3, Any},
    {6, "a9", "puzzle9", 2, Any},        {7, "a11", "puzzle11", 3, Hard},      {8, "a12", "puzzle12", 4, Any},
    {9, "a21", "puzzle21", 1, Hard},     {10, "a22", "puzzle22", 2, HardNo},   {11, "a22", "puzzle22", 4, HardNo},
    {12, "a23", "puzzle23", 2, Yes},     {13, "a24", "puzzle24", 2, Any},      {14, "a25", "puzzle25", 3, Any},
    {15, "a27", "puzzle27", 2, Any},     {16, "a29", "puzzle29", 2, Hard},     {17, "a30", "puzzle30", 2, Hard},
    {18, "a31", "puzzle31", 2, Hard},    {19, "a32", "puzzle32", 2, Hard},     {20, "a33", "puzzle33", 2, Hard},
    {21, "a34", "puzzle34", 5, Hard},    {22, "iner1", "ipuzzle1", 2, Any},    {23, "iner2", "ipuzzle2", 2, Any},
    {24, "iner2", "ipuzzle2a", 1, Any},  {25, "iner2", "ipuzzle2b", 1, Any},   {26, "iner2", "ipuzzle2c", 1, Any},
    {27, "iner4", "ipuzzle4", 4, Any},   {28, "iner5", "ipuzzle5", 2, Any},    {29, "iner6", "ipuzzle6", 2, Any},
    {30, "iner7", "ipuzzle7", 3, Hard},  {30, "a13", "puzzle13a", 1, Medium},  {31, "main1", "puzzle40", 1, Any},
    {32, "main1", "puzzle41", 1, Any},   {33, "main1", "puzzle42", 1, Hard},   {34, "main1", "puzzle43", 1, Any},
    {35, "main2", "puzzle46", 1, Any},   {36, "main2", "puzzle47", 1, Hard},   {37, "main2", "puzzle53", 1, Any},
    {38, "main4", "puzzle19a", 1, Any},  {39, "main5", "puzzle54", 1, Hard},   {40, "main5", "puzzle55", 1, Hard},
    {41, "main5", "puzzle56", 2, Any},   {42, "main5", "puzzle57", 1, Any},    {43, "main6", "puzzle58", 1, Hard},
    {44, "main6", "puzzle59", 1, Hard},  {45, "main6", "puzzle60", 1, Hard},   {46, "a36", "puzzle36", 2, Hard},
    {47, "a3", "puzzle3", 6, Any},       {48, "main5", "puzzle61", 1, Any}};

// Level 2's items: kinds 1 to 27, no route; medium mode never offers kinds 5, 12, 14 and 18 to
// 22. The search rewards come in their search scenes; kind 18 comes back after its first use, in
// whichever of windows iner4 and iner5 used it first; kind 27 also comes from the push board's
// prize window.
const std::vector<Pickup> kLevel2 = {
    {1, "a1", "puzzle1", 1, Any},      {2, "iner1", "ipuzzle1", 2, Any},   {3, "iner1", "ipuzzle1a", 1, Any},
    {4, "a9", "puzzle9", 1, Any},      {5, "a10", "puzzle10", 1, Hard},    {6, "a11", "puzzle11", 1, Any},
    {7, "a12", "puzzle12", 1, Any},    {8, "iner2", "ipuzzle2", 2, Any},   {9, "a3", "puzzle3", 3, Any},
    {10, "iner3", "ipuzzle3", 4, Any}, {11, "a13", "puzzle13", 1, Any},    {12, "a14", "puzzle14", 1, Hard},
    {13, "main4", "puzzle1c", 1, Any}, {14, "main4", "puzzle1d", 1, Hard}, {15, "main4", "puzzle1e", 1, Any},
    {16, "iner4", "ipuzzle4", 4, Any}, {17, "iner3", "ipuzzle3a", 1, Any}, {18, "zoom5", "", 0, Hard},
    {19, "zoom5", "", 0, Hard},        {20, "zoom5", "", 0, Hard},         {21, "zoom5", "", 0, Hard},
    {22, "iner5", "ipuzzle5", 3, Hard}, {23, "a17", "puzzle17", 2, Any},   {24, "a16", "puzzle16", 3, Any},
    {25, "a1", "puzzle1", 4, Any},     {26, "zoom3", "", 0, Any},          {27, "a15", "puzzle15", 5, Any},
    {27, "iner7", "ipuzzle7", 5, Any}};
// Given back without a flight: met, never required.
const std::vector<Pickup> kLevel2Returns = {{18, "iner4", "", 0, Hard}, {18, "iner5", "", 0, Hard}};

const std::vector<Pickup> kNone;

struct LevelItems {
  int level;
  const std::vector<Pickup>* rows;
  const std::vector<Pickup>* optional;
  bool routes;  // whether the level asks its route question (else hard mode is one game)
};
void PrintTo(const LevelItems& l, std::ostream* os) { *os << "level" << l.level; }

std::multiset<int> bagOf(PlayedGame& game) {
  std::multiset<int> out;
  auto bag = game.host->recordKey("invFrameHint");
  if (bag && bag.value().isArray())
    for (const Value& v : bag.value().asArray()->dense) out.insert(v.toInt());
  return out;
}

int recordInt(PlayedGame& game, const std::string& key) {
  auto v = game.host->recordKey(key);
  return v ? v.value().toInt() : 0;
}

Game gameOf(PlayedGame& game) {
  auto medium = game.host->recordKey("_Mediummode");
  if (medium && medium.value().toBoolean()) return Medium;
  auto yes = game.host->recordKey("dynamicgame");
  return yes && yes.value().toBoolean() ? HardYes : HardNo;
}

std::string gameName(unsigned g) {
  return g == HardYes ? "hard, yes route" : g == HardNo ? "hard, no route" : g == Hard ? "hard" : "medium";
}

class PickupTable : public ::testing::TestWithParam<LevelItems> {};

TEST_P(PickupTable, EveryLandingIsARowOfItsViewAndEveryRowIsReachedInEachOfItsGames) {
  const LevelItems& items = GetParam();
  const std::string prefix = "level" + std::to_string(items.level) + "/";
  const std::size_t required = items.rows->size();
  auto row = [&](std::size_t i) -> const Pickup& {
    return i < required ? (*items.rows)[i] : (*items.optional)[i - required];
  };
  std::set<std::pair<std::size_t, unsigned>> reached;  // (row, game)
  for (const Playthrough& p : playthroughs()) {
    if (!p.script.starts_with(prefix)) continue;
    SCOPED_TRACE(p.script);
    // Each landing with the rows its kind, view and counter match; judged by the game once the
    // playthrough is over, since a hard game's route is answered part of the way through.
    struct Landing {
      int kind;
      std::string where;
      std::vector<std::size_t> rows;
    };
    std::vector<Landing> landings;
    std::string where;
    std::multiset<int> held;
    unsigned game = 0;
    playStepByStep(p, "pickup_table", [&](PlayedGame& played, MovieClip& root, const auto&) {
      const std::multiset<int> now = bagOf(played);
      for (int kind : std::set<int>(now.begin(), now.end())) {
        if (now.count(kind) <= held.count(kind)) continue;
        Landing l{kind, where, {}};
        for (std::size_t i = 0; i < required + items.optional->size(); ++i) {
          const Pickup& r = row(i);
          if (r.kind != kind || where != r.view) continue;
          // At its value or past it: the step that follows the landing may already have moved it on.
          if (*r.counter && recordInt(played, r.counter) < r.value) continue;
          l.rows.push_back(i);
        }
        landings.push_back(std::move(l));
      }
      held = now;
      auto panell = root.findAs<MovieClip>("panell");
      where = panell && panell->visible() ? panell->currentLabel() : root.currentLabel();
      // The game as the running level's record has it (the level once over has none); a hard game
      // whose route question is still open plays the part that both routes share.
      // Only while the level is in play: its completion starts its record afresh.
      const std::string scene = root.currentLabel();
      for (const char* out : {"add", "start", "inst", "cong", "empty"})
        if (scene == out) return;
      game = gameOf(played);
      if (game != Medium && items.routes && recordInt(played, "puzzle62") < 1) game = Hard;
      if (game != Medium && !items.routes) game = HardNo;
    });
    for (const Landing& l : landings) {
      bool found = false;
      for (std::size_t i : l.rows)
        if ((row(i).games & game) == game) {
          found = true;
          for (unsigned g : {HardYes, HardNo, Medium})
            if ((game & g) && i < required) reached.insert({i, g});
        }
      EXPECT_TRUE(found) << "kind " << l.kind << " landed from " << l.where << " (" << gameName(game)
                         << "), which no row gives there with its counter";
    }
  }
  for (std::size_t i = 0; i < required; ++i)
    for (unsigned g : {HardYes, HardNo, Medium}) {
      if (!items.routes && g == HardYes) continue;
      const Pickup& r = row(i);
      if ((r.games & g) && !reached.count({i, g}))
        ADD_FAILURE() << "kind " << r.kind << " from " << r.view << " is reached by no playthrough of " << gameName(g);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels1And2, PickupTable,
                         ::testing::Values(LevelItems{1, &kLevel1, &kNone, true},
                                           LevelItems{2, &kLevel2, &kLevel2Returns, false}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace quorlin
