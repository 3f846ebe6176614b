/*
 * Reads, replaces, renames and deletes whole files in one folder; names given by callers become
 * paths through pathOf, which refuses the invalid ones. A write has two stages: writeTemporary
 * fills a fresh file beside the target, then a rename puts it in place in one step. checkWritable
 * runs the first stage alone and deletes the result, so it meets the same obstacles as a real
 * write. removeStaleTemporaries knows leftovers only by the name pattern that writeTemporary
 * makes, so the two must change together.
 */
#include "platform/storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "runtime/whole_file.h"

namespace quorlin {
namespace {

// Takes the error number as an argument, so that a caller can save it before cleanup calls that
// may change errno.
Error systemError(const std::string& what, const std::filesystem::path& path, int err) {
  return Error{what + " " + path.string() + ": " + std::strerror(err)};
}

// Closes a descriptor on every path out of a function.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Hands over the descriptor and leaves -1 behind, so the destructor closes nothing.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// The suffix mkostemp puts in place of "XXXXXX".
constexpr std::size_t kTempSuffix = 6;

// Undoes the naming of writeTemporary. In ".save.dat.aB3xY9" (16 characters) the suffix starts at
// 10, the dot before it stands at 9, and the 8 characters from 1 on give "save.dat", which must
// itself be a valid name. The shortest match has 9 characters: a dot, a one-letter name, a dot and
// the suffix.
bool isTemporaryName(std::string_view name) {
  if (name.size() < 2 + kTempSuffix + 1 || name.front() != '.') return false;
  std::string_view suffix = name.substr(name.size() - kTempSuffix);
  for (char c : suffix)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  if (name[name.size() - kTempSuffix - 1] != '.') return false;
  return Storage::validName(name.substr(1, name.size() - kTempSuffix - 2));
}

}  // namespace

// With the signal ignored, write returns -1 with EFBIG, which writeTemporary reports like its
// other write errors. The setting holds for the whole process.
void Storage::ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

Result<std::filesystem::path> Storage::defaultRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative or empty value is passed over, so the folder does not depend on the working
  // directory.
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "quorlin";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::filesystem::path(home) / ".local/share/quorlin";
  return Error{"no storage folder: neither XDG_DATA_HOME nor HOME is set; use --storage DIR"};
}

// Two dots are refused anywhere in the name, so "a..b" fails as well as "..".
bool Storage::validName(std::string_view name) {
  return !name.empty() && name.size() <= 255 && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos && name.find("..") == std::string_view::npos &&
         name != ".";
}

Result<std::filesystem::path> Storage::pathOf(std::string_view name) const {
  if (!validName(name)) return Error{"refused file name \"" + std::string(name) + "\""};
  return root_ / std::string(name);
}

bool Storage::exists(std::string_view name) const {
  auto path = pathOf(name);
  if (!path) return false;
  struct stat st {};
  // stat follows links, so a link to a regular file counts as existing, while a folder does not.
  return ::stat(path.value().c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Storage::taken(std::string_view name) const {
  auto path = pathOf(name);
  struct stat st {};
  // lstat looks at the link itself, so a link whose target is gone still counts as taken.
  return path && ::lstat(path.value().c_str(), &st) == 0;
}

Result<Bytes> Storage::readAll(std::string_view name, std::uint64_t maxBytes) const {
  auto path = pathOf(name);
  if (!path) return Error{path.error()};
  return readWholeFile(path.value(), maxBytes);
}

Status Storage::writeAll(std::string_view name, std::string_view text) {
  return writeAll(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Result<std::string> Storage::writeTemporary(std::string_view name, std::span<const std::uint8_t> bytes, bool sync) {
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
  if (ec) return Error{"cannot create storage folder " + root_.string() + ": " + ec.message()};

  // The temporary name starts with a dot and ends in random letters; a stale one left by a
  // crash is never read as a save file. mkostemp makes a new file (O_EXCL): it never opens a
  // file or a link that stands under the name.
  std::string tempPath = (root_ / ("." + std::string(name) + ".XXXXXX")).string();
  // mkostemp overwrites the six X's in place, so from here on tempPath holds the file's real name.
  Fd fd(::mkostemp(tempPath.data(), O_CLOEXEC));
  if (fd.get() < 0) return systemError("cannot create a temporary file in", root_, errno);

  auto fail = [&](const std::string& what, int err) -> Error {
    ::close(fd.release());
    ::unlink(tempPath.c_str());
    return systemError(what, tempPath, err);
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("cannot write", errno);
    }
    // write may take fewer bytes than asked: if it takes 4 of 10, done becomes 4 and the next call
    // offers the remaining 6.
    done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before writeAll renames the file; otherwise a power cut could
  // leave the final name on incomplete contents.
  if (sync && ::fsync(fd.get()) != 0) return fail("cannot sync", errno);
  // close can still report a write error, so its result counts. The descriptor is released first,
  // so that the destructor does not close the same number again.
  if (::close(fd.release()) != 0) {
    int err = errno;
    ::unlink(tempPath.c_str());
    return systemError("cannot close", tempPath, err);
  }
  return tempPath;
}

Status Storage::writeAll(std::string_view name, std::span<const std::uint8_t> bytes) {
  auto target = pathOf(name);
  if (!target) return Error{target.error()};
  auto temp = writeTemporary(name, bytes, true);
  if (!temp) return Error{temp.error()};
  const std::string& tempPath = temp.value();
  if (::rename(tempPath.c_str(), target.value().c_str()) != 0) {
    int err = errno;
    ::unlink(tempPath.c_str());
    return systemError("cannot replace", target.value(), err);
  }
  // The rename itself is made durable by syncing the folder.
  Fd dir(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || ::fsync(dir.get()) != 0) return systemError("cannot sync folder", root_, errno);
  return {};
}

Status Storage::checkWritable() {
  static constexpr std::string_view kProbe = "ok";
  // Not synced: the game's thread makes the check, and the bytes are deleted at once.
  auto temp = writeTemporary(kWriteCheckName, std::span(reinterpret_cast<const std::uint8_t*>(kProbe.data()), kProbe.size()), false);
  if (!temp) return Error{"the storage folder " + root_.string() + " cannot be written: " + temp.error()};
  ::unlink(temp.value().c_str());
  return {};
}

Status Storage::remove(std::string_view name) {
  auto path = pathOf(name);
  if (!path) return Error{path.error()};
  if (::unlink(path.value().c_str()) != 0 && errno != ENOENT)
    return systemError("cannot delete", path.value(), errno);
  return {};
}

Status Storage::rename(std::string_view from, std::string_view to) {
  auto source = pathOf(from);
  if (!source) return Error{source.error()};
  auto target = pathOf(to);
  if (!target) return Error{target.error()};
  // A hard link fails when the new name is taken; the old name goes only once the link stands.
  if (::link(source.value().c_str(), target.value().c_str()) != 0)
    return systemError("cannot rename to", target.value(), errno);
  if (::unlink(source.value().c_str()) != 0) return systemError("cannot rename", source.value(), errno);
  return {};
}

int Storage::removeStaleTemporaries() {
  DIR* dir = ::opendir(root_.c_str());
  // The folder may not exist before the first write, so one that cannot be opened counts as
  // holding nothing to delete.
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTemporaryName(entry->d_name)) continue;
    struct stat st {};
    // Only regular files are deleted; a folder or link whose name happens to fit the pattern
    // stays.
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
      continue;
    if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace quorlin
