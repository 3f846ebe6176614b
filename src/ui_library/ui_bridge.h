// What the UI library's clips need of the bridge `CommonCode`: the language they show, the
// shell behind `rootAccess`, and the bridge's button handlers, named as the clips wire them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace quorlin {

class MovieClip;
class ShellState;

// The bridge's operations that the library's clips register on their buttons (or call from a
// frame script: `coin`, `ballhit`).
inline constexpr std::array<std::string_view, 30> kBridgeOperations = {
    "coin",          "ballhit",         "GotoLevels",     "ResetGameFun",  "gotoshareGame",
    "pauseGame",     "GotoHome",        "funRateUs",      "supportfun1",   "supportfun2",
    "supportfun3",   "supportfun4",     "supportfun5",    "effectmutefun", "voicemutefun",
    "paneloffmutefun", "gotostorefun",  "gotostorefun1",  "gotostorefun2", "gotostorefun3",
    "bgmutefun",     "Mlevelskipfun",   "langbtnfun",     "funpuzzlevideo", "gotowalkthrough",
    // The shell's operations that clips reach through `rootAccess`.
    "EmailOrv",      "FbOrv",           "InstaOrv",       "TweetOrv",      "WappFOrv1"};

class UiBridge {
 public:
  virtual ~UiBridge() = default;
  // The bridge's `Language`: "english" until the first level hand-over.
  virtual std::string language() const = 0;
  // The shell's state behind the bridge's `rootAccess`; null until the first level hand-over.
  virtual ShellState* shellState() const = 0;
  // Runs the operation of that name, one of kBridgeOperations.
  virtual void operation(std::string_view name) = 0;
  // The shell's set-up of a level's title page (`eneryadded`): wires its play and continue
  // buttons to the running level, or dims continue, and refreshes the balances.
  virtual void eneryadded(MovieClip& titlePage) = 0;
};

// How a clip reaches the one bridge (`CommonCode.getInstance()`); null while there is none.
using BridgeProvider = std::function<UiBridge*()>;

}  // namespace quorlin
