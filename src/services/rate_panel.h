// The rate-us panel `rateuspanel` (library class `Mcrateuspanel`), offered after every fourth
// completed level until the player has pressed one of its stars: page 1 asks, a rating of one to
// three stars leads to page 4 (the feedback mail through the contact popup), four or five to
// page 3 (rate now: this app's store page). Also the one store-page opener of every rate button,
// which reports the rating to analytics.
#pragma once

#include "runtime/event.h"
#include "runtime/movie_clip.h"
#include "runtime/scheduler.h"

namespace quorlin {

class ServicesHost;
class AnalyticsEvents;
class ContactLinks;

class RatePanel {
 public:
  static constexpr double kFollowUpMs = 300;

  RatePanel(ServicesHost& host, AnalyticsEvents& events, ContactLinks& contact);

  // The offer rule of the level-completion prompts: not rated yet, no star-milestone popup
  // showing, the completed level a multiple of 4.
  bool offerDue(int level, bool milestonePopupShowing) const;
  void rateuspanell();
  // A press on star k (1 to 5).
  void ratefunnn(int k);
  void closefun();
  void emailfun();
  void ratfunnn();
  // The store page and "RATE" "RateLevel".
  void rateusFun();
  void Ratingfun1();
  void rFun() { Ratingfun1(); }

  const MovieClipPtr& panel() const { return panel_; }
  bool showing() const { return panel_ && panel_->visible(); }

 private:
  void setTexts(std::initializer_list<std::string_view> paths);

  ServicesHost& host_;
  AnalyticsEvents& events_;
  ContactLinks& contact_;
  TimerScope timers_;
  ListenerScope wires_;
  MovieClipPtr panel_;
};

}  // namespace quorlin
