// The in-level menu and the legacy coin displays: the HUD's menu button drops the in-level
// settings panel into place, the puzzle HUD's shows it where it stands; the coin texts of both
// HUDs show the shell's legacy coin balance.
#include "level_engine/level_menu.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/tween.h"

namespace quorlin {

namespace {

constexpr double kMenuDropFrom = 150;
constexpr double kMenuDropSeconds = 0.8;

}  // namespace

void LevelMenu::onclickMenu() {
  level_.GlowVisFalseFun();
  level_.reomvFin = false;
  level_.playsound("Marrowsnd");
  if (!level_.settingMc || !level_.parentContainer) return;
  level_.settingMc->setY(kMenuDropFrom);
  level_.enablefalse();
  level_.settingMc->setVisible(true);
  level_.parentContainer->stage().tweens().to(
      level_.settingMc, kMenuDropSeconds, {{TweenProperty::Y, 0}},
      TweenOptions().ease(Ease::elasticOut).owner(&level_).onComplete([this] { level_.enabletrue(); }));
}

void LevelMenu::onclickMenuSET() {
  level_.GlowVisFalseFun();
  level_.reomvFin = false;
  level_.playsound("Marrowsnd");
  level_.SupFun();
  show(level_.settingMc, true);
}

void LevelMenu::updateCoins() {
  if (!level_.parentContainer) return;
  const std::string coins = std::to_string(level_.parentContainer->state().TotalHintCount());
  if (auto t = level_.mcGamePlayUI ? level_.mcGamePlayUI->findAs<TextField>("store.tCoin_txt") : nullptr)
    t->setText(coins);
  if (auto t = level_.puzzle_design ? level_.puzzle_design->findAs<TextField>("tCoin_txt") : nullptr)
    t->setText(coins);
  // The puzzle HUD shows the game HUD's three balances as they stand.
  for (const char* balance : {"hcount.tCoin_txt", "scount.tCoin_txt", "vcount.tCoin_txt"}) {
    auto from = level_.mcGamePlayUI ? level_.mcGamePlayUI->findAs<TextField>(balance) : nullptr;
    auto to = level_.puzzle_design ? level_.puzzle_design->findAs<TextField>(balance) : nullptr;
    if (from && to) to->setText(from->text());
  }
}

void LevelMenu::walkCountFun() {
  if (!level_.parentContainer) return;
  totalcount = std::to_string(level_.parentContainer->state().TotalHintCount());
  if (totalcount.size() == 1) totalcount = "0" + totalcount;
}

void LevelMenu::glowsound() { level_.playsound("Mglowsnd1"); }
void LevelMenu::glowsound1() { level_.playsound("Mglowsnd2"); }

}  // namespace quorlin
