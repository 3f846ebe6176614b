// A ServicesHost of its own for the services' tests: the state and main save object over
// memory files, a root clip with the stage clips the services reach, the advert, analytics and
// links stand-ins, and a record of the shell steps the services ask for.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "persistence/main_save.h"
#include "persistence/memory_save_files.h"
#include "platform/headless/headless_adverts.h"
#include "platform/headless/headless_analytics.h"
#include "platform/headless/headless_links.h"
#include "platform/settings.h"
#include "platform/storage.h"
#include "runtime/class_space.h"
#include "runtime/movie.h"
#include "runtime/scheduler.h"
#include "runtime/stage.h"
#include "runtime/tween.h"
#include "services/game_services.h"
#include "services/services_host.h"
#include "persistence/shell_state.h"

namespace quorlin::testing {

// Symbols: the advert popup, an advert-not-available panel, the spend and earn panels' inner
// panels (page 2 is the not-enough page) with their waiting animations.
inline constexpr const char* kServicesMovie = R"({"symbols":[
 {"class":"AdLoadMc","bounds":[0,0,100,100],"frames":3,"stops":true,"children":[
   {"symbol":"Anim","name":"pros","frames":[1,1]},{"symbol":"Box","name":"btnClose","frames":[2,2]}]},
 {"class":"Anim","bounds":[0,0,10,10],"frames":4},
 {"class":"Switch","bounds":[0,0,10,10],"frames":2,"stops":true},
 {"class":"LevelSettings","children":[{"symbol":"Switch","name":"gbtnMute"},{"symbol":"Switch","name":"gbtnMute1"},
   {"symbol":"Switch","name":"gbtnMute2"},{"symbol":"Switch","name":"chk_box"}]},
 {"class":"Box","bounds":[0,0,50,50]},
 {"class":"Inner","bounds":[0,0,50,50],"frames":3,"stops":true,"children":[{"symbol":"Anim","name":"pros1"}]},
 {"class":"Root","children":[
   {"symbol":"Box","name":"adspanel","visible":false},{"symbol":"Box","name":"consentrtpopup","visible":false},
   {"symbol":"Box","name":"NG"},{"symbol":"Box","name":"GL"}]}
]})";

struct FakeHost : ServicesHost {
  Scheduler clock{1'800'000'000'000};
  Tweener tweener{clock};
  MemorySaveFiles files;
  ShellState st;
  MainSave save{st, files};
  Settings config;
  HeadlessAdverts ads{clock};
  HeadlessAnalytics events;
  HeadlessLinks opened;
  std::shared_ptr<ClassSpace> space = std::make_shared<ClassSpace>();
  MoviePtr movie;
  MovieClipPtr rootClip;
  bool loaded = false;
  std::string scene;
  std::vector<std::string> steps;  // the shell steps asked for, in order
  std::map<std::string, MovieClipPtr> panels;
  MovieClipPtr levelSettings;  // the running level's in-level settings clip
  Storage* store = nullptr;     // the storage folder; none unless a test gives one

  FakeHost() {
    MovieLoad load = loadMovieBytes(kServicesMovie, [](const std::string&) { return std::nullopt; });
    EXPECT_TRUE(load) << load.error;
    movie = load.movie;
    space->addMovie(movie);
    rootClip = space->create("Root").value();
    events.initialise();
    st.Language = "english";
  }

  // A spend or earn panel: its container holding the inner panel on the given page.
  MovieClipPtr addPanel(const std::string& container, const std::string& inner, int page, bool shown = true) {
    auto holder = space->create("Box").value();
    auto panel = space->create("Inner").value();
    panel->setName(inner);
    panel->gotoAndStop(page);
    panel->find("pros1")->setVisible(false);
    holder->addChild(panel);
    holder->setVisible(shown);
    panels[container] = holder;
    return panel;
  }

  ShellState& state() override { return st; }
  MainSave& mainSave() override { return save; }
  const Settings& settings() override { return config; }
  Scheduler& scheduler() override { return clock; }
  Tweener& tweens() override { return tweener; }
  MovieClip& root() override { return *rootClip; }
  MovieClipPtr libraryClip(std::string_view name) override {
    auto made = space->create(name);
    return made ? made.value() : nullptr;
  }
  std::shared_ptr<ClassSpace> classes() override { return space; }
  Adverts* adverts() override { return &ads; }
  Analytics* analytics() override { return &events; }
  Links& links() override { return opened; }
  HttpClient* http() override { return nullptr; }
  Storage* storage() override { return store; }
  GamesService* gamesService() override { return nullptr; }
  void playSound(std::string_view name) override { steps.push_back("sound " + std::string(name)); }
  void stopAllSounds() override { steps.push_back("stopAllSounds"); }
  void menuMusic() override { steps.push_back("menuMusic"); }
  bool levelLoaded() override { return loaded; }
  std::string levelScene() override { return scene; }
  void levelTaskAcknowledged() override { steps.push_back("funActionTaskCompleted"); }
  void levelMusic() override { steps.push_back("gamesound"); }
  MovieClipPtr levelSettingsClip() override { return levelSettings; }
  void deActivate() override { steps.push_back("deActivate"); }
  void continueFun() override { steps.push_back("continueFun"); }
  void displayToStartGame() override { steps.push_back("displayToStartGame"); }
  void releaseHeldLevel() override { steps.push_back("releaseHeldLevel"); }
  void rewardWatched() override { steps.push_back("doWatchVideoAction"); }
  MovieClipPtr economyPanel(std::string_view name) override {
    auto it = panels.find(std::string(name));
    return it == panels.end() ? nullptr : it->second;
  }
  void login() override { steps.push_back("login"); }
  void switchAccounts() override { steps.push_back("SwitchBetweenAccounts"); }
  void checkSnapShots() override { steps.push_back("CheckSnapShots"); }
  void showLoginPopup() override { steps.push_back("loginpopup"); }

  // The events logged so far as "NAME KEY=value KEY=value", in order.
  std::vector<std::string> logged() const {
    std::vector<std::string> out;
    for (const AnalyticsEvent& e : events.events()) {
      std::string line = e.name;
      for (const auto& [key, value] : e.params.asObject()->members.entries()) line += " " + key.str() + "=" + value.toString();
      out.push_back(line);
    }
    return out;
  }
  bool asked(const std::string& step) const { return std::find(steps.begin(), steps.end(), step) != steps.end(); }
  void wait(double ms) { clock.advance(ms); }
};

struct ServicesTest : ::testing::Test {
  FakeHost host;
  GameServices services{host};
};

}  // namespace quorlin::testing
