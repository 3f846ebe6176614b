// The rate-us panel's buttons: a star pressed on the panel, the second star that changes
// nothing, rate now with its click, store page, flag and two events, the feedback button that
// leads to the contact popup, and a close that leaves the next offer asking again.
#include "services/services_fixture.h"

namespace quorlin::testing {
namespace {

// The panel with the children each page uses; its text clips have a frame per language.
constexpr const char* kRatePanelMovie = R"({"symbols":[
 {"class":"Mcrateuspanel","bounds":[0,0,400,300],"frames":4,"stops":true,"children":[
   {"symbol":"Stars","name":"starrate","frames":[1,1]},
   {"symbol":"Btn","name":"a1","frames":[1,1]},{"symbol":"Btn","name":"a2","frames":[1,1]},
   {"symbol":"Btn","name":"a3","frames":[1,1]},{"symbol":"Btn","name":"a4","frames":[1,1]},
   {"symbol":"Btn","name":"a5","frames":[1,1]},{"symbol":"Btn","name":"btnClose"},
   {"symbol":"Btn","name":"btnClose1","frames":[3,3]},{"symbol":"Btn","name":"ratenow","frames":[3,3]},
   {"symbol":"Btn","name":"emailbtn","frames":[4,4]}]},
 {"class":"Stars","bounds":[0,0,9,9],"frames":6,"stops":true},
 {"class":"Btn","bounds":[0,0,9,9]},
 {"class":"MailPop","bounds":[0,0,50,50],"children":[{"symbol":"Btn","name":"btnClose"}]}
]})";

struct RatePanelButtons : ServicesTest {
  void SetUp() override {
    auto load = loadMovieBytes(kRatePanelMovie, [](const std::string&) { return std::nullopt; });
    ASSERT_TRUE(load) << load.error;
    host.space->addMovie(load.movie);
    auto mail = host.space->create("MailPop").value();
    mail->setName("mailpop");
    mail->setVisible(false);
    host.rootClip->addChild(mail);
    host.st.ssst = 8;
  }
  MovieClipPtr panel() { return services.rate.panel(); }
  void press(const char* name) {
    auto o = panel()->find(name);
    ASSERT_TRUE(o) << name;
    Event e(EventType::MouseDown, true);
    o->dispatchEvent(e);
    Event c(EventType::Click, true);
    o->dispatchEvent(c);
  }
  int clicks() const { return static_cast<int>(std::count(host.steps.begin(), host.steps.end(), "sound arrowsnd")); }
  bool filedRated() { return host.files.content("Quorlin.conf").get("ULrateusstar").toBoolean(); }
};

TEST_F(RatePanelButtons, AStarPressedTakesItsNumberFromItsNameAndASecondStarChangesNothing) {
  services.rate.rateuspanell();
  press("a2");
  EXPECT_TRUE(filedRated());
  EXPECT_EQ(panel()->findAs<MovieClip>("starrate")->currentFrame(), 3);
  press("a5");
  EXPECT_EQ(panel()->findAs<MovieClip>("starrate")->currentFrame(), 3);
  host.wait(299);
  EXPECT_EQ(panel()->currentFrame(), 1);
  host.wait(1);
  EXPECT_EQ(panel()->currentFrame(), 4);
  EXPECT_EQ(host.st.ULrateusstar11, 1);
  EXPECT_EQ(host.save.object()->get("ULrateusstar11").toInt(), 1);
}

TEST_F(RatePanelButtons, RateNowPlaysOneClickOpensTheStorePageAndLogsTwoRatings) {
  services.rate.rateuspanell();
  press("a4");
  host.wait(300);
  ASSERT_EQ(panel()->currentFrame(), 3);
  host.steps.clear();
  host.events.clear();
  press("ratenow");
  EXPECT_EQ(clicks(), 1);
  EXPECT_FALSE(services.rate.showing());
  ASSERT_FALSE(host.opened.opened().empty());
  EXPECT_EQ(host.opened.opened().back(), host.config.storePage);
  EXPECT_TRUE(filedRated());
  EXPECT_EQ(host.logged(), (std::vector<std::string>{"RATE ITEM_ID=RateLevel CONTENT_TYPE=RATING_EVENT",
                                                     "RATE ITEM_ID=RatePop_in_L8 CONTENT_TYPE=RATING_EVENT"}));
  EXPECT_EQ(host.st.ULrateusstar11, 0) << "a high rating is no low rating";
}

TEST_F(RatePanelButtons, TheFeedbackButtonHidesThePanelWithAClickAndShowsTheContactPopup) {
  services.rate.rateuspanell();
  press("a1");
  host.wait(300);
  ASSERT_EQ(panel()->currentFrame(), 4);
  host.steps.clear();
  press("emailbtn");
  EXPECT_FALSE(services.rate.showing());
  EXPECT_EQ(clicks(), 1);
  EXPECT_TRUE(host.rootClip->find("mailpop")->visible());
}

TEST_F(RatePanelButtons, ClosingTheQuestionSilentlyLeavesTheNextOfferAskingOnPageOne) {
  services.rate.rateuspanell();
  host.steps.clear();
  press("btnClose");
  EXPECT_FALSE(services.rate.showing());
  EXPECT_EQ(clicks(), 0);
  EXPECT_FALSE(host.st.ULrateusstar);
  EXPECT_TRUE(services.rate.offerDue(12, false));
  // A rated panel closed on its follow-up page opens again on page 1, its stars wired anew.
  press("a4");
  host.wait(300);
  press("btnClose1");
  EXPECT_FALSE(services.rate.showing());
  services.rate.rateuspanell();
  EXPECT_EQ(panel()->currentFrame(), 1);
  press("a3");
  host.wait(300);
  EXPECT_EQ(panel()->currentFrame(), 4);
}

}  // namespace
}  // namespace quorlin::testing
