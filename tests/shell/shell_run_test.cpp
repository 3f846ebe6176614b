// The shell played headless on the virtual clock, through the stage's input, as the play
// runner drives it.
#include "shell/shell.h"

#include "platform/http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "persistence/memory_save_files.h"
#include "platform/headless/headless_adverts.h"
#include "platform/headless/headless_analytics.h"
#include "platform/headless/headless_lifecycle.h"
#include "platform/headless/headless_links.h"
#include "platform/headless/headless_push.h"
#include "runtime/audio_backend.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "shell/languages.h"
#include "shell/scrollbar_clip.h"
#include "shell/texts_under.h"

namespace quorlin {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(QUORLIN_SOURCE_DIR) / "content";

// The UI library's sounds lie beside it, as files it names: a copy of the library takes them.
void copyUiSounds(const fs::path& dir) {
  fs::copy(kContent / "sounds", dir / "sounds", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// The config server's answers: url prefix -> body (empty optional: the request fails).
// Answers every address with one body (or fails without one), 20 ms later.
struct ConfigServer : HttpClient {
  HttpRequestId get(const std::string& url, HttpHandlers handlers) override {
    requests.push_back(url);
    auto answer = body;
    scheduler->setTimeout(20, [answer, handlers] {
      if (answer)
        handlers.complete(std::vector<std::uint8_t>(answer->begin(), answer->end()));
      else
        handlers.error("no answer");
    });
    return requests.size();
  }
  void cancel(HttpRequestId) override {}
  void poll() override {}

  Scheduler* scheduler = nullptr;  // the running game's
  std::optional<std::string> body;
  std::vector<std::string> requests;
};

struct Game {
  Scheduler scheduler;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(scheduler, 1280, 720);
  testing::MemorySaveFiles& files;
  SoundLibrary library;
  RecordingAudioBackend audio{scheduler};
  SoundSystem sounds{audio, library};
  HeadlessLifecycle lifecycle{AppDescriptor{"1.8", "org.quorlin.game"}};
  HeadlessLinks links;
  HeadlessAnalytics analytics;
  HeadlessAdverts adverts{scheduler};
  HeadlessPush push{scheduler};
  ConfigServer& config;
  ShellServices services;
  std::shared_ptr<Shell> shell;

  Game(testing::MemorySaveFiles& f, ConfigServer& c, fs::path content = kContent)
      : files(f),
        config(c),
        services{*stage, content, files, library, sounds, lifecycle, links, &analytics, &adverts, nullptr, &push, &config, {}} {
    services.settings.configBase = "http://127.0.0.1/config/";
    config.scheduler = &scheduler;
    shell = Shell::create(services);
  }
  // The shell goes before the services it uses.
  ~Game() {
    stage->removeChildren();
    shell.reset();
  }

  void wait(double ms) { scheduler.advance(ms); }
  std::string label() const { return shell->currentLabel(); }
  DisplayObjectPtr at(std::string_view path) const { return shell->find(path); }
  bool visible(std::string_view path) const {
    auto o = at(path);
    return o && o->visibleOnStage();
  }
  void tap(std::string_view path) {
    auto o = at(path);
    ASSERT_TRUE(o) << path;
    Rect r = o->getBounds(stage.get());
    stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
  }
  // A first start: past the language screen's continue, to the title.
  bool firstTitle() {
    if (!waitFor("LangBg")) return false;
    wait(100);
    tap("Lmc.LangPanel.Titlecontinue");
    return reachTitle();
  }
  // Waits for the title and its first frame's clips.
  bool reachTitle() {
    if (!waitFor("Title")) return false;
    wait(100);
    return true;
  }
  // Waits until the shell is on the label, at most ms.
  bool waitFor(std::string_view wanted, double ms = 10000) {
    for (double t = 0; t < ms && label() != wanted; t += 10) wait(10);
    return label() == wanted;
  }
};

struct ShellRun : ::testing::Test {
  testing::MemorySaveFiles files;
  ConfigServer config;
};

TEST_F(ShellRun, FirstStartWalksEveryStartupFrameToTheLanguageScreen) {
  Game g(files, config);
  std::vector<std::string> seen;
  for (double t = 0; t < 12000 && g.label() != "LangBg"; t += 5) {
    g.wait(5);
    if (seen.empty() || seen.back() != g.label()) seen.push_back(g.label());
  }
  const std::vector<std::string> expected = {"splash", "purchase", "ganalytics", "admob", "promote",
                                             "coremob", "preloader", "Maintitle", "LangBg"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(g.shell->errorText(), "");
  EXPECT_TRUE(g.files.content("Quorlin.conf").get("tcoin").isNumeric());
  EXPECT_TRUE(g.files.content("Quorlin.conf").get("GameEnterOnce").toBoolean());
  for (const char* bucket : {"File1to10.conf", "File11to20.conf", "File21to30.conf",
                             "File31to40.conf", "File41to50.conf"})
    EXPECT_TRUE(g.files.files.count(bucket)) << bucket;
  EXPECT_TRUE(g.shell->state().LangPanelSaw);
  EXPECT_TRUE(g.visible("Lmc.LangPanel.l26"));
  EXPECT_TRUE(g.lifecycle.fullScreen());
  EXPECT_EQ(g.analytics.events().size(), 1u);  // the app-open event
}

TEST_F(ShellRun, ChoosingALanguageAndContinueReachTheTitleAndASecondStartSkipsTheScreen) {
  {
    Game g(files, config);
    ASSERT_TRUE(g.waitFor("LangBg"));
    g.wait(100);
    auto l1 = std::dynamic_pointer_cast<MovieClip>(g.at("Lmc.LangPanel.l1"));
    ASSERT_TRUE(l1);
    EXPECT_EQ(l1->currentFrame(), 2);  // nothing chosen yet: english shows as chosen
    g.tap("Lmc.LangPanel.l12");
    EXPECT_EQ(g.shell->state().Language, "chineseT");
    EXPECT_EQ(g.shell->state().Langstr, "12");
    EXPECT_EQ(l1->currentFrame(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(g.at("Lmc.LangPanel.l12"))->currentFrame(), 2);
    g.tap("Lmc.LangPanel.Titlecontinue");
    EXPECT_EQ(g.label(), "Title");
    g.wait(100);
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(g.at("txt1"))->currentLabel(), "chineseT");
    Value saved = g.files.content("Quorlin.conf");
    EXPECT_EQ(saved.get("Language").toString(), "chineseT");
    EXPECT_EQ(saved.get("Langstr").toInt(), 12);
    EXPECT_TRUE(saved.get("LangPanelSaw").toBoolean());
  }
  Game again(files, config);
  std::vector<std::string> seen;
  for (double t = 0; t < 12000 && again.label() != "Title"; t += 10) {
    again.wait(10);
    seen.push_back(again.label());
  }
  EXPECT_EQ(again.label(), "Title");
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "LangBg"), 0);
  EXPECT_EQ(again.shell->state().Language, "chineseT");
  EXPECT_EQ(again.shell->state().SessionNumber, 2u);
}

TEST_F(ShellRun, BackKeyTogglesTheExitPanelAndLeaveQuits) {
  files.put("Quorlin.conf", Value(testing::objectOf({{"tcoin", 40}, {"LangPanelSaw", true}})));
  Game g(files, config);
  g.lifecycle.pressBackKey();  // before the preloader the platform's own action stays
  EXPECT_TRUE(g.lifecycle.exitRequested());
  Game h(files, config);
  ASSERT_TRUE(h.waitFor("Title"));
  h.wait(100);
  h.lifecycle.pressBackKey();
  EXPECT_TRUE(h.visible("exit_panel"));
  EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(h.at("exit_panel.mv2.mc"))->currentFrame(), 1);
  h.lifecycle.pressBackKey();
  EXPECT_FALSE(h.visible("exit_panel"));
  h.lifecycle.pressBackKey();
  h.tap("exit_panel.mv2.enter_inside");
  EXPECT_FALSE(h.visible("exit_panel"));
  EXPECT_FALSE(h.lifecycle.exitRequested());
  h.lifecycle.pressBackKey();
  h.tap("exit_panel.mv2.exit_btn");
  EXPECT_TRUE(h.lifecycle.exitRequested());
}

TEST_F(ShellRun, DeactivationOnTheFirstFramesEndsTheAppLaterItCovers) {
  {
    Game g(files, config);
    g.wait(100);
    g.lifecycle.deactivate();
    EXPECT_TRUE(g.lifecycle.exitRequested());
    EXPECT_EQ(g.shell->pauseState(), PauseState::Ended);
    EXPECT_FALSE(g.files.files.count("Quorlin.conf"));  // nothing written on frame 1
  }
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("ganalytics"));
  g.lifecycle.deactivate();
  EXPECT_FALSE(g.lifecycle.exitRequested());
  EXPECT_TRUE(g.visible("popupMc"));
  EXPECT_EQ(g.shell->pauseState(), PauseState::Covered);
  EXPECT_EQ(g.files.writesAtFlush, g.files.writes) << "in the background, every save is on the disk";
  ASSERT_TRUE(g.waitFor("LangBg"));
  g.lifecycle.activate();
  EXPECT_TRUE(g.visible("popupMc"));  // coming back leaves the cover up
  g.tap("popupMc");
  EXPECT_FALSE(g.visible("popupMc"));
  EXPECT_EQ(g.shell->pauseState(), PauseState::Running);
  EXPECT_TRUE(g.files.content("Quorlin.conf").get("bgsoundon").toBoolean());
}

TEST_F(ShellRun, RemoteConfigurationSetsReleasedLevelsAndOpensTheUpdatePanelOnlyWhenNewer) {
  files.put("Quorlin.conf",
            Value(testing::objectOf({{"tcoin", 40}, {"LangPanelSaw", true}, {"playertype", true}})));
  config.body = R"(<R><Vesnadelv7 id="2.0"/><swfcount id="45"/><UpdatePanel id="YES"/></R>)";
  {
    Game g(files, config);
    ASSERT_TRUE(g.waitFor("Title"));
    g.wait(100);
    EXPECT_EQ(g.shell->state().releasedLevels, 45);
    EXPECT_TRUE(g.visible("updatePanel"));
    // One request for the configuration file; the network monitor's probes go elsewhere.
    std::vector<std::string> fetched;
    for (const auto& url : config.requests)
      if (url.rfind("http://127.0.0.1/config/", 0) == 0) fetched.push_back(url);
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0].rfind("http://127.0.0.1/config/android_assets/Quorlin.xml?", 0), 0u);
    g.tap("updatePanel.goStoreBtn");
    EXPECT_EQ(g.links.opened().size(), 1u);
    EXPECT_TRUE(g.visible("updatePanel"));
    g.tap("updatePanel.closeBtn");
    EXPECT_FALSE(g.visible("updatePanel"));
  }
  config.body = R"(<R><Vesnadelv7 id="1.8"/><swfcount id="40"/><UpdatePanel id="YES"/></R>)";
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("Title"));
  g.wait(100);
  EXPECT_EQ(g.shell->state().releasedLevels, 40);
  EXPECT_FALSE(g.visible("updatePanel"));
  config.body = "<broken";
  g.tap("levelbtn");
  EXPECT_EQ(g.label(), "selectionLevel");
  g.tap("home");
  g.wait(100);
  EXPECT_EQ(g.shell->state().releasedLevels, 40);  // a broken answer changes nothing
  EXPECT_FALSE(g.visible("updatePanel"));
}

TEST_F(ShellRun, AnOldSaveWithItsProfileScreenGoesOnToTheTitle) {
  files.put("Quorlin.conf", Value(testing::objectOf(
                                {{"tcoin", 40}, {"LangPanelSaw", true}, {"ProfileEnter", false}})));
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("Title"));
  g.wait(2000);
  EXPECT_EQ(g.label(), "Title");
  EXPECT_TRUE(g.visible("start_mc"));
}

TEST_F(ShellRun, MissingUiLibraryOrClassShowsTheErrorScreen) {
  fs::path dir = fs::temp_directory_path() / ("quorlin_shell_content_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::copy_file(kContent / "shell.json", dir / "shell.json", fs::copy_options::overwrite_existing);
  {
    Game g(files, config, dir);
    g.wait(8000);
    EXPECT_EQ(g.label(), "purchase");
    EXPECT_NE(g.shell->errorText().find("PM_UI"), std::string::npos);
    EXPECT_TRUE(g.visible("errorScreen"));
  }
  // A library without the language panel: the start-up stops at the language screen.
  std::ifstream in(kContent / "PM_UI.json");
  std::string ui((std::istreambuf_iterator<char>(in)), {});
  auto at = ui.find("\"languagepanel_mc1\"");
  ASSERT_NE(at, std::string::npos);
  ui.replace(at, 19, "\"languagepanel_old\"");
  std::ofstream(dir / "PM_UI.json") << ui;
  copyUiSounds(dir);
  fs::copy_file(kContent / "DesignPanel.json", dir / "DesignPanel.json", fs::copy_options::overwrite_existing);
  {
    Game g(files, config, dir);
    g.wait(12000);
    EXPECT_NE(g.shell->errorText().find("languagepanel_mc1"), std::string::npos);
    EXPECT_TRUE(g.visible("errorScreen"));
  }
  std::ofstream(dir / "shell.json") << "{ not json";
  {
    Game g(files, config, dir);
    g.wait(100);
    EXPECT_NE(g.shell->errorText().find("shell movie"), std::string::npos);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorlin

namespace quorlin {
namespace {

TEST_F(ShellRun, ALaterStartBeforeAnyLevelAsksThePlayerTypeOnce) {
  files.put("Quorlin.conf", Value(testing::objectOf({{"tcoin", 40}, {"LangPanelSaw", true}})));
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("Title"));
  EXPECT_TRUE(g.visible("playerpopup"));
  g.tap("playerpopup.p1");
  EXPECT_FALSE(g.visible("playerpopup"));
  // The choice is copied into the main save object and reaches the file with its next write.
  const ObjectPtr& kept = g.shell->mainSave().object();
  EXPECT_TRUE(kept->get("playertype").toBoolean());
  EXPECT_TRUE(kept->get("ExpertPlayer").toBoolean());
  EXPECT_FALSE(kept->get("BiginnerPlayer").toBoolean());
  g.shell->mainSave().MainStorage();
  Value saved = g.files.content("Quorlin.conf");
  EXPECT_TRUE(saved.get("playertype").toBoolean());
  EXPECT_TRUE(saved.get("ExpertPlayer").toBoolean());
}

}  // namespace
}  // namespace quorlin

namespace quorlin {
namespace {

// A level script as the level manager hands it over: a scene label, a HUD progress text and a
// save record.
struct FakeLevel : RunningLevel {
  std::string scene = "start";
  std::string progress = "0";
  ObjectPtr rec = testing::objectOf({{"saved", "room1"}});
  bool paused = false;
  int removels = 0, clocksCleared = 0, pauseMcResets = 0, rearms = 0, soundCompletes = 0, musicStarts = 0;
  std::string sceneLabel() const override { return scene; }
  std::string progressText() const override { return progress; }
  void setPausevar(bool p) override { paused = p; }
  void clearClock() override { ++clocksCleared; }
  void pauseMcToFirstFrame() override { ++pauseMcResets; }
  void removel() override { ++removels; }
  void rearm() override { ++rearms; }
  int pcount() const override { return 0; }
  ObjectPtr recordData() const override { return rec; }
  void soundComplete() override { ++soundCompletes; }
  void gamesound() override { ++musicStarts; }
  void updateCoins() override {}
};

const Value kPassedStart = Value(testing::objectOf(
    {{"tcoin", 40}, {"LangPanelSaw", true}, {"playertype", true}}));

// The game on the loading page of the continue level with a level handed over.
std::shared_ptr<FakeLevel> loadLevel(Game& g) {
  auto level = std::make_shared<FakeLevel>();
  g.tap("start_mc");
  EXPECT_EQ(g.label(), "game page");
  auto mc1 = std::dynamic_pointer_cast<MovieClip>(g.at("MC1"));
  EXPECT_TRUE(mc1);
  if (mc1) mc1->addChild(std::make_shared<MovieClip>());
  g.shell->setRunningLevel(level);
  return level;
}

int exitPage(Game& g) {
  return std::dynamic_pointer_cast<MovieClip>(g.at("exit_panel.mv2.mc"))->currentFrame();
}

TEST_F(ShellRun, LeavingALoadedLevelSavesItUnloadsItAndGoesToTheLevelSelection) {
  files.put("Quorlin.conf", kPassedStart);
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("Title"));
  g.wait(100);
  auto level = loadLevel(g);
  ASSERT_TRUE(g.shell->levelLoaded());
  g.lifecycle.pressBackKey();
  EXPECT_EQ(exitPage(g), 2);  // the start screen is not in play
  g.tap("exit_panel.mv2.exit_btn");
  EXPECT_FALSE(g.lifecycle.exitRequested());
  EXPECT_EQ(g.label(), "selectionLevel");
  EXPECT_FALSE(g.shell->levelLoaded());
  EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(g.at("MC1"))->numChildren(), 0u);
  EXPECT_TRUE(level->paused);
  EXPECT_EQ(g.files.content("File1to10.conf").get("Game1").get("saved").toString(), "room1");
  EXPECT_EQ(g.shell->state().LastEntryLevel, 1);
  // No level any more: the exit panel offers to quit, and quitting works.
  g.lifecycle.pressBackKey();
  EXPECT_EQ(exitPage(g), 1);
  g.tap("exit_panel.mv2.exit_btn");
  EXPECT_TRUE(g.lifecycle.exitRequested());
}

// The level plays on under the open exit panel: its page follows the progress and the scene,
// from the share still to go to the plain page once the level is done or leaves play.
TEST_F(ShellRun, TheOpenExitPanelFollowsTheLevelUnderIt) {
  files.put("Quorlin.conf", kPassedStart);
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("Title"));
  g.wait(100);
  auto level = loadLevel(g);
  level->scene = "room1";
  level->progress = "40";
  g.lifecycle.pressBackKey();
  auto still = [&] { return std::dynamic_pointer_cast<TextField>(g.at("exit_panel.mv2.mc.mc.progress_text")); };
  ASSERT_EQ(exitPage(g), 3);
  EXPECT_EQ(still()->text(), "60");
  level->progress = "93";
  g.wait(100);
  ASSERT_EQ(exitPage(g), 3);
  EXPECT_EQ(still()->text(), "7");
  level->progress = "100";
  g.wait(100);
  EXPECT_EQ(exitPage(g), 2);
  level->progress = "50";
  level->scene = "cong";
  g.wait(100);
  EXPECT_EQ(exitPage(g), 2);
  EXPECT_TRUE(g.visible("exit_panel"));
}

// Closing the app (a window's close, which first sends the app to the background) leaves at once
// while saving works. While it fails, the player is told "Progress cannot be saved", in a level
// too, and the app ends once the notice has gone; a close while it is leaving, after a close or
// after Leave, ends it at once.
TEST_F(ShellRun, ClosingTheAppWhileProgressCannotBeSavedSaysSoFirst) {
  enum class Then { Wait, CloseAgain };
  struct Case {
    const char* name;
    bool inLevel, failing, leaveFirst;
    Then then;
  } cases[] = {
      {"title, saving works", false, false, false, Then::Wait},
      {"level, saving works", true, false, false, Then::Wait},
      {"title, saving fails", false, true, false, Then::Wait},
      {"level, saving fails", true, true, false, Then::Wait},
      {"title, saving fails, closed twice", false, true, false, Then::CloseAgain},
      {"title, saving fails, Leave then close", false, true, true, Then::CloseAgain},
  };
  // A disk that refuses every write while it fails, as a full one does.
  struct Disk : testing::MemorySaveFiles {
    bool failing() override { return failWrites; }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Disk saves;
    saves.put("Quorlin.conf", kPassedStart);
    Game g(saves, config);
    ASSERT_TRUE(g.reachTitle());
    if (c.inLevel) loadLevel(g);
    saves.failWrites = c.failing;
    if (c.leaveFirst) {
      g.lifecycle.pressBackKey();
      g.tap("exit_panel.mv2.exit_btn");
    } else {
      g.lifecycle.deactivate();
      g.lifecycle.requestClose();
    }
    EXPECT_EQ(g.lifecycle.exitRequested(), !c.failing);
    if (!c.failing) continue;
    if (c.then == Then::CloseAgain) {
      g.wait(500);
      g.lifecycle.requestClose();
      EXPECT_TRUE(g.lifecycle.exitRequested());
      continue;
    }
    g.wait(1000);
    auto banner = std::dynamic_pointer_cast<DisplayObjectContainer>(g.at("RS_POP"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->alpha(), 1);
    std::string caption;
    for (const DisplayObjectPtr& child : banner->children())
      if (auto text = std::dynamic_pointer_cast<TextField>(child)) caption = text->text();
    EXPECT_EQ(caption, "Progress cannot be saved");
    g.wait(Notices::kShownMs - 1000 - 20);
    EXPECT_FALSE(g.lifecycle.exitRequested());
    g.wait(40);
    EXPECT_TRUE(g.lifecycle.exitRequested());
  }
}

TEST_F(ShellRun, TheExitPanelAndTheLeaveButtonAgreeOnWhetherALevelIsLoaded) {
  files.put("Quorlin.conf", kPassedStart);
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("Title"));
  g.wait(100);
  g.tap("start_mc");
  // The level movie is in the container but its script was not handed over yet.
  std::dynamic_pointer_cast<MovieClip>(g.at("MC1"))->addChild(std::make_shared<MovieClip>());
  EXPECT_FALSE(g.shell->levelLoaded());
  g.lifecycle.pressBackKey();
  EXPECT_EQ(exitPage(g), 1);
  g.tap("exit_panel.mv2.exit_btn");
  EXPECT_TRUE(g.lifecycle.exitRequested());
}

TEST_F(ShellRun, TheContinueLabelAndButtonFollowTheLastLevelEntered) {
  struct Case {
    int lastEntryNo, ssst, shown;
  } cases[] = {{0, 7, 7}, {12, 3, 12}, {51, 3, 50}, {-4, 7, 7}, {2147483647, 3, 50}};
  for (const Case& c : cases) {
    testing::MemorySaveFiles saves;
    auto save = testing::objectOf({{"tcoin", 40}, {"LangPanelSaw", true}, {"playertype", true},
                                   {"lastEntryNo", c.lastEntryNo}, {"ssst", c.ssst}});
    saves.put("Quorlin.conf", Value(save));
    Game g(saves, config);
    ASSERT_TRUE(g.waitFor("Title"));
    g.wait(100);
    auto label = std::dynamic_pointer_cast<TextField>(g.at("start_mc.ltxt.vTxt2"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), std::to_string(c.shown)) << c.lastEntryNo << " " << c.ssst;
    g.tap("start_mc");
    EXPECT_EQ(g.shell->state().ssst, c.shown) << c.lastEntryNo << " " << c.ssst;
  }
}

// A player who never opened a level is offered "Play" on the button, which starts level 1; once a
// level was opened it reads "Continue".
TEST_F(ShellRun, TheContinueButtonReadsPlayUntilALevelWasEverOpened) {
  for (bool opened : {false, true}) {
    SCOPED_TRACE(opened);
    testing::MemorySaveFiles saves;
    auto save = testing::objectOf({{"tcoin", 40}, {"LangPanelSaw", true}, {"playertype", true}});
    if (opened) save->set("adsshow", Value(true));
    saves.put("Quorlin.conf", Value(save));
    Game g(saves, config);
    ASSERT_TRUE(g.waitFor("Title")) << g.label();
    g.wait(100);
    EXPECT_EQ(g.visible("start_mc.txt"), opened);
    EXPECT_EQ(g.visible("start_mc.firstTxt"), !opened);
    EXPECT_EQ(std::dynamic_pointer_cast<TextField>(g.at("start_mc.ltxt.vTxt2"))->text(), "1");
    g.tap("start_mc");
    EXPECT_EQ(g.label(), "game page");
    EXPECT_EQ(g.shell->state().ssst, 1);
    EXPECT_TRUE(g.shell->state().adsshow);
    // Back on the title after the first level was opened, the button reads "Continue".
    g.shell->gotoAndStop("Title");
    g.wait(100);
    EXPECT_TRUE(g.visible("start_mc.txt"));
    EXPECT_FALSE(g.visible("start_mc.firstTxt"));
  }
}

TEST_F(ShellRun, ASavedLevelNumberOutOfRangeNeverIndexesTheProgressList) {
  for (int ssst : {-1, 0, 51, 2147483647}) {
    testing::MemorySaveFiles saves;
    saves.put("Quorlin.conf", kPassedStart);
    Game g(saves, config);
    ASSERT_TRUE(g.waitFor("Title"));
    g.wait(100);
    auto level = loadLevel(g);
    level->scene = "game";
    g.shell->state().ssst = ssst;
    g.lifecycle.deactivate();
    EXPECT_EQ(level->removels, 1);
    EXPECT_EQ(g.shell->state().PROGRESS_COUNT->length(), 51u) << ssst;
  }
}

TEST_F(ShellRun, TheBackKeyLeavesTheErrorScreen) {
  fs::path dir = fs::temp_directory_path() / ("quorlin_shell_error_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::copy_file(kContent / "shell.json", dir / "shell.json", fs::copy_options::overwrite_existing);
  {
    Game g(files, config, dir);  // no UI library: the error screen at the purchase frame
    g.wait(8000);
    ASSERT_NE(g.shell->errorText().find("PM_UI"), std::string::npos);
    g.lifecycle.pressBackKey();
    EXPECT_TRUE(g.lifecycle.exitRequested());
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorlin

namespace quorlin {
namespace {

TEST_F(ShellRun, LeavingALevelHidesEveryPopupAndTakesTheStripOutOfTheTrack) {
  files.put("Quorlin.conf", kPassedStart);
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("Title"));
  g.wait(100);
  loadLevel(g);
  // The star-milestone track open with its strip, a spin wheel and popups showing.
  g.shell->pfunn();
  auto piggy = std::dynamic_pointer_cast<MovieClip>(g.at("piggy"));
  ASSERT_TRUE(piggy && piggy->visible());
  auto swap = std::dynamic_pointer_cast<MovieClip>(g.at("piggy.SwapMc"));
  ASSERT_TRUE(swap && swap->numChildren() == 1u);
  for (const char* shown : {"spinmcfree", "mailpop1", "loginpopup", "SYNC_POP", "RT_POP", "popupMc"})
    g.at(shown)->setVisible(true);
  g.lifecycle.pressBackKey();
  g.shell->quitFun();  // the leave button, under the popups shown above
  EXPECT_EQ(g.label(), "selectionLevel");
  for (const char* hidden : {"piggy", "spinmcfree", "mailpop1", "loginpopup", "SYNC_POP", "RT_POP", "popupMc",
                             "Emc1.mcEarnCoins"})
    EXPECT_FALSE(g.visible(hidden)) << hidden;
  EXPECT_EQ(swap->numChildren(), 0u);
}

// The games-service notice, at rest where it slides in, covers no text of the title or of the
// level selection (headings, balances, captions).
TEST_F(ShellRun, TheNoticeAtRestHidesNoTextOfTheTitleOrTheLevelSelection) {
  Game g(files, config);
  ASSERT_TRUE(g.firstTitle());
  auto notice = g.at("RS_POP");
  ASSERT_TRUE(notice);
  for (const char* screen : {"Title", "selectionLevel"}) {
    SCOPED_TRACE(screen);
    g.shell->gotoAndStop(screen);
    g.wait(100);
    notice->setY(80);
    const auto under = testing::textsUnder(*g.shell, *notice, *g.stage);
    EXPECT_THAT(under.hidden, ::testing::IsEmpty());
    EXPECT_GT(under.looked, 5);
  }
}

// The star track's strip follows a sideways drag once the finger has moved a pixel, easing after
// it for a tenth of a second; a drag that strays up or down moves nothing.
TEST_F(ShellRun, TheStarTrackStripFollowsASidewaysDragWithItsEase) {
  Game g(files, config);
  ASSERT_TRUE(g.firstTitle());
  g.shell->pfunn();
  auto strip = g.at("piggy.SwapMc.Slide");
  ASSERT_TRUE(strip);
  const Rect r = strip->getBounds(g.stage.get());
  const double x = r.x + 600, y = r.y + 20, start = strip->x();
  struct Case { const char* what; double dx, dy; bool moves; };
  const Case cases[] = {{"under a pixel", -0.5, 0, false}, {"a pixel", -1, 0, true},
                        {"sideways", -200, 0, true},        {"straying down", -200, 130, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    strip->setX(start);
    g.stage->pointerDown(x, y);
    g.stage->pointerMove(x, y + c.dy);
    g.stage->pointerMove(x + c.dx, y + c.dy);
    if (c.moves && c.dx < -1) {
      EXPECT_DOUBLE_EQ(strip->x(), start) << "eased, not at once";
      g.wait(1000.0 / 24);
      EXPECT_LT(strip->x(), start);
      EXPECT_GT(strip->x(), start + c.dx);
    }
    g.wait(150);
    if (c.moves)
      EXPECT_DOUBLE_EQ(strip->x(), start + c.dx);
    else
      EXPECT_DOUBLE_EQ(strip->x(), start);
    g.stage->pointerUp(x + c.dx, y + c.dy);
    g.wait(1000);
  }
}

TEST_F(ShellRun, TheConsentReminderHidesItselfWhenItsSpinnerEnds) {
  files.put("Quorlin.conf", kPassedStart);
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("Title"));
  g.wait(100);
  EXPECT_FALSE(g.visible("consentrtpopup"));
  g.adverts.setConsentFails(true);  // the consent form never loads
  g.shell->ShowFun();  // the advert-unavailable panel's consent button
  EXPECT_TRUE(g.visible("consentrtpopup"));
  g.wait(110 * 1000.0 / 24);  // played from frame 2, the spinner is near frame 112
  EXPECT_TRUE(g.visible("consentrtpopup"));
  g.wait(10 * 1000.0 / 24);
  EXPECT_FALSE(g.visible("consentrtpopup"));
  EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(g.at("consentrtpopup.pros"))->currentFrame(), 1);
}

TEST_F(ShellRun, TheTitleSetUpResetsTheHelpPanelsAndTheLookupGivesTheScrollBarItsStage) {
  auto save = testing::objectOf({{"tcoin", 40}, {"LangPanelSaw", true}, {"playertype", true},
                                 {"Language", "klingon"}, {"onehrpurchase", true}, {"hrstime", 60000},
                                 {"days", 1}, {"month", 1}, {"year", 1970}});
  files.put("Quorlin.conf", Value(save));
  Game g(files, config);
  g.shell->state().HpuzzNo1 = 3;
  g.shell->state().BZoomID1 = 4;
  g.shell->state().isHintEnoughCoinAvaiable1 = true;
  ASSERT_TRUE(g.waitFor("Title"));
  g.wait(100);
  EXPECT_EQ(g.shell->state().Language, "english");  // no clip has a frame for the saved one
  EXPECT_EQ(g.shell->state().HpuzzNo1, 0);
  EXPECT_EQ(g.shell->state().BZoomID1, 0);
  EXPECT_FALSE(g.shell->state().isHintEnoughCoinAvaiable1);
  EXPECT_TRUE(g.visible("timebox"));  // a window is running
  ASSERT_TRUE(g.shell->state().newpromarr);
  EXPECT_EQ(g.shell->state().newpromarr->length(), 14u);
  EXPECT_TRUE(g.at("Emc1.mcEarnCoins.mcEarnCoins"));
  auto bar = std::dynamic_pointer_cast<Scrollbar>(g.shell->getClass("Scrollbar"));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->stageIns, g.stage.get());
}

}  // namespace
}  // namespace quorlin

namespace quorlin {
namespace {

std::size_t countIn(const std::vector<std::string>& log, const std::string& line) {
  return static_cast<std::size_t>(std::count(log.begin(), log.end(), line));
}

TEST_F(ShellRun, GoingToTheBackgroundOnThePurchaseFrameWritesTheSoundSwitchesThenEnds) {
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("purchase"));
  EXPECT_TRUE(g.files.content("Quorlin.conf").get("bgsoundon").isUndefined());
  g.lifecycle.deactivate();
  EXPECT_TRUE(g.lifecycle.exitRequested());
  EXPECT_TRUE(g.visible("popupMc"));
  Value saved = g.files.content("Quorlin.conf");
  EXPECT_TRUE(saved.get("bgsoundon").toBoolean());
  EXPECT_TRUE(saved.get("effctsound").toBoolean());
  g.wait(5000);
  EXPECT_EQ(g.label(), "purchase");  // the start-up goes no further
}

TEST_F(ShellRun, StartUpSoundsAndMenuMusicFollowTheirSwitches) {
  const std::string music = "play bgSnd plays=2147483647 volume=1";
  {
    Game g(files, config);
    g.wait(9000);  // past the start-up clip's last sound
    const auto& log = g.audio.log();
    for (const char* effect : {"skyswoosh", "kidslaugh", "buttonspopup"})
      EXPECT_EQ(countIn(log, std::string("play ") + effect + " plays=1 volume=1"), 1u) << effect;
    EXPECT_EQ(countIn(log, music), 1u);  // started once the design movie has loaded
  }
  // Effects switched off in an earlier run silence the start-up clip, not the music; music
  // switched off starts nothing.
  files.put("Quorlin.conf", Value(testing::objectOf({{"tcoin", 40}, {"effctsound", false}})));
  {
    Game g(files, config);
    g.wait(9000);  // past the start-up clip's last sound
    EXPECT_EQ(countIn(g.audio.log(), "play skyswoosh plays=1 volume=1"), 0u);
    EXPECT_EQ(countIn(g.audio.log(), music), 1u);
  }
  files.put("Quorlin.conf", Value(testing::objectOf({{"tcoin", 40}, {"bgsoundon", false}})));
  Game g(files, config);
  g.wait(9000);  // past the start-up clip's last sound
  EXPECT_EQ(countIn(g.audio.log(), music), 0u);
  EXPECT_EQ(countIn(g.audio.log(), "play kidslaugh plays=1 volume=1"), 1u);
}

TEST_F(ShellRun, EffectsOverlapTheStopTakesTheLastAndTheMusicRestartsOnce) {
  files.put("Quorlin.conf", kPassedStart);
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("Title"));
  g.wait(2000);  // the start-up's effects have ended; the menu music plays on
  ASSERT_EQ(g.audio.activeCount(), 1u);
  g.audio.clearLog();
  g.shell->soundStop();  // the last effect has ended already: nothing to stop
  EXPECT_TRUE(g.audio.log().empty());

  g.shell->ClickSound();
  g.shell->panelSoundFun();
  EXPECT_EQ(g.audio.activeCount(), 3u);
  g.shell->soundStop();
  EXPECT_EQ(g.audio.log().back(), "stop panelpop");
  EXPECT_EQ(g.audio.activeCount(), 2u);  // the click plays on with the music

  g.shell->gamesound1();
  g.shell->gamesound1();
  EXPECT_EQ(g.audio.activeCount(), 1u);  // one loop, restarted from its start
  EXPECT_EQ(countIn(g.audio.log(), "stop all"), 2u);

  g.shell->state().effctsound = false;
  g.audio.clearLog();
  g.shell->ClickSound();
  g.shell->levelarrowSound();
  EXPECT_TRUE(g.audio.log().empty());
  EXPECT_EQ(g.audio.activeCount(), 1u);  // the music is unaffected

  g.shell->state().bgsoundon = false;
  g.shell->gamesound1();
  EXPECT_EQ(g.audio.log(), std::vector<std::string>{"stop all"});
  EXPECT_EQ(g.audio.activeCount(), 0u);
}

TEST_F(ShellRun, TappingTheCoverOutsideALevelStartsTheMenuMusicWithTheClick) {
  files.put("Quorlin.conf", kPassedStart);
  Game g(files, config);
  ASSERT_TRUE(g.reachTitle());
  g.lifecycle.deactivate();
  EXPECT_EQ(g.audio.activeCount(), 0u);
  EXPECT_EQ(g.stage->frameRate(), 24);  // no level is frozen
  g.lifecycle.activate();
  EXPECT_EQ(g.audio.activeCount(), 0u);  // coming back starts nothing
  g.audio.clearLog();
  g.tap("popupMc");
  EXPECT_EQ(countIn(g.audio.log(), "play arrowsnd plays=1 volume=1"), 1u);
  EXPECT_EQ(countIn(g.audio.log(), "play bgSnd plays=2147483647 volume=1"), 1u);
  EXPECT_EQ(g.audio.activeCount(), 1u);  // the music's stop-all cuts the click short
}


TEST_F(ShellRun, SmallClipsStopOrReturnAtTheirLastFrameAndTheDesignsLanguageClipsDifferInInput) {
  files.put("Quorlin.conf", Value(testing::objectOf({{"tcoin", 40}, {"LangPanelSaw", true},
                                                     {"playertype", true}, {"Language", "french"}})));
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("Title"));
  const double frame = 1000.0 / 24;
  struct Case {
    const char* name;
    int frames;
    int after;  // the frame it shows once played past its end
    bool takesInput;
  } cases[] = {{"Symbol42copy4_1650", 18, 1, false},
               {"Symbol72copy_1642", 28, 28, true},
               {"Symbol1copy50_1661", 119, 119, false}};
  for (const Case& c : cases) {
    auto clip = g.shell->getClass(c.name);
    ASSERT_TRUE(clip) << c.name;
    g.shell->addChild(clip);
    g.wait(3 * frame);
    EXPECT_EQ(clip->currentFrame(), 1) << c.name << " waits on its first frame";
    EXPECT_EQ(clip->mouseEnabled(), c.takesInput) << c.name;
    clip->play();
    g.wait((c.frames + 5) * frame);
    EXPECT_EQ(clip->currentFrame(), c.after) << c.name;
    g.wait(5 * frame);
    EXPECT_EQ(clip->currentFrame(), c.after) << c.name << " stays";
    clip->removeFromParent();
  }
  // The spinners kept beside the stage loop on, taking no input, and their frames leave a still
  // screen still.
  for (const char* name : {"Symbol14copy17_1604", "Symbol163copy2_1559"}) {
    auto spinner = g.shell->getClass(name);
    ASSERT_TRUE(spinner) << name;
    spinner->setPosition(-100, 190);
    g.shell->addChild(spinner);
    g.wait(30 * frame);
    EXPECT_EQ(spinner->currentFrame(), 31 % 24) << name;
    EXPECT_FALSE(spinner->mouseEnabled()) << name;
    EXPECT_FALSE(spinner->mouseChildren()) << name;
    EXPECT_TRUE(spinner->framesOnlyCount()) << name;
    spinner->removeFromParent();
  }
  for (const auto& [name, takesInput] : {std::pair{"Txt_designTitle", false}, std::pair{"designSubtitle", true}}) {
    auto clip = g.shell->getClass(name);
    ASSERT_TRUE(clip) << name;
    g.shell->addChild(clip);
    g.wait(frame);
    EXPECT_EQ(clip->currentLabel(), "french") << name;
    EXPECT_EQ(clip->mouseEnabled(), takesInput) << name;
    clip->removeFromParent();
  }
}


TEST_F(ShellRun, TheTitleFollowsTheKeyRuleTheNewsRuleTheBadgeAndTheCoinNotice) {
  // A newer version is published, but the update panel is not allowed.
  config.body = R"(<R><Vesnadelv7 id="2.0"/><UpdatePanel id="yes"/></R>)";
  struct Case {
    int completed;
    bool hidekey2;
    int panelvis;
    bool wantHidekey, wantHidekey2, wantNews, wantNotice;
  } cases[] = {
      {0, false, 0, false, true, false, false},  // a new player uses keys from now on
      {2, false, 1, true, false, false, true},   // completed levels before the key rule
      {2, true, 2, false, true, false, false},   // once a start found none, keys stay
      {3, true, 0, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.completed);
    files.files.clear();
    files.put("Quorlin.conf", Value(testing::objectOf(
                                  {{"tcoin", 40}, {"LangPanelSaw", true}, {"playertype", true},
                                   {"LearderValue", c.completed}, {"hidekey2", c.hidekey2},
                                   {"panelvis", c.panelvis}, {"SessionNumber", 4}})));
    Game g(files, config);
    ASSERT_TRUE(g.waitFor("Title"));
    g.wait(100);
    const ShellState& s = g.shell->state();
    EXPECT_EQ(s.SessionNumber, 5u);
    EXPECT_EQ(s.nameStr, "Player0001");
    EXPECT_EQ(s.hidekey, c.wantHidekey);
    EXPECT_EQ(s.hidekey2, c.wantHidekey2);
    EXPECT_EQ(g.visible("updatepop"), c.wantNotice);
    EXPECT_EQ(s.panelvis, c.panelvis == 1 ? 2 : c.panelvis);
    EXPECT_FALSE(g.visible("updatePanel"));
    if (c.wantNotice) {
      g.tap("updatepop.btnClose");
      EXPECT_FALSE(g.visible("updatepop"));
    }
    // The published version is known from here on: the next title marks it.
    g.tap("levelbtn");
    g.tap("home");
    ASSERT_EQ(g.label(), "Title");
    EXPECT_EQ(g.visible("newsbtn"), c.wantNews);
    EXPECT_EQ(g.visible("txt"), c.wantNews);
    EXPECT_TRUE(g.visible("exm"));
    EXPECT_EQ(g.at("exm")->alpha(), c.wantNews ? 1 : 0);
    Value saved = g.files.content("Quorlin.conf");
    EXPECT_EQ(saved.get("SessionNumber").toInt(), 5);
    EXPECT_EQ(saved.get("hidekey").toBoolean(), c.wantHidekey);
    EXPECT_EQ(saved.get("panelvis").toInt(), s.panelvis);
  }
}


// A design movie that is missing or cannot be read is not reported: the start-up goes on by the
// preloader's own hop, to the title once the language was chosen, and its classes are not found.
TEST_F(ShellRun, AMissingOrUnreadableDesignMovieLeavesTheStartUpGoingOn) {
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing" : "unreadable");
    fs::path dir = fs::temp_directory_path() / ("quorlin_design_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const char* movie : {"shell.json", "PM_UI.json"})
      fs::copy_file(kContent / movie, dir / movie, fs::copy_options::overwrite_existing);
    copyUiSounds(dir);
    if (!missing) std::ofstream(dir / "DesignPanel.json") << "{ not json";
    files.put("Quorlin.conf", kPassedStart);
    {
      Game g(files, config, dir);
      ASSERT_TRUE(g.waitFor("Title"));
      EXPECT_FALSE(g.visible("errorScreen"));
      EXPECT_EQ(g.shell->errorText(), "");
      EXPECT_FALSE(g.shell->classes()->hasClass("designSubtitle"));
      EXPECT_TRUE(g.files.content("Quorlin.conf").get("LangPanelSaw").toBoolean());
    }
    fs::remove_all(dir);
  }
}


// The loaded level 1 with its progress entry at 5, so that a recorded `pcount` (0) shows.
std::shared_ptr<FakeLevel> levelWithProgress(Game& g, const std::string& scene) {
  auto level = loadLevel(g);
  level->scene = scene;
  g.shell->state().PROGRESS_COUNT->set(1, Value(5));
  return level;
}

int progressEntry(Game& g) { return g.shell->state().PROGRESS_COUNT->get(1).toInt(); }

TEST_F(ShellRun, ALevelInPlayFreezesInTheBackgroundAndResumesOnlyOnTheTap) {
  files.put("Quorlin.conf", kPassedStart);
  Game g(files, config);
  ASSERT_TRUE(g.reachTitle());
  auto level = levelWithProgress(g, "main1");
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    g.lifecycle.deactivate();
    EXPECT_TRUE(g.visible("popupMc"));
    EXPECT_EQ(g.stage->frameRate(), 0.01);
    EXPECT_TRUE(level->paused);
    EXPECT_EQ(level->clocksCleared, round);
    EXPECT_EQ(level->removels, round);
    EXPECT_EQ(level->pauseMcResets, 0);
    EXPECT_EQ(progressEntry(g), 0);
    Value saved = g.files.content("Quorlin.conf");
    EXPECT_EQ(saved.get("PROGRESS_COUNT").at(1).toInt(), 0);
    EXPECT_EQ(g.files.content("File1to10.conf").get("Game1").get("saved").toString(), "room1");
    EXPECT_EQ(g.audio.activeCount(), 0u);

    g.lifecycle.activate();
    EXPECT_EQ(g.lifecycle.log().count("landscape"), static_cast<std::size_t>(round));
    EXPECT_EQ(g.stage->frameRate(), 24);
    EXPECT_EQ(level->soundCompletes, round);
    EXPECT_TRUE(level->paused);  // the cover stays and the level stays frozen
    EXPECT_TRUE(g.visible("popupMc"));
    EXPECT_EQ(level->rearms, round - 1);
    g.shell->state().PROGRESS_COUNT->set(1, Value(5));

    g.tap("popupMc");
    EXPECT_FALSE(g.visible("popupMc"));
    EXPECT_FALSE(level->paused);
    EXPECT_EQ(level->musicStarts, round);
    EXPECT_EQ(level->rearms, round);  // one clock and one set of handlers again
  }
}

TEST_F(ShellRun, ALevelNotInPlayKeepsItsClockHandlersAndProgressThroughTheBackground) {
  struct Case {
    const char* scene;
    bool musicOnContinue;
  } cases[] = {{"start", false}, {"cong", false}, {"inst", false}, {"add", true}, {"empty", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    files.files.clear();
    files.put("Quorlin.conf", kPassedStart);
    Game g(files, config);
    ASSERT_TRUE(g.waitFor("Title"));
    g.wait(100);
    auto level = levelWithProgress(g, c.scene);
    g.lifecycle.deactivate();
    EXPECT_TRUE(level->paused);
    EXPECT_EQ(g.stage->frameRate(), 0.01);
    EXPECT_EQ(level->clocksCleared + level->removels, 0);
    EXPECT_EQ(progressEntry(g), 5);
    EXPECT_EQ(g.files.content("File1to10.conf").get("Game1").get("saved").toString(), "room1");
    g.tap("popupMc");
    EXPECT_FALSE(level->paused);
    EXPECT_EQ(level->musicStarts, c.musicOnContinue ? 1 : 0);
    EXPECT_EQ(level->rearms, 0);
  }
}

TEST_F(ShellRun, TheHudPauseShowsThePausePanelWhichTheBackgroundReplacesByTheCover) {
  files.put("Quorlin.conf", Value(testing::objectOf({{"tcoin", 40}, {"LangPanelSaw", true},
                                                     {"playertype", true}, {"Language", "french"}})));
  Game g(files, config);
  ASSERT_TRUE(g.reachTitle());
  auto level = levelWithProgress(g, "main2");
  g.shell->pauseGame();
  EXPECT_TRUE(g.visible("popupMc1"));
  EXPECT_FALSE(g.visible("popupMc"));
  EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(g.at("popupMc1.txt"))->currentLabel(), "french");
  EXPECT_EQ(g.shell->pauseState(), PauseState::Paused);
  EXPECT_EQ(level->pauseMcResets, 1);
  EXPECT_EQ(level->removels, 1);
  EXPECT_EQ(progressEntry(g), 0);
  g.tap("popupMc1.continu");
  EXPECT_FALSE(g.visible("popupMc1"));
  EXPECT_EQ(level->rearms, 1);

  g.shell->pauseGame();
  g.lifecycle.deactivate();
  EXPECT_FALSE(g.visible("popupMc1"));
  EXPECT_TRUE(g.visible("popupMc"));
  EXPECT_EQ(g.shell->pauseState(), PauseState::Covered);
  g.tap("popupMc");  // one tap resumes play
  EXPECT_EQ(g.shell->pauseState(), PauseState::Running);
  EXPECT_FALSE(level->paused);
  EXPECT_EQ(level->rearms, 2);
  EXPECT_EQ(g.stage->frameRate(), 24);
}


TEST_F(ShellRun, TheSettingsPanelIsShadedSoNoTitleButtonBesideItTakesATap) {
  files.put("Quorlin.conf", kPassedStart);
  Game g(files, config);
  ASSERT_TRUE(g.reachTitle());
  g.tap("setting_mc1");
  auto panel = g.at("settingPanels");
  ASSERT_TRUE(g.visible("settingPanels"));
  // The title's buttons round the panel, each still drawn where a finger would tap it.
  for (const char* button : {"setting_mc1", "mcearn", "earnbtn2", "pigmc", "credit_btn", "mcearn2"}) {
    auto o = g.at(button);
    ASSERT_TRUE(o && o->visibleOnStage()) << button;
    Rect r = o->getBounds(g.stage.get());
    auto hit = g.stage->hitTarget(r.x + r.width / 2, r.y + r.height / 2);
    bool onPanel = false;
    for (const DisplayObject* p = hit.get(); p; p = p->parent()) onPanel = onPanel || p == panel.get();
    EXPECT_TRUE(onPanel) << button << " takes the tap";
  }
}

TEST_F(ShellRun, MoreGamesAsksBeforeTheBrowserShareAndTheCreditsRoll) {
  files.put("Quorlin.conf", kPassedStart);
  Game g(files, config);
  ASSERT_TRUE(g.reachTitle());
  // No: the panel hides and opens nothing.
  g.tap("promotion");
  EXPECT_TRUE(g.visible("askpanel"));
  g.tap("askpanel.no");
  EXPECT_FALSE(g.visible("askpanel"));
  EXPECT_TRUE(g.links.opened().empty());
  // The back key hides the ask panel and shows the exit panel.
  g.tap("promotion");
  g.lifecycle.pressBackKey();
  EXPECT_FALSE(g.visible("askpanel"));
  EXPECT_TRUE(g.visible("exit_panel"));
  g.lifecycle.pressBackKey();
  // Yes opens the developer page once; a second yes without a new link opens nothing.
  g.tap("promotion");
  g.tap("askpanel.yes");
  EXPECT_FALSE(g.visible("askpanel"));
  EXPECT_EQ(g.links.opened(), std::vector<std::string>{g.services.settings.developerPage});
  g.shell->askFun();
  g.tap("askpanel.yes");
  EXPECT_EQ(g.links.opened().size(), 1u);

  g.tap("sharebtn");
  ASSERT_EQ(g.links.shared().size(), 1u);
  EXPECT_EQ(g.links.shared()[0], "Download now " + g.services.settings.storePage);
  // A store page that is no web link is not shared.
  g.services.settings.storePage = "file:///etc/passwd";
  g.tap("sharebtn");
  EXPECT_EQ(g.links.shared().size(), 1u);

  auto roll = std::dynamic_pointer_cast<MovieClip>(g.at("creditpage"));
  EXPECT_FALSE(g.visible("creditpage"));
  g.tap("credit_btn");
  EXPECT_TRUE(g.visible("creditpage"));
  EXPECT_EQ(roll->currentFrame(), 2);
  g.wait(10 * 1000.0 / 24);
  int held = roll->currentFrame();
  EXPECT_GT(held, 2);
  auto hold = g.at("creditpage.hold11");
  Rect r = hold->getBounds(g.stage.get());
  g.stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
  g.wait(10 * 1000.0 / 24);
  EXPECT_EQ(roll->currentFrame(), held);  // held: the roll pauses
  g.stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
  g.wait(10 * 1000.0 / 24);
  EXPECT_GT(roll->currentFrame(), held);
  g.tap("creditpage.clbtn");
  EXPECT_FALSE(g.visible("creditpage"));
}

TEST_F(ShellRun, TheLoadingPageAndTheLevelSelectionSetThemselvesUpAtEveryEntry) {
  files.put("Quorlin.conf", kPassedStart);
  Game g(files, config);
  g.adverts.setNoFill(true);  // no interstitial covers the pages
  ASSERT_TRUE(g.reachTitle());
  ObjectPtr lastContext;
  // Levels that are not installed, with no level server: the download fails at once and the
  // page offers retry and home.
  for (int level : {8, 9}) {
    SCOPED_TRACE(level);
    g.shell->state().lastEntryNo = level;
    g.tap("start_mc");
    ASSERT_EQ(g.label(), "game page");
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(g.at("info"))->currentFrame(), level % 2 == 0 ? 2 : 1);
    for (const char* bar : {"LoaderBar3", "board"})
      EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(g.at(bar))->currentFrame(), 1) << bar;
    for (const char* hidden : {"weak", "loadTxt"}) EXPECT_FALSE(g.visible(hidden)) << hidden;
    for (const char* shown : {"txtInfo1", "refresBtn", "LHomebtn"}) EXPECT_TRUE(g.visible(shown)) << shown;
    EXPECT_TRUE(g.shell->currentRecord());
    EXPECT_NE(g.shell->state().obj, lastContext);  // a fresh context object at every entry
    lastContext = g.shell->state().obj;
    EXPECT_EQ(g.shell->mainSave().object()->get("lastEntryNo").toInt(), level);

    g.tap("LHomebtn");
    EXPECT_EQ(g.label(), "game page");
    g.wait(500);
    ASSERT_EQ(g.label(), "selectionLevel");
    EXPECT_TRUE(g.visible("mMc2.levePanel"));
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(g.at("mMc2.levePanel"))->currentFrame(), 1);
    const ShellState& st = g.shell->state();
    for (const ArrayPtr& opened : {st.RarrWaitingRemove, st.LevelOpenedArr}) {
      ASSERT_TRUE(opened);
      EXPECT_EQ(opened->length(), 1u);  // level 1 once, however often the page is visited
      EXPECT_EQ(opened->get(0).toInt(), 1);
    }
    EXPECT_EQ(st.countvalue, 25);
    EXPECT_EQ(st._totalLevelCount, 50);
    Value saved = g.files.content("Quorlin.conf");
    for (const char* key : {"catlevlId1", "catlevlId2", "catlevlId3"}) EXPECT_EQ(saved.get(key).toInt(), 1) << key;
    EXPECT_FALSE(g.visible("newsbtn"));
    g.tap("home");
    ASSERT_EQ(g.label(), "Title");
    g.wait(100);
  }
}

TEST_F(ShellRun, PushIsAskedForUntilRefusedAndTheConsentAnswerInitialisesTheAdvertsOnce) {
  struct Case {
    AuthorisationStatus status;
    bool deniedBefore;
    const char* wantCall;  // what the start asks of the push service, "" for nothing
    bool wantDenied;
  } cases[] = {{AuthorisationStatus::Denied, false, "", true},
               {AuthorisationStatus::NotDetermined, true, "", true},
               {AuthorisationStatus::NotDetermined, false, "requestAuthorisation", false},
               {AuthorisationStatus::Authorised, false, "register", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wantCall);
    files.files.clear();
    files.put("Quorlin.conf", Value(testing::objectOf({{"tcoin", 40}, {"LangPanelSaw", true},
                                                       {"playertype", true},
                                                       {"isNotificationDenied", c.deniedBefore}})));
    Game g(files, config);
    g.push.setStatus(c.status);
    ASSERT_TRUE(g.reachTitle());
    for (const char* call : {"requestAuthorisation", "register"})
      EXPECT_EQ(g.push.log().contains(call), std::string(call) == c.wantCall) << call;
    EXPECT_EQ(g.shell->state().isNotificationDenied, c.wantDenied);
    EXPECT_EQ(g.files.content("Quorlin.conf").get("isNotificationDenied").toBoolean(), c.wantDenied);
  }
  // Consent required with a form: the form is shown and its dismissal initialises the adverts.
  files.files.clear();
  files.put("Quorlin.conf", kPassedStart);
  {
    Game g(files, config);
    ASSERT_TRUE(g.reachTitle());
    g.wait(3000);
    EXPECT_EQ(g.adverts.log().count("consent form show"), 1u);
    EXPECT_EQ(g.adverts.log().count("initialise personalised"), 1u);
    EXPECT_TRUE(g.shell->state().consent_showed);
  }
  // A failed consent request still initialises them, once, for non-personalised adverts only.
  files.files.clear();
  files.put("Quorlin.conf", kPassedStart);
  Game g(files, config);
  g.adverts.setConsentFails(true);
  ASSERT_TRUE(g.reachTitle());
  g.wait(3000);
  EXPECT_EQ(g.adverts.log().count("initialise non-personalised"), 1u);
  EXPECT_EQ(g.adverts.log().count("initialise personalised"), 0u);
  EXPECT_FALSE(g.shell->state().consent_showed);
}

TEST_F(ShellRun, TheStartUpHopsKeepTheirDelays) {
  Game g(files, config);
  // Sampled every quarter millisecond, so that a hop one millisecond long or short shows.
  constexpr double kStep = 0.25;
  std::vector<std::pair<std::string, double>> entries;
  for (double t = 0; t < 10000 && g.label() != "LangBg"; t += kStep) {
    g.wait(kStep);
    if (entries.empty() || entries.back().first != g.label()) entries.emplace_back(g.label(), g.scheduler.now());
  }
  // From each label to the next, in milliseconds; the design movie loads at once, so the title
  // set-up follows the preloader 10 ms later.
  const std::vector<std::pair<std::string, double>> hops = {
      {"purchase", 500}, {"ganalytics", 50}, {"admob", 500}, {"promote", 500},
      {"coremob", 500},  {"preloader", 10},  {"Maintitle", 1000}};
  ASSERT_EQ(entries.size(), hops.size() + 2);  // splash first, LangBg last
  for (std::size_t i = 0; i < hops.size(); ++i) {
    EXPECT_EQ(entries[i + 1].first, hops[i].first);
    EXPECT_NEAR(entries[i + 2].second - entries[i + 1].second, hops[i].second, kStep) << hops[i].first;
  }
}

std::string labelAt(Game& g, std::string_view path) {
  auto c = std::dynamic_pointer_cast<MovieClip>(g.at(path));
  return c ? c->currentLabel() : "(no clip at " + std::string(path) + ")";
}

TEST_F(ShellRun, EveryLanguageButtonChoosesItsLanguageAndThePanelFollows) {
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("LangBg"));
  g.wait(100);
  for (int k = kLanguageCount; k >= 1; --k) {
    const std::string identifier(kLanguageArray[static_cast<std::size_t>(k)]);
    SCOPED_TRACE(identifier);
    g.tap("Lmc.LangPanel.l" + std::to_string(k));
    EXPECT_EQ(g.shell->state().Language, identifier);
    EXPECT_EQ(g.shell->state().Langstr, std::to_string(k));
    EXPECT_EQ(g.shell->state().str3, k);
    for (const char* text : {"lang_btn", "_atext", "Titlecontinue.txt1"})
      EXPECT_EQ(labelAt(g, std::string("Lmc.LangPanel.") + text), identifier) << text;
  }
}

TEST_F(ShellRun, TheTitleShowsItsTextsInEverySavedLanguage) {
  for (int k = 1; k <= kLanguageCount; ++k) {
    const std::string identifier(kLanguageArray[static_cast<std::size_t>(k)]);
    SCOPED_TRACE(identifier);
    files.files.clear();
    files.put("Quorlin.conf", Value(testing::objectOf({{"tcoin", 40}, {"LangPanelSaw", true},
                                                       {"playertype", true}, {"Language", identifier}})));
    Game g(files, config);
    ASSERT_TRUE(g.reachTitle());
    for (const char* text : {"txt1", "txt2", "txt3", "showlead.txt", "start_mc.txt", "start_mc.ltxt",
                             "levelbtn.txt"})
      EXPECT_EQ(labelAt(g, text), identifier) << text;
    g.lifecycle.pressBackKey();
    EXPECT_EQ(labelAt(g, "exit_panel.mv2.mc.mc"), identifier);
  }
}

TEST_F(ShellRun, ContinueFromTheLanguageScreenResetsThePanelsAndTheExitPanelStaysWiredOnce) {
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("LangBg"));
  g.wait(100);
  g.tap("Lmc.LangPanel.l4");
  g.tap("Lmc.LangPanel.Titlecontinue");
  ASSERT_EQ(g.label(), "Title");
  EXPECT_TRUE(g.shell->state().Cutscenevar);
  for (const char* panel : {"Hmc1.mcHintPuzzleContainer", "Smc1.mcSkipPuzzleContainer"})
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(g.at(panel))->currentFrame(), 2) << panel;
  EXPECT_EQ(labelAt(g, "popupMc1.txt"), "german");
  // Moved to its frame 2, the exit panel went back to frame 1 and wired its buttons again.
  EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(g.at("exit_panel"))->currentFrame(), 1);
  g.tap("playerpopup.p1");
  g.lifecycle.pressBackKey();
  g.audio.clearLog();
  g.tap("exit_panel.mv2.enter_inside");
  EXPECT_FALSE(g.visible("exit_panel"));
  EXPECT_EQ(countIn(g.audio.log(), "play arrowsnd plays=1 volume=1"), 1u);  // one handler
}

}  // namespace
}  // namespace quorlin

namespace quorlin {
namespace {

int appOpens(const Game& g) {
  int n = 0;
  for (const auto& e : g.analytics.events()) n += e.name == "APP_OPEN" ? 1 : 0;
  return n;
}

// The design movie loaded at once: the title set-up runs once, although the preloader's own hop
// asks for it again, and the menu music starts.
TEST_F(ShellRun, TheLoadedDesignMovieStartsTheMusicAndTheTitleSetUpOnce) {
  Game g(files, config);
  ASSERT_TRUE(g.waitFor("Maintitle"));
  g.wait(3000);
  EXPECT_EQ(appOpens(g), 1);
  EXPECT_EQ(g.shell->state().SessionNumber, 1u);
  int music = 0;
  for (const std::string& line : g.audio.log()) music += line.rfind("play bgSnd", 0) == 0 ? 1 : 0;
  EXPECT_GE(music, 1);
  EXPECT_TRUE(g.shell->classes()->hasClass("designSubtitle"));
}

}  // namespace
}  // namespace quorlin
