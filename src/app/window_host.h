// A play script through the real window: the game on real time, in the window's own loop, drawn
// by its renderer with its advert overlay, heard through its mixer. A wait runs the loop for that
// long (game time is real time here); a tap, press, release or drag goes in as the window's own
// mouse events at the window pixel of the stage point; the back key, going to the background and
// coming back go in as the window's key and focus events; a screenshot reads the window's pixels.
// A point the advert overlay covers is refused, as a point under another object is. Fields,
// records, files, stand-in switches and dumps are read as the headless game reads them.
#pragma once

#include "app/headless_host.h"
#include "platform/desktop/desktop_window.h"

namespace quorlin {

class DesktopAdverts;

class WindowHost : public HeadlessHost {
 public:
  WindowHost(GameApp& app, HeadlessStandIns standIns, DesktopWindow& window, DesktopAdverts& adverts)
      : HeadlessHost(app, standIns), window_(window), adverts_(adverts) {}

  void pass(double ms) override { window_.runFor(ms); }
  void pointerDown(double x, double y) override { send(SDL_MOUSEBUTTONDOWN, x, y); }
  void pointerMove(double x, double y) override { send(SDL_MOUSEMOTION, x, y); }
  void pointerUp(double x, double y) override { send(SDL_MOUSEBUTTONUP, x, y); }
  std::string coverAt(double x, double y) override;
  void backKey() override;
  void deactivate() override;
  void activate() override;
  std::string drawStage(const std::string& pngFile, std::vector<DrawnText>& texts) override;
  bool exited() const override { return HeadlessHost::exited() || window_.exitRequested(); }

 private:
  // Queues the mouse event and lets the loop take it, in no game time beyond the turn's own.
  void send(Uint32 type, double x, double y);

  DesktopWindow& window_;
  DesktopAdverts& adverts_;
};

}  // namespace quorlin
