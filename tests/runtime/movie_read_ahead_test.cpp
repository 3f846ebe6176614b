/*
 * Checks that taking a movie read ahead of time gives what a plain loadMovieFile of the same path
 * gives at that moment. Each test writes or picks a movie file, calls start on it, in some tests
 * changes files on disk, then calls take and compares the result with a direct load or with the
 * expected symbol, bytes or error. The fixture gives the tests a scratch directory holding one
 * sound file, which the generated movies name by relative path.
 */
#include "runtime/movie_read_ahead.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace quorlin {
namespace {

namespace fs = std::filesystem;

// What a movie holds, as text: its symbols with their frames, labels and children, and its
// sounds' bytes.
std::string contents(const Movie& movie) {
  // A sorted map makes the text independent of the order in which the movie hands out its symbols
  // and sounds. The key prefixes keep a symbol and a sound of the same name apart.
  std::map<std::string, std::string> parts;
  for (const auto& [name, symbol] : movie.symbols()) {
    std::string& part = parts["symbol " + name];
    part = std::to_string(symbol->totalFrames);
    for (const auto& [label, frame] : symbol->labels) part += " " + label + "@" + std::to_string(frame);
    for (const Placement& child : symbol->children) part += " " + child.name + ":" + child.className;
  }
  for (const auto& [name, sound] : movie.sounds())
    parts["sound " + name] = std::string(sound->bytes.begin(), sound->bytes.end());
  std::string text = movie.name;
  for (const auto& [key, part] : parts) text += "\n" + key + " = " + part;
  return text;
}

class MovieReadAheadTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's files. Tests
  // within one process share the path, so SetUp empties it first.
  fs::path dir = fs::temp_directory_path() / ("quorlin-read-ahead-" + std::to_string(::getpid()));
  fs::path movie = dir / "movie.json";

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "sounds");
    write(dir / "sounds/click.wav", "RIFF");
  }
  void TearDown() override { fs::remove_all(dir); }

  // The temporary stream closes at the end of the statement, so the text has been handed to the
  // file system before the next step. An existing file is replaced, but a failed write goes
  // unreported here.
  static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
  // Most likely done reading ahead after this, so that a change comes after the read.
  static void letItRead() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }
  static std::string movieNaming(const std::string& symbol) {
    return R"({"movie": "m", "sounds": {"Mclick": "sounds/click.wav"}, "symbols": [{"class": ")" + symbol +
           R"(", "frames": 2}]})";
  }
};

TEST_F(MovieReadAheadTest, TheMovieReadAheadIsTheOneReadingTheFileGives) {
  const fs::path library = fs::path(QUORLIN_SOURCE_DIR) / "content" / "PM_UI.json";
  MovieLoad direct = loadMovieFile(library);
  ASSERT_TRUE(direct) << direct.error;
  MovieReadAhead ahead;
  ahead.start(library);
  // Holds from start until take, whether or not the reading has finished by then.
  EXPECT_TRUE(ahead.started());
  MovieLoad taken = ahead.take(library);
  ASSERT_TRUE(taken) << taken.error;
  EXPECT_FALSE(ahead.started());
  EXPECT_EQ(contents(*taken.movie), contents(*direct.movie));
  // Taken once: a second take reads the file again.
  MovieLoad again = ahead.take(library);
  ASSERT_TRUE(again);
  // Both movies are still held here, so different pointers prove a second load and not a reused
  // address.
  EXPECT_NE(again.movie, taken.movie);
  EXPECT_EQ(contents(*again.movie), contents(*direct.movie));
}

// A file that changes, appears or goes away after the read ahead started is taken as it stands.
TEST_F(MovieReadAheadTest, AFileChangedSinceTheReadAheadIsReadAnew) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> before;  // the files as the read ahead finds them
    std::function<void(const fs::path&)> change;
    const char* symbol;  // the symbol the taken movie has; empty: it is refused
  };
  const Case cases[] = {
      {"the movie's own file", [](const fs::path& movie) { write(movie, movieNaming("Old")); },
       [](const fs::path& movie) { write(movie, movieNaming("Newer")); }, "Newer"},
      {"the movie's own file, its size kept",
       [](const fs::path& movie) { write(movie, movieNaming("Old")); },
       [](const fs::path& movie) {
         // "Old" and "New" have equal length, so the file size stays the same. The time is pushed
         // five seconds on because two quick writes could otherwise carry the same timestamp,
         // leaving nothing but the content to tell them apart.
         write(movie, movieNaming("New"));
         fs::last_write_time(movie, fs::last_write_time(movie) + std::chrono::seconds(5));
       },
       "New"},
      {"a damaged file mended", [](const fs::path& movie) { write(movie, "{ not json"); },
       [](const fs::path& movie) { write(movie, movieNaming("Mended")); }, "Mended"},
      {"a missing file put in place", [](const fs::path&) {},
       [](const fs::path& movie) { write(movie, movieNaming("Late")); }, "Late"},
      {"a good file damaged", [](const fs::path& movie) { write(movie, movieNaming("Good")); },
       [](const fs::path& movie) { write(movie, "[1, 2"); }, ""},
      {"a good file deleted", [](const fs::path& movie) { write(movie, movieNaming("Good")); },
       [](const fs::path& movie) { fs::remove(movie); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework runs SetUp once per test, not per case. Without this call the missing-file
    // case would find the movie left by the case before it.
    SetUp();
    c.before(movie);
    MovieReadAhead ahead;
    ahead.start(movie);
    letItRead();
    c.change(movie);
    MovieLoad taken = ahead.take(movie);
    // Loaded after the change, so it shows what the file gives now, including the exact error text
    // for refused files.
    MovieLoad direct = loadMovieFile(movie);
    ASSERT_EQ(bool(taken), bool(direct)) << taken.error;
    if (*c.symbol == 0) {
      EXPECT_FALSE(taken);
      EXPECT_EQ(taken.error, direct.error);
    } else {
      ASSERT_TRUE(taken) << taken.error;
      EXPECT_TRUE(taken.movie->symbol(c.symbol));
    }
  }
}

TEST_F(MovieReadAheadTest, ASoundFileChangedSinceTheReadAheadIsReadAnew) {
  write(movie, movieNaming("Room"));
  MovieReadAhead ahead;
  ahead.start(movie);
  letItRead();
  // Only the sound changes, growing from 4 to 13 bytes, while the movie file stays untouched. A
  // check of the movie file alone would miss it.
  write(dir / "sounds/click.wav", "RIFF and more");
  MovieLoad taken = ahead.take(movie);
  ASSERT_TRUE(taken) << taken.error;
  ASSERT_TRUE(taken.movie->sound("Mclick"));
  const std::vector<std::uint8_t>& bytes = taken.movie->sound("Mclick")->bytes;
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "RIFF and more");
}

// A file that cannot be loaded is refused when taken as reading it then refuses it.
TEST_F(MovieReadAheadTest, AFileThatCannotBeLoadedIsRefusedWithTheSameError) {
  // The second text is valid JSON that declares class A twice; the empty one stands for a missing
  // file. Nothing waits after start, so take may come while the read is still under way.
  for (const char* text : {"{ not json", R"({"symbols": [{"class": "A"}, {"class": "A"}]})", ""}) {
    SCOPED_TRACE(text);
    if (*text) write(movie, text); else fs::remove(movie);
    MovieReadAhead ahead;
    ahead.start(movie);
    MovieLoad taken = ahead.take(movie);
    MovieLoad direct = loadMovieFile(movie);
    EXPECT_FALSE(taken);
    EXPECT_FALSE(direct);
    EXPECT_EQ(taken.error, direct.error);
  }
}

// The movie of another file than the one read ahead is that file's, read when taken.
TEST_F(MovieReadAheadTest, AnotherFileIsReadWhenTaken) {
  write(movie, movieNaming("First"));
  write(dir / "other.json", movieNaming("Other"));
  MovieReadAhead ahead;
  ahead.start(movie);
  MovieLoad taken = ahead.take(dir / "other.json");
  ASSERT_TRUE(taken) << taken.error;
  EXPECT_TRUE(taken.movie->symbol("Other"));
  // Taking a different path also ends the read ahead that was started.
  EXPECT_FALSE(ahead.started());
  // With no start before it, take loads the file itself. The reader is a temporary gone after this
  // statement, so the result has to outlive it.
  MovieLoad unstarted = MovieReadAhead().take(movie);
  ASSERT_TRUE(unstarted) << unstarted.error;
  EXPECT_TRUE(unstarted.movie->symbol("First"));
}

}  // namespace
}  // namespace quorlin
