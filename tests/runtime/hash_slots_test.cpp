#include "runtime/hash_slots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorlin {
namespace {

// Texts indexed by their place in a vector, as the index's users keep them; a lookup that misses
// adds the text, in the one probe.
struct Texts {
  std::vector<std::string> items;
  HashSlots slots;

  std::uint32_t findOrAdd(const std::string& s, std::uint32_t hash) {
    auto position = static_cast<std::uint32_t>(items.size());
    std::uint32_t found =
        slots.findOrInsert(hash, position, [&](std::uint32_t i) { return items[i] == s; });
    if (found == HashSlots::kNone) items.push_back(s);
    return found;
  }
};

TEST(HashSlots, FindOrInsertAddsWhatItMissesAndFindsItAgainThroughGrowth) {
  Texts t;
  for (int i = 0; i < 2000; ++i) {
    std::string s = "t" + std::to_string(i);
    ASSERT_EQ(t.findOrAdd(s, HashSlots::hashText(s)), HashSlots::kNone) << s;
  }
  for (std::uint32_t i = 0; i < 2000; ++i) {
    std::string s = "t" + std::to_string(i);
    EXPECT_EQ(t.findOrAdd(s, HashSlots::hashText(s)), i);
    EXPECT_EQ(t.slots.find(HashSlots::hashText(s), [&](std::uint32_t j) { return t.items[j] == s; }),
              i);
  }
  EXPECT_EQ(t.items.size(), 2000u);
  t.slots.clear();
  EXPECT_EQ(t.slots.find(HashSlots::hashText("t1"), [](std::uint32_t) { return true; }),
            HashSlots::kNone);
}

// Items of one hash are told apart by the caller's compare, whichever came first.
TEST(HashSlots, FindOrInsertKeepsItemsOfOneHashApart) {
  Texts t;
  EXPECT_EQ(t.findOrAdd("x", 7), HashSlots::kNone);
  EXPECT_EQ(t.findOrAdd("y", 7), HashSlots::kNone);
  EXPECT_EQ(t.findOrAdd("z", 7), HashSlots::kNone);
  EXPECT_EQ(t.findOrAdd("y", 7), 1u);
  EXPECT_EQ(t.findOrAdd("x", 7), 0u);
  EXPECT_EQ(t.findOrAdd("z", 7), 2u);
  EXPECT_EQ(t.findOrAdd("x", 8), HashSlots::kNone);  // another hash is another item
}

}  // namespace
}  // namespace quorlin
