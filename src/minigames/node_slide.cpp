// Sliding-node puzzle rules.
#include "minigames/node_slide.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

namespace quorlin::minigames {

// Keeps a layout as one frame per node, with node numbers from 1 outside and indexes from 0
// inside. The gap is not stored but searched for when needed, and a move is a swap of two frames
// once the links allow it. The solver works on copies, so asking for a solution leaves the layout
// as it is. Links and goal are resized to the start's length so that one index fits all three: a
// node without an entry gets no links and an untested goal.
NodeSlide::NodeSlide(std::vector<int> start, std::vector<std::vector<int>> links, std::vector<int> goal,
                     int emptyFrame)
    : frames_(std::move(start)), links_(std::move(links)), goal_(std::move(goal)), emptyFrame_(emptyFrame) {
  links_.resize(frames_.size());
  goal_.resize(frames_.size());
}

int NodeSlide::frame(int k) const { return k >= 1 && k <= size() ? frames_[static_cast<std::size_t>(k - 1)] : 0; }

int NodeSlide::empty() const {
  auto it = std::find(frames_.begin(), frames_.end(), emptyFrame_);
  return it == frames_.end() ? 0 : static_cast<int>(it - frames_.begin()) + 1;
}

bool NodeSlide::canMove(int k) const {
  if (k < 1 || k > size() || frame(k) == emptyFrame_) return false;
  const auto& to = links_[static_cast<std::size_t>(k - 1)];
  return std::find(to.begin(), to.end(), empty()) != to.end();
}

bool NodeSlide::move(int k) {
  if (!canMove(k)) return false;
  std::swap(frames_[static_cast<std::size_t>(k - 1)], frames_[static_cast<std::size_t>(empty() - 1)]);
  return true;
}

bool NodeSlide::solved() const {
  for (std::size_t i = 0; i < frames_.size(); ++i)
    if (goal_[i] != 0 && frames_[i] != goal_[i]) return false;
  return true;
}

// An empty path means either solved already or out of reach; `solved()` tells 0 from -1.
int NodeSlide::shortestSolution() const {
  const std::vector<int> moves = solution();
  return moves.empty() && !solved() ? -1 : static_cast<int>(moves.size());
}

// Searches breadth first: layouts are taken in the order they were reached, so the first solved
// one has the fewest taps. An unreachable goal costs a visit to every layout that can be reached.
std::vector<int> NodeSlide::solution() const {
  // A layout is its frames as a string of small numbers; each reached layout keeps the one it
  // was reached from and the node tapped there.
  auto solvedAt = [&](const std::string& at) {
    // Frames are compared as single chars, so two different frames must not be a multiple of 256
    // apart.
    for (std::size_t i = 0; i < at.size(); ++i)
      if (goal_[i] != 0 && at[i] != static_cast<char>(goal_[i])) return false;
    return true;
  };
  const std::string start(frames_.begin(), frames_.end());
  std::unordered_map<std::string, std::pair<std::string, int>> from{{start, {"", 0}}};
  std::deque<std::string> open{start};
  while (!open.empty()) {
    std::string at = std::move(open.front());
    open.pop_front();
    if (solvedAt(at)) {
      std::vector<int> moves;
      // Walks back from the solved layout to the start, which yields the taps last first; hence
      // the reversed copy.
      for (; at != start; at = from.at(at).first) moves.push_back(from.at(at).second);
      return {moves.rbegin(), moves.rend()};
    }
    const std::size_t gap = at.find(static_cast<char>(emptyFrame_));
    for (std::size_t k = 0; k < at.size(); ++k) {
      const auto& to = links_[k];
      if (k == gap || std::find(to.begin(), to.end(), static_cast<int>(gap) + 1) == to.end()) continue;
      std::string next = at;
      std::swap(next[k], next[gap]);
      // Only the first way to reach a layout is kept, which keeps paths shortest and stops the
      // search from circling. The map copies `next` before it is moved into the queue.
      if (from.emplace(next, std::make_pair(at, static_cast<int>(k) + 1)).second) open.push_back(std::move(next));
    }
  }
  return {};
}

}  // namespace quorlin::minigames
