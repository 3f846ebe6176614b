// The settings' privacy pages: two pages one page width apart, with exactly one of next and
// previous shown at rest, the contact link that opens the support mail without a click, and the
// close button that clicks, hides the popup and leaves its buttons without effect.
#include "services/services_fixture.h"

namespace quorlin::testing {
namespace {

constexpr const char* kPrivacyMovie = R"({"symbols":[
 {"class":"Btn","bounds":[0,0,9,9]},
 {"class":"Strip","bounds":[0,0,1214,300],"children":[{"symbol":"Btn","name":"ct","x":700}]},
 {"class":"PrivacyPop","bounds":[0,0,607,300],"children":[
   {"symbol":"Btn","name":"txt1"},{"symbol":"Strip","name":"mc"},{"symbol":"Btn","name":"nxt"},
   {"symbol":"Btn","name":"prev"},{"symbol":"Btn","name":"cls"}]}
]})";

struct PrivacyPages : ServicesTest {
  MovieClipPtr pop;
  void SetUp() override {
    auto load = loadMovieBytes(kPrivacyMovie, [](const std::string&) { return std::nullopt; });
    ASSERT_TRUE(load) << load.error;
    host.space->addMovie(load.movie);
    pop = host.space->create("PrivacyPop").value();
    pop->setName("privacy");
    pop->setVisible(false);
    host.rootClip->addChild(pop);
  }
  void click(const char* path) {
    auto o = pop->find(path);
    ASSERT_TRUE(o) << path;
    Event e(EventType::Click, true);
    o->dispatchEvent(e);
  }
  bool shown(const char* path) { return pop->find(path)->visible(); }
  // Frames pass: the page strip's tween moves with the clock.
  void wait(double ms) {
    for (double t = 0; t < ms; t += 50) {
      host.wait(50);
      host.tweener.update();
    }
  }
  double stripX() { return pop->find("mc")->x(); }
};

TEST_F(PrivacyPages, NextAndPreviousMoveOnePageWidthWithOneButtonShownAtRest) {
  services.settings.privacyfun();
  EXPECT_TRUE(pop->visible());
  EXPECT_TRUE(shown("nxt"));
  EXPECT_FALSE(shown("prev"));
  EXPECT_TRUE(shown("cls"));
  EXPECT_EQ(host.steps, (std::vector<std::string>{"sound arrowsnd"}));
  click("nxt");
  EXPECT_FALSE(shown("nxt"));
  EXPECT_FALSE(shown("prev")) << "both hidden while the strip moves";
  wait(600);
  EXPECT_EQ(stripX(), -607);
  EXPECT_TRUE(shown("prev"));
  EXPECT_FALSE(shown("nxt"));
  click("prev");
  EXPECT_FALSE(shown("prev"));
  wait(600);
  EXPECT_EQ(stripX(), 0);
  EXPECT_TRUE(shown("nxt"));
  EXPECT_FALSE(shown("prev"));
}

TEST_F(PrivacyPages, TheContactLinkRebuildsTheMailTextsAndOpensItWithoutAClick) {
  services.settings.privacyfun();
  host.st.subj.clear();
  host.st.MySpecs.clear();
  host.steps.clear();
  click("mc.ct");
  ASSERT_EQ(host.opened.opened().size(), 1u);
  EXPECT_EQ(host.opened.opened()[0].rfind("mailto:support@quorlin.example?cc=", 0), 0u);
  EXPECT_NE(host.opened.opened()[0].find("&subject=Regarding%20Issue%2FFeedback&body=Device%20OS"), std::string::npos);
  EXPECT_TRUE(host.steps.empty());
}

TEST_F(PrivacyPages, CloseClicksHidesThePopupAndUnwiresItsButtons) {
  services.settings.privacyfun();
  host.steps.clear();
  click("cls");
  EXPECT_FALSE(pop->visible());
  EXPECT_EQ(host.steps, (std::vector<std::string>{"sound arrowsnd"}));
  host.steps.clear();
  click("nxt");
  wait(600);
  EXPECT_EQ(stripX(), 0);
  click("cls");
  EXPECT_TRUE(host.steps.empty());
  // Opened again it starts on its first page with only next shown.
  services.settings.privacyfun();
  EXPECT_TRUE(shown("nxt"));
  EXPECT_FALSE(shown("prev"));
}

}  // namespace
}  // namespace quorlin::testing
