// Sliding-node puzzle rules.
#include "minigames/node_slide.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_set>
#include <utility>

namespace quorlin::minigames {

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

int NodeSlide::shortestSolution() const {
  // A layout is its frames as a string of small numbers.
  auto solvedAt = [&](const std::string& at) {
    for (std::size_t i = 0; i < at.size(); ++i)
      if (goal_[i] != 0 && at[i] != static_cast<char>(goal_[i])) return false;
    return true;
  };
  const std::string start(frames_.begin(), frames_.end());
  std::unordered_set<std::string> seen{start};
  std::deque<std::pair<std::string, int>> open{{start, 0}};
  while (!open.empty()) {
    auto [at, depth] = std::move(open.front());
    open.pop_front();
    if (solvedAt(at)) return depth;
    const std::size_t gap = at.find(static_cast<char>(emptyFrame_));
    for (std::size_t k = 0; k < at.size(); ++k) {
      const auto& to = links_[k];
      if (k == gap || std::find(to.begin(), to.end(), static_cast<int>(gap) + 1) == to.end()) continue;
      std::string next = at;
      std::swap(next[k], next[gap]);
      if (seen.insert(next).second) open.emplace_back(std::move(next), depth + 1);
    }
  }
  return -1;
}

}  // namespace quorlin::minigames
