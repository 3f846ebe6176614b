/*
 * Checks that Storage keeps whole files under plain names in one folder, whatever interrupts it.
 * Several tests lean on how writeAll works: the data goes into a temporary file whose name starts
 * with a dot, and the real name keeps its old contents until the new file is complete. Failures
 * are made for real, with file size limits, a killed child process, folder permissions, links and
 * a pipe. Most tests then look at the folder itself as well as at the returned status.
 */
#include "platform/storage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "platform/bytes_of.h"
#include "platform/file_size_limit.h"
#include "platform/temp_folder.h"

namespace quorlin {
namespace {

namespace fs = std::filesystem;

// 1 GiB, larger than any file these tests expect to read back. It is for reads where the size
// limit is not the subject.
constexpr std::uint64_t kAnySize = 1u << 30;

using test::bytesOf;

// Picks out temporaries by their leading dot and does not look into subfolders. The folder must
// exist, since directory_iterator throws otherwise.
std::vector<std::string> tempFilesIn(const fs::path& dir) {
  std::vector<std::string> found;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().front() == '.') found.push_back(e.path().filename().string());
  return found;
}

TEST(Storage, WritesReadsReplacesAndDeletesWholeFiles) {
  test::TempFolder tmp;
  Storage storage(tmp.path() / "nested" / "quorlin");  // created on the first write
  EXPECT_FALSE(storage.exists("Quorlin.conf"));
  EXPECT_FALSE(storage.readAll("Quorlin.conf", kAnySize).ok());

  // The first text is the longer one, so writing over it in place without shortening the file
  // would leave its tail behind "second".
  ASSERT_TRUE(storage.writeAll("Quorlin.conf", "first version, longer than the second").ok());
  ASSERT_TRUE(storage.writeAll("Quorlin.conf", "second").ok());
  EXPECT_TRUE(storage.exists("Quorlin.conf"));
  auto read = storage.readAll("Quorlin.conf", kAnySize);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read.value(), bytesOf("second"));

  Bytes binary(70000);
  // The cast keeps the low eight bits: i = 37 gives 259, stored as 3. As 7 is odd, each run of 256
  // bytes holds every value once, zero and line ends included.
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(storage.writeAll("Pellimor_8", binary).ok());
  EXPECT_EQ(storage.readAll("Pellimor_8", kAnySize).value(), binary);
  ASSERT_TRUE(storage.writeAll("empty", Bytes{}).ok());
  EXPECT_TRUE(storage.readAll("empty", kAnySize).value().empty());

  EXPECT_TRUE(storage.remove("Quorlin.conf").ok());
  EXPECT_FALSE(storage.exists("Quorlin.conf"));
  EXPECT_TRUE(storage.remove("Quorlin.conf").ok()) << "deleting a missing file is no error";
  EXPECT_TRUE(tempFilesIn(storage.root()).empty());
}

TEST(Storage, RefusesEveryNameThatIsNotAPlainFileName) {
  test::TempFolder tmp;
  Storage storage(tmp.path() / "store");
  ASSERT_TRUE(storage.writeAll("keep", "x").ok());
  // The name with the NUL is built with its length, because a plain literal would end at "a". 256
  // characters is one more than the longest name accepted, which the good list below holds at 255.
  const std::string names[] = {"",         "/",          "a/b",   "/etc/passwd", "..",
                               "../outside", "a/../b",   "x..y",  ".",           std::string("a\0b", 3),
                               std::string(256, 'n')};
  for (const auto& name : names) {
    // PrintToString makes the NUL and the empty name visible in a failure message.
    SCOPED_TRACE(testing::PrintToString(name));
    EXPECT_FALSE(Storage::validName(name));
    EXPECT_FALSE(storage.writeAll(name, "data").ok());
    EXPECT_FALSE(storage.readAll(name, kAnySize).ok());
    EXPECT_FALSE(storage.exists(name));
    EXPECT_FALSE(storage.remove(name).ok());
  }
  EXPECT_FALSE(fs::exists(tmp.path() / "outside"));
  EXPECT_EQ(fs::directory_iterator(storage.root())->path().filename(), "keep");
  const std::string good[] = {"Quorlin.conf", "File1to10.conf", "Pellimor_50.sig", std::string(255, 'n')};
  for (const auto& name : good) EXPECT_TRUE(Storage::validName(name)) << name;
}

TEST(Storage, FailedWritesAreReportedAndKeepTheOldFile) {
  test::TempFolder tmp;
  {  // The storage folder cannot be made: its parent is a file.
    std::ofstream(tmp.path() / "plainfile") << "x";
    Storage storage(tmp.path() / "plainfile" / "quorlin");
    Status s = storage.writeAll("Quorlin.conf", "data");
    EXPECT_FALSE(s.ok());
    // The message has to show the path, so that a player can tell which folder could not be made.
    EXPECT_NE(s.error().find("plainfile"), std::string::npos) << s.error();
  }
  {  // The disk fills up mid-write (a file size limit in a child process).
    Storage storage(tmp.path() / "full");
    ASSERT_TRUE(storage.writeAll("Quorlin.conf", "old whole file").ok());
    // The write of 1 MiB goes past the limit of 4096 bytes, so it breaks off after it has begun.
    // The limit is set in a child process and leaves this one free to read the result.
    EXPECT_TRUE(test::holdsUnderFileSizeLimit(4096, [&] { return !storage.writeAll("Quorlin.conf", Bytes(1 << 20, 'n')); }))
        << "a failed write was taken as success";
    EXPECT_EQ(storage.readAll("Quorlin.conf", kAnySize).value(), bytesOf("old whole file"));
    EXPECT_TRUE(tempFilesIn(storage.root()).empty()) << "the failed write left its temporary file";
  }
  if (geteuid() != 0) {  // A read-only folder (root may write anywhere).
    Storage storage(tmp.path() / "readonly");
    ASSERT_TRUE(storage.writeAll("Quorlin.conf", "old").ok());
    // Without write permission no temporary file can be created, while the old file can still be
    // opened and read.
    fs::permissions(storage.root(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(storage.writeAll("Quorlin.conf", "new").ok());
    EXPECT_EQ(storage.readAll("Quorlin.conf", kAnySize).value(), bytesOf("old"));
  }
}

TEST(Storage, AWriteKilledMidwayLeavesTheOldWholeFile) {
  test::TempFolder tmp;
  Storage storage(tmp.path() / "store");
  const Bytes oldFile = bytesOf("the old save, whole");
  ASSERT_TRUE(storage.writeAll("Quorlin.conf", oldFile).ok());

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // 256 MiB keeps the writer busy long enough for the parent to see the temporary file and kill
    // it midway.
    Bytes big(256u << 20, 'N');
    (void)storage.writeAll("Quorlin.conf", big);
    // _exit skips the exit handlers copied from the test process, which are the parent's to run.
    _exit(0);
  }
  // Kill the writer as soon as its temporary file shows.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The time limit ends the wait if no temporary file is ever seen, for instance because the child
  // finished between two looks.
  while (tempFilesIn(storage.root()).empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  // If the child has already ended, its process number stays reserved until waitpid, so the signal
  // cannot reach another process.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);

  auto read = storage.readAll("Quorlin.conf", kAnySize);
  ASSERT_TRUE(read.ok());
  // The status tells the two allowed outcomes apart: killed means the old file, a normal end means
  // the new one. A mixture or a partial file fails either way.
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(read.value(), oldFile);
  } else {  // the whole write finished before the kill: then the file is the new one, whole
    EXPECT_EQ(read.value().size(), 256u << 20);
  }
  // The stale temporary file is harmless: the next write and read go as usual.
  ASSERT_TRUE(storage.writeAll("Quorlin.conf", "after the crash").ok());
  EXPECT_EQ(storage.readAll("Quorlin.conf", kAnySize).value(), bytesOf("after the crash"));
}

TEST(Storage, AStaleTemporaryFileIsNeverReadAsTheFile) {
  test::TempFolder tmp;
  Storage storage(tmp.path());
  ASSERT_TRUE(storage.writeAll("Quorlin.conf", "old").ok());
  // Has the form of a real temporary: a dot, the file's name, a dot and six letters or digits.
  std::ofstream(tmp.path() / ".Quorlin.conf.AbC123") << "half of a new fi";
  EXPECT_EQ(storage.readAll("Quorlin.conf", kAnySize).value(), bytesOf("old"));
  ASSERT_TRUE(storage.writeAll("Quorlin.conf", "new").ok());
  EXPECT_EQ(storage.readAll("Quorlin.conf", kAnySize).value(), bytesOf("new"));
}

TEST(Storage, RenameKeepsTheBytesAndNeverReplacesAFile) {
  test::TempFolder tmp;
  Storage storage(tmp.path());
  ASSERT_TRUE(storage.writeAll("Quorlin.conf", "damaged").ok());
  ASSERT_TRUE(storage.writeAll("Quorlin.conf.damaged-1", "kept earlier").ok());
  // A plain POSIX rename replaces its target silently, so the refusal has to be Storage's own. The
  // next two checks show that neither file changed.
  EXPECT_FALSE(storage.rename("Quorlin.conf", "Quorlin.conf.damaged-1").ok());
  EXPECT_EQ(storage.readAll("Quorlin.conf.damaged-1", kAnySize).value(), bytesOf("kept earlier"));
  EXPECT_EQ(storage.readAll("Quorlin.conf", kAnySize).value(), bytesOf("damaged"));
  ASSERT_TRUE(storage.rename("Quorlin.conf", "Quorlin.conf.damaged-2").ok());
  EXPECT_FALSE(storage.exists("Quorlin.conf"));
  EXPECT_EQ(storage.readAll("Quorlin.conf.damaged-2", kAnySize).value(), bytesOf("damaged"));
  // The new name goes through the same rule as the old one, so a rename cannot leave the folder.
  EXPECT_FALSE(storage.rename("Quorlin.conf.damaged-2", "../outside").ok());
  EXPECT_FALSE(storage.rename("missing", "other").ok());
}

// Each read names the largest file it takes; the file is refused by its size before it is read.
TEST(Storage, ReadsAreBoundedAndSayWhatStandsUnderTheName) {
  test::TempFolder tmp;
  Storage storage(tmp.path());
  ASSERT_TRUE(storage.writeAll("save", Bytes(1000, 'x')).ok());
  EXPECT_EQ(storage.readAll("save", 1000).value().size(), 1000u) << "exactly the limit is read";
  auto over = storage.readAll("save", 999);
  ASSERT_FALSE(over.ok());
  EXPECT_NE(over.error().find("1000 bytes, more than the 999"), std::string::npos) << over.error();
  ASSERT_TRUE(storage.writeAll("empty", Bytes{}).ok());
  EXPECT_TRUE(storage.readAll("empty", 0).value().empty());

  // 4 GiB that take no room on the disk: refused at once, with no memory spent on them.
  { std::ofstream(tmp.path() / "huge"); }
  // Sets the length without writing data, which gives a sparse file where the file system supports
  // it. The ull suffix is needed because 4 << 30 does not fit a 32-bit int. The read below allows
  // 16 MiB, far less than this.
  fs::resize_file(tmp.path() / "huge", 4ull << 30);
  auto huge = storage.readAll("huge", 16u << 20);
  ASSERT_FALSE(huge.ok());
  EXPECT_NE(huge.error().find("4294967296 bytes"), std::string::npos) << huge.error();

  fs::create_directory(tmp.path() / "folder");
  // Opening a pipe for reading normally blocks until somebody opens it for writing. readAll has to
  // avoid that wait, or the test would hang here.
  ASSERT_EQ(mkfifo((tmp.path() / "pipe").c_str(), 0600), 0);
  const std::pair<const char*, const char*> others[] = {
      {"folder", ": a folder, not a file"}, {"pipe", ": not a regular file"},  // and no hang
      {"missing", ": No such file or directory"}};
  // The whole message is compared: the full path followed by the reason.
  for (const auto& [name, says] : others) {
    auto r = storage.readAll(name, kAnySize);
    ASSERT_FALSE(r.ok()) << name;
    EXPECT_EQ(r.error(), (tmp.path() / name).string() + says);
  }
}

TEST(Storage, TakenSeesWhateverStandsUnderTheName) {
  test::TempFolder tmp;
  Storage storage(tmp.path());
  ASSERT_TRUE(storage.writeAll("file", "x").ok());
  fs::create_directory(tmp.path() / "folder");
  // The link's target does not exist. A check that follows links would call the name free, yet the
  // name is in use.
  fs::create_symlink(tmp.path() / "nowhere", tmp.path() / "dangling");
  for (const char* name : {"file", "folder", "dangling"}) EXPECT_TRUE(storage.taken(name)) << name;
  // exists asks for a file and so says no to a folder, while taken says yes to the same name.
  EXPECT_FALSE(storage.exists("folder"));
  EXPECT_FALSE(storage.taken("free"));
  EXPECT_FALSE(storage.taken("../file"));
}

// What interrupted writes left is deleted at the start; nothing else is.
// The write check makes a file of its own under a fresh name: a link planted under the check's
// old name (or a file) is neither followed nor touched, and nothing of the check is left. On a
// full disk (no byte may be written) and in a folder that cannot be made it fails.
TEST(Storage, TheWriteCheckFollowsNoLinkAndLeavesNothing) {
  test::TempFolder tmp;
  std::ofstream(tmp.path() / "precious") << "the player's own file";
  Storage storage(tmp.path() / "quorlin");
  fs::create_directories(storage.root());
  // One link leads to a file that exists and the other to one that does not. Following the first
  // would change the player's file, and following the second would create a new one.
  fs::create_symlink(tmp.path() / "precious", storage.root() / ".quorlin-write-check");
  fs::create_symlink(tmp.path() / "missing", storage.root() / "quorlin-write-check");
  Status checked = storage.checkWritable();
  EXPECT_TRUE(checked.ok()) << checked.error();
  std::ifstream precious(tmp.path() / "precious");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(precious), {}), "the player's own file");
  EXPECT_FALSE(fs::exists(tmp.path() / "missing")) << "a link's target was made";
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(storage.root())) left.insert(e.path().filename().string());
  // The two planted links are still there and nothing has joined them.
  EXPECT_EQ(left, (std::set<std::string>{".quorlin-write-check", "quorlin-write-check"}));

  // With a limit of 0 a file can still be created but not filled, so the check has to write at
  // least a byte to notice.
  EXPECT_TRUE(test::holdsUnderFileSizeLimit(0, [&] { return !storage.checkWritable(); }))
      << "a full disk passed the check";
  left.clear();
  for (const auto& e : fs::directory_iterator(storage.root())) left.insert(e.path().filename().string());
  EXPECT_EQ(left.size(), 2u) << "the failed check left its file";
  std::ofstream(tmp.path() / "plainfile") << "x";
  EXPECT_FALSE(Storage(tmp.path() / "plainfile" / "quorlin").checkWritable().ok());
}

TEST(Storage, StaleTemporaryFilesOfOurOwnNamingAreDeleted) {
  test::TempFolder tmp;
  Storage storage(tmp.path());
  // A folder that has not been made yet counts as nothing to delete, not as an error.
  EXPECT_EQ(Storage(tmp.path() / "not-made-yet").removeStaleTemporaries(), 0);
  ASSERT_TRUE(storage.writeAll("Quorlin.conf", "the save").ok());
  const char* stale[] = {".Quorlin.conf.AbC123", ".Quorlin.conf.zzzzzz", ".Pellimor_8.000000",
                         ".Pellimor_8.sig.Q1w2E3"};
  // Each name misses the pattern in one way: too few or too many characters at the end, no dot
  // before them, a character that is neither letter nor digit, no leading dot, or no file name
  // between the dots.
  const char* others[] = {".Quorlin.conf.AbC12",   // five letters: not a name writeAll makes
                          ".Quorlin.conf.AbC1234", ".Quorlin.confAbC123", ".hidden",
                          ".Quorlin.conf.Ab-123",  "Quorlin.conf.AbC123", "..AbC123"};
  for (const char* name : stale) std::ofstream(tmp.path() / name) << "half";
  for (const char* name : others) std::ofstream(tmp.path() / name) << "keep";
  // Its name fits the pattern exactly, so the type has to be checked as well as the name.
  fs::create_directory(tmp.path() / ".File1to10.conf.abcdef");  // a folder is no temporary file
  // The result is the number of files deleted, one for each name in stale.
  EXPECT_EQ(storage.removeStaleTemporaries(), 4);
  for (const char* name : stale) EXPECT_FALSE(fs::exists(tmp.path() / name)) << name;
  for (const char* name : others) EXPECT_TRUE(fs::exists(tmp.path() / name)) << name;
  EXPECT_TRUE(fs::is_directory(tmp.path() / ".File1to10.conf.abcdef"));
  EXPECT_EQ(storage.readAll("Quorlin.conf", kAnySize).value(), bytesOf("the save"));
}

TEST(Storage, DefaultRootFollowsXdgDataHomeThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // The values are copied because setenv and unsetenv may invalidate what getenv returned.
  // Afterwards the old pointers serve just to tell whether a variable was set.
  std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  setenv("XDG_DATA_HOME", "/data/x", 1);
  setenv("HOME", "/home/p", 1);
  // XDG_DATA_HOME wins while both are set. HOME is used with .local/share added once the first is
  // gone, and with neither there is an error instead of a guessed folder.
  EXPECT_EQ(Storage::defaultRoot().value(), fs::path("/data/x/quorlin"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Storage::defaultRoot().value(), fs::path("/home/p/.local/share/quorlin"));
  unsetenv("HOME");
  EXPECT_FALSE(Storage::defaultRoot().ok());
  // The environment is shared by the whole test process, so it is put back for later tests. A
  // variable that was not set at the start stays unset.
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace quorlin
