// Level 1's tables hold together: the labels the steps and cues bind are on their clips, every
// message a step shows and every item name has its text, each openable item opens one window,
// every room owns the panels whose hotspots it carries, and every hint mark the tree can give has
// its place in the art.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "levels/level1/level1_tables.h"
#include "levels/view_table_checks.h"

namespace quorlin::level1 {
namespace {

TEST(Level1Tables, EveryStepAndCueLabelIsOnItsClipInOrder) { testing::expectStepsOnTheirClips(views()); }

TEST(Level1Tables, MessagesAndItemNamesHaveTheirTexts) {
  for (const View& v : views())
    for (const Step& s : v.steps) {
      if (s.message) {
        EXPECT_FALSE(englishText(messageText(s.message)).empty()) << v.label << " " << s.label;
      }
    }
  for (int k = 1; k <= kItemKinds; ++k) EXPECT_FALSE(englishText(70 + k).empty()) << "item " << k;
  for (int p = 1; p <= kStoryPages; ++p) EXPECT_FALSE(englishText(p <= 15 ? 5 + p : 103 + p).empty()) << "page " << p;
  // Messages 33 and 34 (the hidden box) lie outside the run of the others.
  EXPECT_EQ(messageText(32), 52);
  EXPECT_EQ(messageText(33), 62);
  EXPECT_EQ(messageText(34), 63);
  EXPECT_EQ(messageText(35), 0);
}

TEST(Level1Tables, EachOpenableKindOpensOneWindowOfItsOwn) {
  std::set<int> kinds;
  std::set<std::string_view> labels;
  for (const WindowRow& w : windows()) {
    EXPECT_TRUE(kinds.insert(w.kind).second) << w.kind;
    EXPECT_TRUE(labels.insert(w.label).second) << w.label;
    const View* v = view(w.label);
    ASSERT_NE(v, nullptr) << w.label;
    EXPECT_TRUE(v->room.empty());
    EXPECT_EQ(v->counter, w.counter);
    EXPECT_GE(w.closeValue, w.doneAt);
  }
  EXPECT_EQ(kinds, (std::set<int>{6, 13, 14, 28, 31, 36, 39, 40, 45}));
}

TEST(Level1Tables, EachRoomOwnsThePanelsOfItsHotspots) {
  std::set<int> owned;
  for (const Room& r : rooms()) {
    for (int k = r.firstPanel; k <= r.lastPanel; ++k) {
      EXPECT_TRUE(owned.insert(k).second) << k;
      const View* v = view("a" + std::to_string(k));
      ASSERT_NE(v, nullptr) << k;
      EXPECT_EQ(v->room, r.label);
    }
    for (const RoomThing& t : r.things)
      if (t.name.rfind("mov", 0) == 0) {
        const int k = std::stoi(std::string(t.name.substr(3)));
        EXPECT_TRUE(k >= r.firstPanel && k <= r.lastPanel) << r.label << " " << t.name;
      }
  }
  EXPECT_EQ(owned.size(), 36u);
}

// The connector wheel's art: a piece beside its twin joins its own kind, beside the next number
// the kind six higher, and nothing else meets.
// A hotspot hint takes the player to the room of its hotspot, each run of numbers to its room.
TEST(Level1Tables, EachHotspotHintLeadsToTheRoomOfItsHotspot) {
  const struct {
    int first, last;
    std::string_view room;
  } runs[] = {{1, 12, "main1"}, {13, 20, "main2"}, {21, 22, "main3"}, {23, 31, "main4"},
              {32, 39, "main5"}, {40, 50, "main6"}, {61, 61, "main5"}};
  for (const auto& r : runs)
    for (int hid = r.first; hid <= r.last; ++hid) EXPECT_EQ(hotspotRoom(hid), r.room) << "HID " << hid;
}

TEST(Level1Tables, EveryHintMarkOfTheTreeHasItsPlace) { testing::expectHintMarksPlaced(hintMarks(), hintRules()); }

TEST(Level1Tables, EveryPointerInARoomLiesOnAThingToTapThere) {
  testing::expectRoomPointersOnTappables(hintMarks(), hintRules(), rooms());
}

TEST(Level1Tables, ConnectorMarksMeetOnlyAcrossTheRightNeighbours) {
  auto edgeConnectors = [](int frame) {
    std::set<int> out;
    for (int kind = 1; kind <= 12; ++kind)
      if (connectorMark(frame, kind).x > kSlotWidth / 4) out.insert(kind);
    return out;
  };
  auto edgeReceptors = [](int frame) {
    std::set<int> out;
    for (int mark = 1; mark <= 12; ++mark)
      if (receptorMark(frame, mark).x < -kSlotWidth / 4) out.insert(mark);
    return out;
  };
  for (int a = 1; a <= 6; ++a)
    for (int b = 1; b <= 6; ++b) {
      std::set<int> joined;
      for (int kind : edgeConnectors(a))
        if (edgeReceptors(b).count(receptorOf(kind))) joined.insert(kind);
      std::set<int> expected;
      if (b == a) expected = {a};
      if (b == a % 6 + 1) expected = {a + 6};
      EXPECT_EQ(joined, expected) << a << " beside " << b;
    }
  EXPECT_TRUE(edgeConnectors(7).empty());
  EXPECT_TRUE(edgeReceptors(7).empty());
}

}  // namespace
}  // namespace quorlin::level1
