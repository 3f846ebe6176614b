/*
 * Feeds pointer, key and focus input to the window as queued events, then runs its loop for zero
 * milliseconds so that they are taken before the call returns.
 */
#include "app/window_host.h"

#include "platform/desktop/desktop_adverts.h"

namespace quorlin {

void WindowHost::send(Uint32 type, double x, double y) {
  window_.queueMouse(type, x, y);
  window_.runFor(0);
}

// The point is ignored: while an advert shows, every point counts as covered. An empty string
// means uncovered.
std::string WindowHost::coverAt(double, double) {
  if (!adverts_.showing()) return "";
  return adverts_.showing() == AdUnit::Interstitial ? "the advert" : "the rewarded advert";
}

void WindowHost::backKey() {
  window_.queueKey(SDL_SCANCODE_ESCAPE);
  window_.runFor(0);
}

void WindowHost::deactivate() {
  window_.queueFocus(false);
  window_.runFor(0);
}

void WindowHost::activate() {
  window_.queueFocus(true);
  window_.runFor(0);
}

std::string WindowHost::drawStage(const std::string& pngFile, std::vector<DrawnText>& texts) {
  if (pngFile.empty()) {
    window_.drawFrame();
  } else if (!window_.saveScreenshot(pngFile)) {
    return "cannot save the screenshot " + pngFile;
  }
  texts = window_.drawnTexts();
  return "";
}

}  // namespace quorlin
