// What the engine derives from a level's tables: the room table, the item windows, the drop
// table and the locked targets, and the panel set-up dispatch.
#include "level_engine/level_tables.h"

#include <algorithm>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "level_engine/view_steps.h"

namespace quorlin {

namespace tables {

namespace {

template <class Row, class Key>
const Row* findBy(std::span<const Row> rows, Key key, std::string_view value) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.*key == value; });
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

const View* findView(std::span<const View> views, std::string_view label) { return findBy(views, &View::label, label); }
const Room* findRoom(std::span<const Room> rooms, std::string_view label) { return findBy(rooms, &Room::label, label); }
const Lock* findLock(std::span<const Lock> locks, std::string_view view) { return findBy(locks, &Lock::view, view); }

}  // namespace tables

namespace {

// The stage path of a panel's nested step clip (`panell.n<k>.mc<k>.mc<k>a`); "" for the view's
// content clip, which the drop rows find by themselves.
std::string dropTarget(const tables::View& v) {
  if (v.clip.empty() || v.room.empty()) return "";
  return "panell.n" + std::string(v.label.substr(1)) + "." + std::string(v.clip);
}

}  // namespace

std::vector<Vgamecontainer::Room> Vgamecontainer::rooms() const {
  std::vector<Room> out;
  for (const tables::Room& r : levelTables().rooms)
    out.push_back({std::string(r.label), r.number, r.firstPanel, r.lastPanel});
  return out;
}

std::vector<Vgamecontainer::ItemWindow> Vgamecontainer::itemWindows() const {
  std::vector<ItemWindow> out;
  for (const tables::WindowRow& w : levelTables().windows)
    out.push_back({w.kind, std::string(w.label), std::string(w.counter), w.doneAt,
                   std::vector<std::string>(w.companions.begin(), w.companions.end()), w.closeValue, w.staysInBag});
  return out;
}

std::vector<Vgamecontainer::DropRow> Vgamecontainer::dropTable() const {
  std::vector<DropRow> rows;
  for (const tables::View& v : levelTables().views)
    for (const tables::Step& s : v.steps)
      if (s.act == tables::Act::Drop)
        rows.push_back({std::string(v.room), std::string(v.label), dropTarget(v), std::string(s.label), s.kind,
                        std::string(v.counter), "fix", {}, {}});
  return rows;
}

std::span<const LockedTarget> Vgamecontainer::lockedTargets() const { return viewSteps().lockedTargets(); }

void Vgamecontainer::panelSetup(int k) {
  if (const tables::View* v = viewSteps().viewOf(numbered("a", k))) viewSteps().setUpView(*v);
}

}  // namespace quorlin
