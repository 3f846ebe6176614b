// `CommonCode`: the UI library's bridge (`UiBridge`), the one object through which the library's
// clips reach the shell and the running level. The shell supplies it, so the library itself
// knows only the bridge's interface. Its operations are the button handlers of the shared in-level
// clips, which the clips run by name (`UiBridge::operation`); each forwards to the shell
// (`rootAccess`) or to the running level script of the shell's loaded level movie. It keeps no
// game state beyond the shell reference and the language.
//
// The shell is held weakly: before the first hand-over, and after the shell is gone, there is no
// `rootAccess` and every operation does nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui_library/ui_bridge.h"

namespace quorlin {

class Shell;
class Vgamecontainer;

class CommonCode : public UiBridge {
 public:
  // The one instance, made on the first call.
  static CommonCode& getInstance();
  // How the UI library's clips reach the one instance.
  static BridgeProvider provider();

  // UiBridge.
  std::string language() const override { return Language; }
  ShellState* shellState() const override;
  // An unknown name does nothing (with a trace).
  void operation(std::string_view name) override;
  void eneryadded(MovieClip& titlePage) override;

  std::weak_ptr<Shell> rootAccess;
  std::string Language = "english";
  std::string Langstr;

  void coin();
  void ballhit() {}
  void GotoLevels();
  void GotoHome() { GotoLevels(); }
  void ResetGameFun();
  void gotoshareGame();
  void pauseGame();
  void funRateUs();
  // `supportfun1` .. `supportfun5`.
  void supportfun(int k);
  void effectmutefun();
  void voicemutefun();
  void paneloffmutefun();
  // `gotostorefun` (tab 0: the last chosen) and `gotostorefun1` .. `gotostorefun3` (videos,
  // skips, keys).
  void gotostorefun(int tab = 0);
  void bgmutefun();
  void Mlevelskipfun();
  void level_skipfun(bool done);
  void langbtnfun();
  void funpuzzlevideo();
  void gotowalkthrough();

 private:
  CommonCode() = default;
  // The running level script, or null.
  Vgamecontainer* level(Shell& shell) const;
  // A switch button of the in-level settings flipped by its own frame: the frame it went to,
  // 0 when the running level has no such button.
  int flipSwitch(Shell& shell, const char* button);
};

}  // namespace quorlin
