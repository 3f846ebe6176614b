// Every locked-target line of every level is met in play: with the line's counters in its range,
// the view it names opened (or its room shown), a tap on a message area of that view shows the
// line's message.
#include <algorithm>
#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

// The engine's whole locked-target table: the level's own lines and those of its steps.
struct Targets : Vgamecontainer {
  static std::span<const LockedTarget> of(const Vgamecontainer& level) {
    return (level.*(&Targets::lockedTargets))();
  }
};

// What a line needs beyond its own counters for its step to wait: the view's other progress (a
// puzzle solved, a second target's step done) and the route.
struct LineState {
  int level;
  std::string_view panel;
  int message;
  std::vector<std::pair<std::string_view, int>> counters;
  bool yesRoute = false;
};

const LineState kLineStates[] = {
    // The kennel's later targets wait once panel a2 is done and the puppy has come.
    {1, "a3", 13, {{"puzzle2", 5}, {"puzzle45", 1}}},
    {1, "a3", 2, {{"puzzle2", 5}, {"puzzle45", 1}}},
    // The pulley's last target waits on the yes route once its red wheel has turned.
    {5, "a2", 32, {{"puzzle88", 1}, {"puzzle60", 1}, {"puzzle60a", 1}}, true},
    // The wall's target shows once panel a31 has opened the wall.
    {7, "main5", 20, {{"puzzle31", 1}}},
    // The machine's target waits once its puzzle screen is solved and the girl has come.
    {7, "a27", 4, {{"puzzle52", 1}, {"puzzle99", 1}}},
    {7, "a27", 22, {{"puzzle52", 1}, {"puzzle99", 1}}},
};

// Lines that no step wires a target to: level 5's table keeps them, and no tap reaches them.
struct Unwired {
  int level;
  std::string_view panel;
  int message;
};
constexpr Unwired kUnwired[] = {{5, "a5", 34}, {5, "a9", 18}, {5, "a13", 36}};

// The shown message areas (`objtext`, `hit`) below `root`.
void messageAreas(const DisplayObjectPtr& root, std::vector<DisplayObjectPtr>& out) {
  auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(root);
  if (!root || !root->visible()) return;
  if (root->name() == "objtext" || root->name() == "hit") out.push_back(root);
  if (!clip) return;
  for (const DisplayObjectPtr& child : clip->children()) messageAreas(child, out);
}

class LockedTargets : public ::testing::TestWithParam<LevelData>, public EveryLevelGame {};

// Opens the line's view (or shows its room) with every counter 0 but the line's own and the
// view's progress counter at `progress`, taps each message area shown there, and says whether one
// of the taps showed the line's message; `tried` collects what was tapped.
bool showsItsMessage(EveryLevelGame& game, const LevelData& d, std::span<const LockedTarget> earlier,
                     const LockedTarget& line, int value, int progress, std::string& tried) {
  Vgamecontainer* level = game.level;
  LevelGame& g = game.g;
  const tables::LevelTables t = d.tables();
  auto panell = level->stageClip("panell");
  auto box = level->gameMc->findAs<MovieClip>("Mtxt");
  if (panell->visible()) level->roomsPart().closezoom();
  g.wait(3100);  // the last message gone
  // Every step counter back to 0; the stories stay read and the route question answered.
  const auto route = level->routePrompt();
  for (std::string_view c : d.counters())
    if (!c.starts_with("panel")) level->setCounter(c, route && c == route->answered ? 1 : 0);
  const tables::View* v = tables::findView(t.views, line.panel);
  if (v) level->setCounter(v->counter, progress);
  // The lines before it on the view that would answer first are put out of their way.
  for (const LockedTarget& e : earlier) {
    if (e.panel != line.panel) continue;
    if (e.counter != line.counter && e.counter != line.also && (!v || e.counter != v->counter) && e.to < 100)
      level->setCounter(e.counter, e.to + 1);
    if (!e.also.empty() && e.also != line.also && e.also != line.counter) level->setCounter(e.also, e.alsoTo + 1);
    for (std::string_view c : e.allBelowOne)
      if (c != line.counter && c != line.also) level->setCounter(c, 1);
  }
  level->dynamicgame = false;
  for (const LineState& state : kLineStates)
    if (state.level == d.n && state.panel == line.panel && state.message == line.message) {
      for (const auto& [c, n] : state.counters) level->setCounter(c, n);
      level->dynamicgame = state.yesRoute;
    }
  level->setCounter(line.counter, value);
  if (!line.also.empty()) level->setCounter(line.also, std::max(line.alsoFrom, 0));
  DisplayObjectPtr root;
  if (v && v->room.empty()) {
    level->viewSteps().openWindow(v->label);
    root = panell;
  } else if (v) {
    level->gameMc->gotoAndStop(v->room);
    g.wait(100);
    level->roomsPart().phitfun(std::stoi(std::string(v->label.substr(1))));
    root = panell;
  } else {
    level->gameMc->gotoAndStop(line.panel);
    root = level->gameMc;
  }
  g.wait(2000);
  if (v) {
    const std::string k(v->label.substr(1));
    auto mc = v->room.empty() ? level->stageClip("panell.mc")
                              : level->stageClip("panell.n" + k + "." + (v->clip.empty() ? "mc" + k : std::string(v->clip)));
    tried += " {" + std::string(panell->visible() ? panell->currentLabel() : "closed") + " at " + (mc ? mc->currentLabel() : "-") + "}";
  }
  std::vector<DisplayObjectPtr> areas;
  messageAreas(root, areas);
  for (const DisplayObjectPtr& area : areas) {
    if (root == level->gameMc && displayPath(*area).find(".panell.") != std::string::npos) continue;
    Rect r = area->getBounds(g.stage.get());
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    // A passing block of input (an animation that plays with input off) is waited out.
    DisplayObjectPtr hit;
    bool within = false;
    for (int waited = 0; !within && waited <= 10000; waited += 100) {
      if (waited) g.wait(100);
      hit = g.stage->hitTarget(x, y);
      for (const DisplayObject* o = hit.get(); o; o = o->parent()) within = within || o == area.get();
    }
    tried += " " + displayPath(*area) + (within ? "" : " (covered by " + (hit ? displayPath(*hit) : "nothing") + ")");
    if (!within) continue;
    g.stage->pointerDown(x, y);
    g.stage->pointerUp(x, y);
    g.wait(50);
    if (box->visible() && box->currentFrame() == line.message) {
      // The area's caption, where it has one, says what the tap says, unless that message does
      // not fit the area even at the smallest size, which leaves the caption as drawn.
      auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(area);
      const std::string message = level->levelText(level->messageKey(line.message));
      if (auto caption = holder ? std::dynamic_pointer_cast<TextField>(holder->getChildByName("caption")) : nullptr;
          caption && caption->text() != message) {
        const double height = caption->fieldHeight();
        caption->fitText(message, height, caption->fontSize(), 8);
        EXPECT_TRUE(caption->textHeight() + 2 * TextField::Gutter > height || caption->textWidth() > caption->fieldWidth())
            << displayPath(*area) << " reads \"" << caption->text() << "\", though the message fits";
      }
      return true;
    }
    tried += box->visible() ? " showed " + std::to_string(box->currentFrame()) : " showed nothing";
    g.wait(3100);
  }
  return false;
}

TEST_P(LockedTargets, EachLineShowsItsMessageOnATapOfItsViewsMessageArea) {
  const LevelData& d = GetParam();
  const tables::LevelTables t = d.tables();
  ASSERT_FALSE(t.rooms.empty());
  start(d.n, t.rooms.front().label, d.storiesRead);
  const std::vector<LockedTarget> lines(Targets::of(*level).begin(), Targets::of(*level).end());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LockedTarget& line = lines[i];
    if (line.message == 0 || std::any_of(std::begin(kUnwired), std::end(kUnwired), [&](const Unwired& u) {
          return u.level == d.n && u.panel == line.panel && u.message == line.message;
        }))
      continue;
    SCOPED_TRACE(std::string(line.panel) + " " + std::string(line.counter) + " " + std::to_string(line.from) + ".." +
                 std::to_string(line.to) + " message " + std::to_string(line.message));
    // The line is met at a value of its range (its first ones, its last); one on a counter
    // other than the view's own at whichever step of the view waits.
    std::vector<int> values;
    for (int value = std::max(line.from, 0); value <= line.to && value <= std::max(line.from, 0) + 4; ++value)
      values.push_back(value);
    if (line.to < 100 && line.to != values.back()) values.push_back(line.to);
    const tables::View* v = tables::findView(t.views, line.panel);
    std::vector<int> progress{0};
    if (v && v->counter == line.counter) {
      progress = {-1};
    } else if (v) {
      // Own steps carry no bound of their own: a few values past the view's first steps.
      int last = static_cast<int>(v->steps.size());
      for (const tables::Step& s : v->steps) last = std::max(last, s.doneAt);
      for (int p = 1; p <= last; ++p) progress.push_back(p);
    }
    bool shown = false;
    std::string tried;
    for (int value : values)
      for (int p : progress) {
        if (shown) break;
        tried += " [" + std::string(line.counter) + "=" + std::to_string(value) +
                 (p >= 0 ? ", " + std::string(v ? v->counter : "") + "=" + std::to_string(p) : "") + "]";
        shown = showsItsMessage(*this, d, std::span(lines).first(i), line, value, p < 0 ? value : p, tried);
      }
    EXPECT_TRUE(shown) << "tapped:" << tried;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LockedTargets, ::testing::ValuesIn(kEveryLevel));

// A step that hides its message area because nothing is needed there keeps it hidden when it
// arms its drop after that: level 3's tile panel a17, its sheet already laid (`puzzle16` 1),
// shows the tiles with no "needs something" over them; before the sheet, the area shows.
TEST(MessageAreas, AStepThatHidItsAreaKeepsItHiddenThroughItsDropStep) {
  for (int sheet : {0, 1}) {
    SCOPED_TRACE("puzzle16 " + std::to_string(sheet));
    EveryLevelGame game;
    game.start(3, "main3", 6);
    Vgamecontainer* level = game.level;
    level->setCounter("puzzle17", 1);
    level->setCounter("puzzle16", sheet);
    const tables::View* v = tables::findView(level3::allTables().views, "a17");
    ASSERT_TRUE(v);
    level->gameMc->gotoAndStop(v->room);
    game.g.wait(100);
    level->roomsPart().phitfun(17);
    game.g.wait(2000);
    auto mc = level->stageClip("panell.n17." + (v->clip.empty() ? std::string("mc17") : std::string(v->clip)));
    ASSERT_TRUE(mc);
    EXPECT_EQ(mc->currentLabel(), "a2");
    auto area = mc->find("objtext");
    ASSERT_TRUE(area);
    EXPECT_EQ(area->visible(), sheet < 1);
  }
}

}  // namespace
}  // namespace quorlin::testing
