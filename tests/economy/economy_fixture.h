// The economy on a host of its own: the shell state and main save object over memory files, a
// plain root clip with the UI library's panels added where a test asks for them, a settable
// date, a scripted random source, and an optional running level that records what it is told.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "economy/economy.h"
#include "persistence/main_save.h"
#include "persistence/memory_save_files.h"
#include "runtime/class_space.h"
#include "runtime/movie.h"
#include "runtime/stage.h"
#include "persistence/shell_state.h"

namespace quorlin::testing {

struct FakeLevel : EconomyLevel {
  std::string scene = "main1";
  bool paused = false;
  // Counts the SupFun calls, so a test can tell whether and how often a refresh reached the level.
  int supFuns = 0;
  std::string sceneLabel() const override { return scene; }
  bool pausevar() const override { return paused; }
  void setPausevar(bool p) override { paused = p; }
  void SupFun() override { ++supFuns; }
  void gamesound() override {}
  void enabletrue() override {}
  void updateCoins() override {}
  void rearmHintInputs() override {}
  // No panels by default: a test that reads HUD or completion texts derives from this struct and
  // overrides these getters.
  MovieClipPtr hud() const override { return nullptr; }
  MovieClipPtr congPanel() const override { return nullptr; }
  MovieClipPtr settingMc() const override { return nullptr; }
  int videoID1() const override { return 1; }
  bool toturial4() const override { return true; }
};

struct FakeHost : EconomyHost {
  Scheduler scheduler_;
  std::shared_ptr<Stage> stage_ = std::make_shared<Stage>(scheduler_, 1280, 720);
  MemorySaveFiles files;
  ShellState state_;
  // Built from `state_` and `files`, so it must stay declared after both, as `stage_` must after
  // `scheduler_`: members are initialised in declaration order.
  MainSave save_{state_, files};
  std::shared_ptr<MovieClip> root = std::make_shared<MovieClip>();
  std::shared_ptr<ClassSpace> classes = std::make_shared<ClassSpace>();
  // Empty means no level is running, and `level()` then gives null. A test fills it to start a
  // level and resets it to end one.
  std::unique_ptr<FakeLevel> running;
  std::deque<double> randoms;  // handed out in turn; 0 once used up
  std::tm date{};
  std::vector<std::string> sounds, links;
  int adverts = 0, cloudSaves = 0;

  FakeHost() {
    stage_->addChild(root);
    setDate(2026, 3, 15);
    auto load = loadMovieFile(std::filesystem::path(QUORLIN_SOURCE_DIR) / "content" / "PM_UI.json");
    EXPECT_TRUE(load) << load.error;
    // A failed load is reported as a test failure but does not stop the constructor; the class
    // space then gets no movie.
    if (load) classes->addMovie(load.movie);
  }
  void setDate(int year, int month, int day) {
    // std::tm counts years from 1900 and months from 0, so 15 March 2026 is stored as 126, 2 and
    // 15. The other fields stay zero.
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
  }

  ShellState& state() override { return state_; }
  MainSave& save() override { return save_; }
  MovieClip& shellClip() override { return *root; }
  MovieClipPtr getClass(std::string_view name) override {
    auto made = classes->create(name);
    return made ? made.value() : nullptr;
  }
  Scheduler& scheduler() override { return scheduler_; }
  Stage& stage() override { return *stage_; }
  EconomyLevel* level() override { return running.get(); }
  void Playsound(std::string_view name) override { sounds.emplace_back(name); }
  void stopAllSounds() override {}
  void CheckNetBeforeSave() override { ++cloudSaves; }
  void logHintcoinUsedEvent(const std::string&) override {}
  void openLink(const std::string& url) override { links.push_back(url); }
  // Only counts the request. No reward follows from here, so a test that wants one makes the grant
  // call itself.
  void displayIncentivizedAd(bool) override { ++adverts; }
  void CalculateHintSpent(int) override {}
  void CalculateSkipSpent(int) override {}
  void levelState() override {}
  void LoadCheck2() override {}
  void SttarCountFun() override {}
  double random() override {
    // An empty queue gives 0 rather than failing, so a test that scripts no numbers gets the same
    // draws on every run.
    if (randoms.empty()) return 0;
    double r = randoms.front();
    randoms.pop_front();
    return r;
  }
  std::tm localDate() override { return date; }
};

// The economy is built on the host, so the host must be declared first. The rig needs no gtest
// fixture, so a test over a table of cases can make a fresh one for each case.
struct EconomyRig {
  FakeHost host;
  Economy economy{host};
  ShellState& s = host.state_;
};

struct EconomyTest : ::testing::Test, EconomyRig {};

}  // namespace quorlin::testing
