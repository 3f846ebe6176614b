// The hidden-object search's scene: its entry, the object taps and their glide, the misses with
// their notice, the reward panel and the collect button.
#include "minigames/hidden_search.h"

#include <algorithm>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {

// Runs a hidden-object search whose progress lives in the level's counters, so enter can rebuild
// the scene from them at any entry. A tap goes through rodclick, whose glide on completion writes
// the object's counter and calls checkfunn; that either brings up the second stage or moves the
// state to 1 and opens the reward. colfun moves the state to 2 and plays the reward clip, whose
// frame scripts read the state and call the delivery callback. Input is switched off through the
// glide, the miss notice and the reward clip, so the callback that ends each must switch it on
// again.
constexpr double kGlideSeconds = 0.5, kNoticeWaitMs = 250;

}  // namespace

HiddenSearch::HiddenSearch(Vgamecontainer& level, HiddenSearchLayout layout, std::function<void(int)> found,
                           std::function<void()> delivered)
    : level_(level), layout_(std::move(layout)), found_(std::move(found)), delivered_(std::move(delivered)) {
  level_.puzzleHud().addPuzzleGame(*this);
}

MovieClipPtr HiddenSearch::part(std::string_view path) const { return clipAt(level_.stageClip(layout_.clip), path); }

int HiddenSearch::startMisses() const { return level_._Mediummode ? layout_.missesMedium : layout_.missesHard; }

// Takes k from 1 in layout order; k = 0 or one past the end throws from `at`. A counter above
// `foundAt` still counts as found.
bool HiddenSearch::found(int k) const {
  const SearchObject& o = layout_.objects.at(static_cast<std::size_t>(k - 1));
  return level_.counter(o.counter) >= o.foundAt;
}

bool HiddenSearch::allFound() const {
  for (int k = 1; k <= static_cast<int>(layout_.objects.size()); ++k)
    if (!found(k)) return false;
  return true;
}

// Derived from the counters at each call, not stored: it turns to 2 the moment the last stage 1
// object's counter is set, and stays 2 once everything is found.
int HiddenSearch::stage() const {
  if (layout_.secondStageSlotAlpha <= 0) return 1;
  for (int k = 1; k <= static_cast<int>(layout_.objects.size()); ++k)
    if (layout_.objects[static_cast<std::size_t>(k - 1)].stage == 1 && !found(k)) return 1;
  return 2;
}

void HiddenSearch::enter() {
  auto clip = level_.stageClip(layout_.clip);
  level_.puzzleHud().showGameHud(false);
  show(level_.puzzle_design, false);
  show(level_.stageClip("taskcompl"), false);
  level_.roomsPart().closeOverlay();
  if (!clip) return;
  if (layout_.secondStageSlotAlpha > 0) clip->gotoAndStop(1);
  const std::string language = level_.shellLanguage();
  if (auto label = part("fhint.txt")) label->gotoAndStop(std::string_view(language));
  if (auto hint = part("fhint"))
    hint->addEventListener(EventType::MouseDown, &level_, "freehintzm3", [this](Event&) { level_.hints().HintCountFun1(); });
  level_.videoID1 = layout_.skipId;
  level_.puzzleHud().showSkipPrice(part("skipbtn.txt"), layout_.skipId);
  if (auto skip = part("skipbtn"))
    skip->addEventListener(EventType::MouseDown, &level_, "add_skipfun",
                           [this](Event&) { level_.puzzleHud().add_skipfun(); });
  if (auto touch = part("touch"))
    touch->addEventListener(EventType::MouseDown, &level_, "touchclick", [this](Event&) { touchclick(); });
  show(part("hidenpanel"), false);
  // A count of 0 is taken as not started and refilled, while a count left at 3 carries on from 3.
  if (level_.counter(layout_.misses) == 0) level_.setCounter(layout_.misses, startMisses());
  showMisses();
  if (auto notice = part("tt")) {
    if (auto label = clipAt(notice, "txt1")) label->gotoAndStop(std::string_view(language));
    notice->gotoAndStop(1);
    notice->setVisible(false);
    // The scripts are kept by the clip itself, so they capture a raw pointer; an owning one would
    // let the clip keep itself alive.
    MovieClip* raw = notice.get();
    notice->addFrameScript("a1", [raw] { raw->stop(); });
    notice->addFrameScript("a2", [this, raw] {
      showMisses();
      level_.enabletrue();
      raw->gotoAndStop("a1");
      raw->setVisible(false);
    });
  }
  showStage(true);
  // The scripts must be on the reward clip before openReward rewinds it, because an entry with the
  // state at 2 relies on them to finish the delivery.
  bindRewardClip();
  if (level_.counter(layout_.state) >= 1) openReward();
}

void HiddenSearch::showMisses() {
  if (auto clip = level_.stageClip(layout_.clip))
    if (auto count = clip->findAs<TextField>("txt")) count->setText(std::to_string(level_.counter(layout_.misses)));
}

void HiddenSearch::showStage(bool entering) {
  const int shown = stage();
  // The frame is set before the parts are looked up, since each object lies on the frame of its
  // own stage.
  if (auto clip = level_.stageClip(layout_.clip); clip && layout_.secondStageSlotAlpha > 0) clip->gotoAndStop(shown);
  for (int k = 1; k <= static_cast<int>(layout_.objects.size()); ++k) {
    const SearchObject& o = layout_.objects[static_cast<std::size_t>(k - 1)];
    if (o.stage != shown) continue;
    auto object = part(o.clip);
    auto slot = part(o.slot);
    const bool done = found(k);
    show(object, !done);
    if (object) {
      // Undoes the alpha 0 that a finished glide leaves on the object.
      object->setAlpha(1);
      object->setButtonMode(true);
      object->addEventListener(EventType::MouseDown, &level_, "rodclick", [this, k](Event&) { rodclick(k); });
    }
    if (slot) {
      // Entered, a search of two stages shows only the slots of the second stage's found objects:
      // the other slots come up when the goal test moves on to the second stage.
      const bool twoStages = layout_.secondStageSlotAlpha > 0;
      slot->setVisible(!(twoStages && entering && (shown == 1 || !done)));
      // By default an unfound slot of stage 1 stands at 0.3 and a found one at 1; an unfound slot
      // of stage 2 takes the second stage's own alpha.
      slot->setAlpha(done ? 1 : shown == 2 ? layout_.secondStageSlotAlpha : layout_.waitingSlotAlpha);
    }
  }
}

void HiddenSearch::rodclick(int k) {
  level_.GlowVisFalseFun();
  const SearchObject& o = layout_.objects.at(static_cast<std::size_t>(k - 1));
  auto object = part(o.clip);
  auto slot = part(o.slot);
  // These tests come before input is switched off, so a rejected tap leaves the search usable. The
  // slot is required because its position is the end of the glide.
  if (found(k) || o.stage != stage() || !object || !slot) return;
  Stage* s = level_.stage();
  if (!s) return;
  level_.enablefalse();
  if (!layout_.glideSound.empty()) level_.playsoundk(layout_.glideSound);
  s->tweens().to(object, kGlideSeconds, {{TweenProperty::X, slot->x()}, {TweenProperty::Y, slot->y()}},
                 TweenOptions().owner(&level_).onComplete([this, k] {
                   const SearchObject& done = layout_.objects[static_cast<std::size_t>(k - 1)];
                   // Saved first, since the stage and goal tests in checkfunn read this counter.
                   level_.setCounter(done.counter, done.foundAt);
                   // The slot shows the find even where the entry left it hidden, so that a
                   // found object never just vanishes.
                   if (auto slot = part(done.slot)) {
                     slot->setVisible(true);
                     slot->setAlpha(1);
                   }
                   if (auto object = part(done.clip)) object->setAlpha(0);
                   // Runs ahead of the goal test, so the level hears of the last object before the
                   // reward panel opens.
                   if (found_) found_(k);
                   checkfunn();
                 }));
}

void HiddenSearch::checkfunn() {
  level_.enabletrue();
  // The frame on show tells which stage the player still sees. After the last stage 1 find it is 1
  // while stage() already gives 2, and that difference triggers the change of stage.
  const int before = level_.stageClip(layout_.clip) ? level_.stageClip(layout_.clip)->currentFrame() : 1;
  if (layout_.secondStageSlotAlpha > 0 && stage() != before) showStage(false);
  // The state test keeps the progress check and the panel opening from running a second time.
  if (!allFound() || level_.counter(layout_.state) >= 1) return;
  level_.setCounter(layout_.state, 1);
  level_.clock().NProgresscheck();
  openReward();
}

// Reaches the reward through the state rather than through the goal test; a later entry reopens
// the panel from that same state.
void HiddenSearch::skipped() {
  show(part("skipbtn.txt"), false);
  level_.enabletrue();
  level_.setCounter(layout_.state, 1);
  level_.clock().NProgresscheck();
  openReward();
}

void HiddenSearch::touchclick() {
  int left = level_.counter(layout_.misses);
  // Stops at 0 rather than going negative. From 2 a miss leaves 1 and returns below; from 1 it
  // leaves 0 and goes on to the notice.
  if (left != 0) --left;
  level_.setCounter(layout_.misses, left);
  showMisses();
  if (left != 0) return;
  level_.enablefalse();
  // The saved count is refilled at once, but the text keeps showing 0 until the notice reaches
  // "a2" and calls showMisses.
  level_.setCounter(layout_.misses, startMisses());
  if (auto* t = level_.timers())
    t->timeout(kNoticeWaitMs, [this] {
      auto notice = part("tt");
      // With no notice there is no "a2" script to switch input back on, so it is done here.
      if (!notice) {
        level_.enabletrue();
        return;
      }
      if (auto label = clipAt(notice, "txt1")) label->gotoAndStop(std::string_view(level_.shellLanguage()));
      notice->setVisible(true);
      notice->gotoAndPlay("a1");
    });
}

void HiddenSearch::bindRewardClip() {
  const bool medium = level_._Mediummode;
  auto reward = part(medium ? "hidenpanel.obj1" : "hidenpanel.obj");
  if (!reward) return;
  reward->gotoAndStop(1);
  MovieClip* raw = reward.get();
  reward->addFrameScript("a1", [this, raw] {
    raw->stop();
    // A reward already collected but not delivered goes straight to "a2", where it is handed over.
    if (level_.counter(layout_.state) >= 2) raw->gotoAndStop("a2");
  });
  reward->addFrameScript("a2", [this, raw] {
    raw->stop();
    // Guards the delivery: before the collect button has set the state to 2, reaching this frame
    // only stops the clip.
    if (level_.counter(layout_.state) < 2) return;
    level_.enabletrue();
    if (delivered_) delivered_();
  });
}

void HiddenSearch::openReward() {
  auto panel = part("hidenpanel");
  if (!panel) return;
  panel->setVisible(true);
  const bool medium = level_._Mediummode;
  if (auto shown = part(medium ? "hidenpanel.obj1" : "hidenpanel.obj")) {
    shown->setVisible(true);
    // Rewinds only the clip of the current mode; the other mode's clip is hidden below.
    shown->gotoAndStop(1);
  }
  show(part(medium ? "hidenpanel.obj" : "hidenpanel.obj1"), false);
  if (auto collect = part("hidenpanel.collect")) {
    collect->setVisible(true);
    collect->gotoAndStop(std::string_view(level_.shellLanguage()));
    collect->setButtonMode(true);
    collect->addEventListener(EventType::MouseDown, &level_, "colfun", [this](Event&) { colfun(); });
  }
  show(part("hidenpanel.panel"), true);
}

void HiddenSearch::colfun() {
  level_.enablefalse();
  if (layout_.hudBackOnCollect) level_.puzzleHud().showGameHud(true);
  show(part("hidenpanel.collect"), false);
  show(part("hidenpanel.panel"), false);
  level_.playsoundk(layout_.collectSound);
  // Must be set before the clip plays, because the "a2" script delivers nothing while the state is
  // below 2.
  level_.setCounter(layout_.state, 2);
  if (auto reward = part(level_._Mediummode ? "hidenpanel.obj1" : "hidenpanel.obj")) reward->gotoAndPlay("a1");
}

}  // namespace quorlin
