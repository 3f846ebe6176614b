// The level version list: fetched once per start from the level server; stored packages older
// than it are deleted when it arrives and at every later entry of the title.
#include "persistence/level_versions.h"
#include "platform/http.h"
#include "runtime/trace.h"
#include "shell/shell.h"

namespace quorlin {

void Shell::levelVersionCheckFun() {
  levelVersionCheck_ = XmlElement{};
  // No level server configured: levels 1 to 7 play offline and nothing is fetched.
  if (!services_.http || state_.srcUrl.empty()) return;
  std::weak_ptr<Shell> weak = std::static_pointer_cast<Shell>(self());
  services_.http->getText(
      state_.srcUrl + std::string(kLevelVersionFile),
      HttpTextHandlers{nullptr,
                       [weak](std::string body) {
                         auto s = weak.lock();
                         if (!s) return;
                         auto list = parseXml(body);
                         if (!list) {
                           trace("level version list: " + list.error());
                           return;
                         }
                         s->levelVersionCheck_ = std::move(list).value();
                         s->deleteOutdatedPackages();
                       },
                       [](const std::string& error) { trace("level version list: " + error); }});
}

void Shell::deleteOutdatedPackages() {
  if (services_.storage)
    quorlin::deleteOutdatedPackages(*services_.storage, state_, levelVersionCheck_);
}

}  // namespace quorlin
