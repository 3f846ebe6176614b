// Shared set-up of the UI library tests: the real PM_UI movie on a stage with its clip classes,
// a bridge that records the operations called, and a level stand-in with a text table.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/class_space.h"
#include "runtime/movie.h"
#include "runtime/scheduler.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "persistence/shell_state.h"
#include "ui_library/library_clip.h"
#include "ui_library/story_box.h"

namespace quorlin::testing {

class RecordingBridge : public UiBridge {
 public:
  std::string bridgeLanguage = "english";
  ShellState* shell = nullptr;
  std::vector<std::string> calls;
  int titlePages = 0;

  std::string language() const override { return bridgeLanguage; }
  ShellState* shellState() const override { return shell; }
  void operation(std::string_view name) override { calls.emplace_back(name); }
  void eneryadded(MovieClip&) override { ++titlePages; }
};

// A level with a text table: its texts, the shell's language, and what the story box asked of it.
class FakeLevel : public StoryHost {
 public:
  std::string language = "english";
  std::map<std::string, std::string> texts;
  std::vector<std::string> log;  // sounds, voices and steps, in order
  std::map<std::string, int> counters;

  std::string shellLanguage() const override { return language; }
  std::string levelText(std::string_view key) const override {
    auto it = texts.find(std::string(key));
    return it == texts.end() ? std::string() : it->second;
  }
  void playsound(std::string_view s) override { log.push_back("sound " + std::string(s)); }
  void playsoundChar(const std::string& v) override { log.push_back("voice " + v); }
  void stopVoice() override { log.push_back("stopVoice"); }
  void gamesound() override { log.push_back("gamesound"); }
  void GlowVisFalseFun() override { log.push_back("glowsOff"); }
  bool setCounter(std::string_view name, int value) override {
    counters[std::string(name)] = value;
    log.push_back(std::string(name) + "=" + std::to_string(value));
    return true;
  }
  void storyFollowUp(const StoryChunk& c) override { log.push_back("followUp " + std::to_string(c.last)); }
  void storySkipRule() override { log.push_back("skipRule"); }
};

struct UiFixture : ::testing::Test {
  Scheduler scheduler;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(scheduler, 1280, 720);
  std::shared_ptr<ClassSpace> classes = std::make_shared<ClassSpace>();
  ShellState shell;
  RecordingBridge bridge;

  UiFixture() {
    MovieLoad load = loadMovieFile(std::string(QUORLIN_SOURCE_DIR) + "/content/PM_UI.json");
    EXPECT_TRUE(load) << load.error;
    if (load) classes->addMovie(load.movie);
    registerUiLibraryClips(*classes, [this] { return &bridge; });
    bridge.shell = &shell;
  }

  // A level stage clip from the movie JSON, on the stage, its first frame run.
  std::shared_ptr<MovieClip> mountLevel(const std::string& json, std::string_view cls) {
    MovieLoad load = loadMovieBytes(json, [](const std::string&) { return std::nullopt; });
    EXPECT_TRUE(load) << load.error;
    if (load) classes->addMovie(load.movie);
    return mount(cls);
  }
  // One stage frame at 24 fps.
  void frame() { scheduler.advance(1000.0 / 24); }
  // A library clip on the stage, its first frame run.
  std::shared_ptr<MovieClip> mount(std::string_view cls) {
    auto made = classes->create(cls);
    EXPECT_TRUE(made) << (made ? "" : made.error());
    if (!made) return std::make_shared<MovieClip>();
    MovieClipPtr clip = made.value();
    stage->addChild(clip);
    stage->runDeferred();
    return clip;
  }
  // A press on the object at path below clip.
  static void press(DisplayObjectContainer& clip, std::string_view path, std::string_view type = EventType::MouseDown) {
    auto o = path.empty() ? clip.self() : clip.find(path);
    ASSERT_TRUE(o) << path;
    Event e(type, true);
    o->dispatchEvent(e);
  }
  static std::string textAt(DisplayObjectContainer& clip, std::string_view path) {
    auto t = clip.findAs<TextField>(path);
    EXPECT_TRUE(t) << path;
    return t ? t->text() : "<none>";
  }
  static int frameAt(DisplayObjectContainer& clip, std::string_view path) {
    auto c = clip.findAs<MovieClip>(path);
    EXPECT_TRUE(c) << path;
    return c ? c->currentFrame() : -1;
  }
};

}  // namespace quorlin::testing
