// The in-level menu and the legacy coin displays: the HUD's menu button drops the in-level
// settings panel into place, the puzzle HUD's shows it where it stands; the coin texts of both
// HUDs show the shell's legacy coin balance.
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

void Vgamecontainer::onclickMenu() {
  GlowVisFalseFun();
  reomvFin = false;
  playsound("Marrowsnd");
  if (!settingMc || !parentContainer) return;
  settingMc->setY(kMenuDropFrom);
  enablefalse();
  settingMc->setVisible(true);
  parentContainer->stage().tweens().to(settingMc, kMenuDropSeconds, {{TweenProperty::Y, 0}},
                                       TweenOptions().ease(Ease::elasticOut).owner(this).onComplete([this] {
                                         enabletrue();
                                       }));
}

void Vgamecontainer::onclickMenuSET() {
  GlowVisFalseFun();
  reomvFin = false;
  playsound("Marrowsnd");
  SupFun();
  show(settingMc, true);
}

void Vgamecontainer::updateCoins() {
  if (!parentContainer) return;
  totalcount = std::to_string(parentContainer->state().TotalHintCount());
  if (auto t = mcGamePlayUI ? mcGamePlayUI->findAs<TextField>("store.tCoin_txt") : nullptr) t->setText(totalcount);
  if (auto t = puzzle_design ? puzzle_design->findAs<TextField>("tCoin_txt") : nullptr) t->setText(totalcount);
}

void Vgamecontainer::updateCoinsPuzzle() {
  if (!parentContainer) return;
  if (auto t = puzzle_design ? puzzle_design->findAs<TextField>("tCoin_txt") : nullptr)
    t->setText(std::to_string(parentContainer->state().TotalHintCount()));
  show(stageClip("mcContent"), false);
  show(stageClip("_mcScrollbar"), false);
}

void Vgamecontainer::glowsound() { playsound("Mglowsnd1"); }
void Vgamecontainer::glowsound1() { playsound("Mglowsnd2"); }

}  // namespace quorlin
