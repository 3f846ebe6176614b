/*
 * Runs CloudGamesService against a real folder that stands for the cloud: sign-in, saved games,
 * conflicts, leaderboard, damaged files and size limits. GameRun pairs a service with its own
 * clock and records each answer as text; a call's answer arrives only when that clock is moved,
 * which answer() does. Several GameRuns on one folder act as separate runs of the game that share
 * nothing but the files. The fixture gives each test its own folder and removes it afterwards.
 */
#include "platform/headless/cloud_games_service.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

namespace quorlin {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }
std::string text(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }
// A handle that carries only a name, for opening or saving a game without listing it first.
SavedGame named(const std::string& name) {
  SavedGame g;
  g.name = name;
  return g;
}

// One run of the game: a service on its own clock, with every answer recorded.
struct GameRun {
  // Declared before the service, which is built from it.
  Scheduler clock;
  CloudGamesService service;
  std::vector<std::string> events;
  std::vector<SavedGame> games;  // the last list, open or create answer
  SavedGame conflicting;

  // The handlers hold this, so a GameRun has to stay where it was built; helpers and cases take it
  // by reference.
  explicit GameRun(const fs::path& cloud) : service(clock, cloud) {
    GamesServiceListener l;
    l.initialised = [this] { events.push_back("initialised"); };
    l.signInSuccess = [this] { events.push_back("signInSuccess"); };
    l.signInFailed = [this](const std::string&) { events.push_back("signInFailed"); };
    l.signOutSuccess = [this] { events.push_back("signOutSuccess"); };
    l.playerLoaded = [this](const Player& p) { events.push_back("player " + p.id); };
    l.playerError = [this](const std::string&) { events.push_back("playerError"); };
    // No handler is set for a score that goes through, so only a failed one adds an event.
    l.scoreError = [this](const std::string&) { events.push_back("scoreError"); };
    l.leaderboardClosed = [this] { events.push_back("leaderboardClosed"); };
    l.listSuccess = [this](const std::vector<SavedGame>& g) {
      games = g;
      events.push_back("listSuccess " + std::to_string(g.size()));
    };
    // List and open errors keep their reason in the event, so tests can check it; the other errors
    // record the bare name.
    l.listError = [this](const std::string& e) { events.push_back("listError " + e); };
    l.openSuccess = [this](const std::vector<SavedGame>& g) {
      games = g;
      events.push_back("openSuccess");
    };
    l.openError = [this](const std::string& e) { events.push_back("openError " + e); };
    l.createSuccess = [this](const std::vector<SavedGame>& g) {
      games = g;
      events.push_back("createSuccess");
    };
    l.createError = [this](const std::string&) { events.push_back("createError"); };
    l.saveSuccess = [this] { events.push_back("saveSuccess"); };
    l.saveError = [this](const std::string&) { events.push_back("saveError"); };
    // The copy handed over here is the one the cloud holds, not the one being saved.
    l.conflict = [this](const SavedGame& g) {
      conflicting = g;
      events.push_back("conflict");
    };
    service.setListener(l);
  }
  // Passes the service's answer time and returns the last event.
  std::string answer() {
    // When a call brings no event, the text returned is the last one from an earlier call.
    clock.advance(CloudGamesService::kDefaultDelayMs);
    return events.empty() ? "" : events.back();
  }
  // Needed before any saved-game call. It returns void because gtest's ASSERT macros leave the
  // function with a plain return.
  void signIn() {
    service.initialise(true);
    ASSERT_EQ(answer(), "initialised");
    service.signIn();
    ASSERT_EQ(answer(), "signInSuccess");
  }
  // Takes the handle by value, so the caller's own copy keeps its data and description and can be
  // used for another save.
  void save(SavedGame g, const std::string& data, const std::string& description = "d") {
    g.data = bytes(data);
    g.description = description;
    service.saveSavedGame(g);
  }
};

class GamesServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders. Removing the folder first clears what a killed run with the same id may have left.
    cloud = fs::temp_directory_path() /
            ("quorlin-cloud-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(cloud);
  }
  void TearDown() override { fs::remove_all(cloud); }
  fs::path cloud;
};

TEST_F(GamesServiceTest, SignInPlayerAndSignOut) {
  GameRun run(cloud);
  EXPECT_TRUE(run.service.offered());
  EXPECT_EQ(run.service.checkAvailability().code, AvailabilityCode::Success);
  // Saved games become available only with a signed-in player, not merely with an available
  // service.
  EXPECT_FALSE(run.service.savedGamesSupported());
  run.signIn();
  EXPECT_TRUE(run.service.savedGamesSupported());
  EXPECT_TRUE(run.service.isSignedIn());
  run.service.loadCurrentPlayer();
  EXPECT_EQ(run.answer(), "player player1");
  run.service.signOut();
  EXPECT_TRUE(run.service.isSignedIn());  // until the answer comes
  EXPECT_EQ(run.answer(), "signOutSuccess");
  EXPECT_FALSE(run.service.isSignedIn());
  run.service.loadCurrentPlayer();
  EXPECT_EQ(run.answer(), "playerError");
  EXPECT_TRUE(fs::exists(cloud / "players.json"));
}

TEST_F(GamesServiceTest, FirstSaveCreatesThenUploadsAndASecondRunReadsIt) {
  {
    // The inner scope ends the first run before the second starts, so whatever the second one
    // finds was read from the folder.
    GameRun first(cloud);
    first.signIn();
    first.service.listSavedGames(true);
    EXPECT_EQ(first.answer(), "listSuccess 0");
    first.service.createSavedGame("QuorlinSaveFile");
    ASSERT_EQ(first.answer(), "createSuccess");
    // Copied out, because the next list, open or create answer replaces games.
    SavedGame handle = first.games.at(0);
    first.save(handle, "{\"LearderValue\":3}", "");
    EXPECT_EQ(first.answer(), "saveSuccess");
    // The regular upload 200 ms later on the same handle is no conflict.
    first.save(handle, "{\"LearderValue\":3}", "Quorlin progress");
    EXPECT_EQ(first.answer(), "saveSuccess");
  }
  GameRun second(cloud);
  second.signIn();
  second.service.listSavedGames(true);
  ASSERT_EQ(second.answer(), "listSuccess 1");
  EXPECT_EQ(second.games[0].name, "QuorlinSaveFile");
  EXPECT_TRUE(second.games[0].data.empty());  // a listing carries no data
  second.service.openSavedGame(second.games[0]);
  ASSERT_EQ(second.answer(), "openSuccess");
  EXPECT_EQ(text(second.games[0].data), "{\"LearderValue\":3}");
  EXPECT_EQ(second.games[0].description, "Quorlin progress");
  // Creating an existing name hands back the stored game.
  second.service.createSavedGame("QuorlinSaveFile");
  ASSERT_EQ(second.answer(), "createSuccess");
  EXPECT_EQ(second.games[0].description, "Quorlin progress");
}

TEST_F(GamesServiceTest, TwoRunsSavingTheSameGameConflict) {
  // Each run has its own clock, so an answer in one does not move the other.
  GameRun a(cloud), b(cloud);
  a.signIn();
  b.signIn();
  a.service.createSavedGame("QuorlinSaveFile");
  ASSERT_EQ(a.answer(), "createSuccess");
  b.service.openSavedGame(a.games[0]);
  ASSERT_EQ(b.answer(), "openSuccess");
  // Both handles now stand for the same stored state. Whoever saves first makes the other's handle
  // outdated: b's save goes through, and a's then meets b's copy.
  SavedGame aHandle = a.games[0], bHandle = b.games[0];

  b.save(bHandle, "from b");
  EXPECT_EQ(b.answer(), "saveSuccess");
  a.save(aHandle, "from a");
  EXPECT_EQ(a.answer(), "conflict");
  EXPECT_EQ(text(a.conflicting.data), "from b");  // the service keeps b's copy

  // After opening again, a's save goes through.
  a.service.openSavedGame(aHandle);
  ASSERT_EQ(a.answer(), "openSuccess");
  a.save(a.games[0], "from a again");
  EXPECT_EQ(a.answer(), "saveSuccess");
  // The switch forces a conflict even on a handle that is up to date, right after a save that
  // succeeded with it.
  a.service.setConflictOnSave(true);
  a.save(a.games[0], "forced");
  EXPECT_EQ(a.answer(), "conflict");
}

TEST_F(GamesServiceTest, EachOperationCanBeSwitchedToFail) {
  // The operation to switch off, a call that uses it, and the event expected in place of success.
  struct Case {
    GamesOperation op;
    std::function<void(GameRun&)> call;
    std::string expected;
  };
  std::vector<Case> cases = {
      {GamesOperation::SignIn, [](GameRun& r) { r.service.signIn(); }, "signInFailed"},
      {GamesOperation::Player, [](GameRun& r) { r.service.loadCurrentPlayer(); }, "playerError"},
      {GamesOperation::SubmitScore, [](GameRun& r) { r.service.submitScore("board", 5); },
       "scoreError"},
      {GamesOperation::List, [](GameRun& r) { r.service.listSavedGames(true); },
       "listError saved games not listed"},
      {GamesOperation::Open, [](GameRun& r) { r.service.openSavedGame(named("QuorlinSaveFile")); },
       "openError saved game not opened"},
      {GamesOperation::Create, [](GameRun& r) { r.service.createSavedGame("QuorlinSaveFile"); },
       "createError"},
      {GamesOperation::Save, [](GameRun& r) { r.save(named("QuorlinSaveFile"), "x"); }, "saveError"},
  };
  for (auto& c : cases) {
    // An empty folder for each case, so no saved game is carried over from the one before.
    fs::remove_all(cloud);
    GameRun run(cloud);
    run.signIn();
    // The game exists before the failure is switched on, so a failed open or save comes from the
    // switch and not from a missing file.
    run.service.createSavedGame("QuorlinSaveFile");
    ASSERT_EQ(run.answer(), "createSuccess");
    run.service.setFailing(c.op, true);
    c.call(run);
    EXPECT_EQ(run.answer(), c.expected);
    run.service.setFailing(c.op, false);
  }
  // A failed sign-out answers nothing and leaves the player signed in.
  GameRun run(cloud);
  run.signIn();
  run.service.setFailing(GamesOperation::SignOut, true);
  run.service.signOut();
  // The result is ignored: with no answer to a failed sign-out, the last event is still that of
  // the sign-in.
  run.answer();
  EXPECT_TRUE(run.service.isSignedIn());
  EXPECT_TRUE(run.service.log().contains("signOut failed"));
}

TEST_F(GamesServiceTest, SavedGamesNeedASignedInPlayer) {
  GameRun run(cloud);
  // Initialised but not signed in, which is the state the service must refuse in.
  run.service.initialise(true);
  run.answer();
  run.service.listSavedGames(true);
  EXPECT_EQ(run.answer(), "listError no player is signed in");
  run.service.createSavedGame("QuorlinSaveFile");
  EXPECT_EQ(run.answer(), "createError");
  // The refused create must not leave even the folder behind.
  EXPECT_FALSE(fs::exists(cloud / "saved"));
}

TEST_F(GamesServiceTest, PlayersHaveTheirOwnSavedGamesAndShareTheLeaderboard) {
  GameRun run(cloud);
  run.signIn();
  run.service.createSavedGame("QuorlinSaveFile");
  run.answer();
  // Both scores are sent before the clock moves; the later, lower one must not replace 7.
  run.service.submitScore("board", 7);
  run.service.submitScore("board", 4);  // the best score stays
  run.answer();

  run.service.signOut();
  run.answer();
  // An id that would climb out of the folder stays inside it.
  ASSERT_TRUE(run.service.setPlayer("../other", "Other Player"));
  // The refused empty id leaves the player chosen just before in place, and it is that player who
  // signs in next.
  EXPECT_FALSE(run.service.setPlayer("", "nobody"));
  run.service.signIn();
  ASSERT_EQ(run.answer(), "signInSuccess");
  EXPECT_EQ(run.service.signedInPlayer().name, "Other Player");
  run.service.listSavedGames(true);
  EXPECT_EQ(run.answer(), "listSuccess 0");
  run.service.createSavedGame("QuorlinSaveFile");
  run.answer();
  run.service.submitScore("board", 9);
  run.answer();
  // Dots and slashes of the id are percent-encoded, so "../other" becomes the single folder name
  // %2E%2E%2Fother.
  EXPECT_TRUE(fs::exists(cloud / "saved" / "%2E%2E%2Fother" / "QuorlinSaveFile.json"));
  EXPECT_FALSE(fs::exists(cloud.parent_path() / "other"));

  // Highest score first, one entry per player, each under the id as it was given and not in its
  // encoded form.
  auto board = run.service.leaderboard("board");
  ASSERT_EQ(board.size(), 2u);
  EXPECT_EQ(board[0].playerId, "../other");
  EXPECT_EQ(board[0].score, 9);
  EXPECT_EQ(board[1].playerId, "player1");
  EXPECT_EQ(board[1].score, 7);

  run.service.showLeaderboard("board");
  // The leaderboard closes by itself within two seconds.
  run.clock.advance(2000);
  EXPECT_EQ(run.events.back(), "leaderboardClosed");
}

TEST_F(GamesServiceTest, DamagedCloudFilesGiveClearErrorsAndAreRepairedBySaving) {
  GameRun run(cloud);
  run.signIn();
  run.service.createSavedGame("QuorlinSaveFile");
  run.answer();
  fs::path file = cloud / "saved" / "player1" / "QuorlinSaveFile.json";
  ASSERT_TRUE(fs::exists(file));
  // Four kinds of damage: text that is not JSON, JSON that is not an object, data that is not
  // base64, and a name of the wrong type.
  for (const char* damage : {"{not json", "[1,2]", "{\"name\":\"x\",\"revision\":1,\"data\":\"*\"}",
                             "{\"name\":5}"}) {
    std::ofstream(file, std::ios::trunc) << damage;
    run.service.listSavedGames(true);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // reason in the message open.
    EXPECT_EQ(run.answer().rfind("listError", 0), 0u) << damage;
    run.service.openSavedGame(named("QuorlinSaveFile"));
    EXPECT_EQ(run.answer().rfind("openError", 0), 0u) << damage;
  }
  // Saving over the damaged copy must replace it instead of reporting an error or a conflict.
  run.save(named("QuorlinSaveFile"), "fresh");
  EXPECT_EQ(run.answer(), "saveSuccess");
  run.service.openSavedGame(named("QuorlinSaveFile"));
  ASSERT_EQ(run.answer(), "openSuccess");
  EXPECT_EQ(text(run.games[0].data), "fresh");
  // No temporary file is left behind.
  for (const auto& e : fs::directory_iterator(file.parent_path())) {
    EXPECT_EQ(e.path().extension(), ".json");
  }
}

// Whatever stands under a cloud file's name, the answer comes at once: a pipe, a device or a file
// past the size limit is refused unread, as a damaged file is; a file at the limit is read.
TEST_F(GamesServiceTest, CloudFilesAreRegularFilesUpToTheLimitAndOthersAreRefusedUnread) {
  GameRun run(cloud);
  run.signIn();
  run.service.createSavedGame("QuorlinSaveFile");
  ASSERT_EQ(run.answer(), "createSuccess");
  const fs::path file = cloud / "saved" / "player1" / "QuorlinSaveFile.json";
  const std::string stored = "{\"name\": \"QuorlinSaveFile\", \"revision\": 1, \"data\": \"e30=\"}";
  // The stored copy padded with blanks (JSON allows them after the value) to `size` bytes.
  auto padded = [&](std::uint64_t size) {
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << stored << std::string(size - stored.size(), ' ');
  };
  // What is put under the cloud file's name, how it is made, and whether the service should read
  // it.
  struct Case {
    const char* what;
    std::function<void()> make;
    bool reads;
  };
  const Case cases[] = {
      {"a pipe", [&] { fs::remove(file); ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, false},
      {"a device", [&] { fs::remove(file); fs::create_symlink("/dev/zero", file); }, false},
      {"a folder", [&] { fs::remove(file); fs::create_directory(file); }, false},
      {"one byte past the limit", [&] { padded(CloudGamesService::kMaxFileBytes + 1); }, false},
      {"at the limit", [&] { padded(CloudGamesService::kMaxFileBytes); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    // Opening a pipe that has no writer blocks, and /dev/zero never ends, so a service that read
    // before checking would hang here instead of failing an expectation.
    run.service.listSavedGames(true);
    EXPECT_EQ(run.answer().rfind(c.reads ? "listSuccess 1" : "listError", 0), 0u) << run.events.back();
    run.service.openSavedGame(named("QuorlinSaveFile"));
    EXPECT_EQ(run.answer().rfind(c.reads ? "openSuccess" : "openError", 0), 0u) << run.events.back();
    if (c.reads) {
      EXPECT_EQ(text(run.games.at(0).data), "{}");
    }
    // Frees the name for the next case, as mkfifo and create_symlink fail on one that is taken.
    // For the device it removes the link, not what it points to.
    fs::remove_all(file);
  }
  // The players' list is read the same way at every sign-in: a pipe there is replaced.
  fs::remove(cloud / "players.json");
  ASSERT_EQ(::mkfifo((cloud / "players.json").c_str(), 0600), 0);
  run.service.signIn();
  EXPECT_EQ(run.answer(), "signInSuccess");
  EXPECT_TRUE(fs::is_regular_file(cloud / "players.json"));
}

// A saved game whose file would be past the limit is not saved (the service could never read it
// back), and the copy stored before stays.
TEST_F(GamesServiceTest, ASaveTooLargeForTheCloudIsRefusedAndTheStoredCopyKept) {
  GameRun run(cloud);
  run.signIn();
  run.save(named("QuorlinSaveFile"), "kept");
  ASSERT_EQ(run.answer(), "saveSuccess");
  // Kept as base64, a third larger: 11 MiB of data fit, 13 MiB do not.
  for (const auto& [mib, fits] : {std::pair{11u, true}, std::pair{13u, false}}) {
    SCOPED_TRACE(mib);
    // The size is made a size_t before the shift, giving 11534336 bytes for 11 MiB. In base64 that
    // is about 14.7 MiB and 13 MiB becomes about 17.3 MiB, so the expectations hold only while the
    // limit lies between the two.
    run.save(named("QuorlinSaveFile"), std::string(std::size_t{mib} << 20, 'x'));
    EXPECT_EQ(run.answer(), fits ? "saveSuccess" : "saveError");
    run.service.openSavedGame(named("QuorlinSaveFile"));
    ASSERT_EQ(run.answer(), "openSuccess");
    // After the refused save the stored data is still the 4 bytes of "kept".
    EXPECT_EQ(run.games.at(0).data.size(), fits ? std::size_t{mib} << 20 : 4u);
    if (fits) {
      // Puts the small copy back, so the round that is refused has a known earlier save to find.
      run.save(named("QuorlinSaveFile"), "kept");
      ASSERT_EQ(run.answer(), "saveSuccess");
    }
  }
}

TEST_F(GamesServiceTest, BinaryDataOfEveryLengthSurvives) {
  GameRun run(cloud);
  run.signIn();
  // Base64 turns 3 bytes into 4 characters and pads the rest, so the lengths cover each remainder:
  // 0 and 3 leave none, 1 and 4 leave one, 2 leaves two. Length 0 checks that empty data is stored
  // and read as empty.
  for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 255u}) {
    std::vector<std::uint8_t> data(n);
    // Counting down from 255 puts bytes above the ASCII range into every non-empty case, so data
    // treated as plain text would not come back equal.
    for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(255 - i);
    // Each length has a name of its own, so no save meets the copy of an earlier round.
    SavedGame g = named("game" + std::to_string(n));
    g.data = data;
    run.service.saveSavedGame(g);
    ASSERT_EQ(run.answer(), "saveSuccess");
    run.service.openSavedGame(g);
    ASSERT_EQ(run.answer(), "openSuccess");
    EXPECT_EQ(run.games[0].data, data) << n;
  }
}

TEST_F(GamesServiceTest, AvailabilityAndResolution) {
  GameRun run(cloud);
  // The second value says whether the dialog can resolve the problem. When it can, showing the
  // dialog makes the service available at once, without moving the clock; when it cannot, as with
  // ServiceMissing below, the state stays as it was.
  run.service.setAvailability({AvailabilityCode::UpdateRequired, true});
  Availability a = run.service.checkAvailability();
  EXPECT_EQ(a.code, AvailabilityCode::UpdateRequired);
  EXPECT_TRUE(a.resolvable);
  run.service.showResolutionDialog(a.code);
  EXPECT_EQ(run.service.checkAvailability().code, AvailabilityCode::Success);

  run.service.setAvailability({AvailabilityCode::ServiceMissing, false});
  run.service.showResolutionDialog(AvailabilityCode::ServiceMissing);
  EXPECT_EQ(run.service.checkAvailability().code, AvailabilityCode::ServiceMissing);
}

}  // namespace
}  // namespace quorlin
