// The games service: the availability check that comes first, sign-in and the current player,
// one leaderboard, and saved games. Answers arrive later as events to the listener; a listener
// stays set for the run, so every answer of one kind reaches the same handler.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorlin {

enum class AvailabilityCode { Success, ServiceMissing, UpdateRequired, Disabled, Invalid };

struct Availability {
  AvailabilityCode code = AvailabilityCode::Success;
  bool resolvable = false;  // the player can fix it through the resolution dialog
};

struct Player {
  std::string id;
  std::string name;
};

// A saved game as the service lists it; data is filled when it has been opened.
struct SavedGame {
  std::string name;
  std::string description;
  std::vector<std::uint8_t> data;
  std::int64_t revision = 0;  // the stored version this copy was read from
  std::int64_t modifiedMs = 0;
};

struct GamesServiceListener {
  std::function<void()> initialised;
  std::function<void()> signInSuccess;
  std::function<void(const std::string&)> signInFailed;
  std::function<void()> signOutSuccess;
  std::function<void(const Player&)> playerLoaded;
  std::function<void(const std::string&)> playerError;
  std::function<void(const std::string&)> scoreError;
  std::function<void()> leaderboardClosed;
  std::function<void(const std::vector<SavedGame>&)> listSuccess;
  std::function<void(const std::string&)> listError;
  std::function<void(const std::vector<SavedGame>&)> openSuccess;
  std::function<void(const std::string&)> openError;
  std::function<void(const std::vector<SavedGame>&)> createSuccess;
  std::function<void(const std::string&)> createError;
  std::function<void()> saveSuccess;
  std::function<void(const std::string&)> saveError;
  std::function<void(const SavedGame& stored)> conflict;  // the copy the service holds
};

class GamesService {
 public:
  virtual ~GamesService() = default;

  // Whether the platform offers the games service at all.
  virtual bool offered() const = 0;
  virtual Availability checkAvailability() = 0;
  virtual void showResolutionDialog(AvailabilityCode code) = 0;

  virtual void setListener(GamesServiceListener listener) = 0;
  virtual void initialise(bool savedGames) = 0;
  virtual void signIn() = 0;
  virtual bool isSignedIn() const = 0;
  virtual void signOut() = 0;
  virtual void loadCurrentPlayer() = 0;

  virtual bool leaderboardsSupported() const = 0;
  virtual void submitScore(const std::string& leaderboardId, std::int64_t score) = 0;
  virtual void showLeaderboard(const std::string& leaderboardId) = 0;

  virtual bool savedGamesSupported() const = 0;
  virtual void listSavedGames(bool forceReload) = 0;
  virtual void openSavedGame(const SavedGame& game) = 0;
  virtual void createSavedGame(const std::string& name) = 0;
  // Stores description and data under game.name; a copy saved meanwhile by another device
  // is kept and reported as a conflict.
  virtual void saveSavedGame(const SavedGame& game) = 0;
};

}  // namespace quorlin
