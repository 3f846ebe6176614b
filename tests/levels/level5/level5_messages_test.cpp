// Level 5's messages as a player reads them: each close-up panel's locked target answers a press
// with the message of its step, in the text its number names, for three seconds; targets at
// steps that want nothing answer with none.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

using K = std::vector<std::pair<std::string, Value>>;

// One panel at one step: keys sets the counters that put it there, and message is the frame the
// box must stop on. With message 0 the test returns before it reads key, so key may then be empty.
struct LockedCase {
  const char* name;
  const char* room;
  int panel;
  K keys;
  int message;  // 0: none
  const char* key;
};

struct PanelLockedTarget : Level5Played, ::testing::WithParamInterface<LockedCase> {};

TEST_P(PanelLockedTarget, AnswersWithTheMessageOfItsStep) {
  const LockedCase& c = GetParam();
  start(c.room, c.keys);
  // The panel is opened by number, not by tapping a hotspot; the label check then proves it is the
  // right one, since the path to its target is built from the same number.
  level->roomsPart().phitfun(c.panel);
  g.wait(1500);
  ASSERT_EQ(at("panell")->currentLabel(), "a" + std::to_string(c.panel));
  const std::string n = std::to_string(c.panel);
  auto hit = at("panell.n" + n + ".mc" + n + ".mc" + n + "a.hit");
  // A step may have no target, or a hidden one. Nothing is pressed then, and the box must still
  // agree with the case.
  if (hit && hit->visible()) {
    g.tap(hit);
    g.wait(100);
  }
  auto box = at("Mtxt");
  ASSERT_TRUE(box);
  ASSERT_EQ(box->visible(), c.message != 0);
  if (!c.message) return;
  EXPECT_EQ(box->currentFrame(), c.message);
  EXPECT_EQ(at("Mtxt.lang_box")->currentFrame(), 2) << "english";
  auto field = box->findAs<TextField>("lang_box.Txtbox1");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->text(), level->levelText(c.key));
  // With the 100 ms above this makes 2900 ms after the press, and the next wait makes 3100, so the
  // two checks bracket the three seconds.
  g.wait(2800);
  EXPECT_TRUE(box->visible());
  g.wait(200);
  EXPECT_FALSE(box->visible()) << "hidden three seconds after the press";
}

// These stand before the tables because constants in one source file are initialized in order and
// kStatic copies kOne.
const Value kOne(1), kTwo(2);
const K kStatic{{"puzzle59", kOne}, {"puzzle40", kOne}};

// Takes keys by value, so kStatic itself stays as it is for the next case. It only appends:
// A2Second ends with five entries, two from kStatic and three of its own.
K with(K keys, std::initializer_list<std::pair<std::string, Value>> more) {
  for (const auto& k : more) keys.push_back(k);
  return keys;
}

// Message and text key are both spelled out because neither follows from the other: 16 goes with
// txt44 and 18 with txt46, but 23 goes with txt122 and 32 with txt131. The names become test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Level5, PanelLockedTarget,
    ::testing::Values(
        LockedCase{"A1", "main1", 1, {}, 16, "txt44"}, LockedCase{"A2First", "main1", 2, kStatic, 17, "txt45"},
        LockedCase{"A2Second", "main1", 2, with(kStatic, {{"puzzle2", kOne}, {"puzzle60", kOne}, {"puzzle60a", kOne}}), 17, "txt45"},
        LockedCase{"A2Third", "main1", 2, with(kStatic, {{"puzzle2", kTwo}, {"puzzle60", kTwo}, {"puzzle60a", kOne}}), 17, "txt45"},
        LockedCase{"A2StaticEnd", "main1", 2, with(kStatic, {{"puzzle2", Value(3)}, {"puzzle60", Value(3)}, {"puzzle60a", kOne}}),
                   0, ""},
        LockedCase{"A2Fifth", "main1", 2,
                   with(kStatic, {{"dynamicgame", Value(true)}, {"puzzle2", Value(4)}, {"puzzle60", kTwo}, {"puzzle60a", kOne},
                                  {"puzzle88", kOne}}),
                   32, "txt131"},
        LockedCase{"A3", "main2", 3, {}, 18, "txt46"}, LockedCase{"A6First", "main2", 6, {{"puzzle3", kOne}}, 20, "txt48"},
        LockedCase{"A6Fourth", "main2", 6, {{"puzzle3", kOne}, {"puzzle6", Value(3)}, {"puzzle6a", kOne}}, 20, "txt48"},
        LockedCase{"A6Sixth", "main2", 6, {{"puzzle3", kOne}, {"puzzle6", Value(5)}, {"puzzle6a", kOne}}, 20, "txt48"},
        LockedCase{"A9", "main3", 9, {}, 23, "txt122"}, LockedCase{"A10First", "main3", 10, {}, 24, "txt123"},
        LockedCase{"A10Second", "main3", 10, {{"puzzle10", kOne}, {"puzzle10a", kOne}}, 24, "txt123"},
        LockedCase{"A10Third", "main3", 10, {{"puzzle10", kTwo}, {"puzzle10a", kOne}}, 24, "txt123"},
        LockedCase{"A16", "main4", 16, {{"puzzle56", kOne}, {"HidPuzvar", kTwo}}, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Panel a13's wheels, once its cover is open, answer with message 2 until panel a12 has been seen.
TEST_F(Level5Played, PanelA13sWheelsWantPanelA12Seen) {
  start("main4", {{"puzzle13", Value(1)}});
  level->roomsPart().phitfun(13);
  g.wait(1500);
  auto hit = at("panell.n13.mc13.mc13a.hit");
  ASSERT_TRUE(hit && hit->visible());
  g.tap(hit);
  g.wait(100);
  ASSERT_TRUE(at("Mtxt")->visible());
  EXPECT_EQ(at("Mtxt")->currentFrame(), 2);
  EXPECT_EQ(at("Mtxt")->findAs<TextField>("lang_box.Txtbox1")->text(), level->levelText("txt32"));
}

// The hungry cat answers every press with its sound and its message.
TEST_F(Level5Played, TheHungryCatAnswersEveryPress) {
  start("main2");
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    g.audio.clearLog();
    // The wait outlasts the three seconds of the message, so the next press starts with the box
    // hidden again.
    tap("cat.hit", 3100);
    EXPECT_EQ(played("sound49_5"), 1);
  }
  // A third press, checked after 100 ms, while its message is still up.
  tap("cat.hit", 100);
  EXPECT_TRUE(at("Mtxt")->visible());
  EXPECT_EQ(at("Mtxt")->currentFrame(), 7);
  EXPECT_EQ(at("Mtxt")->findAs<TextField>("lang_box.Txtbox1")->text(), level->levelText("txt37"));
}

// In arabic and hebrew a message is the drawn frame of its number; in other languages its text.
TEST_F(Level5Played, AMessagesLayoutFollowsTheLanguage) {
  const std::pair<const char*, int> cases[] = {{"arabic", 3}, {"hebrew", 4}, {"french", 1}};
  for (const auto& [language, layout] : cases) {
    SCOPED_TRACE(language);
    start("main2");
    g.shell->state().Language = language;
    // Emptied first, so that any text found after the press was written by that press. In arabic
    // and hebrew the field must stay empty or be absent.
    if (auto field = at("Mtxt")->findAs<TextField>("lang_box.Txtbox1")) field->setText("");
    tap("cat.hit", 100);
    ASSERT_TRUE(at("Mtxt")->visible());
    EXPECT_EQ(at("Mtxt")->currentFrame(), 7);
    EXPECT_EQ(at("Mtxt.lang_box")->currentFrame(), layout);
    // Looked up again, because the layout may have changed since the field was emptied.
    auto field = at("Mtxt")->findAs<TextField>("lang_box.Txtbox1");
    EXPECT_EQ(field ? field->text() : "", layout == 1 ? level->levelText("txt37") : "");
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
