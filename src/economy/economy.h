// The economy and in-level help: the four balances and their displays, the spend panels that
// charge hints, puzzle skips, level skips, walkthroughs and puzzle videos once per difficulty
// mode, the earn panel with its rewarded adverts and the pending spend they resume, the level
// lock panel, the free spin wheel, the player type with its one-time free offer, the timed
// unlimited-use window and the star-milestone track.
//
// `Economy` owns one object per concern; each keeps its own clips, requests and timers, and
// reads and writes the saved shell fields through the host (EconomyHost), which also saves them.
// The panels' art is the shell movie's and the UI library's data; their behaviour is here.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/economy_host.h"
#include "economy/panel_view.h"
#include "persistence/saved_field.h"
#include "runtime/scheduler.h"

namespace quorlin {

class Economy;
class TouchScroller;
using Answer = std::function<void(bool)>;

// Balances and their displays.
class Balances {
 public:
  explicit Balances(Economy& e) : e_(e) {}
  // Writes every balance into every display on screen and saves the balances, writing the main
  // save file (with whatever else was stored before).
  void updateCoins();
  // Writes the hint, skip and video balances into a panel's displays `coins_mc`, `coins_mc1`
  // and `coins_mc2`.
  void showOn(const PanelView& p) const;
  // Free grants: the balance grows, a pending spend is re-checked while a level is loaded, the
  // displays refresh, a cloud save is asked and the main save file is written.
  void HintGet1(int n);
  void SkipGet1(int n);
  void VideoGet1(int n);
  // One rewarded advert towards a video: the fourth pays one video (the count is stored).
  void advertProgress();

 private:
  void grant(std::int32_t& balance, SavedField key, int n);
  Economy& e_;
};

// The earn panel: a page per balance, four tabs, a watch-advert button per page.
class EarnPanel {
 public:
  explicit EarnPanel(Economy& e) : e_(e) {}
  void calEarnPage();
  void earnCoins(int code = 0);
  void showCoinsPanel(bool show);
  void LanSet();
  // The tab switchers (0 hints, 1 skips, 2 videos), each of which opens the panel on its page,
  // and the keys switcher.
  void showPage(int page);
  void visiblekeypanell();
  // The title's earn buttons, the level selection's and the level's (`page` 0..3).
  void openFromButton(int page);
  bool isOpen() const;
  // The inner clip `mcEarnCoins` (on its page frame, or on frame 1 and detached after its close
  // button), or null before the first title set-up.
  MovieClipPtr inner() const;

 private:
  // The waiting animation `pros1` hidden and stopped.
  void stopWaiting() const;
  void pageSetup(const PanelView& page, int frame) const;
  void selectTab(int frame) const;
  void onPress(Event& e);
  MovieClipPtr holder_, inner_;
  Economy& e_;
};

// Rewarded-advert grants and the pending-spend re-check.
class PendingSpend {
 public:
  explicit PendingSpend(Economy& e) : e_(e) {}
  void doWatchVideoAction();
  void WatchVideoSuccess();
  void checkYouHaveEnoughCoins();

 private:
  // Closes the spend panels, replays the one waiting (`replay`) and closes the earn panel.
  void resume(const std::function<void()>& replay);
  Economy& e_;
};

// The hint charge (`mcHintPuzzleContainer`).
class HintCharge {
 public:
  explicit HintCharge(Economy& e) : e_(e) {}
  void deductHintPuzzleCoins(Answer callback, int level, int zoomID, int comeId);
  void HintdeductCoins();
  void HintupdatePanel();
  PanelView container() const;
  PanelView panel() const;

 private:
  void onPress(Event& e);
  void TweencoinDecrese(int amount);
  Answer HintfunSuccess_;
  Economy& e_;
  // The price float's tween ends with the charge (a shell let go mid-float).
  std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

// The puzzle-skip charge (`mcSkipPuzzleContainer`).
class PuzzleSkipCharge {
 public:
  explicit PuzzleSkipCharge(Economy& e) : e_(e) {}
  void deductSkipPuzzleCoins(Answer callback, int level, int skipId);
  void reduceSkip(Answer callback, int level, int skipId);
  void deductCoins();
  void updatePanel();
  PanelView container() const;
  PanelView panel() const;

 private:
  void onPress(Event& e);
  void getMore();
  Answer funSuccess_;
  Economy& e_;
};

// The level-skip charge (`mcSkiplevelContainer`).
class LevelSkipCharge {
 public:
  explicit LevelSkipCharge(Economy& e) : e_(e) {}
  void deductSkiplevelkeys(int, Answer callback);
  void updatelevelPanel();
  PanelView container() const;

 private:
  void markSkip();
  void LeveldeductCoins();
  void onPress(Event& e);
  Answer funSuccesslevel_;
  Economy& e_;
};

// The walkthrough (`mcWalkthrough`) and the puzzle video (`mcVideoPuzzleContainer`).
class VideoHelp {
 public:
  explicit VideoHelp(Economy& e) : e_(e) {}
  void walkthroughFun(int level);
  void deductWalkthroughCoins();
  void PuzzleVideoFun();
  void deductvideoPuzzleCoins();
  PanelView walkthroughPanel() const;
  PanelView videoContainer() const;

 private:
  bool walkthroughPaid() const;
  // Level 1's walkthrough during its tutorial, or one already paid in this mode: it opens again
  // without a charge.
  bool walkthroughFree() const;
  bool puzzleVideoPaid() const;
  void deductCoinsWalkthrough();
  void gotoWalkthroughPage(int level);
  void deductCoins1();
  void gotoskipvideoPage();
  void onWalkthroughPress(Event& e);
  void onVideoClick(Event& e);
  Economy& e_;
};

// The level lock panel `cantUse_Panel`: pages 3 (open with keys) and 4 (not enough keys).
class LockPanel {
 public:
  explicit LockPanel(Economy& e) : e_(e) {}
  void cantUsefun();
  void openfunn();
  PanelView view() const;

 private:
  Economy& e_;
};

// The free spin wheel.
class SpinWheel {
 public:
  explicit SpinWheel(Economy& e) : e_(e) {}
  // Entering the title screen: panel and logo made anew, both bags renewed, set-up.
  void renew();
  void spinvisiblefree();
  // The granted spin's wheel over the level-complete panel (1000 ms after the grant).
  void showGranted();
  void spin_funfree();
  void freespinstart();
  // The spin that a watched advert pays for.
  void advertSpin();
  void closespinpanelfree();
  // The next stop angle of the current mode's bag.
  int getRandomNumberfree();
  bool isOpen() const;
  PanelView panel() const;

 private:
  struct Bag {
    ArrayPtr shuffled;
    std::vector<int> draws;
  };
  void wireSpinner(bool on);
  void stopspinnerfree();
  void reward(int k);
  void coincollect1free();
  void countText(const PanelView& p) const;
  MovieClipPtr panel_, logo_;
  Bag hard_, medium_;
  Economy& e_;
  // The spin's tween ends with the wheel.
  std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

// The player type and the one-time free offer.
class FreeOffer {
 public:
  explicit FreeOffer(Economy& e) : e_(e) {}
  void playerfun();
  void Freeofferfun();
  // Whether a shortage shows the offer: not yet claimed and a player type chosen.
  bool offered() const;
  // The offer shown in place of a spend panel's container, which is hidden and put back on its
  // first frame.
  void showInstead(const PanelView& box);

 private:
  void claim(int hcc);
  Economy& e_;
};

// The timed unlimited-use window.
class UnlimitedWindow {
 public:
  explicit UnlimitedWindow(Economy& e) : e_(e) {}
  void dailyofferinitTime();
  void timevis();
  void timeformat();

 private:
  void dailyhrpurchasehandler();
  void end();
  TimerId myTimerdaily_ = 0;
  bool attached_ = false;
  Economy& e_;
};

// The star-milestone track.
class StarTrack {
 public:
  explicit StarTrack(Economy& e) : e_(e) {}
  void piggyfun();
  void piggypopfun();
  void piggyclose();
  bool isOpen() const;
  PanelView panel() const;
  // The strip `Slide` is made by the title set-up; the track keeps it.
  void setStrip(MovieClipPtr strip) { strip_ = std::move(strip); }

 private:
  void psetScroller();
  void ponTouchDown(Event& e);
  void ponTouchUp(Event& e);
  void claim(int k);
  MovieClipPtr piggy_, popup_, strip_;
  std::shared_ptr<TouchScroller> scroller_;
  ListenerScope stageListeners_;
  Economy& e_;
};

class Economy {
 public:
  explicit Economy(EconomyHost& host);

  EconomyHost& host() { return host_; }
  ShellState& state();
  // A shell panel by path from the shell's root clip, seen in the current language.
  PanelView shellPanel(std::string_view path);
  // The click sound.
  void ClickSound() { host_.Playsound("arrowsnd"); }
  // Stores fields into the main save object, and writes the file.
  void store(std::initializer_list<SavedField> fields);
  void MainStorage();
  TimerScope& timers() { return timers_; }

  // Hides the hint, puzzle-skip and level-skip containers.
  void hideInLevelPanels();
  // The paid-once list of the shell's current mode (made when missing), with the field that saves it.
  struct ModeList {
    ArrayPtr& list;
    SavedField field;
  };
  ModeList modeList(ArrayPtr& hard, SavedField hardField, ArrayPtr& medium, SavedField mediumField);
  // The settings panels' don't-ask boxes put on `frame` (the in-level one while a level runs).
  void settingsBoxes(int frame);
  // The enough-balance case of every spend panel: after a watched advert it only clears the flag
  // and closes `box`; with the don't-ask flag it pays at once; otherwise it answers true and the
  // panel shows its confirmation page.
  bool asksFirst(const PanelView& box, bool dontAsk, const std::function<void()>& pay);
  // A panel's advert button: its waiting animation `pros1` plays from frame 2, the click sounds
  // and a rewarded advert of the general unit is asked for.
  void watchAdvert(const PanelView& panel);
  // A panel's don't-ask box flipped, with the settings boxes, its flag and the file.
  void flipDontAsk(const MovieClipPtr& box, bool& flag, SavedField key);

  Balances balances{*this};
  EarnPanel earn{*this};
  PendingSpend pending{*this};
  HintCharge hints{*this};
  PuzzleSkipCharge skips{*this};
  LevelSkipCharge levelSkips{*this};
  VideoHelp videos{*this};
  LockPanel lock{*this};
  SpinWheel wheel{*this};
  FreeOffer offer{*this};
  UnlimitedWindow window{*this};
  StarTrack stars{*this};

 private:
  EconomyHost& host_;
  TimerScope timers_;
};

// The charge key: the level number followed by an id, with no separator.
inline std::string chargeKey(int level, int id) { return std::to_string(level) + std::to_string(id); }
// Whether the hit object of a pointer event is `target` or lies inside it.
bool pressedOn(const Event& e, const DisplayObjectPtr& target);
// The puzzle scenes with the higher skip price.
bool hardPuzzleScene(const std::string& label);
// What a puzzle skip asked for on the scene `label` charges: 5 skips on those scenes, else 2.
inline int puzzleSkipCharge(const std::string& label) { return hardPuzzleScene(label) ? 5 : 2; }

}  // namespace quorlin
