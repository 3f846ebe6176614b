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
  bool loaded = levelLoaded() && level_;
  ExitPage page = exitPanelPage(loaded, loaded ? level_->sceneLabel() : "",
                                loaded ? level_->progressText() : "");
  if (auto pages = clip("exit_panel.mv2.mc")) {
    pages->gotoAndStop(page.page);
    if (auto text = pages->findAs<TextField>("mc.progress_text")) text->setText(page.progressText);
  }
  toLanguageFrame(*panel, {"mv2.mc.mc", "mv2.yes.txt", "mv2.exitss.txt", "mv2.CbtnClose.txt"});
  panel->setVisible(true);
  setVisible("askpanel", false);
}

void Shell::quitFun() {
  if (!levelLoaded()) {
    halted_ = true;
    services_.lifecycle.exit();
    return;
  }
  if (currentFrame() >= frameOf("Maintitle"))
    if (auto offer = clip("offermc")) {
      offer->setVisible(false);
      offer->gotoAndStop(1);
    }
  setVisible("exit_panel", false);
  if (level_) level_->setPausevar(true);
  save_.store("effctsound");
  save_.store("bgsoundon");
  panelfalse();
  gotoAndStop("selectionLevel");
}

void Shell::Enter_in() {
  ClickSound();
  setVisible("exit_panel", false);
}

void Shell::panelfalse() {
  for (const char* panel :
       {"Vmc1.mcVideoPuzzleContainer", "Wmc1.mcWalkthrough", "popupMc", "popupMc1",
        "Lskip.mcSkiplevelContainer", "Smc1.mcSkipPuzzleContainer", "Hmc1.mcHintPuzzleContainer",
        "Emc1.mcEarnCoins", "cantUse_Panel"})
    setVisible(panel, false);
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
