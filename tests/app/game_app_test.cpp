// The folders and settings the command line names, checked before the game starts.
#include "app/game_app.h"
#include "app/headless_backends.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <vector>

#include "app/game_main.h"
#include "platform/file_size_limit.h"

namespace quorlin {
namespace {

class AppSetup : public testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("quorlin-setup-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    std::ofstream(root_ / "file") << "x";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  Result<GameApp::Setup> resolve(const std::string& storage, const std::string& cloud = "",
                                 const std::string& settings = "") {
    Options o;
    o.storageDir = storage.empty() ? "" : (root_ / storage).string();
    o.cloudDir = cloud.empty() ? "" : (root_ / cloud).string();
    o.settingsFile = settings.empty() ? "" : (root_ / settings).string();
    return GameApp::resolveSetup(o);
  }

  std::filesystem::path root_;
};

TEST_F(AppSetup, FoldersNeedNotExistYetAndTheCloudDefaultsBesideTheStorage) {
  auto s = resolve("new/storage");
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(s.value().storageDir, root_ / "new/storage");
  EXPECT_EQ(s.value().cloudDir, root_ / "new/storage-cloud");
  EXPECT_TRUE(std::filesystem::exists(s.value().contentDir / "shell.json"));
}

TEST_F(AppSetup, AFileWhereAFolderShouldBeIsAClearError) {
  struct Case {
    const char* storage;
    const char* cloud;
    std::string error;
  } cases[] = {
      {"file", "", "the storage folder " + (root_ / "file").string() + " is not a folder"},
      {"s", "file", "the cloud folder " + (root_ / "file").string() + " is not a folder"},
  };
  for (const auto& c : cases) {
    auto s = resolve(c.storage, c.cloud);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error(), c.error);
  }
}

TEST_F(AppSetup, AMissingOrMalformedSettingsFileIsAClearError) {
  std::ofstream(root_ / "bad.json") << "{\"probe\": 5}";
  std::filesystem::create_directory(root_ / "folder.json");
  std::filesystem::resize_file(root_ / "file", 2u << 20);  // far larger than any settings file
  const std::pair<const char*, std::string> cases[] = {
      {"missing.json", "cannot read settings file " + (root_ / "missing.json").string() + ": "},
      {"bad.json", "\"probe\" must be a string"},
      {"folder.json", "cannot read settings file " + (root_ / "folder.json").string() +
                          ": a folder, not a file"},
      {"file", "cannot read settings file " + (root_ / "file").string() +
                   ": 2097152 bytes, more than the 1048576 such a file may hold"},
  };
  for (const auto& [file, error] : cases) {
    auto s = resolve("s", "", file);
    ASSERT_FALSE(s) << file;
    EXPECT_NE(s.error().find(error), std::string::npos) << s.error();
  }
}

// The game's start: a write past the file-size limit fails instead of killing the game, and the
// temporary files that interrupted writes left are deleted.
TEST_F(AppSetup, TheStartIgnoresTheFileSizeSignalAndDeletesStaleTemporaryFiles) {
  std::signal(SIGXFSZ, SIG_DFL);
  auto setup = resolve("storage");
  ASSERT_TRUE(setup) << setup.error();
  std::filesystem::create_directories(root_ / "storage");
  std::ofstream(root_ / "storage" / ".Quorlin.conf.k3J9q0") << "half a save";
  std::ofstream(root_ / "storage" / ".Pellimor_8.a1b2c3") << "half a package";
  Scheduler scheduler;
  {
    GameApp::Setup resolved = std::move(setup).value();
    auto backends = headlessBackends(scheduler, resolved.cloudDir);
    GameApp app(scheduler, std::move(resolved), std::move(backends));
    app.start();
    struct sigaction now {};
    sigaction(SIGXFSZ, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
  }
  EXPECT_FALSE(std::filesystem::exists(root_ / "storage" / ".Quorlin.conf.k3J9q0"));
  EXPECT_FALSE(std::filesystem::exists(root_ / "storage" / ".Pellimor_8.a1b2c3"));
  std::signal(SIGXFSZ, SIG_DFL);
}

}  // namespace
}  // namespace quorlin

namespace quorlin {
namespace {

TEST_F(AppSetup, AStorageFolderThatCannotBeWrittenIsAClearError) {
  Options o;
  o.storageDir = "/proc/quorlin-storage";  // no file can be made there, not even by root
  auto s = GameApp::resolveSetup(o);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error(), "the storage folder /proc/quorlin-storage cannot be written");
}

// A full disk (no byte may be written) under a storage folder that holds the saves: the game
// starts on them, and its failing saves tell the player. A folder that is not there and cannot be
// made stays a clear error (above).
TEST_F(AppSetup, AFullDiskUnderAnExistingStorageFolderStillStartsTheGame) {
  std::filesystem::create_directories(root_ / "storage");
  std::ofstream(root_ / "storage" / ".quorlin-lock");  // made at an earlier start
  EXPECT_TRUE(test::holdsUnderFileSizeLimit(0, [&] { return resolve("storage").ok(); }))
      << "the game did not start on a full disk";
}

// A game that cannot start hands the reason to the port's refusal (the window shows it), and ends
// with code 2; the port's run is never called.
TEST_F(AppSetup, AGameThatCannotStartTellsThePortWhy) {
  static std::string told;
  told.clear();
  auto lock = StorageLock::take(root_ / "in-use");
  ASSERT_TRUE(lock) << lock.error();
  std::string storage = (root_ / "in-use").string();
  std::vector<std::string> args = {"quorlin", "--headless", "--play", "-", "--storage", storage};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  const int code = gameMain(static_cast<int>(argv.size()), argv.data(), true,
                            [](const Options&, GameApp::Setup) { return 0; },
                            [](const Options&, const std::string& reason) { told = reason; });
  EXPECT_EQ(code, 2);
  EXPECT_EQ(told, "the storage folder " + storage + " is in use by another game");
}

TEST_F(AppSetup, ALevelsFolderMustHoldALevel) {
  std::filesystem::create_directories(root_ / "empty");
  std::filesystem::create_directories(root_ / "other/Pellimor_1");  // a package without its movie
  std::filesystem::create_directories(root_ / "good/Pellimor_3");
  std::ofstream(root_ / "good/Pellimor_3/movie.json") << "{}";
  struct Case {
    const char* levels;
    std::string error;
  } cases[] = {
      {"missing", "the levels folder " + (root_ / "missing").string() + " does not exist"},
      {"file", "the levels folder " + (root_ / "file").string() + " does not exist"},
      {"empty", "the levels folder " + (root_ / "empty").string() +
                    " holds no level (no Pellimor_<n>/movie.json)"},
      {"other", "the levels folder " + (root_ / "other").string() +
                    " holds no level (no Pellimor_<n>/movie.json)"},
      {"good", ""},
  };
  for (const auto& c : cases) {
    Options o;
    o.storageDir = (root_ / "s").string();
    o.levelsDir = (root_ / c.levels).string();
    auto s = GameApp::resolveSetup(o);
    EXPECT_EQ(s ? std::string() : s.error(), c.error) << c.levels;
  }
}

}  // namespace
}  // namespace quorlin
