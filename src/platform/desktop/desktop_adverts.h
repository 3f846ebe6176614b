// Adverts on the desktop: the stand-in's logic on real time, with the headless stand-in's
// timings, drawn by the window as a full-window placeholder that says from its first frame what
// it is and how it ends (a countdown, and a labelled close button at the top right). An advert
// closes by itself when its time has run out, a rewarded one after paying; the close button ends
// it sooner (a rewarded one then pays nothing). A jingle sounds as each advert starts, as a
// real one is heard.
#pragma once

#include <functional>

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
  explicit DesktopAdverts(Scheduler& scheduler) : HeadlessAdverts(scheduler) {}

  // What sounds as an advert starts showing.
  void setJingle(std::function<void()> jingle) { jingle_ = std::move(jingle); }
  void show(AdUnit unit) override;

  // What the renderer draws this frame for a window of the given size.
  AdvertPlaceholder placeholder(int windowWidth, int windowHeight) const;
  // A press at window pixel (x, y): closes the advert when it hits the close button.
  bool press(int x, int y, int windowWidth, int windowHeight);

 private:
  std::function<void()> jingle_;
};

}  // namespace quorlin
