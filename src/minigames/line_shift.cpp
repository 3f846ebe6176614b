// The row-and-column shift puzzle: its rules, and its tiles and buttons on their clips.
#include "minigames/line_shift.h"

#include <cstdint>
#include <unordered_set>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"

namespace quorlin {

namespace shift_rules {

// Shifts pictures along rows and columns, both as plain lists and as gliding tiles. A press starts
// one glide per tile of the line, and the last glide to finish applies the shift to the list, puts
// the tiles back home with their new pictures and tests the stage's goal. Tile numbers are 1-based
// and name fixed grid places, so clips, pictures and home positions must keep the same numbering.
// The search for the fewest shifts works on the lists alone.
void shift(std::vector<int>& pictures, const std::vector<int>& line) {
  if (line.empty()) return;
  auto at = [&pictures](int tile) -> int& { return pictures[static_cast<std::size_t>(tile - 1)]; };
  const int last = at(line.back());
  // Runs from the back so that each picture is read before it is overwritten: 5, 6, 7 becomes 7,
  // 5, 6.
  for (std::size_t i = line.size() - 1; i > 0; --i) at(line[i]) = at(line[i - 1]);
  at(line.front()) = last;
}

bool met(const std::vector<int>& pictures, const std::vector<int>& cells, int picture) {
  for (int c : cells)
    if (pictures[static_cast<std::size_t>(c - 1)] != picture) return false;
  return true;
}

// Reduces a layout to one bit per tile, set where the wanted picture stands, so layouts that
// differ only in other pictures are searched once.
int fewestShifts(const std::vector<int>& pictures, const std::vector<std::vector<int>>& lines,
                 const std::vector<int>& cells, int picture) {
  using Mask = std::uint64_t;
  auto bit = [](int tile) { return Mask{1} << (tile - 1); };
  Mask from = 0, goal = 0;
  for (std::size_t i = 0; i < pictures.size(); ++i)
    if (pictures[i] == picture) from |= Mask{1} << i;
  for (int c : cells) goal |= bit(c);
  auto shifted = [&](Mask m, const std::vector<int>& line) {
    Mask out = m;
    for (int t : line) out &= ~bit(t);
    for (std::size_t i = 0; i < line.size(); ++i)
      if (m & bit(line[i])) out |= bit(line[(i + 1) % line.size()]);
    return out;
  };
  // Breadth first, a layer of layouts at a time; small grids keep the layouts seen as bits.
  const bool dense = pictures.size() <= 26;
  // One flag for every possible mask, so the table doubles with each tile: 26 tiles already take
  // 67,108,864 flags.
  std::vector<bool> seenBits(dense ? std::size_t{1} << pictures.size() : 0);
  std::unordered_set<Mask> seenSet;
  auto firstVisit = [&](Mask m) {
    if (!dense) return seenSet.insert(m).second;
    if (seenBits[m]) return false;
    seenBits[m] = true;
    return true;
  };
  firstVisit(from);
  std::vector<Mask> layer{from};
  for (int d = 0; !layer.empty(); ++d) {
    std::vector<Mask> next;
    for (Mask m : layer) {
      // Extra tiles with the picture outside the goal do no harm. Layers are searched in order of
      // depth, so the first match is the fewest.
      if ((m & goal) == goal) return d;
      for (const auto& line : lines)
        if (const Mask n = shifted(m, line); firstVisit(n)) next.push_back(n);
    }
    layer = std::move(next);
  }
  return -1;
}

}  // namespace shift_rules

MovieClipPtr LineShift::at(const std::string& name) const { return clipAt(puzzle_.lock(), name); }

void LineShift::start(const MovieClipPtr& puzzle, std::function<void()> solved) {
  puzzle_ = puzzle;
  solved_ = std::move(solved);
  stage_ = 0;
  layOut();
  armNumberedButtons(puzzle, "n", 1, static_cast<int>(setup_.lines.size()), this, "rotatefun",
                     [this](int k) { press(k); });
}

void LineShift::layOut() {
  shifting_ = glidesDone_ = 0;
  pictures_ = setup_.stages[static_cast<std::size_t>(stage_)].start;
  // One entry more than the tiles, so that home positions are indexed by tile number; entry 0 is
  // unused.
  home_.assign(pictures_.size() + 1, {0, 0});
  for (int k = 1; k <= static_cast<int>(pictures_.size()); ++k)
    if (auto t = at(numbered("q", k))) {
      t->gotoAndStop(pictures_[static_cast<std::size_t>(k - 1)]);
      home_[static_cast<std::size_t>(k)] = {t->x(), t->y()};
    }
  if (auto card = at("stage")) card->gotoAndStop(stage_ + 1);
}

void LineShift::press(int k) {
  // A line still gliding blocks further presses, since shiftEnd reads the line from `shifting_`.
  if (shifting_ || k < 1 || k > static_cast<int>(setup_.lines.size()) || !level_.parentContainer) return;
  shifting_ = k;
  if (auto b = at(numbered("n", k))) b->gotoAndStop(2);
  level_.playsoundk(setup_.shiftSound);
  level_.enablefalse();
  const std::vector<int>& line = setup_.lines[static_cast<std::size_t>(k - 1)];
  Tweener& tweens = level_.parentContainer->stage().tweens();
  glidesDone_ = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    auto t = at(numbered("q", line[i]));
    // Each tile heads for the home of the next in line, and the last one for the first's.
    const auto& to = home_[static_cast<std::size_t>(line[(i + 1) % line.size()])];
    if (!t) continue;
    tweens.to(t, setup_.shiftSeconds, {{TweenProperty::X, to.first}, {TweenProperty::Y, to.second}},
              TweenOptions().owner(this).onComplete([this] { shiftEnd(); }));
  }
}

void LineShift::shiftEnd() {
  const std::vector<int>& line = setup_.lines[static_cast<std::size_t>(shifting_ - 1)];
  // Called once per glide; only the call that completes the line goes on.
  if (++glidesDone_ < static_cast<int>(line.size())) return;
  shift_rules::shift(pictures_, line);
  for (int k = 1; k <= static_cast<int>(pictures_.size()); ++k)
    if (auto t = at(numbered("q", k))) {
      // The clip returns to its own place and takes the new picture there, so tile k always stands
      // at place k for the next shift.
      t->setPosition(home_[static_cast<std::size_t>(k)].first, home_[static_cast<std::size_t>(k)].second);
      t->gotoAndStop(pictures_[static_cast<std::size_t>(k - 1)]);
    }
  for (int k = 1; k <= static_cast<int>(setup_.lines.size()); ++k)
    if (auto b = at(numbered("n", k))) b->gotoAndStop(1);
  // Cleared before the goal test, so the next stage or the solved callback starts with no shift
  // pending.
  shifting_ = glidesDone_ = 0;
  level_.enabletrue();
  const Stage& s = setup_.stages[static_cast<std::size_t>(stage_)];
  if (!shift_rules::met(pictures_, s.cells, s.picture)) return;
  if (stage_ + 1 < static_cast<int>(setup_.stages.size())) {
    ++stage_;
    layOut();
    return;
  }
  if (solved_) solved_();
}

}  // namespace quorlin
