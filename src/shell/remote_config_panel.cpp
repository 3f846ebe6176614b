// The update panel: made with the title screen, it asks for the remote configuration, applies
// it, and opens over the title when a newer app version is published and the file allows it.
#include "platform/http.h"
#include "platform/links.h"
#include "platform/lifecycle.h"
#include "runtime/stage.h"
#include "runtime/trace.h"
#include "shell/remote_config.h"
#include "shell/shell.h"
#include "shell/shell_clips.h"

namespace quorlin {

// Stays hidden from its first frame until a configuration arrives that lets it open; a failed
// request leaves the title uncovered.
class UpdatePanel : public MovieClip {
 protected:
  void setup() override {
    // Hidden before anything else, so the panel does not show while the request is under way.
    // Without a shell it stays hidden and asks for nothing.
    addFrameScript(1, [this] {
      setVisible(false);
      Shell* shell = findShell(*this);
      if (!shell) return;
      if (auto close = find("closeBtn"))
        close->addEventListener(EventType::MouseDown, this, "closeBtnFun", [this, shell](Event&) {
          shell->ClickSound();
          setVisible(false);
        });
      // The text takes no mouse events of its own.
      if (auto t = find("txt1")) t->setMouseEnabled(false);
      load_newgamefun(*shell);
    });
  }

 private:
  void load_newgamefun(Shell& shell) {
    ShellServices& services = shell.services_;
    if (!services.http || services.settings.configBase.empty()) return;
    // The scheduler's time in the query changes the address from one request to a later one, so a
    // cached copy of the file is not taken for the current one.
    std::string url = services.settings.configBase + std::string(kRemoteConfigFile) + "?" +
                      std::to_string(static_cast<long long>(services.stage.scheduler().now()));
    // The answer may come after the panel is gone; the weak pointer then drops it.
    std::weak_ptr<UpdatePanel> weak = std::static_pointer_cast<UpdatePanel>(self());
    services.http->getText(
        url, HttpTextHandlers{nullptr,
                              [weak](std::string body) {
                                if (auto p = weak.lock()) p->processXML(body);
                              },
                              [](const std::string& error) {
                                trace("remote configuration: " + error);
                              }});
  }

  // The shell is looked up again, since the panel may have left it while the request ran.
  void processXML(const std::string& body) {
    Shell* shell = findShell(*this);
    if (!shell) return;
    auto config = parseRemoteConfig(body, shell->state().architecture);
    if (!config) {
      trace(config.error());
      return;
    }
    const std::string& appVersion = shell->services_.lifecycle.descriptor().versionNumber;
    // The values are applied whether or not the panel opens; the result decides only about showing
    // it.
    if (!applyRemoteConfig(config.value(), appVersion, shell->state(), shell->mainSave())) return;
    setVisible(true);
    shell->toLanguageFrame(*this, {"txt1", "txt2"});
    // The store button gets its listener only when the panel opens.
    if (auto store = find("goStoreBtn"))
      store->addEventListener(EventType::MouseDown, this, "Func", [this](Event&) {
        if (Shell* s = findShell(*this)) {
          s->ClickSound();
          s->services_.links.openLink(s->state()._urlStr);
        }
      });
  }
};

// Ties the class to this library symbol name, under which the class space finds it.
void registerUpdatePanel(ClassSpace& classes) {
  classes.registerClass<UpdatePanel>("Symbol14copy_156");
}

}  // namespace quorlin
