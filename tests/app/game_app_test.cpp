// The folders and settings the command line names, checked before the game starts.
#include "app/game_app.h"

#include <gtest/gtest.h>

#include <fstream>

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
  EXPECT_NE(resolve("s", "", "missing.json").error().find("cannot read settings file"),
            std::string::npos);
  std::ofstream(root_ / "bad.json") << "{\"probe\": 5}";
  EXPECT_NE(resolve("s", "", "bad.json").error().find("\"probe\" must be a string"),
            std::string::npos);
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
