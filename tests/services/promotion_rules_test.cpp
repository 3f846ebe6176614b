// The promotion's readings, answers and downloads: the texts each showing and answer logs, a
// new campaign on day 2 reset but not shown, the day-1 version rule, a show decided inside a
// level, this app's own promotion, and downloads that fail or do not verify.
#include <fstream>
#include <iterator>

#include "formats/xml_bridge.h"
#include "platform/headless/scripted_http.h"
#include "platform/package.h"
#include "platform/temp_folder.h"
#include "services/services_fixture.h"

namespace quorlin::testing {
namespace {

// A shell root with its level page and title labels, and the promotion's holders.
constexpr const char* kShellRootMovie = R"({"symbols":[
 {"class":"Holder","bounds":[0,0,10,10]},
 {"class":"Badge","bounds":[0,0,10,10],"frames":2,"stops":true},
 {"class":"ShellRoot","frames":3,"stops":true,"labels":{"Title":1,"game page":2,"selectionLevel":3},"children":[
   {"symbol":"Holder","name":"NG"},{"symbol":"Holder","name":"GL"},{"symbol":"Holder","name":"adspanel"},
   {"symbol":"Badge","name":"exm"}]}
]})";

constexpr const char* kStore = "http://promo.test/";

std::string fixture(const std::string& name) {
  std::ifstream in(std::string(QUORLIN_SOURCE_DIR) + "/tests/play/services/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct PromotionHost : FakeHost {
  ScriptedHttpClient net{clock};
  HttpClient* http() override { return &net; }
};

struct PromotionRules : ::testing::Test {
  PromotionHost host;
  GameServices services{host};
  test::TempFolder folder;
  Storage storage{folder.path()};
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(host.clock, 1280, 720);
  const std::string movie = fixture("promo_store/externaloffers/multipleoffers/newGamepromotionsize3new");
  const std::string signature = fixture("promo_store/externaloffers/multipleoffers/newGamepromotionsize3new.sig");
  const std::string movieUrl = std::string(kStore) + "externaloffers/multipleoffers/newGamepromotionsize3new";

  void SetUp() override {
    auto load = loadMovieBytes(kShellRootMovie, [](const std::string&) { return std::nullopt; });
    ASSERT_TRUE(load) << load.error;
    host.space->addMovie(load.movie);
    host.rootClip = host.space->create("ShellRoot").value();
    stage->addChild(host.rootClip);
    std::string key = fixture("promotion_key.pub");
    key.erase(key.find_last_not_of(" \n") + 1);
    host.config.packagePublicKey = parsePublicKey(key);
    ASSERT_TRUE(host.config.packagePublicKey);
    host.config.promotionStore = kStore;
    host.store = &storage;
    host.st.LearderValue = 3;
    host.st.ChangeIdNewCheck = "1";
    host.st.CurrentVer = "1.8";
    host.st.lastVer = 1.8;
    host.st.day = "2ND";
  }
  void storeCopy() {
    ASSERT_TRUE(storeDownloadedPackage(storage, kPromotionMovieName, bytesOf(movie), bytesOf(signature),
                                       host.config.packagePublicKey));
  }
  void serve(const std::string& body, const std::string& sig) {
    host.net.respond(movieUrl + "?", ScriptedResponse::bytes(bytesOf(body)));
    host.net.respond(movieUrl + ".sig?", ScriptedResponse::bytes(bytesOf(sig)));
  }
  static XmlElement feed(const std::string& changeId, const std::string& promoId = "other.game",
                         const std::string& version = "0") {
    auto parsed = parseXml("<p><NewGameLaunch id=\"YES\"/><NewGamelink id=\"https://store.example/g\"/>"
                           "<ChangeId id=\"" + changeId + "\"/><MaxsessionId id=\"0\"/><NewGameName id=\"G\"/>"
                           "<PromoID id=\"" + promoId + "\"/><Quorlin id=\"" + version + "\"/></p>");
    EXPECT_TRUE(parsed);
    return parsed.value();
  }
  bool shown() {
    auto panel = host.rootClip->find("NG.promotion");
    return panel && panel->visibleOnStage();
  }
  std::vector<std::string> promotionTexts() {
    std::vector<std::string> out;
    for (const std::string& e : host.logged())
      if (e.rfind("TITLE_MOREGAMES ", 0) == 0) out.push_back(e.substr(16));
    return out;
  }
  void tapPanel(const char* path) {
    auto o = host.rootClip->find(std::string("NG.promotion.") + path);
    ASSERT_TRUE(o) << path;
    Event click(EventType::Click, true);
    o->dispatchEvent(click);
  }
};

TEST_F(PromotionRules, EachAnswerLogsItsTextAndSavesWhatItChanges) {
  struct Case {
    const char* button;
    std::string text;
    bool dontShow, getNow, remindLater;
    int remindMe;
    bool opensLink;
  } cases[] = {
      {"newReleaseButton_mc.newReleaseButton", "ITEM_ID=G 2NDDAY  installed remindme2 time", true, true, false, 2, true},
      {"remind_mc", "ITEM_ID=G 2NDDAY remind_later 3", false, false, true, 3, false},
      {"close_mc", "ITEM_ID=G 2NDDAY remind_later 3", false, false, true, 3, false},
      {"dont_mc", "ITEM_ID=G 2NDDAY dont_show", true, false, false, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    PromotionHost& h = host;
    h.st.remind_me = 2;
    h.st.SessionNumber = 9;
    h.st.SessionCheckFull = 4;
    h.st.dont_showN = false;
    h.st.get_now = false;
    h.st.remindLater = false;
    storeCopy();
    h.events.clear();
    const std::size_t links = h.opened.opened().size();
    services.promotion.readFeed(PromotionCheck::Day, feed("1"));
    ASSERT_TRUE(shown());
    EXPECT_EQ(h.st.promoshowed, 1);
    tapPanel(c.button);
    EXPECT_FALSE(shown());
    ASSERT_EQ(promotionTexts().size(), 2u);
    EXPECT_EQ(promotionTexts()[0], "ITEM_ID=G 2NDDAY promotionshow");
    EXPECT_EQ(promotionTexts()[1], c.text);
    EXPECT_EQ(h.st.promoshowed, 2);
    EXPECT_EQ(h.save.object()->get("promoshowed").toInt(), 2);
    EXPECT_EQ(h.st.dont_showN, c.dontShow);
    EXPECT_EQ(h.st.get_now, c.getNow);
    EXPECT_EQ(h.st.remindLater, c.remindLater);
    EXPECT_EQ(h.st.remind_me, c.remindMe);
    if (c.remindLater) {
      EXPECT_EQ(h.save.object()->get("remind_me").toInt(), c.remindMe);
      EXPECT_EQ(h.save.object()->get("SessionNumber").toInt(), 0);
    }
    EXPECT_EQ(h.st.SessionNumber, c.remindLater ? 0u : 9u);
    EXPECT_EQ(h.opened.opened().size() > links && h.opened.opened().back() == "https://store.example/g", c.opensLink);
    host.rootClip->find("NG")->asContainer()->removeChildren();
  }
}

// A new campaign read on day 2 or later is reset and waits for the next reading; on day 1 the
// same reading shows it.
TEST_F(PromotionRules, ANewCampaignIsShownByTheSameReadingOnlyOnDayOne) {
  for (const char* day : {"1ST", "2ND", "2+"}) {
    SCOPED_TRACE(day);
    host.st.day = day;
    host.st.dont_showN = true;
    host.st.ChangeIdNewCheck = "1";
    host.rootClip->find("NG")->asContainer()->removeChildren();
    storeCopy();
    services.promotion.readFeed(PromotionCheck::Day, feed("2"));
    EXPECT_FALSE(host.st.dont_showN) << "reset";
    EXPECT_EQ(shown(), std::string(day) == "1ST");
    EXPECT_EQ(host.st.ChangeIdNewCheck, std::string(day) == "1ST" ? "2" : "1");
  }
}

// After an update to a higher version a day-1 reading shows the panel once, don't-show or not;
// a version that reads as no number never counts as higher.
TEST_F(PromotionRules, TheDayOneVersionRuleShowsOnceAfterAnUpdate) {
  struct Case {
    const char* version;
    bool shows;
  } cases[] = {{"1.9", true}, {"1.8", false}, {"2.0beta", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    host.rootClip->find("NG")->asContainer()->removeChildren();
    storeCopy();
    host.st.day = "1ST";
    host.st.dont_showN = true;
    host.st.lastVer = 1.8;
    host.st.CurrentVer = c.version;
    services.promotion.readFeed(PromotionCheck::Day, feed("1"));
    EXPECT_EQ(shown(), c.shows);
    if (!c.shows) continue;
    EXPECT_EQ(host.st.lastVer, 1.9);
    EXPECT_EQ(host.save.object()->get("lastVer").toNumber(), 1.9);
    host.rootClip->find("NG")->asContainer()->removeChildren();
    host.st.promoshowed = 0;
    services.promotion.readFeed(PromotionCheck::Day, feed("1"));
    EXPECT_FALSE(shown()) << "once";
  }
}

// On the level page the panel shows only over the level-complete scene; elsewhere in a level the
// campaign is recorded as seen and nothing shows.
TEST_F(PromotionRules, AShowDecidedInsideALevelRecordsTheCampaignWithoutShowingIt) {
  struct Case {
    const char* scene;
    bool shows;
  } cases[] = {{"main1", false}, {"cong", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    host.rootClip->find("NG")->asContainer()->removeChildren();
    storeCopy();
    host.rootClip->gotoAndStop("game page");
    host.loaded = true;
    host.scene = c.scene;
    host.st.ChangeIdNewCheck = "1";
    host.st.day = "1ST";
    host.st.promoshowed = 0;
    services.promotion.readFeed(PromotionCheck::Day, feed("2"));
    EXPECT_EQ(host.st.ChangeIdNewCheck, "2");
    // Saved, so that the next start does not take the campaign for a new one.
    EXPECT_EQ(host.save.object()->get("ChangeIdNewCheck").toString(), "2");
    EXPECT_EQ(shown(), c.shows);
    EXPECT_EQ(host.st.promoshowed, c.shows ? 1 : 0);
  }
}

// A panel shown over the title sets the title's badge again: lit for an announced game whose icon
// has loaded and that the player has not opened, else hidden on its first frame. Elsewhere the
// badge is left as it is.
TEST_F(PromotionRules, APanelShownOverTheTitleSetsTheTitlesBadgeAgain) {
  struct Case {
    const char* name;
    const char* screen;
    bool getNow;
    bool lit;
  } cases[] = {{"announced, unopened", "Title", false, true},
               {"opened already", "Title", true, false},
               {"on another screen", "selectionLevel", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.rootClip->find("NG")->asContainer()->removeChildren();
    storeCopy();
    host.rootClip->gotoAndStop(c.screen);
    auto badge = host.rootClip->findAs<MovieClip>("exm");
    badge->setVisible(c.getNow);
    badge->gotoAndStop(2);
    host.st.day = "1ST";
    host.st.ChangeIdNewCheck = "1";
    host.st.promoshowed = 0;
    host.st.newgameavailable = "YES";
    host.st.newvar = "game9";
    host.st.newGameIconLoaded = true;
    host.st.get_now = c.getNow;
    services.promotion.readFeed(PromotionCheck::Day, feed("1"));  // no new campaign: `get_now` stands
    ASSERT_TRUE(shown());
    EXPECT_EQ(badge->visible(), c.lit);
    EXPECT_EQ(badge->currentFrame(), c.getNow ? 1 : 2);
  }
}

// A promotion of this app itself shows neither the panel nor the icon.
TEST_F(PromotionRules, ThisAppsOwnPromotionShowsNothing) {
  storeCopy();
  serve(movie, signature);
  host.st.remind_me = 5;
  services.promotion.readFeed(PromotionCheck::LeaveLevel, feed("1", host.config.ownStoreId));
  host.wait(100);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(host.st.newGameIconLoaded);
  EXPECT_EQ(host.net.requests().size(), 0u);
}

// A feed that fails, does not parse or runs no promotion ("yes" is not "YES") shows nothing and
// loads no icon; the unanswered panel before it still counts as a remind-later.
TEST_F(PromotionRules, ABadFeedChangesNothingButTheRequestBookkeeping) {
  const std::string feedUrl = std::string(kStore) + "externaloffers/multipleoffers/newGamePromotion.xml?0";
  const std::string lowercase =
      "<p><NewGameLaunch id=\"yes\"/><ChangeId id=\"2\"/><PromoID id=\"other.game\"/><Quorlin id=\"0\"/></p>";
  struct Case {
    const char* name;
    ScriptedResponse answer;
  } cases[] = {{"not found", ScriptedResponse::httpStatus(404)},
               {"unreachable", ScriptedResponse::failed("no network")},
               {"not xml", ScriptedResponse::text("<p><NewGameLaunch id=\"YES\"")},
               {"no promotion", ScriptedResponse::text(lowercase)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PromotionHost h;
    GameServices s(h);
    h.rootClip = host.rootClip;
    h.config = host.config;
    h.store = &storage;
    storeCopy();
    h.net.respond(feedUrl, c.answer);
    h.net.respond(movieUrl + "?", ScriptedResponse::bytes(bytesOf(movie)));
    h.net.respond(movieUrl + ".sig?", ScriptedResponse::bytes(bytesOf(signature)));
    h.st.LearderValue = 3;
    h.st.ChangeIdNewCheck = "1";
    h.st.promoshowed = 1;
    h.st.remind_me = 0;
    s.promotion.newgamepromotionHandler();
    h.wait(100);
    EXPECT_EQ(h.net.requests().size(), 1u) << "the feed only";
    EXPECT_FALSE(shown());
    EXPECT_FALSE(h.st.newGameIconLoaded);
    EXPECT_EQ(h.st.ChangeIdNewCheck, "1");
    EXPECT_EQ(h.st.promoshowed, 2);
    EXPECT_EQ(h.st.remind_me, 1);
    EXPECT_TRUE(h.st.remindLater);
  }
}

// Below three completed levels nothing shows, but the movie is downloaded and the icon loaded.
// A download that fails, or whose bytes do not verify, stores nothing and keeps the version.
TEST_F(PromotionRules, TheMovieIsStoredOnlyWhenItsDownloadVerifies) {
  struct Case {
    const char* name;
    bool tampered;
    bool missing;
    bool stored;
  } cases[] = {{"tampered", true, false, false}, {"not found", false, true, false}, {"verified", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (storage.exists(kPromotionMovieName)) {
      ASSERT_TRUE(storage.remove(kPromotionMovieName));
    }
    host.st.LearderValue = 1;
    host.st.FullPromotion = 1;
    host.st.newGameIconLoaded = false;
    std::string body = movie;
    if (c.tampered) body[body.size() / 2] ^= 0x20;
    if (c.missing) {
      host.net.respond(movieUrl + "?", ScriptedResponse::httpStatus(404));
      host.net.respond(movieUrl + ".sig?", ScriptedResponse::httpStatus(404));
    } else {
      serve(body, signature);
    }
    services.promotion.readFeed(PromotionCheck::Day, feed("1", "other.game", "2"));
    services.promotion.readFeed(PromotionCheck::Icon, feed("1"));
    host.wait(100);
    EXPECT_FALSE(shown());
    EXPECT_EQ(storage.exists(kPromotionMovieName), c.stored);
    EXPECT_EQ(host.st.FullPromotion, c.stored ? 2 : 1);
    EXPECT_EQ(host.st.newGameIconLoaded, c.stored);
    EXPECT_EQ(services.promotion.icon() != nullptr, c.stored);
  }
  // The icon movie's classes: a new instance at each lookup, nothing for a name it lacks.
  auto first = services.promotion.getClassA("newgame1");
  auto second = services.promotion.getClassA("newgame1");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_FALSE(services.promotion.getClassA("newgame2"));
}

}  // namespace
}  // namespace quorlin::testing
