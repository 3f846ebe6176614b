// The news panel (library class `NewsPanelMc`) over the title and the level selection: the
// update row for a newer app version, the new-game bar of the announced game with the promotion
// icon, two cross-promotion bars of the maker's other games (each moves on to its next game,
// up to the fourth, when followed), and the contact strip while no new game is shown.
#pragma once

#include "runtime/event.h"
#include "runtime/movie_clip.h"

namespace quorlin {

class ServicesHost;
class AnalyticsEvents;
class ContactLinks;
class RatePanel;
class Promotion;

class NewsPanel {
 public:
  static constexpr int kGamesPerBar = 4;

  NewsPanel(ServicesHost& host, AnalyticsEvents& events, ContactLinks& contact, RatePanel& rate,
            Promotion& promotion);

  void onclicknews();
  void NewsFun();
  void gamebarFun(int bar);
  void updatenewversion();
  void gotonewgame();

  const MovieClipPtr& panel() const { return panel_; }

 private:
  void newGameBar();
  void closeFunn();

  ServicesHost& host_;
  AnalyticsEvents& events_;
  ContactLinks& contact_;
  RatePanel& rate_;
  Promotion& promotion_;
  ListenerScope wires_;
  MovieClipPtr panel_;  // `Newspanel`
};

}  // namespace quorlin
