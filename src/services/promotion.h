// The promotion of another game: the promotion feed `newGamePromotion.xml` below the promotion
// store address (read at start-up by the icon check and the day check, at the completion that
// leaves exactly three levels completed, and when a level is left through the exit panel), the
// promotion movie `newGamepromotionsize3new` downloaded when the feed announces a newer version,
// the panel it holds shown into the holder `NG` when the show rules allow, the answers (install,
// remind later, don't show) with their analytics texts, the icon `newgame1` for the new-game
// bars, and the glitter effect.
//
// The movie and the icon are outside input and data only: they are verified with the package
// signature (`<name>.sig` beside them, the package public key of the settings) before they are
// stored or loaded, and their classes live in a class space of their own, so a promotion can
// never stand in for one of the app's classes. With no promotion store address nothing is fetched.
#pragma once

#include <memory>
#include <string>

#include "platform/http.h"
#include "platform/storage.h"
#include "runtime/class_space.h"
#include "runtime/event.h"
#include "runtime/movie_clip.h"

namespace quorlin {

class ServicesHost;
class AnalyticsEvents;
struct XmlElement;

inline constexpr std::string_view kPromotionFolder = "externaloffers/multipleoffers/";
inline constexpr std::string_view kPromotionFeed = "newGamePromotion.xml";

enum class PromotionCheck { Icon, Day, LeaveLevel };

// "1ST" below one day of age (negative ages too), "2ND" below two days, else "2+".
std::string dayBand(double ageMs);
// A feed integer: missing or not a number reads as 0.
int feedInteger(const std::string& text);

class Promotion {
 public:
  static constexpr double kDayMs = 86'400'000;

  Promotion(ServicesHost& host, AnalyticsEvents& events);
  ~Promotion();

  void newGamePromotion1();
  void newgamepromotionHandler();
  void newGamePromotion();
  // A feed document read for a check (what the feed's answer runs).
  void readFeed(PromotionCheck check, const XmlElement& feed);

  void showStoredPromotionMovie();
  void newgamenavigate();
  void remindFun();
  void dontmcFun();
  void glitterFun();

  // A new instance of a class of the promotion movie, else of the app; null when none.
  MovieClipPtr getClassA(std::string_view className);

  const MovieClipPtr& icon() const { return iconmc_; }
  const MovieClipPtr& panel() const { return panel_; }

 private:
  void bookkeeping();
  void requestFeed(PromotionCheck check);
  bool gatePassed() const;
  bool newCampaign() const;
  void resetCampaign();
  bool showTests(PromotionCheck check);
  void downloadFullPromotionString();
  void loadIcon();
  // The promotion movie's bytes and its signature, verified; `done` gets the verified bytes.
  void fetchSigned(HttpRequestId& request, std::function<void(Bytes, Bytes)> done);
  void NewgameComplete(MoviePtr movie);
  void newReleaseButton_mcFun();
  void takePanelOut();
  void refreshTitleBadge();
  std::string answerText(const std::string& tail) const;
  std::string movieUrl() const;

  ServicesHost& host_;
  AnalyticsEvents& events_;
  ListenerScope wires_;
  std::shared_ptr<ClassSpace> promotionClasses_;  // the icon movie's classes
  std::shared_ptr<ClassSpace> panelClasses_;      // the shown panel's
  MoviePtr iconMovie_;
  MovieClipPtr iconmc_, panel_, glitter_;
  HttpRequestId iconRequest_ = 0, movieRequest_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quorlin
