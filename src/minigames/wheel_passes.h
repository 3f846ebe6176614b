// A wheel puzzle of four wheels that carry two balls. Two turn buttons each turn a fixed pair of
// wheels by 45 degrees, in opposite senses; whenever a turn ends with two wheels at one of the
// fixed passing places (a pair of angles), a ball passes from the one wheel's carrying slot to the
// other's empty one. Two release buttons drop the ball of a wheel into an exit while that wheel
// stands at its exit angle and the exit is empty; an exit once filled keeps what it took. The
// puzzle is solved with ball 1 in the first exit and ball 2 in the second.
//
// The clips: the wheels `s1` .. `s4` (their rotation is the angle), the carrying slots and exits
// as frames (1 ball 1, 2 ball 2, 3 empty; each drawn about its middle and kept upright as its
// wheel turns), the turn buttons `n1`, `n2`, the release buttons `v1`,
// `v2`, and beside each wheel an angle card `w<k>` whose frame names its angle (frame 1 is 0
// degrees, each further frame 45 more, clockwise). Nothing of it is saved.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

namespace wheel_rules {

// An angle read back as a clip shows it: in -180 .. 180 (225 reads -135, -180 stays -180).
int normalized(int degrees);

struct Wheels {
  std::array<int, 4> angle{};  // wheel k at entry k - 1
  // What the carrying slots of wheels 1 to 4 and then exits 1 and 2 hold: 0 nothing, 1 ball 1,
  // 2 ball 2.
  std::array<int, 6> holds{};
  bool operator==(const Wheels&) const = default;
};
inline constexpr int kExit1 = 4, kExit2 = 5;

// Every slot and exit empty, then ball 2 on wheel 1 and ball 1 on wheel 2.
Wheels start(std::array<int, 4> angles);
// Button 1 turns wheel 1 by -45 and wheel 4 by +45; button 2 wheel 2 by +45 and wheel 3 by -45.
void turn(Wheels& w, int button);
// The passing places after a turn, in their order, each seeing the ones before; the passes made.
int pass(Wheels& w);
// Release button 1 (wheel 3 at -90 into exit 1) or 2 (wheel 4 at 180 into exit 2): whether
// anything changed.
bool release(Wheels& w, int button);
bool solved(const Wheels& w);
// The fewest presses (turns and releases) from `w` to the goal; -1 when it cannot be reached.
int fewestPresses(const Wheels& w);

}  // namespace wheel_rules

class WheelPasses {
 public:
  struct Setup {
    std::array<int, 4> startAngles;
    std::string turnSound;  // a level effect at every turn
    std::string passSound;  // at every pass and every release press
    double turnSeconds;
  };
  WheelPasses(Vgamecontainer& level, Setup setup) : level_(level), setup_(std::move(setup)) {}

  // Lays the puzzle out on `puzzle` from the start; `solved` runs once the goal is met.
  void start(const MovieClipPtr& puzzle, std::function<void()> solved);
  void turn(int button);
  void release(int button);
  const wheel_rules::Wheels& state() const { return state_; }
  // How the buttons show while the wheels turn.
  static constexpr double kTurningAlpha = 0.4;

 private:
  MovieClipPtr at(const std::string& name) const;
  void show();
  void turnEnd();
  void showButtonsTaken(bool taken);
  Vgamecontainer& level_;
  Setup setup_;
  std::weak_ptr<MovieClip> puzzle_;
  std::function<void()> solved_;
  wheel_rules::Wheels state_;
  int turnsDone_ = 0;
};

}  // namespace quorlin
