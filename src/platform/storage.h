// The app's storage folder: save files and downloaded packages, each read and written whole.
// Files are named by plain file names only; a name that could reach outside the folder is refused.
// Every write goes to a temporary file in the same folder, is synced, and is renamed over the
// old file, so a crash or a full disk leaves the old file or the new one, never a torn one.
// Every read names the largest file it takes: a larger one is refused before it is read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/result.h"

namespace quorlin {

using Bytes = std::vector<std::uint8_t>;

class Storage {
 public:
  // The folder is created on the first write.
  explicit Storage(std::filesystem::path root) : root_(std::move(root)) {}

  // $XDG_DATA_HOME/quorlin, else ~/.local/share/quorlin (an error when neither is known).
  static Result<std::filesystem::path> defaultRoot();

  // A plain file name: not empty, at most 255 bytes, no '/', no NUL, no "..".
  static bool validName(std::string_view name);

  const std::filesystem::path& root() const { return root_; }

  // Start of the game: a write past the process's file-size limit (`ulimit -f`) then fails like
  // a write to a full disk instead of killing the game.
  static void ignoreFileSizeSignal();

  // False for a refused name as for a missing file.
  bool exists(std::string_view name) const;
  // Whether anything (a file, a folder, a link) stands under the name.
  bool taken(std::string_view name) const;
  // The whole file; an error, before any byte is read, when it is larger than `maxBytes`.
  Result<Bytes> readAll(std::string_view name, std::uint64_t maxBytes) const;
  // Replaces the file whole; on any failure the old file is left as it was.
  Status writeAll(std::string_view name, std::span<const std::uint8_t> bytes);
  Status writeAll(std::string_view name, std::string_view text);
  // Deleting a file that does not exist succeeds.
  Status remove(std::string_view name);
  // Gives a file another name in the folder; an error when `to` is taken, so nothing is lost.
  Status rename(std::string_view from, std::string_view to);
  // Whether a file can be written in the folder (made when missing): a new file under a fresh
  // name, as a write's temporary file (never a file or link that stands there), is written and
  // deleted. Nothing of the folder is touched otherwise.
  Status checkWritable();
  // Start of the game: deletes the temporary files that interrupted writes left behind (files
  // named as writeAll names them, "." + a valid name + "." + six letters or digits). Returns how
  // many were deleted.
  int removeStaleTemporaries();

 private:
  Result<std::filesystem::path> pathOf(std::string_view name) const;
  // Writes the bytes to a new temporary file named after `name` (synced when `sync`): its path.
  Result<std::string> writeTemporary(std::string_view name, std::span<const std::uint8_t> bytes, bool sync);

  // The write check's files are named as a write's temporary of this name, so one that a crash
  // left is deleted with the others.
  static constexpr std::string_view kWriteCheckName = "quorlin-write-check";

  std::filesystem::path root_;
};

}  // namespace quorlin
