// A movie file read and parsed on a thread of its own, ahead of the frame that needs it, so that
// frame does not parse it: the level package while the loading page's intro plays, the UI
// library while the start-up logo plays. The thread only reads the files and parses them into a
// new movie that nothing else sees, and hands it over whole when the movie is taken (waiting, if
// it is not done yet). What the frame gets is what reading the file then would give: a movie
// whose files (its own or one it names) changed since they were read ahead is read anew, and a
// file that could not be loaded ahead is refused with the same error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <vector>

#include "runtime/movie.h"

namespace quorlin {

class MovieReadAhead {
 public:
  // Starts reading `file`; a read started before and not taken is dropped.
  void start(std::filesystem::path file);
  // The movie of `file`: the one read ahead when it was of this file and none of the files it
  // read changed since, else read now. Whatever was read ahead is dropped.
  MovieLoad take(const std::filesystem::path& file);
  // A read was started and not taken yet.
  bool started() const { return ahead_.valid(); }

 private:
  // What stood under a file's name: which file it was, its kind, size and times of last change
  // (of its bytes and of the file itself); all zero when nothing did.
  struct FileStamp {
    std::filesystem::path path;
    std::uint64_t device = 0, inode = 0, mode = 0, size = 0;
    std::int64_t changedSec = 0, changedNsec = 0, statusSec = 0, statusNsec = 0;

    static FileStamp of(const std::filesystem::path& path);
    bool operator==(const FileStamp&) const = default;
  };
  struct Ahead {
    MovieLoad load;
    std::vector<FileStamp> read;  // each file as it stood just before it was read
  };

  std::filesystem::path file_;
  std::future<Ahead> ahead_;
};

}  // namespace quorlin
