// The log of calls a stand-in service keeps, so tests and the play runner can see what the game
// asked of it and what it answered.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quorlin {

class CallLog {
 public:
  void add(std::string entry) { entries_.push_back(std::move(entry)); }
  const std::vector<std::string>& entries() const { return entries_; }
  std::size_t count(std::string_view entry) const {
    return static_cast<std::size_t>(std::count(entries_.begin(), entries_.end(), entry));
  }
  bool contains(std::string_view entry) const { return count(entry) != 0; }
  void clear() { entries_.clear(); }

 private:
  std::vector<std::string> entries_;
};

}  // namespace quorlin
