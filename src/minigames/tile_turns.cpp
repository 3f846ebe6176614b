// The turn-and-swap picture puzzle: its rules, and its tiles, buttons and clue sheet on their
// clips.
#include "minigames/tile_turns.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"

namespace quorlin {

namespace turn_rules {

namespace {

// Keeps the puzzle as a list of tiles, each a picture and a turn, and brings the clips in line
// with it through show. A tap changes the list first and the tween follows, whereas a swap button
// changes it only once both glides have ended. Both ways finish in check, which gives input back
// and tests for the goal. Turns stay within 0, 90, 180 and -90, so that tiles can be compared by
// plain equality. solution works on a copy of the list and touches no clip.
int quarterOn(int rotation) { return rotation == 180 ? -90 : rotation + 90; }

Tile& at(std::vector<Tile>& tiles, int k) { return tiles[static_cast<std::size_t>(k - 1)]; }

}  // namespace

void turn(std::vector<Tile>& tiles, int k) { at(tiles, k).rotation = quarterOn(at(tiles, k).rotation); }

void swap(std::vector<Tile>& tiles, std::pair<int, int> pair) { std::swap(at(tiles, pair.first), at(tiles, pair.second)); }

bool solved(const std::vector<Tile>& tiles, const std::vector<Tile>& goal) { return tiles == goal; }

std::vector<int> solution(std::vector<Tile> tiles, const std::vector<Tile>& goal,
                          const std::vector<std::pair<int, int>>& pairs) {
  const int n = static_cast<int>(tiles.size());
  std::vector<int> have, want;
  for (const Tile& t : tiles) have.push_back(t.picture);
  for (const Tile& t : goal) want.push_back(t.picture);
  std::sort(have.begin(), have.end());
  std::sort(want.begin(), want.end());
  // Swaps only move pictures around, so both boards must hold the same ones, repeats included.
  // Turns are left out of the test, since taps can always correct them. A board already at its
  // goal also gives an empty list, as no press is needed.
  if (have != want) return {};
  std::vector<int> presses;
  std::set<int> left;
  for (int k = 1; k <= n; ++k) left.insert(k);
  // The button of the pair joining a and b among the tiles still to place.
  auto button = [&](int a, int b) {
    for (std::size_t i = 0; i < pairs.size(); ++i)
      if ((pairs[i].first == a && pairs[i].second == b) || (pairs[i].first == b && pairs[i].second == a))
        return static_cast<int>(i) + 1;
    return 0;
  };
  auto degree = [&](int k) {
    int d = 0;
    for (int o : left)
      if (o != k && button(k, o)) ++d;
    return d;
  };
  while (!left.empty()) {
    // A leaf of the pairs among the tiles left takes its goal picture, carried along the path.
    int leaf = 0;
    // Placing a leaf first keeps the remaining tiles joined, so later pictures can still travel
    // between them. With pairs 1-2 and 2-3 the order is 1, 2, 3. When the pairs form a ring no
    // tile has a degree of 1 or less, and the search gives up.
    for (int k : left)
      if (degree(k) <= 1) {
        leaf = k;
        break;
      }
    if (!leaf) return {};
    int from = 0;
    // When several tiles show the wanted picture, the highest-numbered one is taken, even if the
    // leaf already has it, so the presses found need not be the fewest.
    for (int k : left)
      if (at(tiles, k).picture == goal[static_cast<std::size_t>(leaf - 1)].picture) from = k;
    // Doubles as the record of visited tiles. The 0 stored for the first tile ends the walk back
    // from the leaf, which works because tiles are numbered from 1.
    std::map<int, int> back{{from, 0}};
    std::queue<int> open;
    open.push(from);
    while (!open.empty()) {
      const int k = open.front();
      open.pop();
      for (int o : left)
        if (!back.count(o) && button(k, o)) {
          back[o] = k;
          open.push(o);
        }
    }
    if (!back.count(leaf)) return {};
    std::vector<int> path;
    for (int k = leaf; k; k = back[k]) path.push_back(k);
    std::reverse(path.begin(), path.end());
    // Each press carries the picture one tile nearer to the leaf. With pictures 2, 3, 1, the goal
    // 1, 2, 3 and pairs 1-2 and 2-3, picture 1 goes from tile 3 over tile 2 to tile 1 by buttons 2
    // and 1, which also puts the other two in place.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      const int b = button(path[i], path[i + 1]);
      swap(tiles, pairs[static_cast<std::size_t>(b - 1)]);
      presses.push_back(b);
    }
    // Once out of the set, the tile is on no later path, so its picture stays put.
    left.erase(leaf);
  }
  for (int k = 1; k <= n; ++k)
    while (at(tiles, k).rotation != goal[static_cast<std::size_t>(k - 1)].rotation) {
      turn(tiles, k);
      presses.push_back(-k);
    }
  return presses;
}

}  // namespace turn_rules

MovieClipPtr TileTurns::at(const std::string& name) const { return clipAt(puzzle_.lock(), name); }

void TileTurns::start(const MovieClipPtr& puzzle, std::function<void()> solved) {
  puzzle_ = puzzle;
  solved_ = std::move(solved);
  swapping_ = glidesDone_ = 0;
  tiles_ = setup_.start;
  if (puzzle) puzzle->gotoAndStop(1);
  home_.assign(tiles_.size() + 1, {0, 0});
  for (int k = 1; k <= static_cast<int>(tiles_.size()); ++k) {
    auto t = at(numbered("q", k));
    if (!t) continue;
    show(k);
    home_[static_cast<std::size_t>(k)] = {t->x(), t->y()};
    t->setButtonMode(true);
    t->addEventListener(EventType::MouseDown, this, "rotatefundr", [this, k](Event&) { turn(k); });
  }
  armNumberedButtons(puzzle, "s", 1, static_cast<int>(setup_.pairs.size()), this, "rotatefunaa",
                     [this](int k) { swap(k); });
  if (auto sheet = at("sheet")) {
    sheet->gotoAndStop(1);
    sheet->setButtonMode(true);
    sheet->addEventListener(EventType::MouseDown, this, "sheetfun", [this](Event&) { showSheet(); });
  }
}

void TileTurns::show(int k) {
  if (auto t = at(numbered("q", k))) {
    const turn_rules::Tile& tile = tiles_[static_cast<std::size_t>(k - 1)];
    t->gotoAndStop(tile.picture);
    t->setRotation(tile.rotation);
    // The picture's part `pic`, where the art draws one, is turned back so it reads upright.
    if (auto pic = t->find("pic")) pic->setRotation(-tile.rotation);
  }
}

void TileTurns::turn(int k) {
  auto t = at(numbered("q", k));
  if (!t || !level_.parentContainer) return;
  level_.enablefalse();
  level_.playsoundk(setup_.turnSound);
  turn_rules::turn(tiles_, k);
  Tweener& tweens = level_.parentContainer->stage().tweens();
  // The picture turns back as the tile turns, with the same easing, so it stays upright.
  if (auto pic = t->find("pic"))
    tweens.to(pic, setup_.turnSeconds, {{TweenProperty::Rotation, pic->rotation() - 90}}, TweenOptions().owner(this));
  // The tween may run past the stored range: from 180 it goes to 270, and show then sets -90,
  // which is the same angle.
  tweens.to(
      t, setup_.turnSeconds, {{TweenProperty::Rotation, t->rotation() + 90}},
      TweenOptions().owner(this).onComplete([this, k] {
        show(k);
        check();
      }));
}

void TileTurns::swap(int button) {
  if (swapping_ || button < 1 || button > static_cast<int>(setup_.pairs.size()) || !level_.parentContainer) return;
  const auto [a, b] = setup_.pairs[static_cast<std::size_t>(button - 1)];
  auto ta = at(numbered("q", a)), tb = at(numbered("q", b));
  if (!ta || !tb) return;
  swapping_ = button;
  glidesDone_ = 0;
  level_.enablefalse();
  level_.playsoundk(setup_.swapSound);
  Tweener& tweens = level_.parentContainer->stage().tweens();
  const auto& ha = home_[static_cast<std::size_t>(a)];
  const auto& hb = home_[static_cast<std::size_t>(b)];
  // Each tween gets its own options and completion call, so swapEnd runs twice per swap and acts
  // on the second.
  auto options = [this] { return TweenOptions().ease(Ease::backOut).owner(this).onComplete([this] { swapEnd(); }); };
  tweens.to(ta, setup_.swapSeconds, {{TweenProperty::X, hb.first}, {TweenProperty::Y, hb.second}}, options());
  tweens.to(tb, setup_.swapSeconds, {{TweenProperty::X, ha.first}, {TweenProperty::Y, ha.second}}, options());
}

void TileTurns::swapEnd() {
  if (++glidesDone_ < 2) return;
  // Looked up before swapping_ is cleared, as the button number is the index.
  const auto pair = setup_.pairs[static_cast<std::size_t>(swapping_ - 1)];
  swapping_ = glidesDone_ = 0;
  turn_rules::swap(tiles_, pair);
  for (int k : {pair.first, pair.second})
    if (auto t = at(numbered("q", k))) {
      t->setPosition(home_[static_cast<std::size_t>(k)].first, home_[static_cast<std::size_t>(k)].second);
      show(k);
    }
  check();
}

void TileTurns::check() {
  // Input comes back before the goal is tested, so whatever solved_ does to input comes afterwards
  // and stands.
  level_.enabletrue();
  if (!turn_rules::solved(tiles_, setup_.goal)) return;
  if (auto puzzle = puzzle_.lock()) puzzle->gotoAndStop(2);
  if (solved_) solved_();
}

// Runs in three stages, slide out, hold and slide back, each started by the end of the one before.
// Input stays off until the last ends: with a slide of 0.5 s and a hold of 2000 ms that is 3 s.
void TileTurns::showSheet() {
  auto sheet = at("sheet");
  if (!sheet || !level_.parentContainer) return;
  level_.playsoundk(setup_.sheetSound);
  level_.enablefalse();
  std::weak_ptr<MovieClip> held = sheet;
  level_.parentContainer->stage().tweens().to(
      sheet, setup_.sheet.slideSeconds, {{TweenProperty::X, setup_.sheet.outX}},
      TweenOptions().owner(this).onComplete([this, held] {
        if (auto* t = level_.timers()) t->timeout(setup_.sheet.holdMs, [this, held] {
            auto s = held.lock();
            if (!s || !level_.parentContainer) return;
            level_.playsoundk(setup_.sheetSound);
            level_.parentContainer->stage().tweens().to(s, setup_.sheet.slideSeconds, {{TweenProperty::X, setup_.sheet.backX}},
                                                        TweenOptions().owner(this).onComplete([this] { level_.enabletrue(); }));
          });
      }));
}

}  // namespace quorlin
