// Games-service stand-in that keeps its cloud in a folder (`--cloud DIR`), so two runs of the
// game share one cloud: the players who signed in, each leaderboard's best scores and every
// player's saved games. Files are written whole through a temporary file and a rename. Answers
// arrive on the scheduler a few hundred milliseconds after the request, and every operation can
// be switched to fail. The desktop uses it as it is, on real time.
//
// The saved games are listed, opened, created and saved as each request comes, in the order the
// requests come; only the answer waits. A saved game's file is written, synced to disk and
// renamed by a thread of its own, so that no frame waits on the disk: its answer comes once it
// has landed (waiting for it then, should it not have), and is a failure when the write failed.
// Every later request first waits for the writes before it, so it sees them, and the newest
// copy of a saved game is the one that lands. Writes not yet made when the service ends are
// made then.
//
// Folder layout: players.json, leaderboards/<id>.json, saved/<player id>/<name>.json (names are
// escaped into safe file names; saved data is kept as base64).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>

#include "platform/call_log.h"
#include "platform/games_service.h"
#include "platform/headless/write_queue.h"
#include "runtime/scheduler.h"

namespace quorlin {

enum class GamesOperation {
  SignIn, SignOut, Player, SubmitScore, ShowLeaderboard, List, Open, Create, Save
};

struct LeaderboardEntry {
  std::string playerId;
  std::string playerName;
  std::int64_t score = 0;
};

class CloudGamesService : public GamesService {
 public:
  static constexpr double kDefaultDelayMs = 300;
  // The largest file of the cloud folder, as large as the game's own save files may grow: a
  // larger one is refused unread, as is anything under a file's name that is no regular file (a
  // pipe, a device), and a saved game whose file would be larger is not saved.
  static constexpr std::uint64_t kMaxFileBytes = 16u << 20;

  CloudGamesService(Scheduler& scheduler, std::filesystem::path folder);

  bool offered() const override { return offered_; }
  Availability checkAvailability() override;
  void showResolutionDialog(AvailabilityCode code) override;

  void setListener(GamesServiceListener listener) override { listener_ = std::move(listener); }
  void initialise(bool savedGames) override;
  void signIn() override;
  bool isSignedIn() const override { return !signedIn_.id.empty(); }
  void signOut() override;
  void loadCurrentPlayer() override;

  bool leaderboardsSupported() const override { return true; }
  void submitScore(const std::string& leaderboardId, std::int64_t score) override;
  void showLeaderboard(const std::string& leaderboardId) override;

  bool savedGamesSupported() const override { return savedGames_; }
  void listSavedGames(bool forceReload) override;
  void openSavedGame(const SavedGame& game) override;
  void createSavedGame(const std::string& name) override;
  void saveSavedGame(const SavedGame& game) override;

  // The player the next sign-in signs in (default "player1", "Player One"); an empty id is
  // refused.
  bool setPlayer(const std::string& id, const std::string& name);
  Player signedInPlayer() const { return signedIn_; }

  // Switches.
  void setOffered(bool on) { offered_ = on; }
  void setAvailability(Availability a) { availability_ = a; }
  void setFailing(GamesOperation op, bool on);
  void setConflictOnSave(bool on) { forceConflict_ = on; }
  void setDelay(double ms) { delayMs_ = ms; }

  // Reading the cloud, for tests and tools.
  std::vector<LeaderboardEntry> leaderboard(const std::string& leaderboardId) const;
  const CallLog& log() const { return log_; }
  // Waits until every saved game's write handed to the disk has landed or failed.
  void settle();

 private:
  bool failing(GamesOperation op) const { return failing_.count(op) != 0; }
  void later(std::function<void()> fn) { timers_.timeout(delayMs_, std::move(fn)); }
  std::filesystem::path playerFolder(const std::string& playerId) const;
  std::filesystem::path savedGamePath(const std::string& playerId, const std::string& name) const;
  std::filesystem::path leaderboardPath(const std::string& id) const;
  void rememberPlayer(const Player& p);
  // Hands the saved game's file over to be written; its revision is known once it has landed.
  WriteQueue::Ticket writeSavedGame(const std::filesystem::path& path, const SavedGame& g);

  TimerScope timers_;
  std::filesystem::path folder_;
  GamesServiceListener listener_;
  Player next_{"player1", "Player One"};
  Player signedIn_;
  bool offered_ = true, savedGames_ = false, forceConflict_ = false;
  Availability availability_;
  std::set<GamesOperation> failing_;
  double delayMs_ = kDefaultDelayMs;
  // The revision of each saved game (by file) that this instance last opened, created or saved:
  // a stored revision above it was written by another run.
  std::map<std::string, std::int64_t> known_;
  // The saved games' writes handed over whose revisions known_ has not taken yet.
  struct Landing {
    std::string file;
    std::int64_t revision;
    WriteQueue::Ticket ticket;
  };
  std::vector<Landing> landing_;
  CallLog log_;
  WriteQueue writes_;  // last: its thread ends, every write made, before the fields above go
};

}  // namespace quorlin
