// A close-up panel closed and opened again moves nothing: after every step of an open panel in a
// level's playthroughs (a counter moved, the panel still showing with input on and its hotspot
// still in the room), the panel is closed by its close button and opened again by its hotspot,
// and the opening moves no counter of the level. A step counted done too early, or a part placed
// again, shows there. The playthrough then goes on in the panel opened again.
#include <string>

#include "level_engine/vgamecontainer.h"
#include "levels/every_level/every_level_game.h"
#include "levels/every_level/own_playthroughs.h"
#include "runtime/movie_clip.h"

namespace quorlin {
namespace {

using testing::kEveryLevel;

class ReopenedViews : public ::testing::TestWithParam<Playthrough> {};

// The level's counters and task states, by name.
std::map<std::string, int> counters(const Vgamecontainer& level, int n) {
  std::map<std::string, int> out;
  for (std::string_view name : kEveryLevel[n - 1].counters()) out[std::string(name)] = level.counter(name);
  for (int k = 1; k <= Vgamecontainer::kTasks; ++k) out["tasvar" + std::to_string(k)] = level.tasvar[static_cast<std::size_t>(k)];
  return out;
}

std::string moved(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
  std::string out;
  for (const auto& [name, value] : after)
    if (before.at(name) != value) out += " " + name + " " + std::to_string(before.at(name)) + "->" + std::to_string(value);
  return out;
}

TEST_P(ReopenedViews, APanelClosedAndOpenedAgainAfterEachStepMovesNoCounter) {
  const Playthrough& p = GetParam();
  const int n = p.script[5] - '0';
  // By line: whether the player's next press after it lies in the open panel, so that the
  // playthrough stays in the panel (a panel that closes itself after its step is left alone).
  std::map<int, bool> staysInPanel;
  {
    const ParsedScript script = readPlayScript(p.script);
    bool next = false;
    for (auto it = script.commands.rbegin(); it != script.commands.rend(); ++it) {
      staysInPanel[it->line] = next;
      if (it->kind == PlayCommand::Kind::Tap || it->kind == PlayCommand::Kind::Drag || it->kind == PlayCommand::Kind::KeyBack)
        next = !it->args.empty() && it->args.back().starts_with("@level.panell.");
    }
  }
  std::map<std::string, int> last;
  bool stepped = false;  // a counter moved since the last look
  int checked = 0;
  playStepByStep(p, "reopened_views", [&](PlayedGame& game, MovieClip& root, const auto& fault) {
    auto* level = dynamic_cast<Vgamecontainer*>(root.parent());
    auto overlay = root.findAs<MovieClip>("panell");
    const PlayCommand* c = commandPlayed();
    if (!level || !overlay || !c) return;
    const auto now = counters(*level, n);
    stepped = stepped || (!last.empty() && now != last);
    last = now;
    // A step of an open panel has ended: the panel still shows, in its room, with input on.
    const std::string label(overlay->currentLabel()), room(root.currentLabel());
    if (!stepped || c->kind != PlayCommand::Kind::Wait || !staysInPanel[c->line] || !overlay->visible() || !label.starts_with("a") ||
        !room.starts_with("main") || !root.mouseChildren())
      return;
    stepped = false;
    const std::string k = label.substr(1);
    // The step the panel's step clip rests at, which the opening must show again.
    const tables::LevelTables t = kEveryLevel[n - 1].tables();
    const tables::View* v = tables::findView(t.views, label);
    const std::string stepPath = "n" + k + "." + (v && !v->clip.empty() ? std::string(v->clip) : "mc" + k);
    auto stepAt = [&]() -> std::string {
      auto clip = overlay->findAs<MovieClip>(stepPath);
      return clip ? std::string(clip->currentLabel()) : "";
    };
    const std::string step = stepAt();
    // The panel's hotspot stays while it has steps left; a done panel is not opened again.
    auto hotspot = root.findAs<MovieClip>("mov" + k);
    if (!hotspot || !hotspot->visible()) return;
    ASSERT_EQ(game.runner->run(parsePlayScript("tap @level.panell.but\nwait 800").commands), "");
    const auto closed = counters(*level, n);
    ASSERT_FALSE(overlay->visible()) << label << " stayed open";
    if (!hotspot->visible()) {
      // The close showed the panel done: the player cannot open it again; the playthrough goes
      // on in it as it was.
      level->roomsPart().phitfun(std::stoi(k));
      game.runner->run(parsePlayScript("wait 500").commands);
      last = counters(*level, n);
      return;
    }
    ASSERT_EQ(game.runner->run(parsePlayScript("tap @level.mov" + k + "\nwait 500").commands), "");
    ++checked;
    if (std::string m = moved(closed, counters(*level, n)); !m.empty()) fault(label + " opened again moved" + m);
    if (!overlay->visible() || overlay->currentLabel() != label) {
      fault(label + " did not open again");
    } else if (stepAt() != step) {
      fault(label + " rested at " + step + " and opened again at " + stepAt());
    }
    last = counters(*level, n);
  });
  EXPECT_GT(checked, 0) << "no panel was opened again";
}

std::vector<Playthrough> levels6And7() {
  std::vector<Playthrough> out;
  for (const Playthrough& p : playthroughs()) {
    // The games led by hints look for the marks their hints left, which a closing clears; the
    // resumed games enter the level again at moments when its entry advert is due by play time,
    // which the openings lengthen.
    const bool own = p.script.find("hint_led") == std::string::npos && p.script.find("/resume") == std::string::npos;
    if ((p.script.starts_with("level6/") || p.script.starts_with("level7/")) && own) out.push_back(p);
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Levels6And7, ReopenedViews, ::testing::ValuesIn(levels6And7()));

}  // namespace
}  // namespace quorlin
