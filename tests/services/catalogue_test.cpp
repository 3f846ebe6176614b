// The analytics catalogue, the support mail's texts and link, the promotion's day bands and
// campaign rules, the rate-us panel's offer and star steps, and the links' scheme check.
#include <fstream>
#include <optional>
#include <iterator>

#include "formats/xml_bridge.h"
#include "platform/package.h"
#include "platform/temp_folder.h"
#include "services/contact_links.h"
#include "services/services_fixture.h"
#include "services/support_mail_texts.h"

namespace quorlin::testing {
namespace {

using Catalogue = ServicesTest;

// The whole log is compared as one list, so a missing event, an extra parameter or a changed order
// fails the test. The expected strings follow the order of the calls: a new logger needs its call
// and its string at the same position.
TEST_F(Catalogue, EveryLoggerSendsItsEventWithExactlyItsParameters) {
  AnalyticsEvents& a = services.analytics;
  a.logPlayerEntryEvent();
  a.logLevelStartEvent("Level12 play");
  a.logLevelEndEvent("Level12 Completed");
  // The first and third arguments make the item id, "3" and "12" giving "3_in_L12"; the second
  // does not appear in the event.
  a.logSpendCoinsEvent("3", "2", "12");
  a.logLanguageEvent("french");
  a.logRatingEvent("RateLevel");
  a.logHintcoinUsedEvent("video_hint");
  a.logSettingEvent("InstaClicked");
  a.logMoreGameNewsEvent("Game1_news");
  a.logMoreGamesEvent("more_newspage");
  a.logMoreGameTitlePage("Quorlin2 news");
  a.logFullVideoRequestEvent();
  a.logFullVideoSuccessEvent();
  a.logFullVideoRequestFailed();
  a.logRewardVideoOpenedEvent("NoCoin_Shop");
  a.logRewardVideoSuccessEvent();
  a.logRewardKeyOpenedEvent("NoKey_Shop");
  a.logRewardKeySuccessEvent();
  EXPECT_EQ(host.logged(), (std::vector<std::string>{
                               "APP_OPEN VALUE=Player Entry",
                               "LEVEL_START LEVEL_NAME=Level12 play CONTENT_TYPE=LEVEL_STARTED",
                               "LEVEL_END LEVEL_NAME=Level12 Completed CONTENT_TYPE=LEVEL_ENDED",
                               "COINS_SPENT ITEM_ID=3_in_L12",
                               "LANGUAGE ITEM_ID=french CONTENT_TYPE=LANGUAGE SELECTED",
                               "RATE ITEM_ID=RateLevel CONTENT_TYPE=RATING_EVENT",
                               "HINT_CASH ITEM_ID=video_hint CONTENT_TYPE=HINT_CASH",
                               "INSTASETTINGS LEVEL_NAME=InstaClicked CONTENT_TYPE=INSTASETTINGS",
                               "MOREGAME_NEWS ITEM_ID=Game1_news CONTENT_TYPE=MOREGAME_NEWS_EVENT",
                               "MORE_GAMES ITEM_ID=more_newspage CONTENT_TYPE=MORE_GAMES",
                               "TITLE_MOREGAMES ITEM_ID=Quorlin2 news",
                               "INTERSTITIAL_AD-REQUEST ITEM_ID=INTERSTITIAL_AD CONTENT_TYPE=INTERSTITIAL_AD_REQUEST",
                               "INTERSTITIAL_AD-SUCCESS ITEM_ID=INTERSTITIAL_AD CONTENT_TYPE=INTERSTITIAL_AD_SUCCESS",
                               "INTERSTITIAL_AD-FAIL ITEM_ID=INTERSTITIAL_AD CONTENT_TYPE=INTERSTITIAL_AD_FAILED",
                               "REWARDED_AD_OPEN ITEM_ID=NoCoin_Shop CONTENT_TYPE=REWARD_AD_OPEN",
                               "REWARDED_AD-SUCCESS ITEM_ID=REWARD_AD CONTENT_TYPE=REWARD_AD_SUCCESS",
                               "REWARDED_AD_KEY ITEM_ID=NoKey_Shop CONTENT_TYPE=REWARDED_AD_KEY",
                               "REWARDED_AD_KEY-SUCCESS ITEM_ID=REWARD_AD CONTENT_TYPE=REWARDED_AD_KEY-SUCCESS"}));
}

// ContactDetails takes Language and version from the state and writes the subject, game name and
// mail body back into the same state. The English body is compared in full, the other languages by
// their shape only.
TEST(SupportMail, TheEnglishMailHasItsSubjectAndTwelveLinesInEachOfTheLanguages) {
  ShellState st;
  st.Language = "english";
  st.version = "1.8";
  ContactDetails(st);
  EXPECT_EQ(st.subj, "Regarding Issue/Feedback");
  EXPECT_EQ(st.GameName, "Quorlin");
  EXPECT_EQ(st.MySpecs,
            "Device OS : \nDevice Manufacturer : \nDevice Model : \n\nHello Orv,\n\nGame: Quorlin\n"
            "For Version: 1.8\n\nWrite Your Issue : \nFor Level: \nComment : ");
  const char* languages[] = {"english", "arabic", "french", "german", "greek", "italian", "polish",
                             "portuguese", "russian", "turkish", "chineses", "chineseT", "danish", "japanese",
                             "korean", "malay", "spanish", "swedish", "vietnamese", "dutch", "czech", "hebrew",
                             "thailand", "hungarian", "indonesia", "hindi"};
  // One state serves all languages, so each pass has to overwrite the texts of the one before.
  for (const char* lang : languages) {
    SCOPED_TRACE(lang);
    const SupportMailTexts* t = supportMailTexts(lang);
    // A null here means the language has no entry; the fatal check stops the test before t is
    // dereferenced below.
    ASSERT_TRUE(t);
    st.Language = lang;
    ContactDetails(st);
    // Eleven line breaks make twelve lines, as the last line, the comment prompt, ends without
    // one.
    EXPECT_EQ(std::count(st.MySpecs.begin(), st.MySpecs.end(), '\n'), 11);
    EXPECT_FALSE(st.subj.empty());
    // The title comes from the language's own entry. The greeting check below works both ways: the
    // Korean and Hindi greetings must leave the name out, and the other 24 must contain it.
    EXPECT_EQ(st.GameName, t->title);
    // Every greeting but the Korean names the maker.
    EXPECT_EQ(std::string(t->greeting).find("Orv") != std::string::npos,
              std::string(lang) != "korean" && std::string(lang) != "hindi");
  }
  EXPECT_EQ(supportMailTexts("chineses")->title, supportMailTexts("chineseT")->title);
  // A language outside the 26 leaves the texts as they were.
  const std::string before = st.MySpecs;
  // The texts left in the state are those of the loop's last language, Hindi, and must still be
  // there after the call.
  st.Language = "klingon";
  ContactDetails(st);
  EXPECT_EQ(st.MySpecs, before);
}

TEST_F(Catalogue, TheSupportMailLinkCarriesItsCopiesAndEncodedTextsAndWebLinksMustBeWebLinks) {
  // The subject and body hold characters with a meaning of their own in a mail link: a raw & would
  // start a new field, so it must arrive as %26, and the line break as %0A. The commas between the
  // copy addresses stay as they are.
  host.st.subj = "Re: a&b";
  host.st.MySpecs = "line one\nline two";
  EXPECT_EQ(services.contact.link(MakerLink::SupportMail),
            "mailto:support@quorlin.example?cc=team@quorlin.example,care@quorlin.example,qa@quorlin.example"
            "&subject=Re%3A%20a%26b&body=line%20one%0Aline%20two");
  // The scheme is matched without regard to case, so HTTP opens like https, while other schemes
  // and an empty address open nothing.
  for (const auto& [url, opens] : std::vector<std::pair<std::string, bool>>{
           {"https://quorlin.example/a", true}, {"HTTP://quorlin.example/b", true},
           {"javascript:alert(1)", false}, {"mailto:someone@example.org", false}, {"file:///etc/passwd", false},
           {"", false}}) {
    SCOPED_TRACE(url);
    // The count is taken anew for each address, so a case checks only its own effect: one more
    // opened link or none.
    const std::size_t before = host.opened.opened().size();
    openWebLink(host, url);
    EXPECT_EQ(host.opened.opened().size(), before + (opens ? 1 : 0));
  }
  // With nextstop set, the guarded calls open nothing. The count of 2 below is therefore still the
  // two web links opened by the loop above, and a change to the number of accepted addresses there
  // changes it too.
  host.st.nextstop = true;
  services.contact.openGuarded(MakerLink::Social);
  services.contact.support(1, true);
  EXPECT_TRUE(host.opened.opened().size() == 2u);
  // Without the second argument the same nextstop does not hold the link back, so the chat becomes
  // the last one opened.
  services.contact.support(4);  // the messenger chat, unguarded
  EXPECT_EQ(host.opened.opened().back(), host.config.messengerChat);
}

// The shared text carries the store page only when it is a web link, as a web link is opened;
// any other kind of link shares nothing.
TEST(ShareText, CarriesTheStorePageOnlyWhenItIsAWebLink) {
  // An accepted address is also normalised: the scheme becomes lower case and a space becomes %20.
  // A line break or a zero byte refuses the address instead of being escaped, as does a missing
  // host or scheme. The explicit length 30 keeps the zero byte and the five letters after it;
  // without it the string would end at 24 characters and be a valid link.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"https://quorlin.example/store", "Download now https://quorlin.example/store"},
      {"http://quorlin.example/store", "Download now http://quorlin.example/store"},
      {"HTTPS://quorlin.example/store page", "Download now https://quorlin.example/store%20page"},
      {"file:///etc/passwd", std::nullopt},
      {"mailto:someone@example.org", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {std::string("https://quorlin.example/\0store", 30), std::nullopt},
      {"https://quorlin.example/\nX-Injected: 1", std::nullopt},
      {"https://", std::nullopt},
      {"quorlin.example/store", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [storePage, text] : cases) {
    SCOPED_TRACE(storePage);
    EXPECT_EQ(shareText(storePage), text);
  }
}

// The argument is in milliseconds, one day being 24 * 60 * 60 * 1000 = 86,400,000. Each bound
// belongs to the later band, and a negative age, as from a clock set back, counts as the first
// day.
TEST(Promotion, TheDayBandsChangeExactlyAtOneAndTwoDays) {
  EXPECT_EQ(dayBand(-5), "1ST");
  EXPECT_EQ(dayBand(86'399'999), "1ST");
  EXPECT_EQ(dayBand(86'400'000), "2ND");
  EXPECT_EQ(dayBand(172'799'999), "2ND");
  EXPECT_EQ(dayBand(172'800'000), "2+");
  // The text must be a number to its end: "3x" gives 0, not 3, and so does an empty text.
  EXPECT_EQ(feedInteger("12"), 12);
  EXPECT_EQ(feedInteger(""), 0);
  EXPECT_EQ(feedInteger("3x"), 0);
}

// Builds a promotion feed in which only the campaign id and the launch switch vary. MaxsessionId
// is 0, so a remind-later waits a single start, and PromoID names another app, so the rule for
// this app itself does not apply.
XmlElement feed(const std::string& changeId, const std::string& launch = "YES") {
  auto parsed = parseXml("<p><NewGameLaunch id=\"" + launch + "\"/><NewGamelink id=\"https://x.example/g\"/>"
                         "<ChangeId id=\"" + changeId + "\"/><MaxsessionId id=\"0\"/><NewGameName id=\"G\"/>"
                         "<PromoID id=\"other.game\"/><Quorlin id=\"0\"/></p>");
  // A fatal check needs a function returning void, so this one only records the failure.
  EXPECT_TRUE(parsed);
  return parsed.value();
}

// Ids are compared as strings, character by character: "10" is lower than "9" because '1' comes
// before '9', so it is not a new campaign. An empty stored id is lower than "1", and an equal id
// changes nothing.
TEST_F(Catalogue, ACampaignIsNewOnlyWhenItsIdIsHigherAsTextAndANewOneResetsTheAnswers) {
  host.st.LearderValue = 3;
  struct Case {
    const char* stored;
    const char* feed;
    bool reset;
  } cases[] = {{"9", "10", false}, {"", "1", true}, {"1", "2", true}, {"2", "2", false}};
  // The cases share the fixture's host, so each one sets the answers again before reading the
  // feed; otherwise a reset in one case would hide the result of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " -> " + c.feed);
    host.st.ChangeIdNewCheck = c.stored;
    host.st.dont_showN = true;
    host.st.get_now = true;
    host.st.remind_me = 2;
    host.st.stvalue = true;
    services.promotion.readFeed(PromotionCheck::LeaveLevel, feed(c.feed));
    EXPECT_EQ(host.st.dont_showN, !c.reset);
    EXPECT_EQ(host.st.get_now, !c.reset);
    EXPECT_EQ(host.st.remind_me, c.reset ? 0 : 2);
    // Reminded before: a new campaign starts the day clock again.
    if (c.reset) {
      EXPECT_FALSE(host.st.stvalue);
    }
  }
  // Below three completed levels, or for this app itself, nothing is reset.
  host.st.ChangeIdNewCheck = "";
  // Against an empty stored id "5" would be new, so only the two completed levels keep the answer
  // here.
  host.st.dont_showN = true;
  host.st.LearderValue = 2;
  services.promotion.readFeed(PromotionCheck::LeaveLevel, feed("5"));
  EXPECT_TRUE(host.st.dont_showN);
}

// The signed promotion movie of the play scripts' promotion store, stored as a download is, with
// three levels completed and the feed's campaign already known: each check shows the panel or not
// by the remind-later rules alone.
struct StoredPromotion {
  // Members are built in this order and destroyed in reverse: the services and the stage use the
  // host, and the storage uses the folder, so those two must come first.
  FakeHost host;
  GameServices services{host};
  test::TempFolder folder;
  Storage storage{folder.path()};
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(host.clock, 1280, 720);
  // Reads in binary because the signature covers the exact bytes. A file that cannot be opened
  // gives an empty string, which shows up only at the checks in prepare().
  static std::string read(const std::string& name) {
    std::ifstream in(std::string(QUORLIN_SOURCE_DIR) + "/tests/play/services/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Call this before readFeed: it sets the key, stores the movie and gives the host its store and
  // stage.
  void prepare() {
    const std::string movie = read("promo_store/externaloffers/multipleoffers/newGamepromotionsize3new");
    const std::string signature = read("promo_store/externaloffers/multipleoffers/newGamepromotionsize3new.sig");
    std::string key = read("promotion_key.pub");
    // Trims trailing spaces and line breaks from the key's text. If nothing else is in it,
    // find_last_not_of gives npos, npos + 1 wraps to 0 and the whole text is erased.
    key.erase(key.find_last_not_of(" \n") + 1);
    host.config.packagePublicKey = parsePublicKey(key);
    ASSERT_TRUE(host.config.packagePublicKey);
    ASSERT_TRUE(storeDownloadedPackage(storage, kPromotionMovieName, Bytes(movie.begin(), movie.end()),
                                       Bytes(signature.begin(), signature.end()), host.config.packagePublicKey));
    host.store = &storage;
    // shown() asks for visibility on the stage, so the root clip has to be attached to one.
    stage->addChild(host.rootClip);
    host.st.LearderValue = 3;
    // Equal to the id in feed("1"), so the campaign is not new and remind_me keeps the value a
    // test gives it.
    host.st.ChangeIdNewCheck = "1";
    host.st.day = "2ND";  // past the first day's version rule
  }
  // A panel that was never created counts as not shown.
  bool shown() {
    auto panel = host.rootClip->find("NG.promotion");
    return panel && panel->visibleOnStage();
  }
};

// Up to four remind-later answers the day checks show the campaign; from the fifth on only the
// leave-level check does. A remind-later waits MaxsessionId + 1 starts.
TEST(PromotionLimits, TheDayChecksShowBelowFiveRemindersAndTheLeaveLevelCheckFromFive) {
  // The two checks divide the reminder counts between them: at 4 the day check shows and the
  // leave-level check does not, at 5 it is the reverse. The last two rows set a pending
  // remind-later: with MaxsessionId 0 it needs 0 + 1 starts, so 0 starts hide the panel and 1
  // shows it.
  struct Case {
    PromotionCheck check;
    int remindMe;
    bool remindLater;
    unsigned sessions;
    bool shows;
  };
  const Case cases[] = {
      {PromotionCheck::Day, 0, false, 0, true},        {PromotionCheck::Day, 4, false, 0, true},
      {PromotionCheck::Day, 5, false, 0, false},       {PromotionCheck::LeaveLevel, 4, false, 0, false},
      {PromotionCheck::LeaveLevel, 5, false, 0, true}, {PromotionCheck::LeaveLevel, 6, false, 0, true},
      {PromotionCheck::Day, 1, true, 0, false},        {PromotionCheck::Day, 1, true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.check == PromotionCheck::Day ? "day check, " : "leave-level check, ") +
                 std::to_string(c.remindMe) + " reminders, " + std::to_string(c.sessions) + " starts");
    // A fresh host and store for each case, since showing the panel changes promoshowed and
    // remindLater.
    StoredPromotion t;
    t.prepare();
    t.host.st.remind_me = c.remindMe;
    t.host.st.remindLater = c.remindLater;
    t.host.st.SessionNumber = c.sessions;
    t.services.promotion.readFeed(c.check, feed("1"));
    EXPECT_EQ(t.shown(), c.shows);
    EXPECT_EQ(t.host.st.promoshowed, c.shows ? 1 : 0);
    if (c.shows) {
      EXPECT_FALSE(t.host.st.remindLater);
    }
  }
}

// From the fourth remind-later on, the panel's intro ends on close in the place of remind later.
TEST(PromotionLimits, ThePanelOffersCloseFromTheFourthReminder) {
  // 3 and 4 lie on either side of the change, and both are below 5, so the day check still shows
  // the panel.
  for (int remindMe : {3, 4}) {
    SCOPED_TRACE(remindMe);
    StoredPromotion t;
    t.prepare();
    t.host.st.remind_me = remindMe;
    t.services.promotion.readFeed(PromotionCheck::Day, feed("1"));
    ASSERT_TRUE(t.shown());
    t.host.wait(5000);  // the install button's intro plays to its end
    EXPECT_EQ(t.host.rootClip->find("NG.promotion.close_mc")->visible(), remindMe >= 4);
    EXPECT_EQ(t.host.rootClip->find("NG.promotion.remind_mc")->visible(), remindMe < 4);
  }
}

// The news panel uses its second layout once bar 2 has reached its fourth game, and shows the
// update row without an update once bar 1 has; a press on bar 2 at its third game turns the
// panel to the second layout at once.
TEST(NewsPanel, TheSecondLayoutAndTheUpdateRowComeAtEachBarsFourthGame) {
  struct Case {
    int bar1, bar2, frame;
    bool updateRow;
  };
  // Each pair of rows moves one bar from 3 to 4 while the other stays at 1, which shows that bar 2
  // alone decides the layout and bar 1 alone the update row.
  for (const Case& c : {Case{1, 3, 1, false}, Case{1, 4, 2, false}, Case{3, 1, 1, false}, Case{4, 1, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.bar1) + ", " + std::to_string(c.bar2));
    FakeHost host;
    GameServices services{host};
    auto ui = loadMovieFile(std::filesystem::path(QUORLIN_SOURCE_DIR) / "content" / "PM_UI.json");
    ASSERT_TRUE(ui) << ui.error;
    host.space->addMovie(ui.movie);
    host.st.fpromonews1 = c.bar1;
    host.st.fpromonews2 = c.bar2;
    services.news.onclicknews();
    auto panel = host.rootClip->findAs<MovieClip>("Newspanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->currentFrame(), c.frame);
    EXPECT_EQ(panel->find("newupdate")->visible(), c.updateRow);
    EXPECT_EQ(panel->findAs<MovieClip>("gamebar2.m1")->currentFrame(), c.bar2);
    // Only the row with bar 2 at 3 goes on to the press, which takes it from 3 to 4 and so across
    // the layout's bound.
    if (c.bar2 != 3) continue;
    Event press(EventType::MouseDown, true);
    panel->find("gamebar2.N1")->dispatchEvent(press);
    EXPECT_EQ(host.st.fpromonews2, 4);
    EXPECT_EQ(panel->currentFrame(), 2);
  }
}

// promoshowed 1 stands for a panel shown but not answered. The next check turns it into 2,
// restarts the session count at 1 whatever it was (7 here), and raises remind_me from 1 to 2 in
// the state and in the save, so ignoring the panel also counts towards the reminder limits.
TEST_F(Catalogue, AnUnansweredPanelCountsAsARemindLaterAtTheNextCheck) {
  host.st.promoshowed = 1;
  host.st.SessionNumber = 7;
  host.st.remind_me = 1;
  services.promotion.newGamePromotion();
  EXPECT_EQ(host.st.promoshowed, 2);
  EXPECT_EQ(host.st.SessionNumber, 1u);
  EXPECT_EQ(host.st.SessionCheckFull, 1);
  EXPECT_TRUE(host.st.remindLater);
  EXPECT_EQ(host.st.remind_me, 2);
  EXPECT_EQ(host.save.object()->get("remind_me").toInt(), 2);
}

TEST_F(Catalogue, TheRatePanelIsOfferedOnEveryFourthLevelUntilRatedAndItsStarsLeadToTheirPage) {
  for (int level : {3, 4, 8, 48, 50}) EXPECT_EQ(services.rate.offerDue(level, false), level % 4 == 0) << level;
  // Level 12 would be due by its number, so it is the rated flag that refuses it.
  EXPECT_FALSE(services.rate.offerDue(12, true));
  // A small movie in place of the real panel, with the child names and frames the rating steps
  // use: four panel frames for the pages 3 and 4, and six star frames because a rating of n stars
  // shows frame n + 1. The callback supplies no further files.
  auto panelMovie = loadMovieBytes(R"({"symbols":[{"class":"Mcrateuspanel","bounds":[0,0,10,10],"frames":4,
    "stops":true,"children":[{"symbol":"S","name":"starrate"},{"symbol":"B","name":"a3"},
    {"symbol":"B","name":"a5"},{"symbol":"B","name":"btnClose"}]},{"class":"S","bounds":[0,0,9,9],"frames":6,
    "stops":true},{"class":"B","bounds":[0,0,9,9]}]})",
                                   [](const std::string&) { return std::nullopt; });
  ASSERT_TRUE(panelMovie);
  host.space->addMovie(panelMovie.movie);
  for (int stars : {3, 4}) {
    SCOPED_TRACE(stars);
    // The pass before has set this flag, and with it set the panel would count as rated already.
    host.st.ULrateusstar = false;
    services.rate.rateuspanell();
    ASSERT_TRUE(services.rate.showing());
    services.rate.ratefunnn(stars);
    EXPECT_TRUE(host.files.content("Quorlin.conf").get("ULrateusstar").toBoolean());  // written at the press
    EXPECT_EQ(services.rate.panel()->findAs<MovieClip>("starrate")->currentFrame(), stars + 1);
    // The press changes only the stars at first; the panel turns its page within the next 300 ms.
    // Three stars lead to frame 4, four stars to frame 3.
    EXPECT_EQ(services.rate.panel()->currentFrame(), 1);
    host.wait(300);
    EXPECT_EQ(services.rate.panel()->currentFrame(), stars <= 3 ? 4 : 3);
    // Level 8 was due at the start of the test with the same arguments, so here the stored rating
    // is what holds the offer back.
    EXPECT_FALSE(services.rate.offerDue(8, false));
  }
  EXPECT_EQ(host.st.ULrateusstar11, 1);
  // Drops what the star presses logged, so that the list below holds the events of ratfunnn()
  // alone. The second of them takes its level from ssst, 12 giving "RatePop_in_L12".
  host.events.clear();
  host.st.ssst = 12;
  services.rate.ratfunnn();
  EXPECT_EQ(host.logged(), (std::vector<std::string>{"RATE ITEM_ID=RateLevel CONTENT_TYPE=RATING_EVENT",
                                                     "RATE ITEM_ID=RatePop_in_L12 CONTENT_TYPE=RATING_EVENT"}));
  EXPECT_EQ(host.opened.opened().back(), host.config.storePage);
}

}  // namespace
}  // namespace quorlin::testing
