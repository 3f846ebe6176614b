// A sliding-node puzzle on its clips (`NodeSlide`'s rules), the mini-game of a puzzle screen: the
// nodes `<prefix>1` .. `<prefix>n` of a puzzle clip show their pieces as frames; a tapped node
// whose links reach the empty node glows and its piece slides there (the two clips glide to each
// other's places over 0.5 s with input off, then jump home with their frames exchanged). A while
// after each slide the goal is tested; once it holds the nodes stop taking taps and, a while
// later, `solved` runs. A layout gives the nodes, how a tap is taken (on the press or on a whole
// click), the glow, the glide's ease, the two waits and an optional reset button of the puzzle
// itself. Nothing of the layout is saved: every set-up starts from the start layout.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/node_slide.h"
#include "runtime/filters.h"
#include "runtime/movie_clip.h"
#include "runtime/tween.h"

namespace quorlin {

class Vgamecontainer;

struct NodeSlideLayout {
  std::string prefix;                   // node k is the clip `<prefix>k`
  std::vector<int> start, goal;         // frames; goal 0: not tested
  std::vector<std::vector<int>> links;  // entry k - 1: the nodes a piece on k may slide into
  int emptyFrame;
  bool onClick;  // a whole click (press and release) instead of the press
  GlowFilter glow;
  EaseFn ease;
  double testAfterMs, solvedAfterMs;  // slide end to goal test; passed test to `solved`
  std::string pressSound;
  std::string resetButton = "";  // the puzzle's own reset ("" none)
};

class NodeSlideScreen {
 public:
  NodeSlideScreen(Vgamecontainer& level, NodeSlideLayout layout) : level_(level), layout_(std::move(layout)) {}
  NodeSlideScreen(const NodeSlideScreen&) = delete;
  NodeSlideScreen& operator=(const NodeSlideScreen&) = delete;

  // The set-up on the puzzle clip (also the puzzle's own reset): the start layout, the nodes armed.
  void setUp(const MovieClipPtr& puzzle, std::function<void()> solved);
  // A tap on node k.
  void press(int k);
  const minigames::NodeSlide& rules() const { return rules_; }

 private:
  MovieClipPtr node(int k) const;
  void slideEnd();
  void disarm();
  Vgamecontainer& level_;
  NodeSlideLayout layout_;
  minigames::NodeSlide rules_{{}, {}, {}, 0};
  std::weak_ptr<MovieClip> puzzle_;
  std::function<void()> solved_;
  std::vector<std::pair<double, double>> homes_;
  int from_ = 0, to_ = 0, moving_ = 0;
  bool done_ = false;
};

}  // namespace quorlin
