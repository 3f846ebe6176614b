// The language screen "LangBg": the language panel of the UI library with its 26 buttons and
// its continue button.
#include "shell/languages.h"
#include "shell/shell.h"
#include "shell/shell_clips.h"

namespace quorlin {

namespace {

// The panel's buttons to frame 1, the chosen one to frame 2.
void markChosen(MovieClip& panel, int chosen) {
  for (int k = 1; k <= kLanguageCount; ++k)
    if (auto b = panel.findAs<MovieClip>("l" + std::to_string(k))) b->gotoAndStop(k == chosen ? 2 : 1);
}

// The language panel: its first frame wires the buttons and marks the current choice.
class LanguagePanel : public MovieClip {
 protected:
  void setup() override {
    addFrameScript(1, [this] {
      Shell* shell = findShell(*this);
      if (!shell) return;
      for (int k = 1; k <= kLanguageCount; ++k)
        if (auto b = findAs<MovieClip>("l" + std::to_string(k)))
          b->addEventListener(EventType::Click, this, "selectLanguageFun", [shell](Event& e) {
            if (DisplayObject* button = e.currentObject()) shell->selectLanguage(*button);
          });
      markChosen(*this, chosenLanguageButton(shell->state().Langstr));
    });
  }
};

}  // namespace

void registerLanguagePanel(ClassSpace& classes) {
  classes.registerClass<LanguagePanel>("languagepanel_mc1");
}

void Shell::langBgFrame() {
  if (!langPanel_ && !(langPanel_ = getClass("languagepanel_mc1"))) return;
  langPanel_->setName("LangPanel");
  if (auto holder = clip("Lmc")) holder->addChild(langPanel_);
  state_.LangPanelSaw = true;
  save_.store("LangPanelSaw");
  if (auto cont = langPanel_->find("Titlecontinue"))
    cont->addEventListener(EventType::MouseDown, this, "Titlecontinuefun1",
                           [this](Event&) { Titlecontinuefun1(); });
}

void Shell::selectLanguage(DisplayObject& button) {
  auto k = languageButtonNumber(button.name());
  if (!k) return;
  state_.Langstr = std::to_string(*k);
  state_.Language = std::string(*languageOf(*k));
  save_.store("Language");
  save_.store("Langstr");
  state_.str3 = *k;
  save_.storeValue("Langstr", Value(*k));
  save_.store("str3");
  btnSoundFun();
  if (langPanel_) {
    markChosen(*langPanel_, *k);
    toLanguageFrame(*langPanel_, {"lang_btn", "_atext", "Titlecontinue.txt1"});
  }
}

void Shell::Titlecontinuefun1() {
  ClickSound();
  state_.Cutscenevar = true;
  for (const char* panel : {"Hmc1.mcHintPuzzleContainer", "Smc1.mcSkipPuzzleContainer"})
    if (auto c = clip(panel)) c->gotoAndStop(2);
  if (auto exit = clip("exit_panel")) exit->gotoAndStop(2);
  toLanguageFrame(*this, {"popupMc1.txt"});
  LanSet();
  if (levelLoaded()) {
    // The level starts again from its start screen in the new language; the shell stays here.
    ContactDetails();
    setVisible("MC1", true);
    stopAllSounds();
    logLanguageEvent(state_.Language);
    handOverAgain();
  } else {
    langh();
    ContactDetails();
    gotoAndStop("Title");
    if (state_.LangPanelSaw && !state_.playertype && !state_.adsshow) playerfun();
  }
  CheckNetBeforeSave();
}

}  // namespace quorlin
