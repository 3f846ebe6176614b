/*
 * Counts a level's play seconds and progress points in the shared `LevelState` and writes each new
 * value to the record. `attach` has to come before `startClock`, which otherwise makes no
 * interval; from then on `timerfun` runs once a second. `NProgresscheck` adds a step's points and
 * redraws the bar through `NProgresscheck1`, which changes no count itself. Without a HUD the
 * counting and saving go on undisplayed.
 */
#include "level_engine/play_clock.h"

#include <algorithm>
#include <cmath>

#include "runtime/text_field.h"

namespace quorlin {

namespace {

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::shared_ptr<TextField> textAt(const MovieClipPtr& parent, std::string_view path) {
  return parent ? parent->findAs<TextField>(path) : nullptr;
}

int roundHalfUp(double x) { return static_cast<int>(std::floor(x + 0.5)); }

}  // namespace

PlayClock::PlayClock(LevelState& state, LevelRecord& record, Level level)
    : state_(state), record_(record), level_(std::move(level)) {}

std::string PlayClock::clockText(int seconds) {
  seconds = std::max(seconds, 0);  // a damaged record's negative count shows as none
  // 3725 seconds read "01:02:05"; hours do not wrap, so 360000 reads "100:00:00".
  return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

void PlayClock::timerfun() {
  if (level_.counts && !level_.counts()) return;
  if (level_.tick) level_.tick();
  int& timeCount = state_.timeCount;
  ++timeCount;
  record_.writeRecord("timeCount", Value(timeCount));
  sec = twoDigits(timeCount % 60);
  min = twoDigits(timeCount / 60 % 60);
  if (auto t = textAt(level_.hud ? level_.hud() : nullptr, "timeText")) t->setText(clockText(timeCount));
}

void PlayClock::startClock() {
  // Without this a second start would leave two intervals running, and the clock would gain two
  // seconds in one.
  clearClock();
  if (timers_) id = timers_->interval(1000, [this] { timerfun(); });
  const ObjectPtr& saved = state_.sharedobj.data;
  // A fresh level's clock reads 0 as every other time it shows, each number with two digits
  // ("00:00:00"): a bare "0:0" stood apart from the clock's own form until the first tick.
  if (!(saved && saved->get("saved").toBoolean()))
    if (auto t = textAt(level_.hud ? level_.hud() : nullptr, "timeText")) t->setText(clockText(0));
}

void PlayClock::clearClock() {
  if (timers_ && id) timers_->cancel(id);
  id = 0;
}

void PlayClock::NProgresscheck() {
  const ProgressRate rates = level_.progressRate ? level_.progressRate() : ProgressRate{};
  const ModeRate& rate = state_._Mediummode ? rates.medium : rates.hard;
  // With the default medium rate 58 points become 60 by a step of 2, and the next step gives 1,
  // for 61.
  const int step = state_.procount < rate.switchAt ? rate.below : rate.after;
  state_.procount += step;
  record_.writeRecord("procount", Value(state_.procount));
  NProgresscheck1();
}

void PlayClock::NProgresscheck1() {
  const MovieClipPtr hud = level_.hud ? level_.hud() : nullptr;
  auto bar = hud ? hud->findAs<MovieClip>("progressbar") : nullptr;
  if (!bar) return;
  bar->stop();
  auto text = textAt(bar, "Txt");
  if (text) text->setText("0");
  if (state_.procount < 1) return;
  const int frames = bar->totalFrames();
  if (level_.barFull && level_.barFull())
    bar->gotoAndStop(frames);
  else
    bar->gotoAndStop(roundHalfUp(static_cast<double>(state_.procount) / frames * 100));
  // The percentage comes from the frame the bar stands on, so a full bar reads 100 whatever
  // `procount` is.
  if (text) text->setText(std::to_string(roundHalfUp(static_cast<double>(bar->currentFrame()) / frames * 100)));
}

}  // namespace quorlin
