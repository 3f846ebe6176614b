// Cloud checks played on whole devices: sign-in at the title, the automatic check, autosaves
// behind the network probe, the sync popup, and devices sharing one cloud folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "persistence/cloud_device.h"
#include "persistence/memory_save_files.h"
#include "runtime/text_field.h"
#include "level_engine/running_level.h"

namespace quorlin {
namespace {

using testing::cloudCopyOf;
using testing::Device;
using testing::freshFolder;
namespace fs = std::filesystem;

std::size_t saves(Device& d) {
  std::size_t n = 0;
  for (const std::string& e : d.games.log().entries()) n += e.rfind("saveSavedGame ", 0) == 0;
  return n;
}

struct CloudSync : ::testing::Test {
  fs::path cloud = freshFolder("cloud");
  fs::path storageA = freshFolder("a");
  fs::path storageB = freshFolder("b");
};

TEST_F(CloudSync, FirstSignInCreatesTheSavedGameWithTheDeviceCopy) {
  Device a(storageA, cloud);
  a.startSignedIn();
  EXPECT_FALSE(a.state().isSignInFailed);
  EXPECT_TRUE(a.state().isConnectedToGames);
  EXPECT_TRUE(a.state().CloudCheck1);
  EXPECT_FALSE(a.state().LoadAndSave);
  auto copy = cloudCopyOf(cloud, "player1");
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->has("tcoin"));
  EXPECT_EQ(a.state().cloudPlayerId, "player1");
  EXPECT_EQ(a.mainFile().get("cloudPlayerId").toString(), "player1");
  // The regular upload follows the creation's own.
  EXPECT_EQ(saves(a), 2u);
}

TEST_F(CloudSync, TwoDevicesFollowTheCompletedLevelCount) {
  {
    Device a(storageA, cloud);
    a.startSignedIn();
    a.setSaved("LearderValue", Value(5));
    a.setSaved("NewTotalHintCount", Value(33));
    a.autosave();
    EXPECT_EQ(cloudCopyOf(cloud, "player1")->get("NewTotalHintCount").toInt(), 33);
  }
  {
    // A new device: its automatic check finds more levels in the cloud and takes them silently.
    Device b(storageB, cloud);
    b.startSignedIn();
    EXPECT_EQ(b.state().LearderValue, 5);
    EXPECT_EQ(b.state().NewTotalHintCount, 33);
    EXPECT_FALSE(b.visible("SYNC_POP"));
    EXPECT_EQ(b.mainFile().get("NewTotalHintCount").toInt(), 33);
    // Equal counts: the device copy goes up.
    b.setSaved("NewTotalHintCount", Value(7));
    b.autosave();
    EXPECT_EQ(cloudCopyOf(cloud, "player1")->get("NewTotalHintCount").toInt(), 7);
  }
  // The first device again: a tie keeps the device copy, which goes up.
  Device a(storageA, cloud);
  a.startSignedIn();
  EXPECT_EQ(a.state().NewTotalHintCount, 33);
  EXPECT_EQ(cloudCopyOf(cloud, "player1")->get("NewTotalHintCount").toInt(), 33);
}

// Keys of other releases in a save reach the cloud with every upload, and the files of a device
// that takes the copy over.
TEST_F(CloudSync, KeysNoFieldHasTravelWithTheCloudCopy) {
  {
    Storage storage(storageA);
    StorageSaveFiles files(storage);
    auto old = testing::objectOf({{"tcoin", Value(40)}, {"LangPanelSaw", Value(true)},
                                  {"LearderValue", Value(2)}, {"tgem", Value(9)},
                                  {"fromANewerRelease", Value(testing::objectOf({{"k", Value("v")}}))}});
    ASSERT_TRUE(files.write(MainSave::kFileName, Value(old)));
  }
  {
    Device a(storageA, cloud);
    a.startSignedIn();
    a.setSaved("NewTotalKeyCount", Value(5));
    a.autosave();
  }
  auto copy = cloudCopyOf(cloud, "player1");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->get("tgem").toInt(), 9);
  EXPECT_EQ(copy->get("fromANewerRelease").get("k").toString(), "v");
  EXPECT_EQ(copy->get("NewTotalKeyCount").toInt(), 5);
  Device b(storageB, cloud);
  b.startSignedIn();
  EXPECT_EQ(b.state().LearderValue, 2);
  EXPECT_EQ(b.mainFile().get("tgem").toInt(), 9);
  EXPECT_EQ(b.mainFile().get("fromANewerRelease").get("k").toString(), "v");
}

TEST_F(CloudSync, AnAutosaveThatFindsTheCloudAheadAsksAndTheChoiceIsCarriedOut) {
  Device a(storageA, cloud);
  a.startSignedIn();
  // Meanwhile another device of the player gets ahead.
  Device b(storageB, cloud);
  b.startSignedIn();
  b.setSaved("LearderValue", Value(9));
  b.setSaved("NewTotalKeyCount", Value(12));
  b.autosave();
  // This device's autosave finds the cloud ahead: no upload, the popup asks on its page 2.
  a.setSaved("LearderValue", Value(1));
  a.autosave();
  EXPECT_EQ(cloudCopyOf(cloud, "player1")->get("LearderValue").toInt(), 9);
  ASSERT_TRUE(a.visible("SYNC_POP"));
  EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(a.shell->find("SYNC_POP.cloud_alert"))->currentFrame(), 2);
  EXPECT_EQ(a.shell->findAs<TextField>("SYNC_POP.lvl_count")->text(), "9");
  EXPECT_EQ(a.shell->findAs<TextField>("SYNC_POP.lvl_count_local")->text(), "1");
  a.tap("SYNC_POP.LoadcloudSave");
  EXPECT_TRUE(a.visible("SYNC_POP.alert"));
  EXPECT_EQ(a.state().CloudOrLocal, 2u);
  a.tap("SYNC_POP.alert.yes");
  EXPECT_FALSE(a.visible("SYNC_POP"));
  EXPECT_EQ(a.state().LearderValue, 9);
  EXPECT_EQ(a.state().NewTotalKeyCount, 12);
  EXPECT_EQ(a.mainFile().get("NewTotalKeyCount").toInt(), 12);
  EXPECT_EQ(a.state().CloudOrLocal, 0u);
}

TEST_F(CloudSync, LevelRecordsFromTheCloudReachTheirBucketFiles) {
  {
    Device a(storageA, cloud);
    a.startSignedIn();
    auto record = testing::objectOf({{"saved", Value("room3")}, {"coins", Value(4)}});
    a.state().Object11to20->set("Game12", Value(record));
    a.shell->mainSave().store("Object11to20");
    a.setSaved("LearderValue", Value(3));
    a.autosave();
  }
  Device b(storageB, cloud);
  b.startSignedIn();
  ASSERT_EQ(b.state().LearderValue, 3);
  Value file = b.files.read("File11to20.conf").value;
  EXPECT_EQ(file.get("Game12").get("saved").toString(), "room3");
  EXPECT_TRUE(file.deepEquals(Value(b.state().Object11to20)));
  EXPECT_TRUE(b.files.read("File1to10.conf").value.deepEquals(Value(b.state().Object1to10)));
}

// A check whose open, create or upload fails leaves nothing taken as done, and the next
// autosave of the run goes through.
TEST_F(CloudSync, AFailedStepDoesNotStopLaterAutosaves) {
  for (GamesOperation op : {GamesOperation::Open, GamesOperation::Save, GamesOperation::Create,
                            GamesOperation::List}) {
    SCOPED_TRACE(static_cast<int>(op));
    fs::path sky = freshFolder("sky"), disk = freshFolder("disk");
    Device a(disk, sky);
    if (op == GamesOperation::Create) a.games.setFailing(op, true);
    a.startSignedIn();
    a.games.setFailing(op, true);
    a.setSaved("NewTotalHintCount", Value(21));
    a.autosave();
    EXPECT_FALSE(a.state().LoadAndSave);
    auto before = cloudCopyOf(sky, "player1");
    if (op == GamesOperation::Create) {
      EXPECT_FALSE(before);
      EXPECT_EQ(a.state().cloudPlayerId, "");
    } else if (op != GamesOperation::List) {
      EXPECT_NE(before->get("NewTotalHintCount").toInt(), 21);
    }
    a.games.setFailing(op, false);
    a.autosave();
    auto after = cloudCopyOf(sky, "player1");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->get("NewTotalHintCount").toInt(), 21);
    EXPECT_EQ(a.state().cloudPlayerId, "player1");
  }
}

TEST_F(CloudSync, AnotherPlayersCloudIsNeitherTakenNorOverwrittenWithoutAsking) {
  fs::path storageC = freshFolder("c");
  {
    Device a(storageA, cloud);  // player1's device
    a.startSignedIn();
    a.setSaved("LearderValue", Value(2));
    a.autosave();
  }
  {
    Device c(storageC, cloud);  // player2 has more levels in their own cloud
    c.games.setPlayer("player2", "Player Two");
    c.startSignedIn();
    c.setSaved("LearderValue", Value(20));
    c.autosave();
  }
  Device a(storageA, cloud);
  a.games.setPlayer("player2", "Player Two");
  a.startSignedIn();
  EXPECT_EQ(a.state().LearderValue, 2);
  EXPECT_EQ(cloudCopyOf(cloud, "player2")->get("LearderValue").toInt(), 20);
  EXPECT_EQ(a.state().cloudPlayerId, "player1");
  ASSERT_TRUE(a.visible("SYNC_POP"));
  // Autosaves do not upload into player2's cloud either.
  a.setSaved("LearderValue", Value(3));
  a.autosave();
  EXPECT_EQ(cloudCopyOf(cloud, "player2")->get("LearderValue").toInt(), 20);
  // The player chooses to keep this device's progress: now it goes up and belongs to player2.
  a.tap("SYNC_POP.LoadlocalSave");
  a.tap("SYNC_POP.alert.yes");
  a.wait(3000);
  EXPECT_EQ(cloudCopyOf(cloud, "player2")->get("LearderValue").toInt(), 3);
  EXPECT_EQ(a.state().cloudPlayerId, "player2");
  EXPECT_EQ(cloudCopyOf(cloud, "player1")->get("LearderValue").toInt(), 2);
}

// A cloud copy without `tcoin` is no usable save: neither the automatic check nor the player's
// choice takes it over the device's save, and no restore is announced.
TEST_F(CloudSync, ACloudCopyWithoutTcoinIsNeverTaken) {
  {
    Device a(storageA, cloud);
    a.startSignedIn();
    a.setSaved("NewTotalHintCount", Value(17));
  }
  testing::putCloudText(cloud, "player1", R"({"LearderValue":30,"NewTotalHintCount":99})");
  Device a(storageA, cloud);
  a.startSignedIn();  // the automatic check finds the cloud ahead
  EXPECT_EQ(a.state().NewTotalHintCount, 17);
  EXPECT_EQ(a.mainFile().get("NewTotalHintCount").toInt(), 17);
  EXPECT_FALSE(a.shell->mainSave().has("LearderValue") &&
               a.shell->mainSave().value("LearderValue").toInt() == 30);
  // The manual check offers the copy; choosing it changes nothing and shows no notice.
  a.shell->CheckSnapShots();
  a.wait(3000);
  ASSERT_TRUE(a.visible("SYNC_POP"));
  const double noticeAlpha = a.shell->find("RS_POP")->alpha();
  a.tap("SYNC_POP.LoadcloudSave");
  a.tap("SYNC_POP.alert.yes");
  a.wait(1000);
  EXPECT_EQ(a.shell->find("RS_POP")->alpha(), noticeAlpha);
  EXPECT_EQ(a.state().NewTotalHintCount, 17);
  EXPECT_EQ(a.mainFile().get("NewTotalHintCount").toInt(), 17);
  EXPECT_EQ(a.state().CloudOrLocal, 0u);
}

// A cloud copy with values no game could have written, taken by a new device's automatic check:
// every balance past its range is taken as 0, the completed levels as 50, and only the opened
// levels that exist stay opened; what the copy says within its ranges is taken as it is.
TEST_F(CloudSync, ACopysValuesPastTheirRangesAreClampedWhenTheCopyIsTaken) {
  testing::putCloudText(cloud, "player1",
                        R"({"tcoin":40,"ArrayChecked1":true,"LearderValue":60,"NewTotalHintCount":-500,)"
                        R"("NewTotalKeyCount":-7,"NewTotalSkipCount":-1e308,"TotalGemCount":12,)"
                        R"("LevelOpenedArr":[1,2,58,59,60]})");
  Device b(storageB, cloud);
  b.startSignedIn();
  EXPECT_EQ(b.state().LearderValue, 50);
  EXPECT_EQ(b.state().NewTotalHintCount, 0);
  EXPECT_EQ(b.state().NewTotalKeyCount, 0);
  EXPECT_EQ(b.state().NewTotalSkipCount, 0);
  EXPECT_EQ(b.state().TotalGemCount, 12);
  EXPECT_TRUE(Value(b.state().LevelOpenedArr).deepEquals(Value(testing::arrayOf({Value(1), Value(2)}))));
  const Value file = b.mainFile();
  EXPECT_EQ(file.get("NewTotalHintCount").toInt(), 0);
  EXPECT_EQ(file.get("LearderValue").toInt(), 50);
}

// A pipe in place of the saved game answers as a damaged saved game does, at once: the device
// reaches the title signed in with its own progress, and that progress replaces the pipe.
TEST_F(CloudSync, APipeInPlaceOfTheSavedGameNeitherHangsTheSignInNorCostsTheDevicesProgress) {
  {
    Device a(storageA, cloud);
    a.startSignedIn();
    a.setSaved("NewTotalHintCount", Value(17));
  }
  const fs::path saved = cloud / "saved" / "player1" / "QuorlinSaveFile.json";
  fs::remove(saved);
  ASSERT_EQ(::mkfifo(saved.c_str(), 0600), 0);
  Device a(storageA, cloud);
  a.startSignedIn();
  EXPECT_FALSE(a.state().isSignInFailed);
  EXPECT_FALSE(a.state().LoadAndSave);
  EXPECT_EQ(a.state().NewTotalHintCount, 17);
  EXPECT_EQ(a.mainFile().get("NewTotalHintCount").toInt(), 17);
  a.games.settle();
  EXPECT_TRUE(fs::is_regular_file(saved));
  auto copy = cloudCopyOf(cloud, "player1");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->get("NewTotalHintCount").toInt(), 17);
}

// A step the service never answers ends with the cloud step's time limit: the autosave is over,
// and the next one of the run goes through.
TEST_F(CloudSync, AStepThatNeverAnswersDoesNotStopLaterAutosaves) {
  Device a(storageA, cloud);
  a.startSignedIn();
  a.games.setDelay(10 * 60 * 1000);
  a.setSaved("NewTotalHintCount", Value(23));
  a.shell->CheckNetBeforeSave();
  a.wait(1000);
  EXPECT_TRUE(a.state().LoadAndSave);
  a.wait(30000);
  EXPECT_FALSE(a.state().LoadAndSave);
  a.games.setDelay(CloudGamesService::kDefaultDelayMs);
  a.autosave();
  EXPECT_EQ(cloudCopyOf(cloud, "player1")->get("NewTotalHintCount").toInt(), 23);
}

// A level handed over at a given scene, for leaving it.
struct SceneLevel : RunningLevel {
  std::string scene;
  ObjectPtr rec = std::make_shared<Object>();
  explicit SceneLevel(std::string s) : scene(std::move(s)) {}
  std::string sceneLabel() const override { return scene; }
  std::string progressText() const override { return "0"; }
  void setPausevar(bool) override {}
  void clearClock() override {}
  void pauseMcToFirstFrame() override {}
  void removel() override {}
  void rearm() override {}
  int pcount() const override { return 0; }
  ObjectPtr recordData() const override { return rec; }
  void soundComplete() override {}
  void gamesound() override {}
  void updateCoins() override {}
};

// Leaving a level uploads only when it was left from play: its start, task and completion
// scenes hold nothing new for the cloud.
TEST_F(CloudSync, LeavingALevelFromPlayRequestsACloudSave) {
  const std::pair<const char*, bool> cases[] = {
      {"start", false}, {"inst", false}, {"cong", false}, {"room1", true}, {"zoom3", true}};
  for (const auto& [scene, uploads] : cases) {
    SCOPED_TRACE(scene);
    Device a(storageA, cloud);
    a.startSignedIn();
    if (a.visible("playerpopup")) a.tap("playerpopup.p2");
    a.tap("start_mc");
    ASSERT_EQ(a.shell->currentLabel(), "game page");
    a.shell->findAs<MovieClip>("MC1")->addChild(std::make_shared<MovieClip>());
    a.shell->setRunningLevel(std::make_shared<SceneLevel>(scene));
    const std::size_t before = saves(a);
    a.shell->MainMenu();
    a.wait(3000);
    EXPECT_EQ(a.shell->currentLabel(), "selectionLevel");
    EXPECT_EQ(saves(a) > before, uploads);
  }
}

// While the service cannot say who is signed in, the save is treated as another player's: the
// check asks, and a copy taken by the player's choice keeps the owner it names.
TEST_F(CloudSync, AnUnknownPlayerIsAskedAndTheCopysOwnerIsKept) {
  {
    Device b(storageB, cloud);
    b.startSignedIn();
    b.setSaved("LearderValue", Value(4));
    b.autosave();
  }
  {
    Device a(storageA, cloud);
    a.startSignedIn();
    ASSERT_EQ(a.state().LearderValue, 4);
  }
  testing::putCloudText(cloud, "player1",
                        R"({"tcoin":40,"LearderValue":6,"cloudPlayerId":"player1"})");
  Device a(storageA, cloud);
  a.games.setFailing(GamesOperation::Player, true);
  a.startSignedIn();
  EXPECT_EQ(a.state().LearderValue, 4);  // not taken without asking
  ASSERT_TRUE(a.visible("SYNC_POP"));
  a.tap("SYNC_POP.LoadcloudSave");
  a.tap("SYNC_POP.alert.yes");
  EXPECT_EQ(a.state().LearderValue, 6);
  EXPECT_EQ(a.state().cloudPlayerId, "player1");
  EXPECT_EQ(a.mainFile().get("cloudPlayerId").toString(), "player1");
}

// The sync popup is offered only on the title and once until the settings cloud button re-arms it;
// the retrieving popup of a manual check closes by its own timer when nothing is offered.
TEST_F(CloudSync, TheSyncPopupIsOfferedOnTheTitleOnceUntilReArmed) {
  Device a(storageA, cloud);
  a.startSignedIn();
  if (a.visible("playerpopup")) a.tap("playerpopup.p2");
  {
    Device b(storageB, cloud);  // another device of the player gets ahead
    b.startSignedIn();
    b.setSaved("LearderValue", Value(9));
    b.autosave();
  }
  a.autosave();
  ASSERT_TRUE(a.visible("SYNC_POP"));
  a.tap("SYNC_POP.btnClose");
  EXPECT_FALSE(a.visible("SYNC_POP"));
  const std::size_t uploads = saves(a);
  a.autosave();  // the cloud is still ahead: nothing goes up, nothing is offered
  EXPECT_FALSE(a.visible("SYNC_POP"));
  EXPECT_EQ(saves(a), uploads);
  EXPECT_FALSE(a.state().LoadAndSave);
  EXPECT_EQ(a.state().LearderValue, 0);

  a.shell->CheckSnapShots();  // re-armed: the manual page, whatever the counts
  EXPECT_TRUE(a.visible("RT_POP"));
  a.wait(1000);
  ASSERT_TRUE(a.visible("SYNC_POP"));
  EXPECT_FALSE(a.visible("RT_POP"));
  EXPECT_EQ(a.shell->findAs<MovieClip>("SYNC_POP.cloud_alert")->currentFrame(), 1);
  a.tap("SYNC_POP.btnClose");

  a.tap("levelbtn");
  ASSERT_EQ(a.shell->currentLabel(), "selectionLevel");
  a.shell->CheckSnapShots();  // off the title nothing is offered; the retrieving popup times out
  a.wait(3000);
  EXPECT_FALSE(a.visible("SYNC_POP"));
  EXPECT_FALSE(a.state().sync_var);
  EXPECT_TRUE(a.visible("RT_POP"));
  a.wait(17500);
  EXPECT_FALSE(a.visible("RT_POP"));
  EXPECT_EQ(saves(a), uploads);
}

// The saving indicator slides in for an upload and out when it is answered, and is snapped out
// 9 s after it was shown when no answer comes.
TEST_F(CloudSync, TheSavingIndicatorFollowsTheUpload) {
  Device a(storageA, cloud);
  a.startSignedIn();
  auto indicator = a.shell->find("saveMc");
  auto inner = a.shell->findAs<MovieClip>("saveMc.mc");
  ASSERT_TRUE(indicator && inner);
  EXPECT_EQ(indicator->x(), -100);
  a.shell->CheckNetBeforeSave();
  a.wait(700);
  EXPECT_EQ(indicator->x(), 40);
  EXPECT_GT(inner->currentFrame(), 1);
  a.wait(2000);  // answered: slides out
  EXPECT_EQ(indicator->x(), -100);
  EXPECT_EQ(inner->currentFrame(), 1);

  a.wait(9000);  // the first show's own timer has run out by now
  a.games.setDelay(60000);
  a.shell->CheckNetBeforeSave();
  a.wait(8000);
  EXPECT_EQ(indicator->x(), 40);
  a.wait(1500);
  EXPECT_EQ(indicator->x(), -100);
  EXPECT_EQ(inner->currentFrame(), 1);
}

TEST_F(CloudSync, OfflineRequestsAreDroppedAfterTheProbeLimit) {
  Device a(storageA, cloud);
  a.startSignedIn();
  std::size_t before = saves(a);
  a.http.forget(testing::kProbe);
  a.shell->CheckNetBeforeSave();
  a.wait(5000);
  EXPECT_EQ(saves(a), before);
  EXPECT_FALSE(a.state().LoadAndSave);
}

TEST_F(CloudSync, TheLeaderboardButtonShowsTheBoardOrTheSignInPopup) {
  Device a(storageA, cloud);
  a.games.setFailing(GamesOperation::SignIn, true);
  a.startToTitle();
  a.wait(2000);
  EXPECT_TRUE(a.state().isSignInFailed);
  a.tap("playerpopup.p1");  // the first start's question covers the title until answered
  a.tap("showlead");
  EXPECT_TRUE(a.visible("loginpopup"));
  a.games.setFailing(GamesOperation::SignIn, false);
  a.tap("loginpopup.loginBtn");
  EXPECT_FALSE(a.visible("loginpopup"));
  a.wait(1000);
  EXPECT_FALSE(a.state().isSignInFailed);
  a.tap("showlead");
  EXPECT_EQ(a.games.log().count("showLeaderboard quorlin-levels-completed"), 1u);
  // The first sign-in of the run submitted the completed levels once.
  EXPECT_EQ(a.games.log().count("submitScore quorlin-levels-completed 0"), 1u);
  // ... as the decimal text, which the next write of the main save file carries.
  EXPECT_EQ(a.shell->mainSave().value("LearderValue").toString(), "0");
  EXPECT_TRUE(a.shell->mainSave().value("LearderValue").isString());
}

}  // namespace
}  // namespace quorlin
