// The in-level menu and the legacy coin displays (level_menu.cpp).
#pragma once

#include <string>

namespace quorlin {

class Vgamecontainer;

class LevelMenu {
 public:
  explicit LevelMenu(Vgamecontainer& level) : level_(level) {}

  // The HUD's menu button: the settings panel drops from 150 below into place over 0.8 s
  // (elastic), input off meanwhile.
  void onclickMenu();
  // The puzzle HUD's menu button: the settings panel shown where it stands.
  void onclickMenuSET();
  // The shell's legacy coin balance into the HUD's and the puzzle HUD's coin texts.
  void updateCoins();
  // The hint glows' sounds.
  void glowsound();
  void glowsound1();
  // `totalcount` := the shell's legacy coin balance as text, two characters at least ("07").
  void walkCountFun();
  std::string totalcount;

 private:
  Vgamecontainer& level_;
};

}  // namespace quorlin
