/*
 * Loads movies written as JSON, from a file or from inline bytes with a callback that supplies the
 * media they name, and checks the resulting symbols, images and sounds or the error text of a
 * refused load. The later tests hand movies to a class space, create clips from it by class name
 * and drive them on a stage. A movie must be added before its symbols can be created by name.
 * Trouble that does not fail a creation shows up in the gathered traces.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/class_space.h"
#include "runtime/movie.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "runtime_fixture.h"

namespace quorlin {
namespace {

const std::filesystem::path kTiny = std::filesystem::path(QUORLIN_TEST_DATA) / "tiny_movie/movie.json";

TEST(Movie, LoadsTheTestMovieFromItsFile) {
  MovieLoad load = loadMovieFile(kTiny);
  ASSERT_TRUE(load) << load.error;
  const Movie& m = *load.movie;
  EXPECT_EQ(m.name, "tiny");
  const Symbol* room = m.symbol("TinyRoom");
  ASSERT_TRUE(room);
  EXPECT_EQ(room->totalFrames, 4);
  EXPECT_EQ(room->frameOf("main1"), 3);
  ASSERT_EQ(room->children.size(), 3u);
  EXPECT_EQ(room->children[0].symbol, m.symbol("TinyDoor"));
  const Symbol* door = m.symbol("TinyDoor");
  ASSERT_TRUE(door->image);
  EXPECT_EQ(door->bounds, (Rect{0, 0, 40, 80}));  // from the PNG header
  ASSERT_TRUE(m.sound("Mclick"));
  EXPECT_EQ(m.sound("Mclick")->bytes.size(), 12u);
}

TEST(Movie, ImageSizesComeFromThePngHeaderUnlessTheMovieGivesThem) {
  MovieLoad load = loadMovieBytes(R"({"images": {
      "png": {"base64": "iVBORw0KGgoAAAANSUhEUgAAAB4AAAAQ"},
      "sized": {"base64": "iVBORw0KGgoAAAANSUhEUgAAAB4AAAAQ", "width": 65536, "height": 0}}})",
                                  [](const std::string&) { return std::nullopt; });
  ASSERT_TRUE(load) << load.error;
  // Both entries hold the same bytes, so the 30 by 16 of the first comes from the data, while the
  // second shows that given sizes win. 65536 and 0 are the two ends of the accepted range.
  auto png = load.movie->image("png"), sized = load.movie->image("sized");
  EXPECT_EQ(std::make_pair(png->width, png->height), std::make_pair(30, 16));
  EXPECT_EQ(std::make_pair(sized->width, sized->height), std::make_pair(65536, 0));
}

// Symbols nest in a chain of the given length, each holding the next `fanOut` times.
std::string nestedMovie(int depth, int fanOut) {
  // The text grows by one symbol per level while the objects it stands for multiply. With depth 3
  // and fanOut 2, S0 holds S1 twice, S1 holds S2 twice and S2 holds nothing, so S0 makes 1 + 2 + 4
  // = 7 objects.
  std::string j = R"({"symbols":[)";
  for (int i = 0; i < depth; ++i) {
    j += R"({"class":"S)" + std::to_string(i) + R"(","children":[)";
    for (int k = 0; i + 1 < depth && k < fanOut; ++k)
      j += std::string(k ? "," : "") + R"({"symbol":"S)" + std::to_string(i + 1) + R"("})";
    j += i + 1 < depth ? "]}," : "]}";
  }
  return j + "]}";
}

TEST(Movie, NestingIsBoundedInDepthAndInObjectsMade) {
  auto none = [](const std::string&) -> std::optional<std::vector<std::uint8_t>> { return std::nullopt; };
  EXPECT_TRUE(loadMovieBytes(nestedMovie(kMaxNestingDepth, 1), none));
  MovieLoad deep = loadMovieBytes(nestedMovie(kMaxNestingDepth + 1, 1), none);
  EXPECT_FALSE(deep);
  EXPECT_NE(deep.error.find("nests more than 64 symbols deep"), std::string::npos) << deep.error;
  // Shared children are checked once; 2^16 objects are allowed, 2^26 are not.
  EXPECT_TRUE(loadMovieBytes(nestedMovie(16, 2), none));
  // Depth 26 is well under the nesting limit, so the object count is what refuses it: 2^26 - 1 is
  // 67,108,863, against 65,535 for depth 16.
  MovieLoad wide = loadMovieBytes(nestedMovie(26, 2), none);
  EXPECT_FALSE(wide);
  EXPECT_NE(wide.error.find("makes more than 100000 objects"), std::string::npos) << wide.error;
}

TEST(Movie, EmbeddedMediaAndSpansOfFrames) {
  MovieLoad load = loadMovieBytes(R"({
    "images": {"dot": {"base64": "AAEC", "width": 4, "height": 3}},
    "symbols": [{"class": "S", "frames": 9, "image": "dot",
                 "children": [{"text": "t", "name": "a", "frames": [1, [4, 6], 9]}]}]})",
                                  [](const std::string&) { return std::nullopt; });
  ASSERT_TRUE(load) << load.error;
  const Symbol* s = load.movie->symbol("S");
  // These three bytes are no PNG, so the bounds below rest on the width and height given in the
  // JSON. The symbol has no bounds of its own and takes the image's size.
  EXPECT_EQ(s->image->bytes, (std::vector<std::uint8_t>{0, 1, 2}));
  EXPECT_EQ(s->bounds, (Rect{0, 0, 4, 3}));
  std::vector<int> on;
  // Frames count from 1. A bare number in the list switches on one frame and a pair is a span with
  // both ends included, so [4, 6] gives 4, 5 and 6, while 2, 3, 7 and 8 stay off.
  for (int f = 1; f <= 9; ++f)
    if (s->children[0].onFrame(f)) on.push_back(f);
  EXPECT_EQ(on, (std::vector<int>{1, 4, 5, 6, 9}));
}

TEST(Movie, MalformedMoviesGiveAClearError) {
  struct Case { const char* json; const char* error; };
  // Each case pairs a movie with a fragment of the expected message. Where a child names "B"
  // without a definition, that is not the fault under test: a child's symbol may be unknown at
  // load time, as another movie can supply it.
  for (Case c : {
           Case{"{\"symbols\": [", "not valid JSON"},
           {"[]", "must be a JSON object"},
           {R"({"symbols": [{"frames": 2}]})", "needs a \"class\""},
           {R"({"symbols": [{"class": "A"}, {"class": "A"}]})", "defined twice"},
           {R"({"symbols": [{"class": "A", "frames": 0}]})", "\"frames\" must be a whole number"},
           {R"({"symbols": [{"class": "A", "frames": 2.5}]})", "\"frames\" must be a whole number"},
           {R"({"symbols": [{"class": "A", "labels": {"x": 3}}]})", "label 'x'"},
           {R"({"symbols": [{"class": "A", "image": "none"}]})", "image 'none' is not defined"},
           {R"({"symbols": [{"class": "A", "bounds": [0, 0, -1, 4]}]})", "negative size"},
           {R"({"symbols": [{"class": "A", "bounds": [0, 0]}]})", "[x, y, width, height]"},
           {R"({"symbols": [{"class": "A", "shape": 6}]})", "\"shape\" must be a text"},
           {R"({"symbols": [{"class": "A", "children": [{"symbol": "B", "clip": true}]}]})", "\"clip\" must be [x, y, width, height]"},
           {R"({"symbols": [{"class": "A", "children": [{"symbol": "B", "clip": [0, 0, 1, -1]}]}]})", "\"clip\" has a negative size"},
           {R"({"symbols": [{"class": "A", "children": [{"name": "c"}]}]})", "one of \"symbol\" or \"text\""},
           {R"({"symbols": [{"class": "A", "frames": 3, "children": [{"symbol": "B", "frames": [2, 5]}]}]})", "last frame"},
           {R"({"symbols": [{"class": "A", "children": [{"symbol": "B"}]}, {"class": "B", "children": [{"symbol": "A"}]}]})", "contains itself"},
           {R"({"symbols": [{"class": "A", "children": [{"text": "t", "color": "#12345g"}]}]})", "\"color\""},
           {R"({"symbols": [{"class": "A", "children": [{"text": "t", "x": "1"}]}]})", "\"x\" must be a number"},
           {R"({"images": {"i": {"base64": "@@"}}})", "not valid base64"},
           {R"({"images": {"i": "missing.png"}})", "not found"},
           {R"({"images": {"i": "../../etc/passwd"}})", "stay in the movie's folder"},
           {R"({"sounds": {"s": "/etc/passwd"}})", "stay in the movie's folder"},
           {R"({"images": {"i": {"base64": "AAAA", "width": 1e300}}})", "\"width\" must be a whole number from 0 to 65536"},
           {R"({"images": {"i": {"base64": "AAAA", "height": -1}}})", "\"height\" must be a whole number"},
           {R"({"images": {"i": {"base64": "AAAA", "width": 65537}}})", "\"width\" must be a whole number"},
           {R"({"images": {"i": {"base64": "iVBORw0KGgoAAAANSUhEUv////8AAAAQ"}}})", "larger than 65536 pixels"},
       }) {
    bool asked = false;
    // The callback supplies no file, which makes the missing.png case fail, and it notes any name
    // that points out of the folder. Such names have to be turned down before the lookup, so the
    // flag must still be false afterwards.
    MovieLoad load = loadMovieBytes(c.json, [&](const std::string& name) {
      asked = asked || name.find("..") != std::string::npos || name[0] == '/';
      return std::nullopt;
    });
    EXPECT_FALSE(load) << c.json;
    EXPECT_NE(load.error.find(c.error), std::string::npos) << c.json << " -> " << load.error;
    EXPECT_FALSE(asked) << "read a path outside the movie: " << c.json;
  }
  MovieLoad missing = loadMovieFile("/nonexistent/movie.json");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
}

// A movie file, or a file it names, far larger than any real one is refused unread.
TEST(Movie, FilesFarTooLargeAreRefusedBeforeTheyAreRead) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("quorlin-movie-size-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  { std::ofstream(dir / "movie.json") << R"({"images": {"i": "big.png"}})"; }
  { std::ofstream(dir / "big.png"); }
  // One byte over the limit, made by extending the empty file instead of writing data.
  fs::resize_file(dir / "big.png", kMaxMovieFileBytes + 1);
  MovieLoad image = loadMovieFile(dir / "movie.json");
  EXPECT_FALSE(image);
  // This has to follow the image check, which needs the small JSON file intact. The size in the
  // expected message shows that the length was refused, not the syntax.
  fs::resize_file(dir / "movie.json", 2 * kMaxMovieFileBytes);
  MovieLoad movie = loadMovieFile(dir / "movie.json");
  EXPECT_FALSE(movie);
  EXPECT_NE(movie.error.find(std::to_string(2 * kMaxMovieFileBytes) + " bytes, more than"), std::string::npos)
      << movie.error;
  fs::remove_all(dir);
}

// GoogleTest builds a new fixture for each test, so the class space starts empty. The movie is
// loaded here but not added, which lets a test look at the class space before addMovie.
struct Classes : testing::RuntimeFixture {
  MoviePtr tiny = loadMovieFile(kTiny).movie;
  std::vector<std::string> traces;
  void SetUp() override {
    ASSERT_TRUE(tiny);
    // The sink holds a pointer to this fixture, so TearDown must remove it before the fixture is
    // destroyed. Messages are copied, as a string_view does not keep its text alive.
    setTraceSink([this](std::string_view t) { traces.emplace_back(t); });
  }
  void TearDown() override { setTraceSink(nullptr); }
};

struct TinyRoomScript : MovieClip {
  std::vector<std::string> entered;
  void setup() override {
    // The label is copied into the closure because the script runs after this loop variable is
    // gone.
    for (const auto& [label, frame] : labels())
      addFrameScript(label, [this, l = label] { entered.push_back(l + "Handler"); });
  }
};

TEST_F(Classes, AGameClassGetsItsArtAndTimelineFromTheSymbolOfItsName) {
  classes->registerClass<TinyRoomScript>("TinyRoom");
  classes->addMovie(tiny);
  auto made = classes->createAs<TinyRoomScript>("TinyRoom");
  ASSERT_TRUE(made) << made.error();
  auto room = made.value();
  EXPECT_EQ(room->className(), "TinyRoom");
  EXPECT_EQ(room->totalFrames(), 4);
  stage->addChild(room);
  stage->runDeferred();
  room->gotoAndStop("start");
  room->gotoAndStop("cong");
  // No goto names "empty", yet its handler comes first: it belongs to the frame the clip begins
  // on. The other two follow in the order of the jumps.
  EXPECT_EQ(room->entered, (std::vector<std::string>{"emptyHandler", "startHandler", "congHandler"}));
  auto msg = room->findAs<TextField>("msg");
  ASSERT_TRUE(msg);
  EXPECT_EQ(msg->text(), "Well done");
  EXPECT_EQ(msg->color(), 0xFF8000u);
  EXPECT_EQ(msg->autoSize(), AutoSize::Center);
  room->gotoAndStop("main1");
  auto door = room->findAs<MovieClip>("door");
  ASSERT_TRUE(door);
  EXPECT_EQ(door->className(), "TinyDoor");
  EXPECT_TRUE(door->image());
  EXPECT_EQ(door->x(), 100);
  EXPECT_TRUE(traces.empty());
}

// A child's clip rectangle is a window of its parent: sliding the child does not move it.
TEST_F(Classes, AChildsClipIsAWindowOfItsParentThatStaysWhenTheChildSlides) {
  MovieLoad load = loadMovieBytes(R"({"symbols": [
      {"class": "Popup", "bounds": [0, 0, 100, 60], "children": [
        {"symbol": "Strip", "name": "mc", "y": 10, "clip": [0, 10, 100, 40]}]},
      {"class": "Strip", "bounds": [0, 0, 200, 40], "kind": "panel"}]})",
                                  [](const std::string&) { return std::nullopt; });
  ASSERT_TRUE(load) << load.error;
  classes->addMovie(load.movie);
  auto made = classes->createAs<MovieClip>("Popup");
  ASSERT_TRUE(made) << made.error();
  auto popup = made.value();
  stage->addChild(popup);
  auto strip = popup->findAs<MovieClip>("mc");
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->clipRect(), (Rect{0, 10, 100, 40}));
  // The strip lies at x 0 to 200 and y 10 to 50, and the window shows x 0 to 100 of it. At y 20, x
  // 99 is inside both; x 150 is on the strip but outside the window.
  EXPECT_EQ(stage->hitTarget(99, 20), strip);
  EXPECT_NE(stage->hitTarget(150, 20), strip);  // the strip's second half lies beyond the window
  strip->setX(-100);
  EXPECT_EQ(strip->clipRect(), (Rect{0, 10, 100, 40}));
  // With the strip at x -100, stage x 50 is the strip's own x 150, which the window hid before the
  // move.
  EXPECT_EQ(stage->hitTarget(50, 20), strip);   // its second half, now in the window
  EXPECT_NE(stage->hitTarget(50, 55), strip);   // below the window
}

TEST_F(Classes, MoviesAreSearchedFirstThenTheAppsClassesAndUnknownNamesAreErrors) {
  struct AppOnly : MovieClip {};
  classes->registerClass<AppOnly>("AppOnly");
  auto early = classes->create("TinyDoor");  // not loaded yet
  ASSERT_FALSE(early);
  EXPECT_NE(early.error().find("unknown class 'TinyDoor'"), std::string::npos);
  EXPECT_EQ(early.errorKind(), ErrorKind::NotFound);
  classes->addMovie(tiny);
  EXPECT_TRUE(classes->hasClass("TinyDoor"));
  auto door = classes->create("TinyDoor");
  ASSERT_TRUE(door);
  EXPECT_TRUE(door.value()->image());
  auto app = classes->createAs<AppOnly>("AppOnly");
  ASSERT_TRUE(app);
  EXPECT_EQ(app.value()->className(), "AppOnly");
  EXPECT_FALSE(app.value()->symbol());
  auto nope = classes->create("Nope");
  ASSERT_FALSE(nope);
  EXPECT_EQ(nope.error(), "unknown class 'Nope'");
  // The name exists, so the failure is about the C++ type: the clip made for TinyDoor is not an
  // AppOnly.
  auto other = classes->createAs<AppOnly>("TinyDoor");
  ASSERT_FALSE(other);
  EXPECT_NE(other.error().find("another type"), std::string::npos);
  EXPECT_TRUE(classes->findSound("Mclick"));
  // A later movie's symbol of the same name wins; unloading brings the earlier one back.
  auto later = testing::movieFrom(R"({"symbols": [{"class": "TinyDoor", "frames": 7}]})");
  classes->addMovie(later);
  EXPECT_EQ(classes->create("TinyDoor").value()->totalFrames(), 7);
  EXPECT_TRUE(classes->removeMovie(*later));
  EXPECT_EQ(classes->create("TinyDoor").value()->totalFrames(), 2);
  // Unloading: its classes leave, the clips made from it keep working.
  EXPECT_TRUE(classes->removeMovie(*tiny));
  EXPECT_FALSE(classes->hasClass("TinyDoor"));
  EXPECT_FALSE(classes->findSound("Mclick"));
  // Drops the fixture's own reference, after removeMovie has used it for its argument. The door
  // made earlier must still find the label "open", which takes it to frame 2.
  tiny.reset();
  door.value()->gotoAndStop("open");
  EXPECT_EQ(door.value()->currentFrame(), 2);
}

TEST_F(Classes, AChildOfAnUnknownClassIsAnEmptyClipWithATrace) {
  classes->addMovie(testing::movieFrom(
      R"({"symbols": [{"class": "Holder", "children": [{"symbol": "Elsewhere", "name": "e"}]}]})"));
  auto holder = classes->create("Holder");
  // A missing class fails a direct create, but as a child it costs only its content: the holder is
  // made and the child is still found by its name.
  ASSERT_TRUE(holder);
  ASSERT_TRUE(holder.value()->getChildByName("e"));
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_NE(traces[0].find("unknown class 'Elsewhere'"), std::string::npos);
}

// Movies may name each other's symbols; a cycle through two movies ends in empty clips.
TEST_F(Classes, ClipsNestedAcrossMoviesStopAtTheDepthLimit) {
  // Neither movie contains a cycle by itself, so both load. The loop closes only when clips are
  // created, and the limit has to hold there too.
  classes->addMovie(testing::movieFrom(R"({"symbols":[{"class":"A","children":[{"symbol":"B","name":"b"}]}]})"));
  classes->addMovie(testing::movieFrom(R"({"symbols":[{"class":"B","children":[{"symbol":"A","name":"a"}]}]})"));
  auto a = classes->create("A");
  ASSERT_TRUE(a);
  int depth = 1;
  for (auto c = a.value(); c->numChildren() > 0; ++depth) c = std::dynamic_pointer_cast<MovieClip>(c->childAt(0));
  EXPECT_EQ(depth, kMaxNestingDepth + 1);  // the last one is the empty stand-in
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_NE(traces[0].find("nests more than 64 clips deep"), std::string::npos) << traces[0];
  auto again = classes->create("B");  // the count starts afresh for each creation
  EXPECT_EQ(traces.size(), 2u);
}

}  // namespace
}  // namespace quorlin
