#include "platform/curl_http.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../tools/level_server.h"
#include "platform/temp_folder.h"

namespace quorlin {
namespace {

struct Outcome {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
  std::vector<std::uint8_t> body;
  std::string text;
  std::string error;
  int completions = 0, errors = 0;
  bool done() const { return completions + errors > 0; }
};

HttpHandlers recordInto(Outcome& o) {
  HttpHandlers h;
  h.progress = [&o](std::uint64_t loaded, std::uint64_t total) { o.progress.emplace_back(loaded, total); };
  h.complete = [&o](std::vector<std::uint8_t> body) { ++o.completions; o.body = std::move(body); };
  h.error = [&o](const std::string& message) { ++o.errors; o.error = message; };
  return h;
}

template <class Pred>
bool pollUntil(HttpClient& client, Pred done, int ms = 10000) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    client.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A port on the loopback address with nothing listening on it.
std::uint16_t closedPort() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(s);
  return ntohs(addr.sin_port);
}

// Runs a program to its end; its exit status, or -1 when it cannot be started.
int run(std::vector<std::string> args, pid_t* background = nullptr) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  if (background) {
    *background = pid;
    return 0;
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool accepts(std::uint16_t port) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  ::close(s);
  return ok;
}

// An HTTPS server on the loopback address whose certificate nobody vouches for (openssl's own
// test server with a fresh self-signed certificate).
class UntrustedTlsServer {
 public:
  explicit UntrustedTlsServer(const std::filesystem::path& folder) : port_(closedPort()) {
    std::string key = (folder / "key.pem").string(), cert = (folder / "cert.pem").string();
    if (run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
             "/CN=127.0.0.1", "-keyout", key, "-out", cert}) != 0)
      return;
    run({"openssl", "s_server", "-quiet", "-www", "-accept", "127.0.0.1:" + std::to_string(port_),
         "-cert", cert, "-key", key},
        &pid_);
    for (int i = 0; i < 500 && !accepts(port_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~UntrustedTlsServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool listening() const { return pid_ > 0 && accepts(port_); }
  std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  std::uint16_t port_;
  pid_t pid_ = -1;
};

class Http : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(folder.path() / "LevelVersionCheck_Quorlin.xml") << "\xEF\xBB\xBF<levels><L8>2</L8></levels>";
    big.resize(1 << 20);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 31 + (i >> 9));
    std::ofstream(folder.path() / "Pellimor_8", std::ios::binary)
        .write(reinterpret_cast<const char*>(big.data()), static_cast<std::streamsize>(big.size()));
  }
  std::unique_ptr<tools::LevelServer> serve(std::size_t chunkBytes = 0, int delayMs = 0,
                                            bool chunked = false) {
    auto server = std::make_unique<tools::LevelServer>(
        tools::LevelServerOptions{folder.path(), 0, chunkBytes, delayMs, chunked});
    EXPECT_TRUE(server->listening());
    server->startThread();
    return server;
  }

  test::TempFolder folder;
  std::vector<std::uint8_t> big;
  CurlHttpClient client;
};

TEST_F(Http, GetsTextWithoutByteOrderMark) {
  auto server = serve();
  std::string text;
  std::string error;
  HttpTextHandlers h;
  h.complete = [&](std::string t) { text = std::move(t); };
  h.error = [&](const std::string& e) { error = e; };
  client.getText(server->baseUrl() + "LevelVersionCheck_Quorlin.xml?123", std::move(h));
  ASSERT_TRUE(pollUntil(client, [&] { return !text.empty() || !error.empty(); }));
  EXPECT_EQ(text, "<levels><L8>2</L8></levels>");
  EXPECT_EQ(error, "");
}

TEST_F(Http, GetsBytesWithProgressUpToTheWhole) {
  auto server = serve(64 * 1024, 3);  // sixteen slow chunks
  Outcome o;
  client.get(server->baseUrl() + "Pellimor_8", recordInto(o));
  ASSERT_TRUE(pollUntil(client, [&] { return o.done(); }));
  ASSERT_EQ(o.completions, 1) << o.error;
  EXPECT_EQ(o.body, big);
  ASSERT_GE(o.progress.size(), 3u) << "progress is reported while the body arrives";
  for (std::size_t i = 1; i < o.progress.size(); ++i)
    EXPECT_GE(o.progress[i].first, o.progress[i - 1].first);
  EXPECT_EQ(o.progress.back(), (std::pair<std::uint64_t, std::uint64_t>(big.size(), big.size())));
  EXPECT_FALSE(client.busy());
}

// A body sent in chunks of the transfer coding announces no size: progress says 0 for the total
// until the end, when the whole size is known.
TEST_F(Http, ABodyWithNoAnnouncedLengthArrivesWholeWithProgress) {
  auto server = serve(64 * 1024, 3, true);
  Outcome o;
  client.get(server->baseUrl() + "Pellimor_8", recordInto(o));
  ASSERT_TRUE(pollUntil(client, [&] { return o.done(); }));
  ASSERT_EQ(o.completions, 1) << o.error;
  EXPECT_EQ(o.body, big);
  ASSERT_GE(o.progress.size(), 2u);
  EXPECT_EQ(o.progress.front().second, 0u) << "no total while the body arrives";
  EXPECT_EQ(o.progress.back(), (std::pair<std::uint64_t, std::uint64_t>(big.size(), big.size())));
}

// A server that keeps sending, but too slowly to ever finish, is cut off at the request's deadline.
TEST_F(Http, ATricklingBodyEndsAtTheDeadline) {
  auto server = serve(1, 100, true);  // ten bytes a second: never a stall
  CurlHttpClient patient(CurlHttpOptions{.totalTimeoutMs = 1500});
  Outcome o;
  auto started = std::chrono::steady_clock::now();
  patient.get(server->baseUrl() + "Pellimor_8", recordInto(o));
  ASSERT_TRUE(pollUntil(patient, [&] { return o.done(); }, 8000));
  auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(o.completions, 0);
  EXPECT_EQ(o.errors, 1);
  EXPECT_NE(o.error.find("timed out"), std::string::npos) << o.error;
  EXPECT_GE(took, std::chrono::milliseconds(1400));
  EXPECT_LT(took, std::chrono::milliseconds(5000));
  EXPECT_FALSE(o.progress.empty()) << "bytes did arrive";
}

// A body whose rate stays under the floor all through the window fails as too slow, though its
// bytes keep coming; one far above the floor arrives whole (whole in 0.4 s, so a loaded machine's
// pause in the sender does not look like a slow link).
TEST_F(Http, ABodyUnderTheRateFloorFailsWithinTheWindow) {
  CurlHttpClient floored(CurlHttpOptions{.floorBytesPerS = 20 * 1024, .floorWindowS = 1});
  struct Case {
    const char* what;
    std::size_t chunkBytes;
    bool arrives;
  } cases[] = {
      {"10 KB/s, under the floor", 1024, false},
      {"2.5 MB/s, far over the floor", 256 * 1024, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto server = serve(c.chunkBytes, 100, true);
    Outcome o;
    auto started = std::chrono::steady_clock::now();
    floored.get(server->baseUrl() + "Pellimor_8", recordInto(o));
    ASSERT_TRUE(pollUntil(floored, [&] { return o.done(); }, 8000));
    auto took = std::chrono::steady_clock::now() - started;
    if (c.arrives) {
      ASSERT_EQ(o.completions, 1) << o.error;
      EXPECT_EQ(o.body, big);
      continue;
    }
    EXPECT_EQ(o.errors, 1);
    EXPECT_NE(o.error.find("too slow"), std::string::npos) << o.error;
    EXPECT_LT(took, std::chrono::milliseconds(4000));
    EXPECT_FALSE(o.progress.empty()) << "bytes did arrive";
  }
}

// A level server that sends one byte a second, far under the game's floor of 1 KB/s, is cut off
// once the floor's window of 30 s has passed, long before the deadline. It runs at its real
// length, about half a minute, beside the other tests.
TEST_F(Http, AByteASecondIsCutAtTheEndOfTheFloorsWindow) {
  auto server = serve(1, 1000, true);
  const CurlHttpOptions defaults;
  CurlHttpClient game(defaults);
  Outcome o;
  auto started = std::chrono::steady_clock::now();
  game.get(server->baseUrl() + "Pellimor_8", recordInto(o));
  ASSERT_TRUE(pollUntil(game, [&] { return o.done(); }, 60000)) << "still open after a minute";
  auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(o.completions, 0);
  EXPECT_EQ(o.errors, 1);
  EXPECT_NE(o.error.find("too slow"), std::string::npos) << o.error;
  EXPECT_GE(took, std::chrono::seconds(defaults.floorWindowS));
  EXPECT_FALSE(o.progress.empty()) << "bytes did arrive";
}

// The default deadline lets the largest package through on a slow phone link (300 kbit/s).
TEST(HttpDeadline, TheDefaultLetsTheLargestPackageThroughASlowLink) {
  const double seconds = static_cast<double>(CurlHttpOptions{}.totalTimeoutMs) / 1000;
  EXPECT_GE(seconds * 300e3 / 8, static_cast<double>(CurlHttpOptions{}.maxBodyBytes));
  EXPECT_LE(seconds, 3600) << "and still ends within the hour";
}

TEST_F(Http, FailuresArriveAsErrorsFromPollNeverAsCompletions) {
  auto server = serve();
  struct Case {
    const char* what;
    std::string url;
    const char* mentions;
  } cases[] = {
      {"missing file", server->baseUrl() + "Pellimor_9", "404"},
      {"connection refused", "http://127.0.0.1:" + std::to_string(closedPort()) + "/Pellimor_8", ""},
      {"no address configured", "Pellimor_8", "http"},
      {"other scheme", "file:///etc/passwd", "http"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome o;
    client.get(c.url, recordInto(o));
    EXPECT_FALSE(o.done()) << "no callback runs inside get()";
    ASSERT_TRUE(pollUntil(client, [&] { return o.done(); }));
    EXPECT_EQ(o.completions, 0);
    EXPECT_EQ(o.errors, 1);
    EXPECT_NE(o.error.find(c.mentions), std::string::npos) << o.error;
  }
}

// Certificates are checked: a server whose certificate no trusted authority signed is refused.
TEST_F(Http, AnUntrustedCertificateIsRefused) {
  UntrustedTlsServer server(folder.path());
  ASSERT_TRUE(server.listening()) << "openssl could not start a test server";
  Outcome o;
  client.get(server.url(), recordInto(o));
  ASSERT_TRUE(pollUntil(client, [&] { return o.done(); }));
  EXPECT_EQ(o.completions, 0);
  EXPECT_EQ(o.errors, 1);
  EXPECT_NE(o.error.find("certificate"), std::string::npos) << o.error;
}

TEST_F(Http, ABodyOverTheLimitIsAnError) {
  auto server = serve();
  CurlHttpClient small(CurlHttpOptions{.maxBodyBytes = 1000});
  Outcome o;
  small.get(server->baseUrl() + "Pellimor_8", recordInto(o));
  ASSERT_TRUE(pollUntil(small, [&] { return o.done(); }));
  EXPECT_EQ(o.errors, 1);
  EXPECT_TRUE(o.body.empty());
}

TEST_F(Http, CancelStopsEveryLaterCallback) {
  auto server = serve(16 * 1024, 5);
  Outcome o;
  HttpRequestId id = client.get(server->baseUrl() + "Pellimor_8", recordInto(o));
  ASSERT_TRUE(pollUntil(client, [&] { return !o.progress.empty(); }));
  client.cancel(id);
  std::size_t seen = o.progress.size();
  pollUntil(client, [] { return false; }, 300);
  EXPECT_FALSE(o.done());
  EXPECT_EQ(o.progress.size(), seen);
  EXPECT_FALSE(client.busy());
  client.cancel(id);  // a second cancel is harmless

  // Cancelling from inside a progress handler holds too.
  Outcome inner;
  HttpHandlers h = recordInto(inner);
  HttpRequestId innerId = 0;
  h.progress = [&](std::uint64_t, std::uint64_t) { client.cancel(innerId); };
  innerId = client.get(server->baseUrl() + "LevelVersionCheck_Quorlin.xml", std::move(h));
  pollUntil(client, [&] { return !client.busy(); }, 3000);
  EXPECT_FALSE(inner.done());
}

TEST_F(Http, AnErrorHandlerCanRetryAtOnce) {
  auto server = serve();
  Outcome second;
  HttpHandlers first;
  first.error = [&](const std::string&) { client.get(server->baseUrl() + "Pellimor_8", recordInto(second)); };
  client.get(server->baseUrl() + "nothing-here", std::move(first));
  ASSERT_TRUE(pollUntil(client, [&] { return second.done(); }));
  EXPECT_EQ(second.body, big);
}

// The handler is not destroyed under itself: what it captured stays readable after the cancel.
TEST_F(Http, AProgressHandlerThatCancelsItsRequestRunsToItsEnd) {
  auto server = serve(64 * 1024, 3);
  HttpRequestId id = 0;
  std::string seen;
  HttpHandlers h;
  auto captured = std::make_shared<std::string>("held by the progress handler");
  int completions = 0;
  h.complete = [&](std::vector<std::uint8_t>) { ++completions; };
  h.progress = [&, captured](std::uint64_t, std::uint64_t) {
    client.cancel(id);
    seen = *captured;
  };
  id = client.get(server->baseUrl() + "Pellimor_8", std::move(h));
  ASSERT_TRUE(pollUntil(client, [&] { return !seen.empty(); }));
  EXPECT_EQ(seen, "held by the progress handler");
  pollUntil(client, [] { return false; }, 200);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(client.busy());
}

}  // namespace
}  // namespace quorlin
