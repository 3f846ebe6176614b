/*
 * Feeds small XML bodies through parseRemoteConfig and applyRemoteConfig and checks what lands in
 * the shell state and the main save object. The fixture's apply chains the two calls. State and
 * save last for one test, so repeated apply calls inside a test build on each other.
 */
#include "shell/remote_config.h"

#include <gtest/gtest.h>

#include "persistence/memory_save_files.h"

namespace quorlin {
namespace {

constexpr const char* kFull = R"(<Root>
  <Vesnadelv7 id="2.0"/>
  <Vesnadelv8 id="9.0"/>
  <NewGame var1="Mystic" available="YES" icon="i" link="l"/>
  <NewLocalServer link="x"/>
  <Categorycount id1="7"/>
  <cate2 id="NO"/>
  <cate3 id="YES"/>
  <swfcount id="45.9"/>
  <UpdatePanel id="YES"/>
</Root>)";

struct Fixture : ::testing::Test {
  ShellState state;
  testing::MemorySaveFiles files;
  // Declared after state and files because it is constructed from both.
  MainSave save{state, files};

  // Returns whether the update panel should open, not whether applying worked; a body that fails
  // to parse is reported by the expectation and gives false.
  bool apply(const char* xml, const char* appVersion = "1.8") {
    auto c = parseRemoteConfig(xml, state.architecture);
    EXPECT_TRUE(c.ok());
    return c && applyRemoteConfig(c.value(), appVersion, state, save);
  }
};

using RemoteConfigTest = Fixture;

TEST_F(RemoteConfigTest, AppliesEveryValue) {
  EXPECT_TRUE(apply(kFull));
  EXPECT_EQ(state.version1, "2.0");  // armv7 reads Vesnadelv7
  EXPECT_EQ(state.newvar, "Mystic");
  EXPECT_EQ(state.newgameavailable, "YES");
  EXPECT_EQ(state.upcoming1, 7);
  // The second number is the first plus one: 7 gives 8, and a missing element gives 0 and 1.
  EXPECT_EQ(state.upcoming2, 8);
  EXPECT_EQ(state.cate2, "NO");
  EXPECT_EQ(state.releasedLevels, 45);  // the fraction is cut
  EXPECT_TRUE(state.IsUpdateClicked);
  EXPECT_EQ(save.value("releasedLevels").toInt(), 45);
  EXPECT_EQ(save.value("upcoming2").toInt(), 8);
  EXPECT_TRUE(save.value("IsUpdateClicked").toBoolean());
  EXPECT_EQ(files.writeCount("Quorlin.conf"), 0);  // the values ride with the next write
}

TEST_F(RemoteConfigTest, PanelOpensOnlyForANewerVersionAndYes) {
  struct Case {
    const char* app;
    const char* panel;
    bool open;
  };
  // The panel needs a published version above the app's and exactly "YES": 1.8 against 2.0 opens,
  // an equal 2.0 or a lower-case "yes" does not. The three-part "1.8.1" is expected to keep it
  // closed too.
  const Case cases[] = {{"1.8", "YES", true}, {"2.0", "YES", false}, {"2.1", "YES", false},
                        {"1.8", "yes", false}, {"1.8", "", false},   {"1.8.1", "YES", false}};
  for (const Case& c : cases) {
    std::string xml = std::string("<R><Vesnadelv7 id=\"2.0\"/><UpdatePanel id=\"") + c.panel + "\"/></R>";
    EXPECT_EQ(apply(xml.c_str(), c.app), c.open) << c.app << " " << c.panel;
  }
}

TEST_F(RemoteConfigTest, MissingElementsReadEmpty) {
  // A value unlike the default 50 shows that a missing count leaves the field alone instead of
  // resetting it.
  state.releasedLevels = 30;
  EXPECT_FALSE(apply("<Root/>"));
  EXPECT_EQ(state.version1, "");
  EXPECT_EQ(state.releasedLevels, 30);  // kept
  EXPECT_FALSE(save.has("releasedLevels"));
  EXPECT_EQ(state.upcoming1, 0);
  EXPECT_EQ(state.upcoming2, 1);
  EXPECT_EQ(state.cate2, "");
  EXPECT_FALSE(state.IsUpdateClicked);
}

TEST_F(RemoteConfigTest, NonNumericCountKeepsReleasedLevels) {
  EXPECT_FALSE(apply(R"(<R><swfcount id="many"/></R>)"));
  // 50 is the count a fresh state starts with, so the unreadable "many" changed nothing.
  EXPECT_EQ(state.releasedLevels, 50);
  EXPECT_FALSE(apply(R"(<R><swfcount id="12"/></R>)"));
  EXPECT_EQ(state.releasedLevels, 12);
}

TEST_F(RemoteConfigTest, BrokenBodyIsAnError) {
  auto unclosed = parseRemoteConfig("<Root><unclosed", "armv7");
  // Stops the test here on a wrong success, since the next line reads the error.
  ASSERT_FALSE(unclosed);
  EXPECT_FALSE(unclosed.error().empty());
  EXPECT_FALSE(parseRemoteConfig("", "armv7"));
  EXPECT_FALSE(parseRemoteConfig("not xml at all", "armv7"));
}

// Level records are saved under keys such as Game1, so an announced game with a name of that form
// must be dropped together with its availability.
TEST_F(RemoteConfigTest, LevelKeysNeverBecomeTheAnnouncedGame) {
  // One character over the longest key accepted here as a case to refuse: 65 letters, otherwise
  // harmless.
  const std::string tooLong(65, 'a');
  for (const char* key : {"Game5", "Rew12", "SGame3", "Game0", "", "a b", "completed/x",
                          "Game5 ", tooLong.c_str()}) {
    std::string xml = std::string("<R><NewGame var1=\"") + key + "\" available=\"YES\"/></R>";
    apply(xml.c_str());
    EXPECT_EQ(state.newvar, "") << key;
    EXPECT_EQ(state.newgameavailable, "") << key;
  }
  // Near misses that stay allowed: no number, a letter before the digits, a longer prefix or
  // another case.
  for (const char* key : {"Mystic", "Game", "GameX2", "NewGame5", "Rewind", "sgame3"})
    EXPECT_TRUE(isPromotionKey(key)) << key;
}

}  // namespace
}  // namespace quorlin
