// The game in its desktop window (`quorlin` starts it).
#include <chrono>
#include <iostream>

#include "app/game_main.h"
#include "platform/curl_http.h"
#include "platform/desktop/desktop_adverts.h"
#include "platform/desktop/desktop_lifecycle.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_window.h"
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
      [](const std::string& notice) { std::cerr << notice << "\n"; });
  // The services this machine cannot have are the stand-ins, on real time.
  backends.http = std::make_unique<CurlHttpClient>();
  backends.analytics = std::make_unique<HeadlessAnalytics>();
  backends.gamesService = std::make_unique<CloudGamesService>(scheduler, setup.cloudDir);
  backends.push = std::make_unique<HeadlessPush>(scheduler);

  GameApp app(scheduler, std::move(setup), std::move(backends));
  WindowOptions windowOptions;
  // A screenshot run keeps the window as it opened, so the picture has a known size.
  windowOptions.keepWindowed = !options.screenshotFile.empty();
  DesktopWindow desktop(app.stage(), windowOptions);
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

}  // namespace

int main(int argc, char** argv) { return quorlin::gameMain(argc, argv, false, runDesktop); }
