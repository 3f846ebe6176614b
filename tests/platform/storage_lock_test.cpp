// One storage folder, one game: the folder's lock is held by one game at a time, and a game that
// was killed leaves no lock behind.
#include "platform/storage_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "temp_folder.h"

namespace quorlin {
namespace {

TEST(StorageLock, ASecondGameOnTheFolderIsToldItIsInUseUntilTheFirstEnds) {
  test::TempFolder folder;
  {
    auto first = StorageLock::take(folder.path());
    ASSERT_TRUE(first) << first.error();
    // The second attempt comes from the same process. A lock that belongs to the process as a
    // whole, as fcntl record locks do, would let it through.
    auto second = StorageLock::take(folder.path());
    ASSERT_FALSE(second);
    EXPECT_NE(second.error().find("in use by another game"), std::string::npos) << second.error();
  }
  EXPECT_TRUE(StorageLock::take(folder.path())) << "the first game has ended";
}

TEST(StorageLock, ALockLeftByAKilledGameDoesNotKeepTheNextStartOut) {
  test::TempFolder folder;
  // The child reports through this pipe, so the parent waits for a real event instead of sleeping
  // and hoping.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t game = ::fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    auto lock = StorageLock::take(folder.path());
    // Written only after take has returned, so a 'y' tells the parent that the lock is already
    // held.
    char said = lock ? 'y' : 'n';
    (void)!::write(ready[1], &said, 1);
    ::pause();
    ::_exit(0);
  }
  char said = 0;
  ASSERT_EQ(::read(ready[0], &said, 1), 1);
  ASSERT_EQ(said, 'y');
  EXPECT_FALSE(StorageLock::take(folder.path())) << "held while the game runs";
  ::kill(game, SIGKILL);
  ::waitpid(game, nullptr, 0);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / StorageLock::kFileName)) << "the file stays";
  // SIGKILL gives the child no chance to run a destructor, and waitpid has seen it end. The lock
  // must therefore go with the process, and the file left behind must not count as one.
  auto next = StorageLock::take(folder.path());
  EXPECT_TRUE(next) << next.error();
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
}  // namespace quorlin
