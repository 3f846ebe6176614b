// The package tool end to end: a folder built into a package, a key pair made, the package
// signed; the game then verifies and loads what the tool made, and refuses a tampered copy and
// a copy under another level's name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/package.h"
#include "platform/package_movie.h"
#include "platform/storage.h"

namespace quorlin {
namespace {

namespace fs = std::filesystem;

class PackageTool : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("quorlin-package-tool-" + std::to_string(::getpid()) + "-" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "src/texts");
    write(root_ / "src/movie.json", "{\"symbols\": []}");
    write(root_ / "src/texts/english.xml", "<texts><txt1>Hello</txt1></texts>");
  }
  void TearDown() override { fs::remove_all(root_); }

  static void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static Bytes read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  int tool(const std::string& args) {
    std::string command = std::string(QUORLIN_PACKAGE_TOOL) + " " + args + " >/dev/null 2>" +
                          (root_ / "stderr").string();
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string stderrText() {
    Bytes b = read(root_ / "stderr");
    return std::string(b.begin(), b.end());
  }
  std::string path(const char* name) { return (root_ / name).string(); }

  fs::path root_;
};

TEST_F(PackageTool, WhatItBuildsAndSignsTheGameVerifiesAndLoads) {
  fs::create_directories(root_ / "storage");
  ASSERT_EQ(tool("build " + path("src") + " " + path("storage/Pellimor_8")), 0) << stderrText();
  ASSERT_EQ(tool("keygen " + path("key.pub") + " " + path("key.sec")), 0) << stderrText();
  struct stat st {};
  ASSERT_EQ(::stat(path("key.sec").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(tool("sign " + path("storage/Pellimor_8") + " " + path("key.sec")), 0) << stderrText();

  Bytes pubText = read(root_ / "key.pub");
  auto key = parsePublicKey(std::string(pubText.begin(), pubText.end() - 1));
  ASSERT_TRUE(key);
  Storage storage(root_ / "storage");
  auto loaded = loadStoredPackage(storage, "Pellimor_8", key);
  ASSERT_TRUE(loaded) << loaded.error();
  ASSERT_EQ(loaded.value().entries.size(), 2u);
  EXPECT_EQ(loaded.value().entries[0].name, "movie.json");
  const PackageEntry* texts = loaded.value().find("texts/english.xml");
  ASSERT_TRUE(texts);
  EXPECT_EQ(std::string(texts->data.begin(), texts->data.end()),
            "<texts><txt1>Hello</txt1></texts>");

  // The signature holds for the name it was made under: the same files as level 9's are refused.
  fs::copy_file(root_ / "storage/Pellimor_8", root_ / "storage/Pellimor_9");
  fs::copy_file(root_ / "storage/Pellimor_8.sig", root_ / "storage/Pellimor_9.sig");
  EXPECT_FALSE(loadStoredPackage(storage, "Pellimor_9", key));
  EXPECT_FALSE(storage.exists("Pellimor_9"));

  // One changed byte, and the game deletes the package and its signature.
  Bytes bytes = read(root_ / "storage/Pellimor_8");
  bytes.back() ^= 1;
  write(root_ / "storage/Pellimor_8", std::string(bytes.begin(), bytes.end()));
  EXPECT_FALSE(loadStoredPackage(storage, "Pellimor_8", key));
  EXPECT_FALSE(storage.exists("Pellimor_8"));
  EXPECT_FALSE(storage.exists(signatureName("Pellimor_8")));
}

// An installed level, packed as the level server serves it: the package carries its sounds, and
// its movie finds every one, with the bytes of the installed files.
TEST_F(PackageTool, APackedLevelCarriesItsSounds) {
  const fs::path installed = fs::path(QUORLIN_SOURCE_DIR) / "content/levels/Pellimor_1";
  ASSERT_EQ(tool("build " + installed.string() + " " + path("Pellimor_1")), 0) << stderrText();
  auto package = decodePackage(read(root_ / "Pellimor_1"));
  ASSERT_TRUE(package) << package.error();
  MovieLoad packed = loadPackageMovie(package.value());
  MovieLoad folder = loadMovieFile(installed / "movie.json");
  ASSERT_TRUE(packed) << packed.error;
  ASSERT_TRUE(folder) << folder.error;
  ASSERT_FALSE(folder.movie->sounds().empty());
  EXPECT_EQ(packed.movie->sounds().size(), folder.movie->sounds().size());
  for (const auto& [name, sound] : folder.movie->sounds()) {
    SoundDataPtr carried = packed.movie->sound(name);
    ASSERT_TRUE(carried) << name;
    EXPECT_FALSE(carried->bytes.empty()) << name;
    EXPECT_EQ(carried->bytes, sound->bytes) << name;
  }
}

TEST_F(PackageTool, RefusesWhatItCannotMakeSoundly) {
  ASSERT_EQ(tool("keygen " + path("key.pub") + " " + path("key.sec")), 0);
  // A second keygen never overwrites the secret key.
  EXPECT_EQ(tool("keygen " + path("key2.pub") + " " + path("key.sec")), 1);
  EXPECT_NE(stderrText().find("exists; not overwritten"), std::string::npos);
  // Only a package is signed, and only with a secret key.
  write(root_ / "notapackage", "hello");
  EXPECT_EQ(tool("sign " + path("notapackage") + " " + path("key.sec")), 1);
  EXPECT_FALSE(fs::exists(root_ / "notapackage.sig"));
  ASSERT_EQ(tool("build " + path("src") + " " + path("pkg")), 0);
  EXPECT_EQ(tool("sign " + path("pkg") + " " + path("key.pub")), 1);
  EXPECT_NE(stderrText().find("is no secret key made by keygen"), std::string::npos);
  // Entry names the game would refuse stop the build.
  write(root_ / "src/bad name.png", "x");
  EXPECT_EQ(tool("build " + path("src") + " " + path("pkg2")), 1);
  EXPECT_NE(stderrText().find("bad entry name bad name.png"), std::string::npos);
  EXPECT_FALSE(fs::exists(root_ / "pkg2"));
  EXPECT_EQ(tool("frobnicate"), 2);
}

}  // namespace
}  // namespace quorlin
