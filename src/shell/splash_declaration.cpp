// The splash frame, the logo's end and the declaration frame: the stage, lifecycle handlers and
// overlays are set up, every field gets its default, the saved state is read back and the level
// bucket files are opened.
#include <algorithm>

#include "persistence/restore.h"
#include "platform/lifecycle.h"
#include "shell/languages.h"
#include "shell/shell.h"

namespace quorlin {

void Shell::splashFrame() {
  state_.srcUrl = services_.settings.levelServer;
  std::weak_ptr<Shell> weak = std::static_pointer_cast<Shell>(self());
  auto call = [weak](void (Shell::*fn)()) {
    return [weak, fn] {
      if (auto s = weak.lock()) ((*s).*fn)();
    };
  };
  services_.lifecycle.setListener(
      {call(&Shell::Activate), call(&Shell::deActivate), call(&Shell::buttonPressed),
       call(&Shell::closeRequested)});
  setVisible("popupMc", false);
  setVisible("popupMc1", false);
  // The pause panel, the tap-to-continue cover and the exit panel lie over every panel that is
  // opened later (the exit panel topmost, so the back key's question is always seen).
  keepOnTop({find("popupMc1"), find("popupMc"), find("exit_panel")});
  onPress("popupMc", "continueFun", [this] { continueFun(); });
  onPress("popupMc1.continu", "continueFun", [this] { continueFun(); });
  stop();
  if (auto logo = clip("Orv")) logo->gotoAndPlay(2);
  services_.lifecycle.setFullScreen(true);
}

void Shell::logoEnd() {
  stopAllSounds();
  gotoAndStop("declaration");
}

void Shell::declarationFrame() {
  state_.declareDefaults();
  const AppDescriptor& app = services_.lifecycle.descriptor();
  state_.CurrentVer = app.versionNumber;
  state_.ver_bit = "v" + app.versionNumber;
  state_.ownStoreId = "https://play.google.com/store/apps/details?id=" + app.id;
  state_.srcUrl = services_.settings.levelServer;
  state_.Lead_ID = services_.settings.leaderboardId;

  RestoreContext ctx{2, [this] { updateCoins(); }};
  const MainSaveRead main = readMainSave(state_, save_, services_.saveFiles, ctx);
  // A saved language that no clip has a frame for falls back to english.
  if (!isLanguage(state_.Language)) state_.Language = "english";
  const auto buckets = records_.readBucketFiles();
  // The player is told what was done to the saved game out of their sight: both main save files
  // unreadable give a new game (the files kept aside); a file restored from its copy, the game
  // as it was saved.
  const bool bucketRestored =
      std::find(buckets.begin(), buckets.end(), LevelRecords::BucketRead::FromMirror) != buckets.end();
  if (main == MainSaveRead::Unreadable)
    startupNotice_ = Notices::kLost;
  else if (main == MainSaveRead::FromCopy || bucketRestored)
    startupNotice_ = Notices::kRestored;
  // While saving fails, the newest state is written again at each try: the main save whole, the
  // buckets whose write failed, and whatever else failed as it was handed over.
  notices_.watchSaving(services_.saveFiles, [this] { saveAgain(); });

  state_.GameEnterOnce = true;
  save_.store("GameEnterOnce");
  save_.MainStorage();
  setVisible("askpanel", false);
  stop();
  levelVersionCheckFun();
}

}  // namespace quorlin
