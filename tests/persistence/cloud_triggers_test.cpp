// When a cloud save starts: a request waits at most 3000 ms for the network probe, a dropped
// request is not retried but the next one goes through, two requests at once lead to one
// upload, and the settings' cloud button asks a signed-out player to sign in, network or not.
#include <gtest/gtest.h>

#include "persistence/cloud_device.h"

namespace quorlin {
namespace {

using testing::Device;
using testing::freshFolder;
namespace fs = std::filesystem;

std::size_t uploads(Device& d) {
  std::size_t n = 0;
  for (const std::string& e : d.games.log().entries()) n += e.rfind("saveSavedGame ", 0) == 0;
  return n;
}

struct CloudTriggers : ::testing::Test {
  fs::path cloud = freshFolder("triggers-cloud");
  fs::path storage = freshFolder("triggers-a");
};

TEST_F(CloudTriggers, ARequestWaitsForTheProbeUpToThreeSeconds) {
  const std::pair<double, bool> cases[] = {{2900, true}, {3100, false}};
  for (const auto& [answerMs, uploaded] : cases) {
    SCOPED_TRACE(answerMs);
    Device a(storage, cloud);
    a.startSignedIn();
    a.http.respond(testing::kProbe, ScriptedResponse::text("ok", answerMs));
    const std::size_t before = uploads(a);
    a.shell->CheckNetBeforeSave();
    a.wait(6000);
    EXPECT_EQ(uploads(a), before + (uploaded ? 1 : 0));
    EXPECT_FALSE(a.state().LoadAndSave);
  }
}

TEST_F(CloudTriggers, ARequestDroppedOfflineIsNotRetriedButTheNextOneUploads) {
  Device a(storage, cloud);
  a.startSignedIn();
  const std::size_t before = uploads(a);
  a.http.forget(testing::kProbe);
  a.shell->CheckNetBeforeSave();
  a.wait(4000);
  a.http.respond(testing::kProbe, ScriptedResponse::text("ok", 50));
  a.wait(20000);
  EXPECT_EQ(uploads(a), before) << "the dropped request stays dropped";
  a.shell->CheckNetBeforeSave();
  a.wait(3000);
  EXPECT_EQ(uploads(a), before + 1);
}

// A claim that grants two kinds asks twice at once: one probe, one automatic save.
TEST_F(CloudTriggers, TwoRequestsAtOnceShareOneProbeAndOneUpload) {
  Device a(storage, cloud);
  a.startSignedIn();
  const std::size_t before = uploads(a);
  a.shell->CheckNetBeforeSave();
  a.shell->CheckNetBeforeSave();
  a.wait(6000);
  EXPECT_EQ(uploads(a), before + 1);
}

TEST_F(CloudTriggers, TheCloudButtonAsksASignedOutPlayerToSignInNetworkOrNot) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online);
    Device a(storage, cloud);
    a.games.setFailing(GamesOperation::SignIn, true);
    a.startToTitle();
    a.wait(4000);
    if (!online) a.http.forget(testing::kProbe);
    a.state().sync_var = true;
    a.shell->CheckSnapShots();
    EXPECT_TRUE(a.visible("loginpopup"));
    EXPECT_FALSE(a.state().sync_var);
  }
}

}  // namespace
}  // namespace quorlin
