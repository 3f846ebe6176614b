#include "platform/headless/cloud_games_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/storage.h"
#include "runtime/result.h"
#include "runtime/whole_file.h"

namespace quorlin {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

template <class F, class... Args>
void fire(const F& handler, Args&&... args) {
  if (handler) handler(std::forward<Args>(args)...);
}

// Any outside name as a file name: letters, digits, '-' and '_' stay, every other byte is %XX.
std::string fileName(const std::string& name) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '-' || c == '_') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

const char* kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(const std::vector<std::uint8_t>& in) {
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    std::uint32_t v = in[i] << 16 | in[i + 1] << 8 | in[i + 2];
    for (int s = 18; s >= 0; s -= 6) out += kBase64[(v >> s) & 63];
  }
  if (i < in.size()) {
    std::uint32_t v = in[i] << 16 | (i + 1 < in.size() ? in[i + 1] << 8 : 0);
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += i + 1 < in.size() ? kBase64[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> fromBase64(const std::string& in) {
  if (in.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < in.size(); i += 4) {
    std::uint32_t v = 0;
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = in[i + k];
      int d;
      if (c == '=' && k >= 2 && i + 4 == in.size()) {
        d = 0;
        ++pad;
      } else {
        const char* p = pad ? nullptr : std::strchr(kBase64, c);
        if (!p || c == '\0') return std::nullopt;
        d = static_cast<int>(p - kBase64);
      }
      v = v << 6 | static_cast<std::uint32_t>(d);
    }
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(v));
  }
  return out;
}

// Reads a JSON file of the cloud folder: a regular file of at most kMaxFileBytes (anything else
// under its name, a pipe or a device, is refused unread), holding one JSON object; an error when
// it is missing or damaged.
Result<json> readJson(const fs::path& path) {
  auto bytes = readWholeFile(path, CloudGamesService::kMaxFileBytes);
  if (!bytes) return Error{"cannot read " + bytes.error(), ErrorKind::Storage};
  json j = json::parse(bytes.value().begin(), bytes.value().end(), nullptr, false);
  if (j.is_discarded() || !j.is_object())
    return Error{path.filename().string() + " is damaged (not a JSON object)"};
  return j;
}

// Writes the file whole: a temporary file beside it, then renamed over it, so a kill leaves the
// old file or the new one. The players and the leaderboards are not flushed to disk, since the
// flush, a wait on the disk of up to hundreds of milliseconds, would hold the game's frame where
// the answer is given (a score as a level ends); the saved games are written apart (see
// writeSavedGame). The temporary name is this process's own, since two runs may share the folder.
Status writeWhole(const fs::path& path, const std::string& text) {
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  fs::path tmp = path;
  tmp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0)
    return Error{"cannot write " + path.string() + ": " + std::strerror(errno), ErrorKind::Storage};
  const char* p = text.data();
  std::size_t left = text.size();
  bool ok = true;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
    Error error{"cannot write " + path.string() + ": " + std::strerror(errno), ErrorKind::Storage};
    ::unlink(tmp.c_str());
    return error;
  }
  return {};
}

Result<SavedGame> savedGameFrom(const json& j) {
  SavedGame g;
  try {
    g.name = j.at("name").get<std::string>();
    g.description = j.value("description", std::string());
    g.revision = j.at("revision").get<std::int64_t>();
    g.modifiedMs = j.value("modifiedMs", std::int64_t{0});
    auto data = fromBase64(j.value("data", std::string()));
    if (!data) throw std::runtime_error("data is no base64");
    g.data = std::move(*data);
  } catch (const std::exception& e) {
    return Error{"saved game is damaged: " + std::string(e.what())};
  }
  return g;
}

// Reads a saved game's file.
Result<SavedGame> readSavedGame(const fs::path& path) {
  auto j = readJson(path);
  if (!j) return Error{j.error(), j.errorKind()};
  return savedGameFrom(j.value());
}

json savedGameJson(const SavedGame& g) {
  return {{"name", g.name},
          {"description", g.description},
          {"revision", g.revision},
          {"modifiedMs", g.modifiedMs},
          {"data", toBase64(g.data)}};
}

const char* kNotSignedIn = "no player is signed in";

}  // namespace

CloudGamesService::CloudGamesService(Scheduler& scheduler, fs::path folder)
    : timers_(scheduler), folder_(std::move(folder)) {}

fs::path CloudGamesService::playerFolder(const std::string& playerId) const {
  return folder_ / "saved" / fileName(playerId);
}

fs::path CloudGamesService::savedGamePath(const std::string& playerId,
                                          const std::string& name) const {
  return playerFolder(playerId) / (fileName(name) + ".json");
}

fs::path CloudGamesService::leaderboardPath(const std::string& id) const {
  return folder_ / "leaderboards" / (fileName(id) + ".json");
}

bool CloudGamesService::setPlayer(const std::string& id, const std::string& name) {
  if (id.empty()) return false;
  next_ = {id, name};
  return true;
}

void CloudGamesService::setFailing(GamesOperation op, bool on) {
  if (on) {
    failing_.insert(op);
  } else {
    failing_.erase(op);
  }
}

Availability CloudGamesService::checkAvailability() {
  log_.add("checkAvailability");
  return availability_;
}

void CloudGamesService::showResolutionDialog(AvailabilityCode code) {
  log_.add("showResolutionDialog " + std::to_string(static_cast<int>(code)));
  // The player follows the dialog and fixes what it can fix.
  if (availability_.resolvable && availability_.code == code) availability_ = {};
}

void CloudGamesService::initialise(bool savedGames) {
  log_.add(std::string("initialise savedGames=") + (savedGames ? "true" : "false"));
  later([this, savedGames] {
    savedGames_ = savedGames;
    log_.add("initialised");
    fire(listener_.initialised);
  });
}

void CloudGamesService::rememberPlayer(const Player& p) {
  json players = json::object();
  if (fs::exists(folder_ / "players.json")) {
    auto read = readJson(folder_ / "players.json");
    if (read) players = std::move(read).value();  // a damaged list is rebuilt
  }
  players[p.id] = p.name;
  (void)writeWhole(folder_ / "players.json", players.dump(2));
}

void CloudGamesService::signIn() {
  log_.add("signIn");
  later([this, player = next_] {
    if (failing(GamesOperation::SignIn)) {
      log_.add("signInFailed");
      fire(listener_.signInFailed, std::string("sign-in failed"));
      return;
    }
    signedIn_ = player;
    rememberPlayer(player);
    log_.add("signInSuccess " + player.id);
    fire(listener_.signInSuccess);
  });
}

void CloudGamesService::signOut() {
  log_.add("signOut");
  later([this] {
    if (failing(GamesOperation::SignOut)) {
      log_.add("signOut failed");  // the service has no failure event for it
      return;
    }
    signedIn_ = {};
    log_.add("signOutSuccess");
    fire(listener_.signOutSuccess);
  });
}

void CloudGamesService::loadCurrentPlayer() {
  log_.add("loadCurrentPlayer");
  later([this] {
    if (failing(GamesOperation::Player) || !isSignedIn()) {
      log_.add("playerError");
      fire(listener_.playerError, std::string(isSignedIn() ? "player not loaded" : kNotSignedIn));
      return;
    }
    log_.add("playerLoaded " + signedIn_.id);
    fire(listener_.playerLoaded, signedIn_);
  });
}

void CloudGamesService::submitScore(const std::string& leaderboardId, std::int64_t score) {
  log_.add("submitScore " + leaderboardId + " " + std::to_string(score));
  later([this, leaderboardId, score, player = signedIn_] {
    std::string error = player.id.empty() ? kNotSignedIn : "";
    if (failing(GamesOperation::SubmitScore)) error = "score not submitted";
    if (error.empty()) {
      json board = json::object();
      fs::path path = leaderboardPath(leaderboardId);
      if (fs::exists(path)) {
        auto read = readJson(path);
        if (read) board = std::move(read).value();
        else error = read.error();
      }
      if (error.empty()) {
        // The board keeps each player's best score.
        std::int64_t best = score;
        if (board.contains(player.id) && board[player.id].is_object()) {
          best = std::max(best, board[player.id].value("score", std::int64_t{0}));
        }
        board[player.id] = {{"name", player.name}, {"score", best}};
        if (auto written = writeWhole(path, board.dump(2)); !written) error = written.error();
      }
    }
    if (!error.empty()) {
      log_.add("scoreError " + error);
      fire(listener_.scoreError, error);
      return;
    }
    log_.add("scoreSubmitted");
  });
}

void CloudGamesService::showLeaderboard(const std::string& leaderboardId) {
  log_.add("showLeaderboard " + leaderboardId);
  // The service's own screen is up for a moment, then the player closes it.
  timers_.timeout(delayMs_ + 1000, [this] {
    log_.add("leaderboardClosed");
    fire(listener_.leaderboardClosed);
  });
}

std::vector<LeaderboardEntry> CloudGamesService::leaderboard(const std::string& id) const {
  std::vector<LeaderboardEntry> out;
  auto board = readJson(leaderboardPath(id));
  if (!board) return out;
  for (const auto& [playerId, entry] : board.value().items()) {
    if (!entry.is_object()) continue;
    out.push_back({playerId, entry.value("name", std::string()),
                   entry.value("score", std::int64_t{0})});
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  return out;
}

void CloudGamesService::settle() {
  writes_.settle();
  for (const Landing& landing : landing_)
    if (landing.ticket.get()) known_[landing.file] = landing.revision;
  landing_.clear();
}

WriteQueue::Ticket CloudGamesService::writeSavedGame(const fs::path& path, const SavedGame& g) {
  // Through a storage folder of the player's saved games: synced, renamed over the old file, and
  // the rename synced. A copy too large to be read back is refused, and the stored one kept.
  std::string text = savedGameJson(g).dump(2);
  WriteQueue::Ticket ticket = writes_.add([folder = path.parent_path(), name = path.filename().string(),
                                           text = std::move(text)]() -> Status {
    if (text.size() > kMaxFileBytes)
      return Error{"saved game " + name + " too large: " + std::to_string(text.size()) + " bytes, more than the " +
                       std::to_string(kMaxFileBytes) + " the cloud keeps",
                   ErrorKind::Storage};
    return Storage(folder).writeAll(name, text);
  });
  landing_.push_back({path.string(), g.revision, ticket});
  return ticket;
}

void CloudGamesService::listSavedGames(bool forceReload) {
  log_.add(std::string("listSavedGames forceReload=") + (forceReload ? "true" : "false"));
  settle();
  std::string error = isSignedIn() ? "" : kNotSignedIn;
  if (failing(GamesOperation::List)) error = "saved games not listed";
  std::vector<SavedGame> games;
  std::error_code ec;
  if (error.empty() && fs::is_directory(playerFolder(signedIn_.id), ec)) {
    for (const auto& entry : fs::directory_iterator(playerFolder(signedIn_.id), ec)) {
      if (entry.path().extension() != ".json") continue;
      auto read = readSavedGame(entry.path());
      if (!read) {
        error = read.error();
        break;
      }
      SavedGame g = std::move(read).value();
      g.data.clear();  // a listing carries no data; opening reads it
      games.push_back(std::move(g));
    }
  }
  // Most recently saved first.
  std::sort(games.begin(), games.end(), [](const SavedGame& a, const SavedGame& b) {
    return a.modifiedMs != b.modifiedMs ? a.modifiedMs > b.modifiedMs : a.name < b.name;
  });
  later([this, error, games = std::move(games)] {
    if (!error.empty()) {
      log_.add("listError " + error);
      fire(listener_.listError, error);
      return;
    }
    log_.add("listSuccess " + std::to_string(games.size()));
    fire(listener_.listSuccess, games);
  });
}

void CloudGamesService::openSavedGame(const SavedGame& game) {
  log_.add("openSavedGame " + game.name);
  settle();
  std::string error = isSignedIn() ? "" : kNotSignedIn;
  if (failing(GamesOperation::Open)) error = "saved game not opened";
  std::optional<SavedGame> g;
  if (error.empty()) {
    fs::path path = savedGamePath(signedIn_.id, game.name);
    if (!fs::exists(path)) {
      error = "no saved game named " + game.name;
    } else if (auto read = readSavedGame(path)) {
      g = std::move(read).value();
      known_[path.string()] = g->revision;
    } else {
      error = read.error();
    }
  }
  later([this, error, g, name = game.name] {
    if (!g) {
      log_.add("openError " + error);
      fire(listener_.openError, error);
      return;
    }
    log_.add("openSuccess " + name);
    fire(listener_.openSuccess, std::vector<SavedGame>{*g});
  });
}

void CloudGamesService::createSavedGame(const std::string& name) {
  log_.add("createSavedGame " + name);
  settle();
  std::string error = isSignedIn() ? "" : kNotSignedIn;
  if (failing(GamesOperation::Create)) error = "saved game not created";
  if (name.empty()) error = "a saved game needs a name";
  std::optional<SavedGame> g;
  WriteQueue::Ticket written;
  if (error.empty()) {
    fs::path path = savedGamePath(signedIn_.id, name);
    // An existing saved game of that name is handed back as it is; a damaged one is replaced.
    if (fs::exists(path)) {
      if (auto read = readSavedGame(path)) {
        g = std::move(read).value();
        known_[path.string()] = g->revision;
      }
    }
    if (!g) {
      g = SavedGame{name, "", {}, 1, timers_.scheduler().wallClockMs()};
      written = writeSavedGame(path, *g);
    }
  }
  later([this, error, g, written, name] {
    // Waits for the new file when it has not landed yet: the answer means it is on disk.
    std::string why = written.valid() && !written.get() ? written.get().error() : error;
    if (!g || !why.empty()) {
      log_.add("createError " + why);
      fire(listener_.createError, why);
      return;
    }
    log_.add("createSuccess " + name);
    fire(listener_.createSuccess, std::vector<SavedGame>{*g});
  });
}

void CloudGamesService::saveSavedGame(const SavedGame& game) {
  log_.add("saveSavedGame " + game.name + " " + std::to_string(game.data.size()) + " bytes");
  std::string error = isSignedIn() ? "" : kNotSignedIn;
  if (failing(GamesOperation::Save)) error = "saved game not saved";
  if (game.name.empty()) error = "a saved game needs a name";
  if (!error.empty()) {
    later([this, error] {
      log_.add("saveError " + error);
      fire(listener_.saveError, error);
    });
    return;
  }
  settle();
  fs::path path = savedGamePath(signedIn_.id, game.name);
  std::optional<SavedGame> stored;
  if (fs::exists(path)) {
    if (auto read = readSavedGame(path)) stored = std::move(read).value();
  }
  // Another run saved since this one last opened or saved it: the service keeps its copy.
  // A damaged stored copy is overwritten.
  auto known = known_.find(path.string());
  std::int64_t seen = std::max(game.revision, known == known_.end() ? 0 : known->second);
  if (stored && (forceConflict_ || stored->revision > seen)) {
    later([this, stored = *stored, name = game.name] {
      log_.add("conflict " + name);
      fire(listener_.conflict, stored);
    });
    return;
  }
  SavedGame next = game;
  next.revision = (stored ? stored->revision : seen) + 1;
  next.modifiedMs = timers_.scheduler().wallClockMs();
  later([this, written = writeSavedGame(path, next), name = game.name] {
    // Waits for the copy when it has not landed yet: success means it is on disk.
    if (!written.get()) {
      log_.add("saveError " + written.get().error());
      fire(listener_.saveError, written.get().error());
      return;
    }
    log_.add("saveSuccess " + name);
    fire(listener_.saveSuccess);
  });
}

}  // namespace quorlin
