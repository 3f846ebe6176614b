// Screens as drawn: a play script takes screens in turn and dumps their drawn texts; on each,
// no two texts overlap, every text lies on the stage and none is an instance name.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "app/played_game.h"
#include "runtime/text_metrics.h"

#ifdef QUORLIN_DESKTOP
#include "platform/desktop/offscreen_renderer.h"

namespace quorlin::screen_check {


struct Line {
  Rect r;
  std::string path;
  std::string text;
};

// `text X Y W H PATH "TEXT"`
inline std::vector<Line> parseScreen(const std::string& dump) {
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

inline bool overlap(const Rect& a, const Rect& b) {
  constexpr double kSlack = 0.5;  // touching lines of one paragraph do not count
  return a.x + kSlack < b.right() && b.x + kSlack < a.right() && a.y + kSlack < b.bottom() &&
         b.y + kSlack < a.bottom();
}

// Every instance and class name of the tree, for "no name is drawn".
inline void names(const DisplayObject& o, std::set<std::string>& out) {
  if (!o.name().empty()) out.insert(o.name());
  if (const auto* clip = dynamic_cast<const MovieClip*>(&o)) out.insert(clip->className());
  if (const auto* c = o.asContainer())
    for (const auto& child : c->children()) names(*child, out);
}

// Plays a script (a path under tests/play/) and checks each screen it dumps.
// checkNames: no text is an instance name (level captions wrap into words such as "stick" that
// name things too, so levels leave it out); scrolled: the path of a strip that runs on past the
// stage's right edge, whose texts may go off it.
inline void checkDumpedScreens(const std::string& playScript, int atLeast, bool checkNames = true,
                               const std::string& scrolled = "") {
  ParsedScript script = readPlayScript(playScript);
  ASSERT_EQ(script.error, "");
  auto dir = std::filesystem::path(::testing::TempDir()) / ("screens-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  {
    PlayedGame game(dir, [offscreen = std::shared_ptr<OffscreenRenderer>()](
                             Stage& stage, const std::string& pngFile, std::vector<DrawnText>& texts) mutable {
      if (!offscreen) offscreen = std::make_shared<OffscreenRenderer>(stage);
      if (!offscreen->draw(stage)) return offscreen->error();
      texts = offscreen->texts();
      return pngFile.empty() ? std::string() : offscreen->savePng(pngFile);
    });
    GameApp& app = *game.app;
    PlayRunner& runner = *game.runner;
    std::ostringstream& out = game.out;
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
        const bool onStrip = !scrolled.empty() && a.path.rfind(scrolled, 0) == 0;
        EXPECT_TRUE(a.r.x >= 0 && a.r.y >= 0 && (a.r.right() <= 1280 || onStrip) && a.r.bottom() <= 720)
            << a.path << " \"" << a.text << "\" runs off the stage";
        if (checkNames) {
          EXPECT_EQ(instanceNames.count(a.text), 0u) << a.path << " shows the name \"" << a.text << "\"";
        }
        for (std::size_t j = i + 1; j < lines.size(); ++j)
          EXPECT_FALSE(overlap(a.r, lines[j].r))
              << a.path << " \"" << a.text << "\" overlaps " << lines[j].path << " \""
              << lines[j].text << "\"";
      }
    }
    EXPECT_GE(screens, atLeast);
  }
  std::filesystem::current_path(cwd);
  setTextMetrics(nullptr);
}

}  // namespace quorlin::screen_check
#endif
