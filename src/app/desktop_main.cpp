#include "app/desktop_main.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "platform/desktop/desktop_adverts.h"
#include "platform/desktop/desktop_lifecycle.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/sdl_audio_backend.h"

namespace quorlin {

int runDesktop(const Options& options, GameApp::Setup setup) {
  Scheduler scheduler(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count());
  // The window comes after the stage, so the full-screen switch reaches it through this slot.
  DesktopWindow* window = nullptr;
  PlatformBackends backends;
  backends.audio = std::make_unique<SdlAudioBackend>(scheduler);
  auto lifecycle = std::make_unique<DesktopLifecycle>(AppDescriptor{}, [&window](bool on) {
    if (window) window->setFullScreen(on);
  });
  DesktopLifecycle* lifecyclePtr = lifecycle.get();
  backends.lifecycle = std::move(lifecycle);
  auto adverts = std::make_unique<DesktopAdverts>(scheduler);
  DesktopAdverts* advertsPtr = adverts.get();
  backends.adverts = std::move(adverts);
  backends.links = std::make_unique<DesktopLinks>(
      [](const std::string& text) { return DesktopWindow::copyToClipboard(text); },
      [&window](const std::string& notice) {
        std::cerr << notice << "\n";
        if (window) window->showNotice(notice);
      });

  GameApp app(scheduler, std::move(setup), std::move(backends));
  WindowOptions windowOptions;
  // A screenshot run keeps the window as it opened, so the picture has a known size.
  windowOptions.keepWindowed = !options.screenshotFile.empty();
  std::unique_ptr<DesktopWindow> made;
  try {
    made = std::make_unique<DesktopWindow>(app.stage(), windowOptions);
  } catch (const std::runtime_error& e) {
    std::cerr << "quorlin: " << e.what()
              << "\nquorlin: the game needs a display; without one use --headless --play SCRIPT\n";
    return 1;
  }
  DesktopWindow& desktop = *made;
  window = &desktop;
  desktop.setLifecycle(lifecyclePtr);
  desktop.setAdverts(advertsPtr);
  desktop.addPoller([&app] { app.poll(); });
  app.start();
  RunOptions run;
  run.screenshotFile = options.screenshotFile;
  run.screenshotAfterMs = options.screenshotAfterMs;
  return desktop.run(run);
}

}  // namespace quorlin
