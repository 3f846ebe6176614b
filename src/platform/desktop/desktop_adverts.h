// Adverts on the desktop: the stand-in's logic on real time, drawn by the window as a
// full-window placeholder with a countdown and a close button. An advert stays until the player
// closes it; a rewarded one pays when its countdown has run out.
#pragma once

#include "platform/headless/headless_adverts.h"

namespace quorlin {

struct AdvertPlaceholder {
  bool showing = false;
  AdUnit kind = AdUnit::Interstitial;
  int secondsLeft = 0;  // whole seconds, rounded up, for the countdown
  // The close button, in window pixels: top right corner.
  int closeX = 0, closeY = 0, closeWidth = 0, closeHeight = 0;
};

class DesktopAdverts : public HeadlessAdverts {
 public:
  explicit DesktopAdverts(Scheduler& scheduler) : HeadlessAdverts(scheduler, {}, false) {}

  // What the renderer draws this frame for a window of the given size.
  AdvertPlaceholder placeholder(int windowWidth, int windowHeight) const;
  // A press at window pixel (x, y): closes the advert when it hits the close button.
  bool press(int x, int y, int windowWidth, int windowHeight);
};

}  // namespace quorlin
