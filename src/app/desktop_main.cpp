// The game in its desktop window, play scripts through that window, and headless runs of scripts
// that look at the drawn screen (`quorlin` starts all three).
#include <cctype>
#include <chrono>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/game_main.h"
#include "app/headless_play.h"
#include "app/window_host.h"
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
#include "runtime/text_field.h"

namespace {

using namespace quorlin;

// The backends of the game in its window: SDL's sound, the desktop's lifecycle, adverts and links
// (both reporting to the window once it is made, through `window`), libcurl, and the stand-ins
// for the services this machine cannot have, on real time.
struct DesktopBackends {
  PlatformBackends backends;
  DesktopLifecycle* lifecycle = nullptr;
  DesktopAdverts* adverts = nullptr;
  DesktopLinks* links = nullptr;
  HeadlessStandIns standIns;  // for a play script's switches and dumps
};

DesktopBackends desktopBackends(Scheduler& scheduler, const std::filesystem::path& cloudDir,
                                DesktopWindow*& window) {
  DesktopBackends made;
  PlatformBackends& backends = made.backends;
  backends.audio = std::make_unique<SdlAudioBackend>(scheduler);
  auto lifecycle = std::make_unique<DesktopLifecycle>(AppDescriptor{}, [&window](bool on) {
    if (window) window->setFullScreen(on);
  });
  made.lifecycle = lifecycle.get();
  backends.lifecycle = std::move(lifecycle);
  auto adverts = std::make_unique<DesktopAdverts>(scheduler);
  made.adverts = adverts.get();
  backends.adverts = std::move(adverts);
  auto links = std::make_unique<DesktopLinks>(
      [](const std::string& text) { return DesktopWindow::copyToClipboard(text); },
      [&window](const std::string& notice) {
        std::cerr << notice << "\n";
        if (window) window->showNotice(notice);
      });
  made.links = links.get();
  backends.links = std::move(links);
  backends.http = std::make_unique<CurlHttpClient>();
  auto analytics = std::make_unique<HeadlessAnalytics>();
  auto games = std::make_unique<CloudGamesService>(scheduler, cloudDir);
  auto push = std::make_unique<HeadlessPush>(scheduler);
  made.standIns = {nullptr, made.adverts, analytics.get(), games.get(), push.get()};
  backends.analytics = std::move(analytics);
  backends.gamesService = std::move(games);
  backends.push = std::move(push);
  return made;
}

// The game's window, reporting to the game's lifecycle and showing its adverts, whose jingle is
// a sound of the UI library; null (with the reason on standard error) when there is no display.
std::unique_ptr<DesktopWindow> openWindow(GameApp& app, DesktopBackends& made, WindowOptions options) {
  std::unique_ptr<DesktopWindow> window;
  try {
    window = std::make_unique<DesktopWindow>(app.stage(), std::move(options));
  } catch (const std::runtime_error& e) {
    std::cerr << "quorlin: " << e.what()
              << "\nquorlin: the game needs a display; without one use --headless --play SCRIPT\n";
    return nullptr;
  }
  window->setLifecycle(made.lifecycle);
  window->setAdverts(made.adverts);
  window->addPoller([&app] { app.poll(); });
  window->addPoller([links = made.links] { links->poll(); });
  made.adverts->setJingle([&app] { app.sounds().create("panelpop").play(0, 1, "advert"); });
  return window;
}

Scheduler realClock() {
  return Scheduler(std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count());
}

int runDesktop(const Options& options, GameApp::Setup setup) {
  Scheduler scheduler = realClock();
  // The window comes after the stage, so the full-screen switch reaches it through this slot.
  DesktopWindow* window = nullptr;
  DesktopBackends made = desktopBackends(scheduler, setup.cloudDir, window);
  GameApp app(scheduler, std::move(setup), std::move(made.backends));
  WindowOptions windowOptions;
  // A screenshot run keeps the window as it opened, so the picture has a known size.
  windowOptions.keepWindowed = !options.screenshotFile.empty();
  std::unique_ptr<DesktopWindow> desktop = openWindow(app, made, windowOptions);
  if (!desktop) return 1;
  window = desktop.get();
  app.start();
  RunOptions run;
  run.screenshotFile = options.screenshotFile;
  run.screenshotAfterMs = options.screenshotAfterMs;
  return desktop->run(run);
}

// A play script through the window, on real time (app/window_host.h).
int playWindow(const Options& options, GameApp::Setup setup) {
  auto script = loadPlayScript(options.playScript);
  if (!script) return 2;
  Scheduler scheduler = realClock();
  DesktopWindow* window = nullptr;
  DesktopBackends made = desktopBackends(scheduler, setup.cloudDir, window);
  GameApp app(scheduler, std::move(setup), std::move(made.backends));
  std::unique_ptr<DesktopWindow> desktop = openWindow(app, made, WindowOptions{});
  if (!desktop) return 1;
  window = desktop.get();
  app.start();
  WindowHost host(app, made.standIns, *desktop, *made.adverts);
  return playScript(options.playScript, *script, host);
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

// The game cannot start (its storage folder in use by another game, a folder or settings file
// that cannot be used): a plain window says why, until the player closes it or presses Escape.
// A game started from a launcher has no standard error to read. Script runs only print it.
void refuseInWindow(const Options& options, const std::string& reason) {
  if (options.headless || !options.playScript.empty()) return;
  Scheduler scheduler = realClock();
  Stage stage(scheduler, GameApp::kStageWidth, GameApp::kStageHeight);
  WindowOptions windowOptions;
  windowOptions.keepWindowed = true;
  std::unique_ptr<DesktopWindow> window;
  try {
    window = std::make_unique<DesktopWindow>(stage, windowOptions);
  } catch (const std::runtime_error&) {
    return;  // no display: standard error has said it
  }
  auto text = std::make_shared<TextField>();
  text->setName("refusal");
  text->setX(160);
  text->setY(220);
  text->setFieldSize(GameApp::kStageWidth - 320, 280);
  text->setFontSize(28);
  text->setColor(0xFFFFFF);
  text->setAlign(TextAlign::Center);
  text->setMultiline(true);
  text->setWordWrap(true);
  std::string why = reason;
  if (!why.empty()) why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
  text->setText("Quorlin cannot start.\n\n" + why + ".\n\nClose this window to leave.");
  stage.addChild(text);
  RunOptions run;
  run.screenshotFile = options.screenshotFile;
  run.screenshotAfterMs = options.screenshotAfterMs;
  (void)window->run(run);
}

}  // namespace

int main(int argc, char** argv) {
  return quorlin::gameMain(
      argc, argv, false,
      [](const Options& options, GameApp::Setup setup) {
        if (options.headless) return playDrawn(options, std::move(setup));
        return options.playScript.empty() ? runDesktop(options, std::move(setup))
                                          : playWindow(options, std::move(setup));
      },
      refuseInWindow);
}
