#include "runtime/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quorlin {
namespace {

TEST(ValueConversion, IntFieldCutsStoredValues) {
  struct Case {
    Value in;
    std::int32_t out;
  } cases[] = {
      {Value(3.9), 3},           {Value(-3.9), -3},         {Value("12"), 12},
      {Value("12.7"), 12},       {Value("abc"), 0},         {Value(""), 0},
      {Value(), 0},              {Value::null(), 0},        {Value(true), 1},
      {Value(4294967297.0), 1},  {Value(2147483648.0), -2147483647 - 1},
      {Value(std::numeric_limits<double>::quiet_NaN()), 0},
      {Value(std::numeric_limits<double>::infinity()), 0},  {Value(" 0x1F "), 31},
  };
  for (const auto& c : cases) EXPECT_EQ(c.in.toInt(), c.out) << c.in.toString();
}

TEST(ValueConversion, TextToNumber) {
  EXPECT_EQ(Value("  42  ").toNumber(), 42);
  EXPECT_EQ(Value("1e3").toNumber(), 1000);
  EXPECT_EQ(Value("-.5").toNumber(), -0.5);
  EXPECT_TRUE(std::isnan(Value("12px").toNumber()));
  EXPECT_TRUE(std::isnan(Value("1e").toNumber()));
  // A hexadecimal text needs a digit after its "0x".
  EXPECT_EQ(Value("0x1").toNumber(), 1);
  EXPECT_TRUE(std::isnan(Value("0x").toNumber()));
  EXPECT_TRUE(std::isnan(Value().toNumber()));  // an unset Number is NaN
  EXPECT_EQ(Value::null().toNumber(), 0);
}

TEST(ValueConversion, NumbersPrintAsTheLanguageDoes) {
  struct Case {
    double in;
    const char* out;
  } cases[] = {{1, "1"},         {0.1, "0.1"},          {-2.5, "-2.5"},     {1e21, "1e+21"},
               {1e20, "100000000000000000000"},          {1e-7, "1e-7"},     {0.000001, "0.000001"},
               {123.456, "123.456"}, {std::numeric_limits<double>::quiet_NaN(), "NaN"},
               {-std::numeric_limits<double>::infinity(), "-Infinity"}, {-0.0, "0"}};
  for (const auto& c : cases) EXPECT_EQ(numberToString(c.in), c.out);
}

TEST(ValueConversion, Booleans) {
  EXPECT_FALSE(Value("").toBoolean());
  EXPECT_TRUE(Value("false").toBoolean());
  EXPECT_FALSE(Value(0.0).toBoolean());
  EXPECT_FALSE(Value(std::numeric_limits<double>::quiet_NaN()).toBoolean());
  EXPECT_TRUE(Value::newObject().toBoolean());
}

TEST(ValueSharing, ArraysAndObjectsAreSharedByReference) {
  Value list = Value::newArray();
  Value save = Value::newObject();
  save.asObject()->set("list", list);
  list.asArray()->push(5);
  EXPECT_EQ(save.get("list").asArray()->length(), 1u);
  EXPECT_TRUE(save.get("list").strictEquals(list));
  Value copy = Value(std::make_shared<Array>(*list.asArray()));
  EXPECT_FALSE(copy.strictEquals(list));
  EXPECT_TRUE(copy.deepEquals(list));
}

// Save-file tests compare stored lists by content: every element counts, the first and the last.
TEST(ValueEquality, DeepEqualityComparesEveryElement) {
  auto list = [](std::initializer_list<Value> items) {
    Value v = Value::newArray();
    for (const Value& item : items) v.asArray()->push(item);
    return v;
  };
  const Value saved = list({Value(1), Value(2), Value(3)});
  struct Case {
    const char* what;
    Value other;
    bool equal;
  } cases[] = {
      {"the same elements", list({Value(1), Value(2.0), Value(3)}), true},
      {"another first element", list({Value(9), Value(2), Value(3)}), false},
      {"another last element", list({Value(1), Value(2), Value(9)}), false},
      {"one element fewer", list({Value(1), Value(2)}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(saved.deepEquals(c.other), c.equal) << c.what;
}

TEST(ValueEquality, LooseAndStrict) {
  EXPECT_TRUE(Value(1).strictEquals(Value(1.0)));
  EXPECT_FALSE(Value(1).strictEquals(Value("1")));
  EXPECT_TRUE(Value(1).looseEquals(Value("1")));
  EXPECT_TRUE(Value().looseEquals(Value::null()));
  EXPECT_FALSE(Value(0).looseEquals(Value::null()));
  EXPECT_TRUE(Value(true).looseEquals(Value(1)));
}

TEST(ValueArray, WritingPastTheEndLeavesHoles) {
  Array a;
  a.set(3, Value("x"));
  ASSERT_EQ(a.length(), 4u);
  EXPECT_TRUE(a.get(1).isUndefined());
  EXPECT_EQ(a.indexOf(Value("x")), 3);
  EXPECT_EQ(Value(std::make_shared<Array>(a)).toString(), ",,,x");
}

TEST(ValueObject, MembersKeepInsertionOrderAndRemove) {
  Object o;
  o.set("b", 1);
  o.set("a", 2);
  o.set("c", 3);
  o.remove("a");
  o.set("b", 4);
  ASSERT_EQ(o.members.size(), 2u);
  EXPECT_EQ(o.members.entries()[0].first, "b");
  EXPECT_EQ(o.members.entries()[1].first, "c");
  EXPECT_EQ(o.get("b").toInt(), 4);
  EXPECT_TRUE(o.get("a").isUndefined());
}

// Small maps are searched in order and larger ones through an index: around the size where the
// index comes and goes (8 members), every member is found, in place, in order.
TEST(ValueObject, MembersAreFoundAtEverySizeAroundTheIndexBound) {
  for (int size : {7, 8, 9, 10, 40}) {
    SCOPED_TRACE(size);
    PropertyMap m;
    for (int k = 0; k < size; ++k) EXPECT_TRUE(m.set("key" + std::to_string(k), k));
    EXPECT_FALSE(m.set("key0", 100));  // replaced in place, not added
    EXPECT_EQ(m.entries()[0].first, "key0");
    // Removing the first member moves every other one down a place.
    EXPECT_TRUE(m.remove("key0"));
    EXPECT_FALSE(m.remove("key0"));
    ASSERT_EQ(m.size(), static_cast<std::size_t>(size - 1));
    for (int k = 1; k < size; ++k) {
      std::string key = "key" + std::to_string(k);
      EXPECT_EQ(m.entries()[static_cast<std::size_t>(k - 1)].first, key);
      ASSERT_NE(m.lookup(key), nullptr) << key;
      EXPECT_EQ(m.get(key).toInt(), k);
    }
    EXPECT_FALSE(m.has("key0"));
    EXPECT_FALSE(m.has("key"));
    EXPECT_TRUE(m.set("key0", 0));  // back, at the end
    EXPECT_EQ(m.entries().back().first, "key0");
    EXPECT_EQ(m.get("key0").toInt(), 0);
    // A copy finds its members on its own.
    PropertyMap copy = m;
    m.clear();
    EXPECT_FALSE(m.has("key1"));
    EXPECT_EQ(copy.get("key" + std::to_string(size - 1)).toInt(), size - 1);
  }
}

// A reader fills a map by appending members it has checked itself; the map is indexed only when
// it is first looked up. Around the size where the index comes (8 members), every member is found,
// and members set or appended after that lookup are found too.
TEST(ValueObject, AppendedMapsFindTheirMembersAtTheFirstLookupAndAfter) {
  for (int size : {0, 8, 9, 40}) {
    SCOPED_TRACE(size);
    PropertyMap m;
    for (int k = 0; k < size; ++k) m.append(MemberName("key" + std::to_string(k)), Value(k));
    for (int k = 0; k < size; ++k) EXPECT_EQ(m.get("key" + std::to_string(k)).toInt(), k);
    EXPECT_FALSE(m.has("key"));
    m.append(MemberName("late"), Value(1));
    EXPECT_TRUE(m.set("later", Value(2)));
    EXPECT_EQ(m.set("key0", Value(100)), size == 0);  // replaced in place when it was there
    EXPECT_EQ(m.get("late").toInt(), 1);
    EXPECT_EQ(m.get("later").toInt(), 2);
    EXPECT_EQ(m.get("key0").toInt(), 100);
    ASSERT_EQ(m.size(), static_cast<std::size_t>(size + (size ? 2 : 3)));
  }
}

// The index hashes a key by whole words, the last ones overlapping: a key of any length is found
// through a view of another copy of its text, whatever bytes lie around that copy.
TEST(ValueObject, IndexedKeysOfEveryLengthAreFoundThroughOtherCopies) {
  PropertyMap m;
  std::string text = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (std::size_t n = 0; n <= text.size(); ++n) EXPECT_TRUE(m.set(text.substr(0, n), int(n)));
  // Keys that differ only in their last byte, or only in a byte inside the overlap.
  EXPECT_TRUE(m.set("abcdefghZ", 100));
  EXPECT_TRUE(m.set("abcdeZghi", 101));
  for (char fill : {'\0', 'Z', '\xFF'}) {
    for (std::size_t n = 0; n <= text.size(); ++n) {
      std::string buffer = std::string(3, fill) + text.substr(0, n) + std::string(8, fill);
      std::string_view key(buffer.data() + 3, n);
      const Value* v = m.lookup(key);
      ASSERT_NE(v, nullptr) << n;
      EXPECT_EQ(v->toInt(), int(n));
    }
  }
  EXPECT_EQ(m.get("abcdefghZ").toInt(), 100);
  EXPECT_EQ(m.get("abcdeZghi").toInt(), 101);
  EXPECT_FALSE(m.has("abcdefgZ"));
}

// Texts up to 22 bytes are held in the value, longer ones shared between copies: around that
// bound, every text reads back whole, through copies, moves and the loss of the original.
TEST(ValueText, TextsOfEveryLengthAroundTheInlineBoundReadBack) {
  for (std::size_t n : {0u, 1u, 21u, 22u, 23u, 24u, 200u}) {
    SCOPED_TRACE(n);
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += static_cast<char>(i % 3 == 0 ? '\0' : 'a' + i % 26);
    Value copy;
    {
      Value original{std::string_view(text)};
      EXPECT_EQ(original.asString(), text);
      EXPECT_EQ(Value(text).asString(), text);  // made from a std::string
      copy = original;
      Value moved(std::move(original));
      EXPECT_EQ(moved.asString(), text);
    }
    EXPECT_TRUE(copy.isString());
    EXPECT_EQ(copy.asString(), text);
    EXPECT_TRUE(copy.strictEquals(Value(text)));
    EXPECT_EQ(copy.toString(), text);
  }
}

// A value may hold the last reference to the list it is an element of: writing over it frees the
// list only after the value itself was written.
TEST(ValueSharing, OverwritingTheLastHolderOfItsOwnListIsSafe) {
  auto list = std::make_shared<Array>();
  list->push(Value());
  list->dense[0] = Value(list);
  std::weak_ptr<Array> watch = list;
  Value& slot = list->dense[0];
  list.reset();
  ASSERT_FALSE(watch.expired());
  slot = Value("gone");
  EXPECT_TRUE(watch.expired());
}

TEST(ValueArray, ShortAndLongListsKeepTheirElementsThroughCopiesAndMoves) {
  for (std::size_t n : {0u, 3u, 4u, 5u, 9u}) {
    SCOPED_TRACE(n);
    SmallVector<Value, 4> items;
    for (std::size_t i = 0; i < n; ++i) items.push_back(Value(static_cast<int>(i)));
    SmallVector<Value, 4> copy = items;
    SmallVector<Value, 4> moved = std::move(items);
    EXPECT_TRUE(items.empty());
    items.push_back(Value("reused"));  // a moved-from list is usable
    ASSERT_EQ(copy.size(), n);
    ASSERT_EQ(moved.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(copy[i].toInt(), static_cast<int>(i));
      EXPECT_EQ(moved[i].toInt(), static_cast<int>(i));
    }
    copy = moved;  // onto a list of its own
    moved = SmallVector<Value, 4>{Value(7)};
    EXPECT_EQ(copy.size(), n);
    EXPECT_EQ(moved.size(), 1u);
    EXPECT_EQ(items[0].asString(), "reused");
  }
}

// Pushing one of the list's own elements when the list must grow copies it before it moves.
TEST(ValueArray, PushingAnOwnElementAcrossGrowth) {
  SmallVector<Value, 4> items;
  for (int i = 0; i < 4; ++i)
    items.push_back(Value("long enough to be a shared text " + std::to_string(i)));
  items.push_back(items[0]);
  items.push_back(items[4]);
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[4].asString(), "long enough to be a shared text 0");
  EXPECT_EQ(items[5].asString(), "long enough to be a shared text 0");
  items.resize(2);
  EXPECT_EQ(items[1].asString(), "long enough to be a shared text 1");
  items.resize(3);
  EXPECT_TRUE(items[2].isUndefined());
  items.erase(items.begin());
  EXPECT_EQ(items[0].asString(), "long enough to be a shared text 1");
  items.assign(2, Value(5));
  EXPECT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].toInt(), 5);
}

// A map given room for many members is indexed from its first one; one given room for few is
// not. Either way a key given twice is found and replaced in place.
TEST(ValueObject, ReservedMapsFindTheirMembersAroundTheIndexBound) {
  for (std::size_t room : {0u, 8u, 9u, 40u}) {
    for (int before : {0, 3}) {
      SCOPED_TRACE(std::to_string(room) + " " + std::to_string(before));
      PropertyMap m;
      for (int k = 0; k < before; ++k) m.set("early" + std::to_string(k), k);
      m.reserve(room);
      for (int k = 0; k < 12; ++k) {
        std::string key = "key" + std::to_string(k);
        EXPECT_TRUE(m.set(key, Value(k)));
      }
      EXPECT_FALSE(m.set("key4", Value(40)));
      ASSERT_EQ(m.size(), static_cast<std::size_t>(12 + before));
      EXPECT_EQ(m.get("key4").toInt(), 40);
      EXPECT_EQ(m.entries()[static_cast<std::size_t>(before) + 4].first, "key4");
      for (int k = 0; k < before; ++k) EXPECT_EQ(m.get("early" + std::to_string(k)).toInt(), k);
      EXPECT_EQ(m.get("key11").toInt(), 11);
      EXPECT_FALSE(m.has("key12"));
    }
  }
}

TEST(IntArithmetic, WrapsAt32Bits) {
  EXPECT_EQ(intAdd(2147483647, 1), -2147483647 - 1);
  EXPECT_EQ(intSub(-2147483647 - 1, 1), 2147483647);
  EXPECT_EQ(intMul(65536, 65536), 0);
}

}  // namespace
}  // namespace quorlin
