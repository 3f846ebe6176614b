/*
 * Checks how settings are read from JSON text and from a file. parseSettings works on a string,
 * while loadSettings reads a file and has to name it in its errors. Keys that are absent keep
 * their defaults, unknown keys go to the trace callback, and a known key with a wrong value fails
 * the whole parse.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/temp_folder.h"

namespace quorlin {
namespace {

// One key in two spellings. The file test writes the hex form and compares the result with the
// base64 form, so the two constants have to change together.
const char* kHexKey = "3e332da5018a2df65b671286589437671a39b98de0c792ff9b2ee3545df4a230";
const char* kBase64Key = "PjMtpQGKLfZbZxKGWJQ3Zxo5uY3gx5L/my7jVF30ojA=";

TEST(Settings, DefaultsNeedNoNetworkAndTrustNoPackage) {
  Settings s;
  for (const std::string* address : {&s.levelServer, &s.testLevelServer, &s.devLevelServer,
                                     &s.configBase, &s.promotionStore, &s.probe})
    EXPECT_TRUE(address->empty());
  EXPECT_FALSE(s.packagePublicKey.has_value());
  EXPECT_FALSE(s.interstitialUnit.empty());
  EXPECT_NE(s.rewardedUnit, s.rewardedKeyUnit);
  // rfind with position 0 can match only at the start, so this asks whether the address begins
  // with "mailto:".
  EXPECT_EQ(s.supportMail.rfind("mailto:", 0), 0u);

  auto parsed = parseSettings("{}");
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.value().storePage, s.storePage);
}

TEST(Settings, FileReplacesTheKeysItNamesAndTracesUnknownOnes) {
  test::TempFolder tmp;
  auto file = tmp.path() / "settings.json";
  // The stream is a temporary that closes at the end of this statement, so the whole text is on
  // disk before loadSettings opens it.
  std::ofstream(file) << R"({
    "levelServer": "https://levels.example/q/", "probe": "https://probe.example/",
    "interstitialUnit": "unit-1", "leaderboardId": "board",
    "otherGameLinks": ["https://a.example", "https://b.example"],
    "moreGamesLinks": ["https://c.example"],
    "packagePublicKey": ")" << kHexKey << R"(",
    "futureSwitch": true
  })";
  std::vector<std::string> traces;
  auto loaded = loadSettings(file, [&](const std::string& line) { traces.push_back(line); });
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  const Settings& s = loaded.value();
  EXPECT_EQ(s.levelServer, "https://levels.example/q/");
  EXPECT_EQ(s.probe, "https://probe.example/");
  EXPECT_EQ(s.interstitialUnit, "unit-1");
  EXPECT_EQ(s.leaderboardId, "board");
  EXPECT_EQ(s.otherGameLinks, (std::vector<std::string>{"https://a.example", "https://b.example"}));
  EXPECT_EQ(s.moreGamesLinks, (std::vector<std::string>{"https://c.example"}));
  EXPECT_EQ(s.rewardedUnit, Settings{}.rewardedUnit) << "an unnamed key keeps its default";
  ASSERT_TRUE(s.packagePublicKey.has_value());
  EXPECT_EQ(s.packagePublicKey, parsePublicKey(kBase64Key)) << "hex and base64 give one key";
  // A count of exactly one also shows that the known keys in the file are not traced.
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_NE(traces[0].find("futureSwitch"), std::string::npos);
}

TEST(Settings, MalformedSettingsGiveAClearError) {
  // mentions is a piece the error must contain: the key at fault, or what is wrong with the text
  // as a whole. In the mixed list a single number among the links is enough to refuse it.
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {"{\"levelServer\": ", "JSON"},
      {"", "JSON"},
      {"[\"levelServer\"]", "object"},
      {"{\"probe\": 80}", "probe"},
      {"{\"storePage\": null}", "storePage"},
      {"{\"otherGameLinks\": \"https://a.example\"}", "otherGameLinks"},
      {"{\"otherGameLinks\": [\"https://a.example\", 3]}", "otherGameLinks"},
      {"{\"packagePublicKey\": \"3e332da5\"}", "packagePublicKey"},
      {"{\"packagePublicKey\": \"not a key at all, not a key at all, not a key!!\"}", "packagePublicKey"},
      {"{\"packagePublicKey\": 5}", "packagePublicKey"},
  };
  for (const auto& c : cases) {
    // Adds the JSON to any failure below, as the loop would otherwise not show which case it was
    // on.
    SCOPED_TRACE(c.json);
    auto parsed = parseSettings(c.json, [](const std::string&) {});
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error().find(c.mentions), std::string::npos) << parsed.error();
  }
  test::TempFolder tmp;
  auto missing = loadSettings(tmp.path() / "none.json");
  ASSERT_FALSE(missing.ok());
  // The text alone cannot tell which file it came from, so loadSettings must add the name, both
  // for a missing file and for a malformed one.
  EXPECT_NE(missing.error().find("none.json"), std::string::npos);
  std::ofstream(tmp.path() / "bad.json") << "{";
  auto bad = loadSettings(tmp.path() / "bad.json");
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("bad.json"), std::string::npos);
}

}  // namespace
}  // namespace quorlin
