// The backends of a run without a window: silent sound on the game clock, the recorded
// lifecycle and links, the advert stand-in that closes its adverts by itself, the analytics,
// push and games-service stand-ins (the games service keeps its cloud in a folder), and libcurl
// for HTTP. The stand-ins are also handed back by their own types, for the play runner's
// switches and dumps.
#pragma once

#include <filesystem>

#include "app/game_app.h"
#include "platform/headless/cloud_games_service.h"
#include "platform/headless/headless_adverts.h"
#include "platform/headless/headless_analytics.h"
#include "platform/headless/headless_lifecycle.h"
#include "platform/headless/headless_push.h"

namespace quorlin {

struct HeadlessStandIns {
  HeadlessLifecycle* lifecycle = nullptr;
  HeadlessAdverts* adverts = nullptr;
  HeadlessAnalytics* analytics = nullptr;
  CloudGamesService* games = nullptr;
  HeadlessPush* push = nullptr;
  // The slow storage of the shell's services (`ShellServices::storedLoadsStall`), once the app
  // has started.
  bool* storedLoadsStall = nullptr;
};

// The owned backends; `standIns`, when given, is pointed at them.
PlatformBackends headlessBackends(Scheduler& scheduler, const std::filesystem::path& cloudDir,
                                  HeadlessStandIns* standIns = nullptr);

}  // namespace quorlin
