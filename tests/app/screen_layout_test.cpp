// The shell's screens as drawn: the screens script takes every screen and panel in turn and
// dumps its drawn texts; on each, no two texts overlap, every text lies on the stage and none
// is an instance name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/game_app.h"
#include "app/headless_host.h"
#include "app/play_runner.h"
#include "app/play_script.h"
#include "runtime/text_metrics.h"

#ifdef QUORLIN_DESKTOP
#include "platform/desktop/offscreen_renderer.h"

namespace quorlin {
namespace {

struct Line {
  Rect r;
  std::string path;
  std::string text;
};

// `text X Y W H PATH "TEXT"`
std::vector<Line> parseScreen(const std::string& dump) {
  std::vector<Line> out;
  std::istringstream in(dump);
  std::string row;
  while (std::getline(in, row)) {
    std::istringstream words(row);
    std::string word;
    Line l;
    words >> word >> l.r.x >> l.r.y >> l.r.width >> l.r.height >> l.path;
    EXPECT_EQ(word, "text") << row;
    auto quote = row.find('"');
    EXPECT_NE(quote, std::string::npos) << row;
    l.text = row.substr(quote + 1, row.size() - quote - 2);
    out.push_back(l);
  }
  return out;
}

bool overlap(const Rect& a, const Rect& b) {
  constexpr double kSlack = 0.5;  // touching lines of one paragraph do not count
  return a.x + kSlack < b.right() && b.x + kSlack < a.right() && a.y + kSlack < b.bottom() &&
         b.y + kSlack < a.bottom();
}

// Every instance and class name of the tree, for "no name is drawn".
void names(const DisplayObject& o, std::set<std::string>& out) {
  if (!o.name().empty()) out.insert(o.name());
  if (const auto* clip = dynamic_cast<const MovieClip*>(&o)) out.insert(clip->className());
  if (const auto* c = o.asContainer())
    for (const auto& child : c->children()) names(*child, out);
}

TEST(ScreenLayout, EveryShellScreenReadsWithoutOverlapsOrNames) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  std::ifstream file(std::string(QUORLIN_SOURCE_DIR) + "/tests/play/screens/shell_screens.play");
  std::stringstream text;
  text << file.rdbuf();
  ParsedScript script = parsePlayScript(text.str());
  ASSERT_EQ(script.error, "");
  auto dir = std::filesystem::path(::testing::TempDir()) / ("screens-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  {
    Options options;
    options.storageDir = (dir / "storage").string();
    options.cloudDir = (dir / "cloud").string();
    auto setup = GameApp::resolveSetup(options);
    ASSERT_TRUE(setup) << setup.error();
    Scheduler scheduler(1'700'000'000'000);
    GameApp app(scheduler, std::move(setup).value(), GameApp::headlessBackends(scheduler));
    app.start();
    HeadlessHost host(app);
    std::ostringstream out;
    PlayRunner runner(host, out);
    int screens = 0;
    for (const PlayCommand& c : script.commands) {
      ASSERT_EQ(runner.run({c}), "");
      if (c.kind != PlayCommand::Kind::Dump || c.args[0] != "screen") continue;
      ++screens;
      std::vector<Line> lines = parseScreen(out.str());
      out.str("");
      SCOPED_TRACE("the screen dumped at line " + std::to_string(c.line));
      EXPECT_FALSE(lines.empty());
      std::set<std::string> instanceNames;
      names(app.stage(), instanceNames);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& a = lines[i];
        EXPECT_TRUE(a.r.x >= 0 && a.r.y >= 0 && a.r.right() <= 1280 && a.r.bottom() <= 720)
            << a.path << " \"" << a.text << "\" runs off the stage";
        EXPECT_EQ(instanceNames.count(a.text), 0u) << a.path << " shows the name \"" << a.text << "\"";
        for (std::size_t j = i + 1; j < lines.size(); ++j)
          EXPECT_FALSE(overlap(a.r, lines[j].r))
              << a.path << " \"" << a.text << "\" overlaps " << lines[j].path << " \""
              << lines[j].text << "\"";
      }
    }
    EXPECT_GE(screens, 12);
  }
  std::filesystem::current_path(cwd);
  setTextMetrics(nullptr);
}

}  // namespace
}  // namespace quorlin
#endif
