// The hardware back key and the exit panel, the hiding of the shell's popups when a level is
// left, and the ask panel that comes before an outside link.
#include "platform/lifecycle.h"
#include "platform/links.h"
#include "runtime/text_field.h"
#include "shell/exit_panel_page.h"
#include "shell/shell.h"

namespace quorlin {

void Shell::buttonPressed() {
  if (!backKeyRegistered_ || halted_) return;
  setVisible("askpanel", false);
  ClickSound();
  auto panel = clip("exit_panel");
  if (!panel) return;
  if (panel->visible()) {
    panel->setVisible(false);
    return;
  }
  showExitPage();
  toLanguageFrame(*panel, {"mv2.mc.mc", "mv2.yes.txt", "mv2.exitss.txt", "mv2.CbtnClose.txt"});
  panel->setVisible(true);
  setVisible("askpanel", false);
  // The level plays on under the panel: while it is open its page follows the level's scene
  // and progress, so that it never says more is left than the HUD beside it.
  addEventListener(EventType::EnterFrame, this, "followExitPage", [this](Event&) {
    if (auto open = clip("exit_panel"); open && open->visible()) showExitPage();
  });
}

void Shell::showExitPage() {
  const bool loaded = levelLoaded();
  const ExitPage page = exitPanelPage(loaded, loaded ? runningLevel()->sceneLabel() : "",
                                      loaded ? runningLevel()->progressText() : "");
  auto pages = clip("exit_panel.mv2.mc");
  if (!pages) return;
  auto text = pages->findAs<TextField>("mc.progress_text");
  if (pages->currentFrame() == page.page && (!text || text->text() == page.progressText)) return;
  pages->gotoAndStop(page.page);
  text = pages->findAs<TextField>("mc.progress_text");
  if (text) text->setText(page.progressText);
  if (auto panel = clip("exit_panel")) toLanguageFrame(*panel, {"mv2.mc.mc"});
}

void Shell::quitFun() {
  if (!levelLoaded()) {
    leaveApp();
    return;
  }
  if (currentFrame() >= frameOf("Maintitle"))
    if (auto offer = clip("offermc")) {
      offer->setVisible(false);
      offer->gotoAndStop(1);
    }
  setVisible("exit_panel", false);
  runningLevel()->setPausevar(true);
  save_.store("effctsound");
  save_.store("bgsoundon");
  MainMenu();
  panelfalse();
  newGamePromotion();
  setVisible("mailpop1", false);
  gotoAndStop("selectionLevel");
  if (auto piggy = clip("piggy"); piggy && piggy->visible()) {
    if (auto strip = piggy->find("SwapMc.Slide")) strip->removeFromParent();
    piggy->setVisible(false);
  }
  for (const char* wheel : {"spinmc", "spinmcfree"})
    if (auto o = find(wheel); o && o->visible()) o->setVisible(false);
}

void Shell::Enter_in() {
  ClickSound();
  setVisible("exit_panel", false);
}

void Shell::panelfalse() {
  // Panels made on first use (the rate panel, the star-milestone popup) may not exist yet; a
  // missing panel is skipped.
  for (const char* panel :
       {"Vmc1.mcVideoPuzzleContainer", "Wmc1.mcWalkthrough", "popupMc", "popupMc1",
        "Lskip.mcSkiplevelContainer", "Smc1.mcSkipPuzzleContainer", "Hmc1.mcHintPuzzleContainer",
        "Emc1.mcEarnCoins", "Emc1.mcEarnCoins.mcEarnCoins", "rateuspanel", "piggypop",
        "cantUse_Panel", "loginpopup", "mailpop", "SYNC_POP"})
    setVisible(panel, false);
  if (auto rt = find("RT_POP"); rt && rt->visible()) rt->setVisible(false);
}

void Shell::askFun() {
  auto panel = clip("askpanel");
  if (!panel) return;
  panel->setVisible(true);
  if (auto question = panel->findAs<MovieClip>("txt1")) question->gotoAndStop(1);
  toLanguageFrame(*panel, {"txt1.txt1", "yes1.txt", "EbtnClose.txt"});
  onPress("askpanel.yes", "onclickyes", [this] { onclickyes(); });
}

void Shell::onclickyes() {
  setVisible("askpanel", false);
  if (!urlGet_.empty()) services_.links.openLink(urlGet_);
  urlGet_.clear();
  ClickSound();
}

void Shell::langh() {
  if (auto panel = clip("adspanel")) toLanguageFrame(*panel, {"txt77", "txt78", "txt79"});
}

}  // namespace quorlin
