#include "runtime/movie_read_ahead.h"

#include <algorithm>
#include <system_error>

namespace quorlin {

MovieReadAhead::FileStamp MovieReadAhead::FileStamp::of(const std::filesystem::path& path) {
  FileStamp stamp{.path = path};
  std::error_code error;
  stamp.type = std::filesystem::status(path, error).type();
  if (stamp.type == std::filesystem::file_type::regular) {
    stamp.size = std::filesystem::file_size(path, error);
    stamp.changed = std::filesystem::last_write_time(path, error);
  }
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
    ahead_ = {};
    return loadMovieFile(file);
  }
  Ahead ahead = ahead_.get();
  const bool unchanged = std::all_of(ahead.read.begin(), ahead.read.end(),
                                     [](const FileStamp& s) { return FileStamp::of(s.path) == s; });
  return unchanged ? std::move(ahead.load) : loadMovieFile(file);
}

}  // namespace quorlin
