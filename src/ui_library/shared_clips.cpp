// The shared in-level clips' first-frame scripts: they fill their texts from the shell's fields
// and wire their buttons to the bridge. A reused clip runs its script again at every level start,
// so texts and switch frames are read afresh and the wiring, already in place, stays once.
#include "runtime/text_field.h"
#include "persistence/shell_state.h"
#include "ui_library/library_clip.h"

namespace quorlin {

namespace {

void setAlpha(LibraryClip& clip, std::string_view path, double alpha) {
  if (auto o = clip.find(path)) o->setAlpha(alpha);
}

void setVisible(LibraryClip& clip, std::string_view path, bool visible) {
  if (auto o = clip.find(path)) o->setVisible(visible);
}

void toFrame(LibraryClip& clip, std::string_view path, int frame) {
  if (auto c = clip.findAs<MovieClip>(path)) c->gotoAndStop(frame);
}

void gamePlayUi(LibraryClip& hud) {
  hud.stop();
  ShellState* s = hud.shell();
  if (s) hud.setText("store1.tCoin_txt", std::to_string(s->TotalGemCount));
  hud.wire("store1", "gotostorefun");
  hud.wire("store", "gotostorefun");
  hud.wire("walk_btn", "gotowalkthrough");
  if (s) {
    hud.setText("hcount.tCoin_txt", std::to_string(s->NewTotalHintCount));
    hud.setText("scount.tCoin_txt", std::to_string(s->NewTotalSkipCount));
    hud.setText("vcount.tCoin_txt", std::to_string(s->TotalGemCount));
  }
  hud.wire("hcount", "gotostorefun");
  hud.wire("scount", "gotostorefun2");
  hud.wire("vcount", "gotostorefun1");
  setVisible(hud, "s_hint", true);
  setVisible(hud, "video_hint", false);
  hud.wire("pause_btn", "pauseGame");
  // The price the walkthrough panel charges, in either mode: a label of -75 or -50 named a price
  // the panel never takes.
  hud.setText("walk_btn.txt.txt", "-" + std::to_string(kWalkthroughCharge));
  // A room's hint is charged at the hint price; the button says so before it is pressed.
  if (s) hud.setText("hint_btn.price.txt", "-" + std::to_string(s->REQUIRED_HINT_PUZZLE_COINS));
  setAlpha(hud, "Ltxt1.txt", 1);
}

void gameCong(LibraryClip& panel) {
  panel.wire("Earn_btn", "gotostorefun");
  panel.wire("Earn_btngem", "gotostorefun1");
  panel.wire("Earn_btnskip", "gotostorefun2");
  ShellState* s = panel.shell();
  if (s && s->hidekey) {
    setVisible(panel, "key1", false);
    setVisible(panel, "key1.Earn_btnkey", false);
    return;
  }
  if (s) panel.setText("key1.starTextkey", std::to_string(s->NewTotalKeyCount));
  panel.wire("key1.Earn_btnkey", "gotostorefun3");
}

void settings(LibraryClip& clip) {
  clip.stop();
  const std::pair<const char*, const char*> buttons[] = {
      {"chk_box", "paneloffmutefun"}, {"grate_btn", "funRateUs"},    {"gHome_btn", "GotoLevels"},
      {"gLevel_btn", "GotoHome"},     {"mailorv", "supportfun5"},    {"fborv", "supportfun1"},
      {"instaorv", "supportfun2"},    {"tweetorv", "supportfun3"},   {"Wapporv", "supportfun4"},
      {"gskip_btn", "Mlevelskipfun"}, {"gbtnMute", "bgmutefun"},     {"gbtnMute1", "effectmutefun"},
      {"gbtnMute2", "voicemutefun"},  {"Earn_btn", "gotostorefun"}};
  for (const auto& [button, operation] : buttons) clip.wire(button, operation);
  // The play clock counts only while the settings are hidden, so closing them lets it run.
  clip.onPress("cbtn", "outMenuClose", [&clip] { clip.setVisible(false); });
  clip.wire("ResetBtn", "ResetGameFun");
  if (ShellState* s = clip.shell()) {
    clip.setText("gskip_btn.txt.txt", "-" + std::to_string(s->REQUIRED_SKIP_LEVEL_COINS));
    toFrame(clip, "gbtnMute", s->bgsoundon ? 1 : 2);
    toFrame(clip, "gbtnMute2", s->voicesound ? 1 : 2);
    toFrame(clip, "gbtnMute1", s->effctsound ? 1 : 2);
    toFrame(clip, "chk_box", s->dontshow_hintvar2 ? 2 : 1);
  }
  clip.wire("sharebtn", "gotoshareGame");
}

void puzzleHud(LibraryClip& hud) {
  hud.stop();
  hud.wire("videobtn", "funpuzzlevideo");
  for (const char* label : {"hint_btn.txt", "videobtn.txt", "skipbtn.txt"}) {
    std::string path = std::string(label) + ".txt";
    hud.setText(path, std::string_view(label) == "skipbtn.txt" ? "-5" : "-1");
    setAlpha(hud, path, 1);
  }
}

}  // namespace

void registerSharedClips(ClassSpace& classes, const BridgeProvider& bridge) {
  registerLibraryClip(classes, "MqGamePlayUI", bridge, {{1, gamePlayUi}});
  registerLibraryClip(classes, "MqgameCong", bridge, {{1, gameCong}});
  registerLibraryClip(classes, "setting_mc", bridge, {{1, settings}});
  registerLibraryClip(classes, "puzzle_design", bridge, {{1, puzzleHud}});
  registerLibraryClip(classes, "invtweenbox", bridge, fontGroupScripts());
  registerLibraryClip(classes, "MtitileMc", bridge, {{1, [](LibraryClip& page) {
                        if (UiBridge* b = page.bridge()) b->eneryadded(page);
                      }}});
  for (const char* name : {"Mplaybtn", "MbtnContinue"})
    registerLibraryClip(classes, name, bridge, {{1, [](LibraryClip& button) {
                          button.stop();
                          button.gotoAndStop(std::string_view(button.language()));
                        }}});
  registerLibraryClip(classes, "level_comp1", bridge, {{1, stopFrame()}});
}

}  // namespace quorlin
