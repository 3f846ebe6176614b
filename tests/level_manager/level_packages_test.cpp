// Level packages from the loopback level server: downloaded with their signature, verified,
// stored and loaded; a stale stored package replaced; failed downloads shown with retry and home,
// refused downloads fetched again on every retry, the same bytes or others; the next level
// prefetched; home during a download.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "../tools/level_server.h"
#include "level_engine/level_game.h"
#include "platform/curl_http.h"
#include "platform/package.h"
#include "platform/storage.h"
#include "platform/temp_folder.h"

namespace quorlin::testing {
namespace {

Bytes readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Packages : ::testing::Test {
  test::TempFolder served, stored;
  Storage storage{stored.path()};
  CurlHttpClient http;
  // A client whose requests end after one second, for a server that never finishes; it outlives
  // the game, which may still hold a request of it when the test ends.
  CurlHttpClient shortDeadline{CurlHttpOptions{.totalTimeoutMs = 1000}};
  // The game's rate floor with a two-second window in place of thirty.
  CurlHttpClient shortFloor{CurlHttpOptions{.floorWindowS = 2}};
  CurlHttpClient* net = &http;  // the client the game is given
  PublicKey publicKey{};
  unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
  std::unique_ptr<tools::LevelServer> server;
  LevelGame g;

  void SetUp() override {
    ASSERT_GE(sodium_init(), 0);
    crypto_sign_keypair(publicKey.data(), secretKey);
  }
  // The test level's movie as level n's. A damaged one lacks a tenth of its symbols, "holder"
  // (which clips name as their children's class) among them.
  static std::string levelMovie(int n, bool damaged = false) {
    Bytes json = readBytes(fs::path(QUORLIN_SOURCE_DIR) / "tests/level_engine/test_level/Pellimor_1/movie.json");
    std::string text(json.begin(), json.end());
    if (damaged) {
      nlohmann::json movie = nlohmann::json::parse(text);
      nlohmann::json kept = nlohmann::json::array();
      const auto& symbols = movie["symbols"];
      for (std::size_t i = 0; i < symbols.size(); ++i)
        if (symbols[i]["class"] != "holder" && i % 10 != 9) kept.push_back(symbols[i]);
      movie["symbols"] = kept;
      text = movie.dump(1);
    }
    const std::string from = "\"class\": \"Pellimor_1\"";
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos);
    text.replace(at, from.size(), "\"class\": \"Pellimor_" + std::to_string(n) + "\"");
    return text;
  }
  // The test level's movie as level n's package; `mark` tells versions apart.
  Bytes levelPackage(int n, const std::string& mark = "", bool damaged = false) {
    std::string text = levelMovie(n, damaged) + std::string(mark.size(), ' ');  // same movie, other bytes
    Package p;
    p.entries.push_back({"movie.json", Bytes(text.begin(), text.end())});
    p.entries.push_back({"mark", Bytes(mark.begin(), mark.end())});
    return encodePackage(p).value();
  }
  // The signature of the bytes as level n's package.
  Bytes sign(const Bytes& bytes, int n) { return signPackage(*packageName(n), bytes, std::span(secretKey)); }
  void write(const fs::path& p, const Bytes& b) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  // A signed level n on the server; `padding` bytes more make it as large as a test needs.
  Bytes publish(int n, const std::string& mark = "", std::size_t padding = 0) {
    Bytes b = levelPackage(n, mark);
    if (padding > 0) {
      Package p = decodePackage(b).value();
      p.entries.push_back({"padding", Bytes(padding, 'p')});
      b = encodePackage(p).value();
    }
    write(served.path() / *packageName(n), b);
    write(served.path() / signatureName(*packageName(n)), sign(b, n));
    return b;
  }
  void versions(const std::string& xml) { std::ofstream(served.path() / "LevelVersionCheck_Quorlin.xml") << xml; }

  void boot(std::size_t chunkBytes = 0, int delayMs = 0, bool chunked = false) {
    server = std::make_unique<tools::LevelServer>(
        tools::LevelServerOptions{served.path(), 0, chunkBytes, delayMs, chunked});
    ASSERT_TRUE(server->listening());
    server->startThread();
    g.services.http = net;
    g.services.storage = &storage;
    g.services.settings.levelServer = server->baseUrl();
    g.services.settings.packagePublicKey = publicKey;
    g.boot();
    pump([] { return false; }, 300);  // the level version list arrives
  }
  // Game time and the network move on together until done() or the time is up.
  bool pump(const std::function<bool()>& done, double ms = 10000) {
    for (double t = 0; t < ms; t += 20) {
      if (done()) return true;
      net->poll();
      g.wait(20);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  void enter(int level) {
    g.shell->state().ssst = level;
    g.shell->gotoAndStop("game page");
  }
  bool shown(const char* path) { return g.shell->find(path)->visible(); }
  bool errorShown() { return shown("txtInfo1") && shown("refresBtn") && shown("LHomebtn"); }
  bool handedOver() { return g.shell->gamecontainer() != nullptr; }
  bool isStored(int n) { return storage.exists(*packageName(n)); }
  // On the error page of level n: a sound package is published, and the retry downloads, stores
  // and hands it over.
  void retryLoadsMended(int n) {
    publish(n);
    g.tap(g.shell->find("refresBtn"));
    EXPECT_FALSE(shown("txtInfo1"));
    ASSERT_TRUE(pump([&] { return handedOver(); }));
    EXPECT_TRUE(isStored(n));
  }
};

TEST_F(Packages, DownloadedPackageIsVerifiedStoredLoadedAndTheNextPrefetched) {
  const Bytes eight = publish(8);
  const Bytes nine = publish(9);
  versions("<levels><L8>3</L8></levels>");
  boot();
  enter(8);
  ASSERT_TRUE(pump([&] { return handedOver(); })) << "txtInfo1 shown: " << shown("txtInfo1");
  EXPECT_EQ(g.shell->state().walkNO, 8);
  EXPECT_EQ(storage.readAll("Pellimor_8", kMaxPackageBytes).value(), eight);
  EXPECT_EQ(g.shell->state().L[8], 3);
  EXPECT_EQ(g.files.content("Quorlin.conf").get("L8").toInt(), 3);
  ASSERT_TRUE(pump([&] { return isStored(9); }));
  EXPECT_EQ(storage.readAll("Pellimor_9", kMaxPackageBytes).value(), nine);
}

// A stored package whose movie lacks symbols its clips name is refused as damaged, on the loading
// page with retry: nothing is handed over (no game page with nothing to tap), the stored copy is
// deleted, and the retry loads the mended download.
TEST_F(Packages, APackageWhoseMovieLacksSymbolsIsRefusedAsDamagedWithRetry) {
  const Bytes b = levelPackage(8, "", true);
  ASSERT_TRUE(storeDownloadedPackage(storage, "Pellimor_8", b, sign(b, 8), publicKey));
  boot();
  enter(8);
  ASSERT_TRUE(pump([&] { return errorShown(); }));
  EXPECT_FALSE(handedOver());
  EXPECT_FALSE(isStored(8));
  retryLoadsMended(8);
}

// Levels up to the last one installed with the app (7) load from the app, never from the server;
// the level after the last installed one is the first prefetched.
struct InstalledLevels : Packages, ::testing::WithParamInterface<int> {
  test::TempFolder installed;
  void install(int n) {
    fs::create_directories(installed.path() / *packageName(n));
    std::ofstream(installed.path() / *packageName(n) / "movie.json") << levelMovie(n);
  }
};

TEST_P(InstalledLevels, TheAppsOwnLevelsLoadWithoutTheServerAndTheFirstDownloadedOneIsPrefetched) {
  const int n = GetParam();
  install(n);
  for (int k : {7, 8}) publish(k);
  g.services.levelsDir = installed.path();
  boot();
  ASSERT_EQ(g.shell->state().offcount, 7);
  enter(n);
  ASSERT_TRUE(pump([&] { return handedOver(); })) << "txtInfo1 shown: " << shown("txtInfo1");
  EXPECT_EQ(g.shell->state().walkNO, n);
  EXPECT_EQ(pump([&] { return isStored(8); }, 2000), n == 7) << "level 8 prefetched";
  EXPECT_FALSE(isStored(7)) << "an installed level is never downloaded";
}

INSTANTIATE_TEST_SUITE_P(AtTheLastInstalledLevel, InstalledLevels, ::testing::Values(6, 7),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

TEST_F(Packages, StalePackageIsReplacedByTheServersVersion) {
  const Bytes old = levelPackage(8, "old");
  ASSERT_TRUE(storeDownloadedPackage(storage, "Pellimor_8", old, sign(old, 8), publicKey));
  const Bytes fresh = publish(8, "new");
  versions("<levels><L8>2</L8></levels>");
  g.files.put("Quorlin.conf", Value(std::make_shared<Object>()));
  boot();
  EXPECT_FALSE(isStored(8)) << "the version list deletes the outdated package";
  enter(8);
  ASSERT_TRUE(pump([&] { return handedOver(); }));
  EXPECT_EQ(storage.readAll("Pellimor_8", kMaxPackageBytes).value(), fresh);
  EXPECT_EQ(g.shell->state().L[8], 2);
}

TEST_F(Packages, StoredPackageLoadsWithoutTheServer) {
  const Bytes b = levelPackage(8);
  ASSERT_TRUE(storeDownloadedPackage(storage, "Pellimor_8", b, sign(b, 8), publicKey));
  boot();
  enter(8);
  EXPECT_TRUE(handedOver()) << "a stored package loads at once, with no download";
  EXPECT_EQ(g.shell->state().walkNO, 8);
}

TEST_F(Packages, StoredPackageStillLoadingAfterThirtySecondsShowsTheSlowLoadNotice) {
  const Bytes b = levelPackage(8);
  ASSERT_TRUE(storeDownloadedPackage(storage, "Pellimor_8", b, sign(b, 8), publicKey));
  boot();
  g.services.storedLoadsStall = true;
  enter(8);
  g.wait(29999);
  EXPECT_FALSE(shown("weak"));
  g.wait(1);
  EXPECT_TRUE(shown("weak")) << "at 30 s the notice shows; loading goes on";
  EXPECT_FALSE(handedOver());

  // Home cancels the load and its timer, and so does a new entry: only 30 s after the latest
  // entry does the notice show again.
  g.tap(g.shell->find("LHomebtn"));
  g.wait(500);
  ASSERT_EQ(g.shell->currentLabel(), "selectionLevel");
  enter(8);
  EXPECT_FALSE(shown("weak"));
  g.wait(10000);
  g.tap(g.shell->find("LHomebtn"));
  g.wait(500);
  enter(8);
  g.wait(29000);
  EXPECT_FALSE(shown("weak"));
  g.wait(1000);
  EXPECT_TRUE(shown("weak"));
  g.tap(g.shell->find("LHomebtn"));
  g.wait(500);

  // A load that completes never shows it.
  g.services.storedLoadsStall = false;
  enter(8);
  ASSERT_TRUE(handedOver());
  g.wait(31000);
  EXPECT_FALSE(shown("weak"));
}

TEST_F(Packages, FailedDownloadShowsRetryAndHomeAndRetryDownloadsAgain) {
  boot();
  enter(10);
  ASSERT_TRUE(pump([&] { return errorShown(); }));
  EXPECT_FALSE(shown("loadTxt"));
  EXPECT_FALSE(isStored(10));
  retryLoadsMended(10);
}

// Streamed with no announced size, a package past 21.5 MB once took the progress share beyond what
// an int holds (the sanitizer build aborts on that). With no total the bars stand at their end.
TEST_F(Packages, ADownloadWithNoAnnouncedSizeKeepsItsProgressBarsAtTheEnd) {
  publish(13, "", 22u << 20);
  boot(1u << 20, 2, true);
  enter(13);
  std::vector<int> frames;
  ASSERT_TRUE(pump([&] {
    if (shown("board")) frames.push_back(g.shell->findAs<MovieClip>("board")->currentFrame());
    return handedOver();
  }, 600000)) << "txtInfo1 shown: " << shown("txtInfo1");
  ASSERT_FALSE(frames.empty());
  auto first100 = std::find(frames.begin(), frames.end(), 100);
  ASSERT_NE(first100, frames.end());
  EXPECT_TRUE(std::all_of(first100, frames.end(), [](int f) { return f == 100; }));
}

// A server that trickles the package never finishes it: the request's deadline ends it, and the
// loading page's error with retry and home follows; retry downloads again.
TEST_F(Packages, ATricklingDownloadEndsAtItsDeadlineOnTheErrorPage) {
  publish(14);
  net = &shortDeadline;
  boot(16, 100, true);
  enter(14);
  ASSERT_TRUE(pump([&] { return errorShown(); }, 80000));
  EXPECT_FALSE(handedOver());
  EXPECT_FALSE(isStored(14));
  g.tap(g.shell->find("refresBtn"));
  EXPECT_TRUE(shown("loadTxt"));
  EXPECT_TRUE(pump([&] { return errorShown(); }, 80000)) << "the retry downloads, and times out, again";
}

// A server that sends a byte a second keeps the transfer alive far past the slow-network notice;
// the rate floor ends it as a network failure, long before the half-hour deadline.
TEST_F(Packages, ADownloadUnderTheRateFloorEndsOnTheErrorPageWithinAMinute) {
  publish(15);
  net = &shortFloor;
  boot(1, 1000, true);
  enter(15);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(pump([&] { return errorShown() || std::chrono::steady_clock::now() - started > std::chrono::minutes(1); },
                   1e9));
  EXPECT_TRUE(errorShown());
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
  EXPECT_FALSE(handedOver());
  EXPECT_FALSE(isStored(15));
}

// An installed package's movie is read while the intro plays and taken when the intro ends: a
// broken one shows the error page with retry, as a read at that moment would; the retry reads
// the file anew, so a movie mended meanwhile loads and is handed over.
TEST(InstalledPackages, ABrokenMovieReadDuringTheIntroShowsRetryAndTheRetryReadsTheFileAnew) {
  test::TempFolder levels;
  const fs::path movie = levels.path() / "Pellimor_1" / "movie.json";
  fs::create_directories(movie.parent_path());
  std::ofstream(movie) << "{\"symbols\": [";
  LevelGame g(levels.path());
  g.boot();
  g.shell->state().ssst = 1;
  g.shell->gotoAndStop("game page");
  for (double t = 0; t < 5000 && !g.shell->find("refresBtn")->visible(); t += 50) g.wait(50);
  ASSERT_TRUE(g.shell->find("txtInfo1")->visible()) << "the broken movie shows the error page";
  EXPECT_FALSE(g.shell->gamecontainer());
  fs::copy_file(fs::path(QUORLIN_SOURCE_DIR) / "tests/level_engine/test_level/Pellimor_1/movie.json", movie,
                fs::copy_options::overwrite_existing);
  g.tap(g.shell->find("refresBtn"));
  for (double t = 0; t < 5000 && !g.shell->gamecontainer(); t += 50) g.wait(50);
  EXPECT_TRUE(g.shell->gamecontainer()) << "the mended movie is read by the retry and loads";
}

// A sound, signed download of a level whose movie names a script class the app does not have
// (as every level past 7 does) is refused on the error page ("The level could not be loaded"),
// and nothing is handed over or counted as opened. (The tests' own level registers as level 8,
// so level 10 stands for them here.)
TEST_F(Packages, ADownloadedLevelWithNoScriptInTheAppShowsTheLoadError) {
  std::string text = levelMovie(10);
  const std::string script = "\"Vgamecontainer1\"";
  for (auto at = text.find(script); at != std::string::npos; at = text.find(script, at + 1))
    text.replace(at, script.size(), "\"Vgamecontainer10\"");
  Package p;
  p.entries.push_back({"movie.json", Bytes(text.begin(), text.end())});
  const Bytes b = encodePackage(p).value();
  write(served.path() / *packageName(10), b);
  write(served.path() / signatureName(*packageName(10)), sign(b, 10));
  boot();
  enter(10);
  ASSERT_TRUE(pump([&] { return errorShown(); }));
  EXPECT_FALSE(handedOver());
  auto caption = g.shell->findAs<TextField>("txtInfo1.caption");
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->text(), "The level could not be loaded");
  const ArrayPtr& opened = g.shell->state().LevelOpenedArr;
  EXPECT_TRUE(!opened || opened->indexOf(Value(10)) < 0);
  // The retry ends where it did.
  g.tap(g.shell->find("refresBtn"));
  ASSERT_TRUE(pump([&] { return errorShown(); }));
  EXPECT_FALSE(handedOver());
}

TEST_F(Packages, LevelAfterTheLastEndsOnTheErrorPage) {
  boot();
  enter(51);
  EXPECT_TRUE(errorShown());
  EXPECT_FALSE(handedOver());
}

// Every refused package is deleted and never loaded, and its retry downloads again: bytes damaged
// on the way are the common cause of a refusal.
TEST_F(Packages, RefusedPackagesAreNeverStoredNorLoaded) {
  struct Case { const char* what; std::function<void()> setUp; };
  const Case cases[] = {
      {"bad signature", [&] {
         Bytes b = levelPackage(11);
         write(served.path() / "Pellimor_11", b);
         write(served.path() / "Pellimor_11.sig", sign(levelPackage(11, "other"), 11));
       }},
      {"not a package", [&] {
         const Bytes b{'n', 'o', 't'};
         write(served.path() / "Pellimor_11", b);
         write(served.path() / "Pellimor_11.sig", sign(b, 11));
       }},
      {"no signature", [&] { write(served.path() / "Pellimor_11", levelPackage(11)); }},
      {"level 8's package and signature served as level 11's", [&] {
         const Bytes b = levelPackage(8);
         write(served.path() / "Pellimor_11", b);
         write(served.path() / "Pellimor_11.sig", sign(b, 8));
       }},
      {"tampered stored package", [&] {
         Bytes b = levelPackage(11);
         ASSERT_TRUE(storeDownloadedPackage(storage, "Pellimor_11", b, sign(b, 11), publicKey));
         b.back() ^= 1;
         ASSERT_TRUE(storage.writeAll("Pellimor_11", b));
       }},
  };
  boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(served.path() / "Pellimor_11");
    fs::remove_all(served.path() / "Pellimor_11.sig");
    c.setUp();
    enter(11);
    ASSERT_TRUE(pump([&] { return shown("txtInfo1"); }));
    EXPECT_TRUE(errorShown());
    EXPECT_FALSE(shown("loadTxt"));
    EXPECT_FALSE(handedOver());
    EXPECT_FALSE(isStored(11));
    EXPECT_FALSE(storage.exists("Pellimor_11.sig"));
    g.shell->gotoAndStop("selectionLevel");
  }
}

// A download damaged on the way is refused; its retry fetches it again, and the sound bytes then
// load.
TEST_F(Packages, ARetryAfterARefusalLoadsTheMendedDownload) {
  Bytes b = levelPackage(11);
  b.back() ^= 1;
  write(served.path() / "Pellimor_11", b);
  write(served.path() / "Pellimor_11.sig", sign(levelPackage(11), 11));
  boot();
  enter(11);
  ASSERT_TRUE(pump([&] { return shown("txtInfo1"); }));
  ASSERT_TRUE(shown("refresBtn"));
  retryLoadsMended(11);
}

// Every refusal is a failed download, the same bytes refused again too: the error text with retry
// and home, and retry downloads again, until a mended package loads.
TEST_F(Packages, EveryRefusalOffersARetryThatDownloadsAgain) {
  Bytes b = levelPackage(11);
  write(served.path() / "Pellimor_11", b);
  write(served.path() / "Pellimor_11.sig", sign(levelPackage(11, "other"), 11));
  boot();
  enter(11);
  for (int refusal = 1; refusal <= 3; ++refusal) {
    SCOPED_TRACE(refusal);
    ASSERT_TRUE(pump([&] { return shown("txtInfo1"); }));
    EXPECT_TRUE(errorShown());
    EXPECT_FALSE(shown("loadTxt"));
    EXPECT_FALSE(isStored(11));
    if (refusal == 3) break;
    g.tap(g.shell->find("refresBtn"));
    EXPECT_FALSE(shown("txtInfo1"));
    EXPECT_TRUE(shown("loadTxt"));
  }
  retryLoadsMended(11);
}

TEST_F(Packages, HomeDuringADownloadStoresNothing) {
  publish(12);
  boot(4096, 40);  // a slow server
  enter(12);
  ASSERT_TRUE(pump([&] { return shown("loadTxt"); }));
  EXPECT_GT(g.shell->findAs<MovieClip>("board")->currentFrame(), 0);
  g.tap(g.shell->find("LHomebtn"));
  EXPECT_TRUE(pump([&] { return g.shell->currentLabel() == "selectionLevel"; }, 600));
  pump([] { return false; }, 1500);
  EXPECT_FALSE(isStored(12));
  EXPECT_FALSE(handedOver());
}

}  // namespace
}  // namespace quorlin::testing
