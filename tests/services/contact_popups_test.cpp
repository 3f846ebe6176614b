// The two contact popups: opened with the click sound and their text in the current language,
// each link button opening its own link followed by the click sound, and the close button that
// clicks and hides the popup.
#include "services/services_fixture.h"

namespace quorlin::testing {
namespace {

// LangText stops on labelled frames, english on 1 and french on 2, so its current frame tells
// which language was applied.
constexpr const char* kContactMovie = R"({"symbols":[
 {"class":"Btn","bounds":[0,0,9,9]},
 {"class":"LangText","bounds":[0,0,9,9],"frames":2,"stops":true,"labels":{"english":1,"french":2}},
 {"class":"ContactPop","bounds":[0,0,200,100],"children":[
   {"symbol":"LangText","name":"txt"},{"symbol":"Btn","name":"btnClose"},{"symbol":"Btn","name":"mailorv"},
   {"symbol":"Btn","name":"fborv"},{"symbol":"Btn","name":"instaorv"},{"symbol":"Btn","name":"tweetorv"},
   {"symbol":"Btn","name":"Wapporv"}]}
]})";

// Both popups are instances of the one ContactPop symbol, told apart only by the names that
// popup() looks up under the root clip.
struct ContactPopups : ServicesTest {
  void SetUp() override {
    auto load = loadMovieBytes(kContactMovie, [](const std::string&) { return std::nullopt; });
    ASSERT_TRUE(load) << load.error;
    host.space->addMovie(load.movie);
    for (const char* name : {"mailpop", "mailpop1"}) {
      auto popup = host.space->create("ContactPop").value();
      popup->setName(name);
      // Hidden first, so a later visible() check shows that the opener did the work.
      popup->setVisible(false);
      host.rootClip->addChild(popup);
    }
    host.st.Language = "french";
    // These two values come back in the mail link as "&subject=Issue&body=Body".
    host.st.subj = "Issue";
    host.st.MySpecs = "Body";
  }
  MovieClipPtr popup(const char* name) { return host.rootClip->findAs<MovieClip>(name); }
  void press(const char* popupName, const char* button) {
    auto o = popup(popupName)->find(button);
    // A failed ASSERT here leaves only press(), and the calling test runs on to its own checks.
    ASSERT_TRUE(o) << button;
    Event e(EventType::MouseDown, true);
    o->dispatchEvent(e);
  }
};

TEST_F(ContactPopups, EachOpensWithTheClickAndItsTextInTheLanguage) {
  for (auto [name, open] : {std::pair{"mailpop1", &ContactLinks::ContactFun1}, std::pair{"mailpop", &ContactLinks::onShare}}) {
    SCOPED_TRACE(name);
    // Steps add up across passes; clearing them lets the exact comparison below demand one sound
    // for this opening.
    host.steps.clear();
    (services.contact.*open)();
    EXPECT_TRUE(popup(name)->visible());
    EXPECT_EQ(popup(name)->findAs<MovieClip>("txt")->currentFrame(), 2);
    EXPECT_EQ(host.steps, (std::vector<std::string>{"sound arrowsnd"}));
  }
}

TEST_F(ContactPopups, EachLinkButtonOpensItsLinkThenClicks) {
  const Settings& s = host.config;
  const std::pair<const char*, std::string> rows[] = {
      {"fborv", s.socialPage},
      {"instaorv", s.photoPage},
      {"tweetorv", s.microblogPage},
      {"Wapporv", s.messengerChannel},  // the channel here, not the chat with the support number
      {"mailorv", "mailto:support@quorlin.example?cc=" + s.supportCopies + "&subject=Issue&body=Body"},
  };
  // Opened once for all the rows, so each button must still work after the ones before it were
  // pressed.
  services.contact.ContactFun1();
  for (const auto& [button, link] : rows) {
    SCOPED_TRACE(button);
    host.steps.clear();
    // The list of opened links keeps growing, so exactly one more entry is required, which also
    // makes back() valid.
    const size_t before = host.opened.opened().size();
    press("mailpop1", button);
    ASSERT_EQ(host.opened.opened().size(), before + 1);
    EXPECT_EQ(host.opened.opened().back(), link);
    EXPECT_EQ(host.steps, (std::vector<std::string>{"sound arrowsnd"}));
  }
}

TEST_F(ContactPopups, TheCloseButtonClicksAndHidesThePopup) {
  for (const char* name : {"mailpop1", "mailpop"}) {
    SCOPED_TRACE(name);
    // Wrapped in std::string to compare the text, not the pointers.
    if (std::string(name) == "mailpop1") {
      services.contact.ContactFun1();
    } else {
      services.contact.onShare();
    }
    // Opening has already played the same sound; dropping it leaves only what the close button
    // causes.
    host.steps.clear();
    press(name, "btnClose");
    EXPECT_FALSE(popup(name)->visible());
    EXPECT_EQ(host.steps, (std::vector<std::string>{"sound arrowsnd"}));
    EXPECT_TRUE(host.opened.opened().empty());
  }
}

}  // namespace
}  // namespace quorlin::testing
