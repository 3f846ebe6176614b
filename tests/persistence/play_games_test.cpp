// The games service from the shell on whole devices: when the sign-in starts, the availability
// check, sign-out as an account switch, and the score submitted once per run.
#include <gtest/gtest.h>

#include "persistence/cloud_device.h"

namespace quorlin {
namespace {

using testing::Device;
using testing::freshFolder;
namespace fs = std::filesystem;

constexpr const char* kScoreAtStart = "submitScore quorlin-levels-completed 0";

struct PlayGames : ::testing::Test {
  fs::path cloud = freshFolder("games-cloud");
  fs::path disk = freshFolder("games-disk");
};

TEST_F(PlayGames, AFirstStartSignsInOnlyAtTheTitle) {
  Device a(disk, cloud);
  a.start();
  ASSERT_TRUE(a.waitFor("LangBg"));
  a.wait(1000);
  // The analytics frame initialised the service, but no start had been counted yet.
  EXPECT_TRUE(a.games.log().contains("initialise savedGames=true"));
  EXPECT_EQ(a.games.log().count("signIn"), 0u);
  EXPECT_TRUE(a.state().isSignInFailed);
  a.tap("Lmc.LangPanel.Titlecontinue");
  ASSERT_EQ(a.shell->currentLabel(), "Title");
  a.wait(1500);
  EXPECT_EQ(a.games.log().count("signIn"), 1u);
  EXPECT_FALSE(a.state().isSignInFailed);
  EXPECT_TRUE(a.state().isConnectedToGames);
}

// A problem the player can fix is offered for resolution, and the title's next check goes on
// once it is fixed; one that cannot be fixed leaves the service uninitialised.
TEST_F(PlayGames, AnAvailabilityProblemIsOfferedForResolutionOnlyWhenThePlayerCanFixIt) {
  for (bool resolvable : {true, false}) {
    SCOPED_TRACE(resolvable);
    Device a(freshFolder("games-availability"), cloud);
    a.games.setAvailability({AvailabilityCode::UpdateRequired, resolvable});
    a.startToTitle();
    a.wait(2000);
    EXPECT_EQ(a.games.log().count("showResolutionDialog 2"), resolvable ? 1u : 0u);
    EXPECT_EQ(a.games.log().contains("initialise savedGames=true"), resolvable);
    EXPECT_EQ(a.state().isSignInFailed, !resolvable);
    EXPECT_EQ(a.state().isConnectedToGames, resolvable);
  }
}

// Signing out starts a new sign-in at once, so the account button switches players. While the
// new sign-in has failed, cloud saves are refused; the score goes up on the first sign-in of the
// run only.
TEST_F(PlayGames, SignOutSwitchesAccounts) {
  Device a(disk, cloud);
  a.startSignedIn();
  EXPECT_EQ(a.games.log().count(kScoreAtStart), 1u);
  auto switchAcc = a.shell->find("settingPanels.switchAcc");
  auto gplayLogin = a.shell->find("settingPanels.gplayLogin");
  ASSERT_TRUE(switchAcc && gplayLogin);
  EXPECT_TRUE(switchAcc->visible());
  EXPECT_FALSE(gplayLogin->visible());

  a.games.setPlayer("player2", "Player Two");
  a.games.setFailing(GamesOperation::SignIn, true);
  a.shell->SwitchBetweenAccounts();
  a.wait(1500);  // signed out, and the new sign-in 250 ms later fails
  EXPECT_EQ(a.games.log().count("signOutSuccess"), 1u);
  EXPECT_EQ(a.games.log().count("signIn"), 2u);
  EXPECT_TRUE(a.state().isSignInFailed);
  EXPECT_TRUE(a.state().isConnectedToGames);  // still probes, but uploads nothing
  EXPECT_FALSE(switchAcc->visible());
  EXPECT_TRUE(gplayLogin->visible());
  const std::size_t saves = a.games.log().count("saveSuccess QuorlinSaveFile");
  a.autosave();
  EXPECT_EQ(a.games.log().count("saveSuccess QuorlinSaveFile"), saves);
  EXPECT_FALSE(a.state().LoadAndSave);

  a.games.setFailing(GamesOperation::SignIn, false);
  a.shell->login();
  a.wait(1500);
  EXPECT_FALSE(a.state().isSignInFailed);
  EXPECT_EQ(a.games.signedInPlayer().id, "player2");
  EXPECT_TRUE(switchAcc->visible());
  EXPECT_EQ(a.games.log().count(kScoreAtStart), 1u);  // not again in this run
}

// Opening the settings panel sets its two account buttons from the service as it stands, whatever
// they showed before: the account switch while signed in, the sign-in button while signed out;
// where the service is not offered the switch is hidden and the sign-in button left as it was.
TEST_F(PlayGames, TheSettingsPanelShowsTheAccountSwitchOrTheSignInAsTheServiceStands) {
  struct Case {
    const char* what;
    bool signIn, offered;
    bool switchShown, loginShown;
  };
  const Case cases[] = {
      {"signed in", true, true, true, false},
      {"signed out", false, true, false, true},
      {"not offered", true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Device a(freshFolder("games-settings"), cloud);
    a.games.setFailing(GamesOperation::SignIn, !c.signIn);
    a.startSignedIn();
    ASSERT_EQ(a.games.isSignedIn(), c.signIn);
    a.games.setOffered(c.offered);
    auto switchAcc = a.shell->find("settingPanels.switchAcc");
    auto gplayLogin = a.shell->find("settingPanels.gplayLogin");
    ASSERT_TRUE(switchAcc && gplayLogin);
    // Each button left showing the opposite of what the panel should show.
    switchAcc->setVisible(!c.switchShown);
    gplayLogin->setVisible(c.offered ? !c.loginShown : c.loginShown);
    a.shell->settingFFun1();
    EXPECT_EQ(switchAcc->visible(), c.switchShown);
    EXPECT_EQ(gplayLogin->visible(), c.loginShown);
  }
}

// Once the player has signed out, or a sign-in has failed, a cloud save request still probes the
// network but its autosave asks nothing of the service until a sign-in succeeds again.
TEST_F(PlayGames, NoAutosaveRunsAfterASignOutOrAFailedSignIn) {
  constexpr const char* kList = "listSavedGames forceReload=true";
  for (bool byFailedSignIn : {false, true}) {
    SCOPED_TRACE(byFailedSignIn ? "a failed sign-in" : "a sign-out");
    Device a(freshFolder("games-signed-out"), cloud);
    a.startSignedIn();
    const std::size_t signedIn = a.games.log().count(kList);
    a.autosave();
    ASSERT_EQ(a.games.log().count(kList), signedIn + 1) << "signed in, a request lists the saved games";
    if (byFailedSignIn) {
      // The player left the service outside the game; the sign-in popup's button then fails.
      a.games.signOut();
      a.wait(500);
      a.games.setFailing(GamesOperation::SignIn, true);
      a.shell->login();
    } else {
      // The sign-in that follows a sign-out at once is still under way.
      a.games.setDelay(5000);
      a.shell->signout();
      a.wait(5100);
    }
    a.wait(500);
    ASSERT_TRUE(a.state().isSignInFailed);
    ASSERT_TRUE(a.state().isConnectedToGames);
    const std::size_t lists = a.games.log().count(kList);
    a.shell->CheckNetBeforeSave();
    a.wait(1000);
    EXPECT_EQ(a.games.log().count(kList), lists) << "the autosave asked the service";
    EXPECT_FALSE(a.state().LoadAndSave);
  }
}

// Each entry of the title brings one automatic cloud check while the player is signed in, unless
// a promotion's remind-later answer has put the start count back to 0; a sign-in by button still
// brings one.
TEST_F(PlayGames, TheAutomaticCheckFollowsEachTitleEntryUnlessTheStartCountIsZero) {
  Device a(disk, cloud);
  a.startSignedIn();
  if (a.visible("playerpopup")) a.tap("playerpopup.p2");
  auto checks = [&] { return a.games.log().count("listSavedGames forceReload=true"); };
  ASSERT_EQ(checks(), 1u);
  for (std::uint32_t sessions : {1u, 0u}) {
    SCOPED_TRACE(sessions);
    const std::size_t before = checks();
    a.tap("levelbtn");
    ASSERT_EQ(a.shell->currentLabel(), "selectionLevel");
    a.state().SessionNumber = sessions;
    a.shell->gotoAndStop("Title");
    a.wait(4000);
    EXPECT_EQ(checks(), before + sessions);
    EXPECT_EQ(a.state().CloudCheck1, sessions == 1);
  }
  const std::size_t before = checks();
  a.shell->login();
  a.wait(4000);
  EXPECT_EQ(checks(), before + 1);
  EXPECT_TRUE(a.state().CloudCheck1);
}

}  // namespace
}  // namespace quorlin
