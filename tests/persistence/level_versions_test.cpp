// The level version list: reading versions, the stale-package rule on stored packages, the
// version raise, and the list fetched at start-up.
#include "persistence/level_versions.h"

#include <gtest/gtest.h>

#include "persistence/cloud_device.h"
#include "persistence/memory_save_files.h"
#include "platform/package.h"

namespace quorlin {
namespace {

using testing::freshFolder;

XmlElement list(std::string_view xml) { return parseXml(xml).value(); }

// The package and its signature are written as two separate files, because a deletion is expected
// to take both. The result of packageName is dereferenced unchecked, so n must be a level that has
// a package name.
void storePackage(Storage& storage, int n) {
  ASSERT_TRUE(storage.writeAll(*packageName(n), std::string_view("package")).ok());
  ASSERT_TRUE(storage.writeAll(signatureName(*packageName(n)), std::string_view("sig")).ok());
}

TEST(LevelVersions, ReadsEachLevelsVersion) {
  XmlElement l = list(
      "<v><L3>2</L3><L4>x</L4><L5></L5><L6>1.5</L6><L7>-1</L7><L9>3.</L9><L10>007</L10>"
      "<L11>2147483647</L11><L12>2147483648</L12><L13>1e3</L13></v>");
  // Level 8 has no element and level 5 an empty one, and both read as no version. A trailing point
  // is accepted, so "3." gives 3, while "1.5", a sign or an exponent gives nothing. 2147483647 is
  // the largest 32-bit value, and the next number up is refused rather than wrapped.
  const std::pair<int, std::optional<std::int32_t>> cases[] = {
      {3, 2},  {4, std::nullopt},  {5, std::nullopt},           {6, std::nullopt},
      {7, std::nullopt},           {8, std::nullopt},           {9, 3},
      {10, 7}, {11, 2147483647},   {12, std::nullopt},          {13, std::nullopt}};
  for (const auto& [n, want] : cases) EXPECT_EQ(listedVersion(l, n), want) << n;
  EXPECT_EQ(listedVersion(XmlElement{}, 3), std::nullopt);  // no list yet
}

TEST(LevelVersions, DeletesOnlyOutdatedDownloadedPackages) {
  Storage storage(freshFolder("versions"));
  ShellState state;
  for (int n : {3, 12, 13, 20, 30}) storePackage(storage, n);
  state.L[13] = 3;  // already the listed version
  // Only level 12 meets every condition: it is downloaded, and its listed 3 is above the recorded
  // version. Level 3 comes with the app, 13 is already at 3, 20 has no element, 30 lists no number
  // and 40 has no package, so the count is 1.
  XmlElement l = list("<v><L3>5</L3><L12>3</L12><L13>3</L13><L30>abc</L30><L40>9</L40></v>");
  EXPECT_EQ(deleteOutdatedPackages(storage, state, l), 1);
  EXPECT_FALSE(storage.exists("Pellimor_12"));
  EXPECT_FALSE(storage.exists(signatureName("Pellimor_12")));
  for (int n : {3, 13, 20, 30}) EXPECT_TRUE(storage.exists(*packageName(n))) << n;
  // Level 40 was never downloaded: nothing to delete, and nothing goes wrong.
  EXPECT_FALSE(storage.exists("Pellimor_40"));
}

TEST(LevelVersions, LevelsInstalledWithTheAppAreNeverDeleted) {
  Storage storage(freshFolder("installed"));
  ShellState state;
  std::string xml = "<v>";
  for (int n = 1; n <= 8; ++n) {
    storePackage(storage, n);
    xml += "<L" + std::to_string(n) + ">9</L" + std::to_string(n) + ">";
  }
  xml += "</v>";
  // All eight levels are stored and listed at 9, so the version alone would condemn each of them.
  // That only level 8 goes fixes the boundary between 7, installed, and 8, downloaded.
  EXPECT_EQ(deleteOutdatedPackages(storage, state, list(xml)), 1);
  for (int n = 1; n <= 7; ++n) EXPECT_TRUE(storage.exists(*packageName(n))) << n;
  EXPECT_FALSE(storage.exists("Pellimor_8"));
  // A direct deletion keeps to the same limit as the pass over the list: level 7 stays, and the
  // number 0 must pass without harm.
  DeleteFile(storage, state, 0);
  DeleteFile(storage, state, 7);
  EXPECT_TRUE(storage.exists("Pellimor_7"));
}

TEST(LevelVersions, ADownloadRaisesTheRecordedVersionOnce) {
  testing::MemorySaveFiles files;
  ShellState state;
  MainSave save(state, files);
  XmlElement l = list("<v><L12>3</L12></v>");
  // The first call takes the listed 3 into both the state and the save object under "L12". The
  // second finds 3 already recorded and returns false, so a repeated download changes nothing.
  EXPECT_TRUE(raiseLevelVersion(state, save, l, 12));
  EXPECT_EQ(state.L[12], 3);
  EXPECT_EQ(save.value("L12").toInt(), 3);
  EXPECT_FALSE(raiseLevelVersion(state, save, l, 12));
  EXPECT_FALSE(raiseLevelVersion(state, save, l, 20));  // no element
  EXPECT_FALSE(raiseLevelVersion(state, save, XmlElement{}, 12));
  // A version no int can record deletes nothing and raises nothing, so a package is not
  // deleted again at every start.
  XmlElement odd = list("<v><L14>2.5</L14><L15>99999999999</L15></v>");
  for (int n : {14, 15}) {
    EXPECT_FALSE(packageOutdated(state, odd, n)) << n;
    EXPECT_FALSE(raiseLevelVersion(state, save, odd, n)) << n;
    EXPECT_EQ(state.L[static_cast<std::size_t>(n)], 1) << n;
  }
}

TEST(LevelVersions, TheListFetchedAtStartDeletesAStalePackageOnArrival) {
  for (bool answered : {true, false}) {
    SCOPED_TRACE(answered);
    std::filesystem::path disk = freshFolder("start"), sky = freshFolder("start-cloud");
    testing::Device d(disk, sky);
    // Level 5 is stored beside 12 to show that the start-up pass also spares installed levels: the
    // answer lists 5 at version 4, yet its package must remain.
    for (int n : {5, 12}) storePackage(d.storage, n);
    std::string url = std::string(testing::kLevels) + "LevelVersionCheck_Quorlin.xml";
    if (answered)
      d.http.respond(url, ScriptedResponse::text("<list><L5>4</L5><L12>2</L12></list>", 300));
    // The packages and the scripted answer must be in place before this call, since the list is
    // the first request the device makes.
    d.start();
    ASSERT_TRUE(d.waitFor("purchase"));
    d.wait(400);
    EXPECT_EQ(d.http.requests().size() >= 1, true);
    EXPECT_EQ(d.http.requests().front(), url);
    // Without an answer the list stays without children, so no version is known and the outdated
    // package is kept.
    EXPECT_EQ(d.storage.exists("Pellimor_12"), !answered);
    EXPECT_TRUE(d.storage.exists("Pellimor_5"));
    EXPECT_EQ(d.shell->levelVersionCheck().children.size(), answered ? 2u : 0u);
  }
}

}  // namespace
}  // namespace quorlin
