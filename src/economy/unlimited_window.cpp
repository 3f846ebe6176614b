// The timed unlimited-use window: 30 minutes or one hour of free help, counted down each second
// while a level runs unpaused, ended early by a calendar day, month or year past its start.
#include "economy/economy.h"
#include "persistence/shell_state.h"

namespace quorlin {

namespace {

constexpr double kHalfHourMs = 1'800'000, kHourMs = 3'600'000, kWarningMs = 600'000;

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

void UnlimitedWindow::dailyofferinitTime() {
  attached_ = true;
  if (!myTimerdaily_) myTimerdaily_ = e_.timers().interval(1000, [this] {
    if (attached_) dailyhrpurchasehandler();
  });
}

void UnlimitedWindow::dailyhrpurchasehandler() {
  ShellState& s = e_.state();
  EconomyLevel* level = e_.host().level();
  const PanelView title = e_.shellPanel("timebox");
  const PanelView hudBox{level && level->hud() ? level->hud()->findAs<MovieClip>("timebox") : nullptr, s.Language};
  const std::tm today = e_.host().localDate();
  const bool starts = (!s.halfhrpurchase && s.hcc == 5) || (!s.onehrpurchase && s.hcc == 1);
  if (starts) {
    if (s.hcc == 5) s.halfhrpurchase = true;
    else s.onehrpurchase = true;
    s.hrstime += s.hcc == 5 ? kHalfHourMs : kHourMs;
    s.hcc = 0;
    s.norestriction = true;
    title.frame("", 1);
    title.show("", true);
    if (level) hudBox.show("", true);
    s.days = today.tm_mday;
    s.month = today.tm_mon + 1;
    s.year = today.tm_year + 1900;
    e_.store({"halfhrpurchase", "onehrpurchase", "hrstime", "norestriction", "days", "month", "year"});
  }
  s.currentday = today.tm_mday;
  s.currentmonth = today.tm_mon + 1;
  s.currentyear = today.tm_year + 1900;
  title.frame("", s.hrstime > 0 && s.hrstime < kWarningMs ? 2 : 1);
  timeformat();
  // Day, month and year are each compared with the start's on their own: any one of them greater
  // ends the window, also on a date set back before the start (the 20th of an earlier month).
  if (s.currentday > s.days || s.currentmonth > s.month || s.currentyear > s.year) return end();
  if (!level || level->pausevar() || !(s.halfhrpurchase || s.onehrpurchase)) return;
  s.hrstime -= 1000;
  e_.store({"hrstime"});
  if (s.hrstime <= 0) return end();
  title.show("", true);
  hudBox.frame("", s.hrstime < kWarningMs ? 2 : 1);
  hudBox.show("", true);
  timeformat();
}

void UnlimitedWindow::end() {
  ShellState& s = e_.state();
  attached_ = false;
  s.halfhrpurchase = s.onehrpurchase = s.norestriction = false;
  s.hrstime = 0;
  e_.store({"halfhrpurchase", "onehrpurchase", "norestriction", "hrstime"});
  const PanelView title = e_.shellPanel("timebox");
  title.show("", false);
  if (EconomyLevel* level = e_.host().level())
    if (auto hud = level->hud()) PanelView{hud, s.Language}.show("timebox", false);
  title.frame("", 1);
  for (const char* t : {"hrtxt", "mintxt", "sectxt"}) title.text(t, "00");
}

void UnlimitedWindow::timevis() {
  const ShellState& s = e_.state();
  e_.shellPanel("timebox").show("", s.halfhrpurchase || s.onehrpurchase);
}

void UnlimitedWindow::timeformat() {
  ShellState& s = e_.state();
  const std::string label = e_.host().shellClip().currentLabel();
  EconomyLevel* level = e_.host().level();
  const bool titleBox = label == "Title" || label == "selectionLevel";
  if (!titleBox && !(level && level->hud())) return;
  const PanelView box{titleBox ? e_.shellPanel("timebox").root : level->hud()->findAs<MovieClip>("timebox"), s.Language};
  const auto ms = s.hrstime > 0 ? static_cast<long long>(s.hrstime) : 0;
  s.totalhours = static_cast<int>((ms / 3'600'000) % 24);
  s.totalminutes = static_cast<int>((ms / 60'000) % 60);
  s.totalseconds = static_cast<int>((ms / 1000) % 60);
  box.text("hrtxt", twoDigits(s.totalhours));
  box.text("mintxt", twoDigits(s.totalminutes));
  box.text("sectxt", twoDigits(s.totalseconds));
  if (!titleBox) timevis();
}

}  // namespace quorlin
