// The step makers of the view tables: each form a level writes gives the step it means, the
// fourth argument of a drop read by its type (a message number, a sound, the keeps-input mark),
// and a bare `true` where the mark belongs does not build; a four-dial lock's parts as its look
// asks.
#include <gtest/gtest.h>

#include "level_engine/step_makers.h"

namespace quorlin::tables::step_makers {
namespace {

// A requires-expression turns a call that does not compile into false, so the forms `own` must
// refuse can be checked in a test that still builds.
template <class Mark>
concept OwnTakes = requires(Mark m) { own("a1", m); };
template <class Mark>
concept ClickTakes = requires(Mark m) { click("a1", 1, "fix", m); };
template <class Mark>
concept DropTakes = requires(Mark m) { drop("a1", 1, 2, m); };

// `bool` needs its own check beside `int`: a bare `true` converts to 1 without a word, and would
// then read as the value at which the step is done.
static_assert(OwnTakes<KeepsInput> && OwnTakes<int> && !OwnTakes<bool>);
static_assert(ClickTakes<KeepsInput> && !ClickTakes<bool>);
// `const char*` is checked apart from `std::string_view` because a pointer converts to `bool` more
// readily than to a class type, so a plain literal could otherwise pick a different overload.
static_assert(DropTakes<KeepsInput> && DropTakes<int> && DropTakes<std::string_view> && DropTakes<const char*> &&
              !DropTakes<bool>);

// `made` comes from a maker; `meant` is the same step spelled out in Step's field order: label,
// doneAt, act, kind, message, obj, slot, sound, keepsInput.
struct Case {
  const char* form;
  Step made, meant;
};

TEST(StepMakers, EachFormGivesTheStepItMeans) {
  // A `meant` that stops early leaves the remaining fields to Step's defaults, so those are
  // compared too. The 1 before a sound or a mark is the slot, written only to reach the fields
  // behind it.
  const Case cases[] = {
      {"click", click("a1", 1), {"a1", 1, Act::Click}},
      {"click with sound", click("a2", 2, "fix"), {"a2", 2, Act::Click, 0, 0, {}, 1, "fix"}},
      {"click keeping input", click("a1", 1, "sound59", kKeepsInput), {"a1", 1, Act::Click, 0, 0, {}, 1, "sound59", true}},
      {"drop", drop("a1", 1, 17), {"a1", 1, Act::Drop, 17}},
      {"drop with message", drop("a1", 1, 34, 16), {"a1", 1, Act::Drop, 34, 16}},
      {"drop with sound", drop("a2", 2, 15, "bandage"), {"a2", 2, Act::Drop, 15, 0, {}, 1, "bandage"}},
      {"drop keeping input", drop("a1", 1, 23, kKeepsInput), {"a1", 1, Act::Drop, 23, 0, {}, 1, {}, true}},
      {"pickup", pickup("a3", 3, "obj8", 5), {"a3", 3, Act::Pickup, 5, 0, "obj8"}},
      {"pickup through slot 2", pickup("a2", 2, "obj4", 4, 2), {"a2", 2, Act::Pickup, 4, 0, "obj4", 2}},
      {"lock", lockStep("a2", 2), {"a2", 2, Act::Lock}},
      {"lock with message", lockStep("a1", 1, 1), {"a1", 1, Act::Lock, 0, 1}},
      {"find", find("a2"), {"a2", 0, Act::Find}},
      {"own", own("a1"), {"a1", 0, Act::Own}},
      {"own done at 2", own("a2", 2), {"a2", 2, Act::Own}},
      {"own keeping input", own("v1", kKeepsInput), {"v1", 0, Act::Own, 0, 0, {}, 1, {}, true}},
  };
  // Compared field by field, so a field added to Step goes unchecked until it gets a line here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(c.made.label, c.meant.label);
    EXPECT_EQ(c.made.doneAt, c.meant.doneAt);
    EXPECT_EQ(c.made.act, c.meant.act);
    EXPECT_EQ(c.made.kind, c.meant.kind);
    EXPECT_EQ(c.made.message, c.meant.message);
    EXPECT_EQ(c.made.obj, c.meant.obj);
    EXPECT_EQ(c.made.slot, c.meant.slot);
    EXPECT_EQ(c.made.sound, c.meant.sound);
    EXPECT_EQ(c.made.keepsInput, c.meant.keepsInput);
  }
}


// The result holds views, not copies, so the text behind the names must outlive it.
std::vector<std::string_view> names(const std::vector<Thing>& things) {
  std::vector<std::string_view> out;
  for (const Thing& t : things) out.push_back(t.name);
  return out;
}

TEST(StepMakers, ADialLockDrawsItsTurnButtonsOnlyWhereTheyTurnTheDials) {
  const Thing item{"obj2", "A brass gear", 130, 60};
  const std::vector<Thing> turned = dialLock(item);
  EXPECT_EQ(names(turned), (std::vector<std::string_view>{"objtext", "a1", "a2", "a3", "a4", "n1", "n2", "n3", "n4",
                                                          "lock1", "obj2"}));
  // Index 1 is "a1", since "objtext" comes first; 70 is the width without a given look.
  EXPECT_EQ(turned[1].w, 70);
  const std::vector<Thing> tapped = dialLock(item, {90, false});
  EXPECT_EQ(names(tapped), (std::vector<std::string_view>{"objtext", "a1", "a2", "a3", "a4", "lock1", "obj2"}));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(tapped[k].w, 90) << k;
  EXPECT_EQ(tapped.back().caption, "A brass gear");
}

}  // namespace
}  // namespace quorlin::tables::step_makers
