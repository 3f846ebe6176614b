// The game headless on the virtual clock with the test level installed as level 1: the shell
// starts, and `startLevel` sends it to the loading page, which hands the level over.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "level_engine/test_level/test_level.h"
#include "persistence/memory_save_files.h"
#include "platform/headless/headless_adverts.h"
#include "platform/headless/headless_analytics.h"
#include "platform/headless/headless_lifecycle.h"
#include "platform/headless/headless_links.h"
#include "platform/headless/headless_push.h"
#include "runtime/audio_backend.h"
#include "runtime/draw_list.h"
#include "runtime/stage.h"
#include "shell/shell.h"

namespace quorlin::testing {

namespace fs = std::filesystem;

// The centre of an object in stage pixels.
inline Point centre(const DisplayObject& o, const Stage& stage) {
  Rect r = o.getBounds(&stage);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// A level record that was played (it has `saved`) with the given keys.
inline ObjectPtr savedRecord(std::initializer_list<std::pair<const char*, Value>> keys) {
  auto r = std::make_shared<Object>();
  r->set("saved", Value("saved"));
  for (const auto& [k, v] : keys) r->set(k, v);
  return r;
}

// Whether the level's bag holds an item of `kind`.
inline bool holds(const Vgamecontainer& level, int kind) {
  for (int k = 1; k <= Vgamecontainer::kInventorySlots; ++k)
    if (level.bag().placedAt(k) && level.bag().slotKind(k) == kind) return true;
  return false;
}

// A record's bag (`invFrameHint`): the kinds in slot order.
inline Value bagOf(std::initializer_list<int> kinds) {
  auto list = std::make_shared<Array>();
  for (int k : kinds) list->dense.push_back(Value(k));
  return Value(list);
}

// Record keys a fixture's start sets, in order (a later key overrides an earlier one).
using RecordKeys = std::vector<std::pair<const char*, Value>>;

struct LevelGame {
  // The level packages installed: the test level's, or the folder given.
  explicit LevelGame(fs::path levels = fs::path(QUORLIN_SOURCE_DIR) / "tests/level_engine/test_level")
      : levels_(std::move(levels)) {
    // The level's own tests run with no advert platform, so a task's advert opportunity ends at
    // once; the advert flows have tests and play scripts of their own.
    adverts.setSupported(false);
  }
  fs::path levels_;
  Scheduler scheduler;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(scheduler, 1280, 720);
  MemorySaveFiles files;
  SoundLibrary library;
  RecordingAudioBackend audio{scheduler};
  SoundSystem sounds{audio, library};
  HeadlessLifecycle lifecycle{AppDescriptor{"1.8", "org.quorlin.game"}};
  HeadlessLinks links;
  HeadlessAnalytics analytics;
  HeadlessAdverts adverts{scheduler};
  HeadlessPush push{scheduler};
  ShellServices services{*stage, fs::path(QUORLIN_SOURCE_DIR) / "content", files, library, sounds,
                         lifecycle, links, &analytics, &adverts, nullptr, &push, nullptr, {},
                         nullptr, levels_};
  std::shared_ptr<Shell> shell;

  // The shell up to its first screen (the language screen on a first start).
  void boot() {
    shell = Shell::create(services);
    for (double t = 0; t < 12000 && shell->currentLabel() != "LangBg" && shell->currentLabel() != "Title";
         t += 50)
      wait(50);
    ASSERT_TRUE(shell->currentLabel() == "LangBg" || shell->currentLabel() == "Title");
  }
  ~LevelGame() { releaseShell(); }
  // The shell taken down, before a service a test gave it goes.
  void releaseShell() {
    stage->removeChildren();
    shell.reset();
  }

  void wait(double ms) { scheduler.advance(ms); }
  // The loading page of level 1, until the level is handed over and in its game scene.
  template <class Level = TestLevel>
  Level* startLevel() {
    return enterLevel<Level>(1);
  }
  // The loading page of level `n`, until the level is handed over (or `timeout` ms have passed).
  template <class Level = Vgamecontainer>
  Level* enterLevel(int n, double timeout = 5000) {
    shell->state().ssst = n;
    shell->gotoAndStop("game page");
    for (double t = 0; t < timeout && !shell->gamecontainer(); t += 50) wait(50);
    return dynamic_cast<Level*>(shell->gamecontainer());
  }
  // Level `n` resumed from `record` (none: a new game) as it was left in its bucket file: the
  // shell booted and sent to the level's loading page. A `medium` game is the shell's default
  // level in medium mode, as the shell keeps a saved level in medium mode only then.
  template <class Level = Vgamecontainer>
  Level* resume(int n, ObjectPtr record, bool medium = false, double timeout = 5000) {
    if (record)
      putRecord(std::move(record), n);
    else
      files.put("File1to10.conf", Value(std::make_shared<Object>()));
    boot();
    if (medium) {
      shell->state().Defaultmode = true;
      shell->state().chap1num = n;
    }
    return enterLevel<Level>(n, timeout);
  }
  // A press and release at the centre of the object, through the stage's input; the centre lies
  // on the stage, and nothing else that takes input covers it there.
  void tap(const DisplayObjectPtr& o) {
    ASSERT_TRUE(o);
    Rect r = o->getBounds(stage.get());
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    ASSERT_TRUE(x >= 0 && y >= 0 && x < stage->stageWidth() && y < stage->stageHeight())
        << displayPath(*o) << " lies off the stage at " << x << ", " << y;
    auto hit = stage->hitTarget(x, y);
    auto within = [](const DisplayObject* inner, const DisplayObject* outer) {
      for (; inner; inner = inner->parent())
        if (inner == outer) return true;
      return false;
    };
    ASSERT_TRUE(hit && (within(hit.get(), o.get()) || within(o.get(), hit.get())))
        << displayPath(*o) << " is covered by " << (hit ? displayPath(*hit) : "nothing");
    stage->pointerDown(x, y);
    stage->pointerUp(x, y);
  }
  // A press on `from`, a move onto `onto` and the release there, through the stage's input.
  void drag(const DisplayObject& from, const DisplayObject& onto) {
    Point p = centre(from, *stage), q = centre(onto, *stage);
    stage->pointerDown(p.x, p.y);
    stage->pointerMove(q.x, q.y);
    wait(50);
    stage->pointerUp(q.x, q.y);
  }
  // Level `n`'s record as it was left in its bucket file before the start.
  void putRecord(ObjectPtr record, int n = 1) {
    auto bucket = std::make_shared<Object>();
    bucket->set("Game" + std::to_string(n), Value(std::move(record)));
    files.put("File1to10.conf", Value(bucket));
  }
  Value filedRecordKey(std::string_view key) const {
    return files.content("File1to10.conf").get("Game1").get(key);
  }
};

// A test with the test level started and in its first room.
struct StartedLevel : ::testing::Test {
  LevelGame g;
  TestLevel* level = nullptr;
  void SetUp() override {
    g.boot();
    level = g.startLevel();
    ASSERT_TRUE(level);
  }
};

}  // namespace quorlin::testing
