/*
 * Runs DesktopLinks against a small shell script in place of the system's link opener and reads
 * back what the script recorded. The opener is a separate process, so results arrive after
 * openLink has returned: the tests wait for the script's args file, or keep calling poll() until a
 * notice comes. Sharing needs no process and is checked through the clipboard and notice callbacks
 * alone.
 */
#include "platform/desktop/desktop_links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace quorlin {
namespace {

namespace fs = std::filesystem;

class DesktopLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of one another's folder.
    dir = fs::temp_directory_path() / ("quorlin-links-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // A stand-in for xdg-open that writes the arguments it was given, one a line.
    opener = dir / "opener";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before anything runs it.
    std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                          << (dir / "args").string() << "\"\n";
    fs::permissions(opener, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string argsWritten() {
    for (int i = 0; i < 200 && !fs::exists(dir / "args"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The script's redirection creates args before printf fills it, so a file that exists may
    // still be empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(dir / "args");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir, opener;
};

TEST_F(DesktopLinksTest, OpensTheCheckedLinkAsOneArgumentWithoutAShell) {
  DesktopLinks links(nullptr, nullptr, opener.string());
  // A shell would run the $(touch ...) part and create the file pwned. Only the space changes, to
  // %20, and a single output line shows that the link arrived as one argument.
  std::string url = "https://example.com/?q=$(touch " + (dir / "pwned").string() + ");x";
  ASSERT_TRUE(links.openLink(url));
  std::string args = argsWritten();
  EXPECT_EQ(args, "https://example.com/?q=$(touch%20" + (dir / "pwned").string() + ");x\n");
  EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST_F(DesktopLinksTest, RefusedLinksStartNothing) {
  DesktopLinks links(nullptr, nullptr, opener.string());
  EXPECT_FALSE(links.openLink("file:///etc/passwd"));
  // An opener started by mistake would need a moment to write args; checking at once could miss
  // it.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(dir / "args"));
  DesktopLinks missing(nullptr, nullptr, (dir / "no-such-program").string());
  EXPECT_FALSE(missing.openLink("https://example.com/"));
}

// A link that cannot be opened is told to the player: refused, with no opener on the system, or
// with an opener that fails (told once it has ended). One that opens tells nothing.
TEST_F(DesktopLinksTest, ALinkThatCannotBeOpenedIsToldToThePlayer) {
  struct Case {
    std::string opener;
    std::string url;
    bool handed;  // to the opener
    bool told;
  } cases[] = {
      {opener.string(), "https://example.com/", true, false},
      {opener.string(), "file:///etc/passwd", false, true},
      {(dir / "no-such-program").string(), "https://example.com/", false, true},
      {"false", "https://example.com/", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener + " " + c.url);
    std::vector<std::string> notices;
    DesktopLinks links(nullptr, [&](const std::string& m) { notices.push_back(m); }, c.opener);
    EXPECT_EQ(links.openLink(c.url), c.handed);
    // Stops at the first notice; where none is due it polls all 200 times, about a second, to
    // catch a late one.
    for (int i = 0; i < 200 && notices.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      links.poll();
    }
    EXPECT_EQ(notices, c.told ? std::vector<std::string>{DesktopLinks::kNotOpenedNotice} : std::vector<std::string>{});
  }
}

TEST_F(DesktopLinksTest, ShareGoesToTheClipboardAndSaysSo) {
  std::string clipboard, notice;
  DesktopLinks links([&](const std::string& t) { clipboard = t; return true; },
                     [&](const std::string& m) { notice = m; });
  links.share("Play Quorlin https://example.com/app");
  EXPECT_EQ(clipboard, "Play Quorlin https://example.com/app");
  EXPECT_EQ(notice, DesktopLinks::kSharedNotice);

  // notice still holds the success text from above, so a failed copy that says nothing fails the
  // test too.
  DesktopLinks failing([](const std::string&) { return false; },
                       [&](const std::string& m) { notice = m; });
  failing.share("x");
  EXPECT_NE(notice, DesktopLinks::kSharedNotice);
}

}  // namespace
}  // namespace quorlin
