/*
 * Loads a movie on a worker thread and, when it is asked for, checks whether the result still
 * holds. The worker stamps the files as the loader names them; take() stamps them again and loads
 * afresh on the calling thread if one differs.
 */
#include "runtime/movie_read_ahead.h"

#include <algorithm>

#include <sys/stat.h>

namespace quorlin {

MovieReadAhead::FileStamp MovieReadAhead::FileStamp::of(const std::filesystem::path& path) {
  FileStamp stamp{.path = path};
  struct stat st {};
  // A missing file keeps its zeros, so one that is missing both times counts as unchanged.
  if (::stat(path.c_str(), &st) != 0) return stamp;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.mode = st.st_mode;
  stamp.size = static_cast<std::uint64_t>(st.st_size);
  stamp.changedSec = st.st_mtim.tv_sec;
  stamp.changedNsec = st.st_mtim.tv_nsec;
  stamp.statusSec = st.st_ctim.tv_sec;
  stamp.statusNsec = st.st_ctim.tv_nsec;
  return stamp;
}

void MovieReadAhead::start(std::filesystem::path file) {
  file_ = std::move(file);
  ahead_ = std::async(std::launch::async, [file = file_] {
    Ahead ahead;
    ahead.load = loadMovieFile(file, [&ahead](const std::filesystem::path& path) {
      ahead.read.push_back(FileStamp::of(path));
    });
    return ahead;
  });
}

MovieLoad MovieReadAhead::take(const std::filesystem::path& file) {
  if (!ahead_.valid() || file != file_) {
    // Dropping a std::async future waits for its thread, so this blocks until an untaken load
    // ends, as does a second start().
    ahead_ = {};
    return loadMovieFile(file);
  }
  Ahead ahead = ahead_.get();
  const bool unchanged = std::all_of(ahead.read.begin(), ahead.read.end(),
                                     [](const FileStamp& s) { return FileStamp::of(s.path) == s; });
  return unchanged ? std::move(ahead.load) : loadMovieFile(file);
}

}  // namespace quorlin
