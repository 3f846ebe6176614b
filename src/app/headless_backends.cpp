#include "app/headless_backends.h"

#include "platform/curl_http.h"
#include "platform/headless/headless_links.h"

namespace quorlin {

PlatformBackends headlessBackends(Scheduler& scheduler, const std::filesystem::path& cloudDir,
                                  HeadlessStandIns* standIns) {
  auto lifecycle = std::make_unique<HeadlessLifecycle>();
  auto adverts = std::make_unique<HeadlessAdverts>(scheduler);
  auto analytics = std::make_unique<HeadlessAnalytics>();
  auto games = std::make_unique<CloudGamesService>(scheduler, cloudDir);
  auto push = std::make_unique<HeadlessPush>(scheduler);
  // Taken before the moves below empty the locals; the pointers hold only while the returned
  // backends live. storedLoadsStall, not listed, becomes null.
  if (standIns)
    *standIns = {lifecycle.get(), adverts.get(), analytics.get(), games.get(), push.get()};
  PlatformBackends backends;
  backends.audio = std::make_unique<RecordingAudioBackend>(scheduler);
  backends.lifecycle = std::move(lifecycle);
  backends.adverts = std::move(adverts);
  backends.links = std::make_unique<HeadlessLinks>();
  backends.http = std::make_unique<CurlHttpClient>();
  backends.analytics = std::move(analytics);
  backends.gamesService = std::move(games);
  backends.push = std::move(push);
  return backends;
}

}  // namespace quorlin
