// The app's life on the device: activation and deactivation, the hardware back key, the exit
// request, the close asked for by the player (a desktop window's close), the app descriptor's version number and id, the full-screen display mode and the
// landscape orientation.
#pragma once

#include <functional>
#include <string>

namespace quorlin {

struct AppDescriptor {
  std::string versionNumber = "1.0";  // a plain decimal number: versions compare as numbers
  std::string id = "io.quorlin.game";
};

struct LifecycleListener {
  std::function<void()> activate;
  std::function<void()> deactivate;
  std::function<void()> backKey;
  // The player asks to close the app: the app ends through exit(), at once or after telling
  // the player something. Without it, a close exits at once.
  std::function<void()> closeRequested;
};

class Lifecycle {
 public:
  virtual ~Lifecycle() = default;
  virtual void setListener(LifecycleListener listener) = 0;
  // While the back key's default action is not suppressed, the back key also exits the app.
  virtual void setBackKeyDefaultSuppressed(bool suppressed) = 0;
  virtual void exit() = 0;
  virtual const AppDescriptor& descriptor() const = 0;
  virtual void setFullScreen(bool on) = 0;
  virtual bool fullScreen() const = 0;
  // Turns the display to landscape, the game's one orientation.
  virtual void setLandscape() = 0;
};

}  // namespace quorlin
