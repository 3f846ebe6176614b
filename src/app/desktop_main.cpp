// The game in its desktop window, and headless runs of scripts that look at the drawn screen
// (`quorlin` starts both).
#include <chrono>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/game_main.h"
#include "app/headless_play.h"
#include "platform/curl_http.h"
#include "platform/desktop/desktop_adverts.h"
#include "platform/desktop/desktop_lifecycle.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/offscreen_renderer.h"
#include "platform/desktop/sdl_audio_backend.h"
#include "platform/headless/cloud_games_service.h"
#include "platform/headless/headless_analytics.h"
#include "platform/headless/headless_push.h"

namespace {

using namespace quorlin;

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
  // The services this machine cannot have are the stand-ins, on real time.
  backends.http = std::make_unique<CurlHttpClient>();
  backends.analytics = std::make_unique<HeadlessAnalytics>();
  backends.gamesService = std::make_unique<CloudGamesService>(scheduler, setup.cloudDir);
  backends.push = std::make_unique<HeadlessPush>(scheduler);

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

// A headless run with the desktop renderer drawing offscreen (made at the first drawing); the
// texts are laid out with the window's font, as the picture shows them.
int playDrawn(const Options& options, GameApp::Setup setup) {
  if (scriptDrawsScreen(options.playScript)) useGameFontMetrics();
  auto offscreen = std::make_shared<std::unique_ptr<OffscreenRenderer>>();
  return playHeadless(options, std::move(setup),
                      [offscreen](Stage& stage, const std::string& pngFile, std::vector<DrawnText>& texts) {
                        if (!*offscreen) *offscreen = std::make_unique<OffscreenRenderer>(stage);
                        if (!(*offscreen)->draw(stage)) return (*offscreen)->error();
                        texts = (*offscreen)->texts();
                        return pngFile.empty() ? std::string() : (*offscreen)->savePng(pngFile);
                      });
}

}  // namespace

int main(int argc, char** argv) {
  return quorlin::gameMain(argc, argv, false, [](const Options& options, GameApp::Setup setup) {
    return options.headless ? playDrawn(options, std::move(setup)) : runDesktop(options, std::move(setup));
  });
}
