/*
 * Works out the close button afresh from the window size on each call, so drawing and press tests
 * agree only when given the same size.
 */
#include "platform/desktop/desktop_adverts.h"

#include <algorithm>
#include <cmath>

namespace quorlin {

void DesktopAdverts::show(AdUnit unit) {
  const bool before = showing().has_value();
  HeadlessAdverts::show(unit);
  // Silent when an advert was already up or the base class started none.
  if (!before && showing() && jingle_) jingle_();
}

AdvertPlaceholder DesktopAdverts::placeholder(int windowWidth, int windowHeight) const {
  AdvertPlaceholder p;
  auto unit = showing();
  if (!unit) return p;
  p.showing = true;
  p.kind = *unit;
  p.secondsLeft = static_cast<int>(std::ceil(secondsLeft()));
  // Wide enough for its caption: "Close", or for a rewarded advert "Close, no reward".
  int side = std::max(24, std::min(windowWidth, windowHeight) / 10);
  // A 1280 by 720 window gives side 72 and margin 24; an interstitial's button is then 144 wide,
  // from x 1112.
  int margin = side / 3;
  p.closeHeight = side;
  p.closeWidth = *unit == AdUnit::Interstitial ? side * 2 : side * 4;
  p.closeX = windowWidth - margin - p.closeWidth;
  p.closeY = margin;
  return p;
}

bool DesktopAdverts::press(int x, int y, int windowWidth, int windowHeight) {
  AdvertPlaceholder p = placeholder(windowWidth, windowHeight);
  if (!p.showing || x < p.closeX || x >= p.closeX + p.closeWidth || y < p.closeY ||
      y >= p.closeY + p.closeHeight) {
    return false;
  }
  close();
  return true;
}

}  // namespace quorlin
