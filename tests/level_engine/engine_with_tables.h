// The engine with no level and no shell, for the tests of the drag, the click steps and the hidden
// box: a stage clip holding the clips a test adds, the counters it names, and the drop and
// hidden-box tables it sets.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "level_engine/vgamecontainer.h"
#include "runtime/runtime_fixture.h"

namespace quorlin::testing {

struct EngineWithTables : Vgamecontainer {
  std::vector<std::pair<std::string, int>> names;
  std::vector<DropRow> rows;
  std::vector<MultiDrop> multi;
  std::vector<SlotDrop> slots;
  std::vector<Stackable> stacks;
  std::optional<HiddenBox> box;

  std::vector<std::pair<std::string, int>> progressCounters() const override { return names; }
  std::vector<DropRow> dropTable() const override { return rows; }
  std::vector<MultiDrop> multiDrops() const override { return multi; }
  std::vector<SlotDrop> slotDrops() const override { return slots; }
  std::vector<Stackable> stackables() const override { return stacks; }
  std::optional<HiddenBox> hiddenBox() const override { return box; }
};

// A bare engine with these counters, all at 0, and an empty stage clip.
inline std::shared_ptr<EngineWithTables> engineWithTables(std::vector<std::string> counters) {
  auto e = std::make_shared<EngineWithTables>();
  for (std::string& c : counters) e->names.emplace_back(std::move(c), 0);
  e->record().resets();
  e->gameMc = std::make_shared<MovieClip>();
  e->gameMc->setName("gameMc");
  e->addChild(e->gameMc);
  return e;
}

// A clip of `symbol` in `movie`, named, placed and stopped on its first frame, added to `parent`.
inline MovieClipPtr placeClip(const MovieClipPtr& parent, const MoviePtr& movie, std::string_view symbol,
                              std::string name, double x = 0, double y = 0) {
  auto clip = std::make_shared<MovieClip>();
  clip->attachSymbol(movie, movie->symbol(symbol));
  clip->setName(std::move(name));
  clip->setPosition(x, y);
  clip->stop();
  parent->addChild(clip);
  return clip;
}

}  // namespace quorlin::testing
