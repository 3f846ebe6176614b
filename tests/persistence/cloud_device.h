// One device of the game, headless on its own virtual clock: the shell over a real storage
// folder, the games-service stand-in on a cloud folder that devices share, and a scripted
// network that answers the probe and the level server.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "persistence/cloud_save.h"
#include "persistence/storage_save_files.h"
#include "platform/headless/cloud_games_service.h"
#include "platform/headless/headless_lifecycle.h"
#include "platform/headless/headless_links.h"
#include "platform/headless/scripted_http.h"
#include "platform/storage.h"
#include "runtime/audio_backend.h"
#include "runtime/stage.h"
#include "shell/shell.h"

namespace quorlin::testing {

namespace fs = std::filesystem;

inline constexpr const char* kProbe = "http://probe.test/";
inline constexpr const char* kLevels = "http://levels.test/";

// A fresh folder under the test's temporary folder.
inline fs::path freshFolder(const std::string& name) {
  fs::path p = fs::temp_directory_path() / ("quorlin-cloud-test-" + std::to_string(::getpid())) / name;
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

struct Device {
  Scheduler scheduler;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(scheduler, 1280, 720);
  Storage storage;
  StorageSaveFiles files{storage};
  SoundLibrary library;
  RecordingAudioBackend audio{scheduler};
  SoundSystem sounds{audio, library};
  HeadlessLifecycle lifecycle{AppDescriptor{"1.8", "org.quorlin.game"}};
  HeadlessLinks links;
  ScriptedHttpClient http{scheduler};
  CloudGamesService games;
  std::unique_ptr<ShellServices> services;
  std::shared_ptr<Shell> shell;

  Device(const fs::path& storageDir, const fs::path& cloudDir)
      : storage(storageDir), games(scheduler, cloudDir) {
    http.respond(kProbe, ScriptedResponse::text("ok", 50));
  }
  ~Device() {
    stage->removeChildren();
    shell.reset();
  }

  void start() {
    services.reset(new ShellServices{*stage, fs::path(QUORLIN_SOURCE_DIR) / "content", files, library,
                                     sounds, lifecycle, links, nullptr, nullptr, &games, nullptr,
                                     &http, {}, &storage});
    services->settings.probe = kProbe;
    services->settings.levelServer = kLevels;
    shell = Shell::create(*services);
  }

  ShellState& state() { return shell->state(); }
  void wait(double ms) {
    for (double t = 0; t < ms; t += 10) scheduler.advance(10);
  }
  bool waitFor(std::string_view label, double ms = 12000) {
    for (double t = 0; t < ms && shell->currentLabel() != label; t += 10) scheduler.advance(10);
    return shell->currentLabel() == label;
  }
  bool visible(std::string_view path) const {
    auto o = shell->find(path);
    return o && o->visibleOnStage();
  }
  void tap(std::string_view path) {
    auto o = shell->find(path);
    ASSERT_TRUE(o) << path;
    Rect r = o->getBounds(stage.get());
    stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
  }
  // Starts the game and plays on to the title: through the language screen on a first start.
  // The sign-in and the automatic cloud check that follow are left to run.
  void startToTitle() {
    start();
    if (!waitFor("Title", 9000)) {
      ASSERT_EQ(shell->currentLabel(), "LangBg");
      wait(100);
      tap("Lmc.LangPanel.Titlecontinue");
    }
    ASSERT_EQ(shell->currentLabel(), "Title");
  }
  // To the title, and on until the sign-in and the automatic cloud check are done.
  void startSignedIn() {
    startToTitle();
    wait(4000);
  }
  // A cloud save request, played until its probe and upload are done.
  void autosave() {
    shell->CheckNetBeforeSave();
    wait(3000);
  }
  // Sets a saved field and writes the main save file, as a grant would.
  void setSaved(const std::string& field, const Value& v) {
    ASSERT_TRUE(state().set(field, v));
    auto saved = SavedField::named(field);
    ASSERT_TRUE(saved) << saved.error();
    shell->mainSave().store(saved.value());
    shell->mainSave().MainStorage();
  }
  // What the main save file holds now.
  Value mainFile() { return files.read(MainSave::kFileName).value; }
};

// The cloud copy a player holds in the folder, read through a service of its own.
inline ObjectPtr cloudCopyOf(const fs::path& cloudDir, const std::string& player) {
  Scheduler clock;
  CloudGamesService service(clock, cloudDir);
  service.setPlayer(player, player);
  ObjectPtr copy;
  GamesServiceListener l;
  l.listSuccess = [&](const std::vector<SavedGame>& games) {
    if (!games.empty()) service.openSavedGame(games.front());
  };
  l.openSuccess = [&](const std::vector<SavedGame>& games) {
    auto decoded = decodeCloudSave(games.front().data);
    if (decoded) copy = decoded.value();
  };
  l.signInSuccess = [&] { service.listSavedGames(true); };
  service.setListener(l);
  service.signIn();
  clock.advance(5000);
  return copy;
}

// Puts the bytes of `text` into the player's cloud saved game, as another writer would.
inline void putCloudText(const fs::path& cloudDir, const std::string& player, const std::string& text) {
  Scheduler clock;
  CloudGamesService service(clock, cloudDir);
  service.setPlayer(player, player);
  auto fill = [&](const std::vector<SavedGame>& games) {
    SavedGame g = games.front();
    g.data.assign(text.begin(), text.end());
    service.saveSavedGame(g);
  };
  GamesServiceListener l;
  l.listSuccess = [&](const std::vector<SavedGame>& games) {
    if (games.empty())
      service.createSavedGame(std::string(kCloudSaveName));
    else
      fill(games);
  };
  l.createSuccess = fill;
  l.signInSuccess = [&] { service.listSavedGames(true); };
  service.setListener(l);
  service.signIn();
  clock.advance(5000);
}

}  // namespace quorlin::testing
