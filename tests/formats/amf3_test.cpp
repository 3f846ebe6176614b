#include "formats/amf3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "formats/value_graph.h"
#include "runtime/value_cycles.h"

namespace quorlin {
namespace {

using testing::sameGraph;

std::vector<std::uint8_t> hex(std::string_view text) {
  std::vector<std::uint8_t> out;
  std::string digits;
  for (char c : text)
    if (c != ' ') digits += c;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return out;
}

std::string toHex(const std::vector<std::uint8_t>& bytes) {
  std::string s;
  char buf[4];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", bytes[i]);
    s += buf;
  }
  return s;
}

using testing::arr;

Value obj(std::string className, std::initializer_list<std::pair<const char*, Value>> members) {
  auto o = std::make_shared<Object>();
  o->className = std::move(className);
  for (const auto& [k, v] : members) o->set(k, v);
  return Value(o);
}

std::vector<std::uint8_t> encoded(const Value& v) {
  auto r = encodeAmf3(v);
  EXPECT_TRUE(r.ok()) << r.error();
  return r.ok() ? r.value() : std::vector<std::uint8_t>{};
}

Value decoded(const std::vector<std::uint8_t>& bytes) {
  auto r = decodeAmf3(bytes);
  EXPECT_TRUE(r.ok()) << r.error();
  return r.ok() ? r.value() : Value();
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Written out by hand from the format; each holds in both directions.
TEST(Amf3Vectors, EveryMarkerBothWays) {
  Value shared = obj("", {});
  Value cyclicArray = arr({});
  cyclicArray.asArray()->push(cyclicArray);
  Value cyclicObject = obj("", {});
  cyclicObject.asObject()->set("self", cyclicObject);
  Value date = obj("__amf3_date", {{"time", Value(0.0)}});

  struct Case {
    const char* name;
    Value value;
    const char* bytes;
  } cases[] = {
      {"undefined", Value(), "00"},
      {"null", Value::null(), "01"},
      {"false", Value(false), "02"},
      {"true", Value(true), "03"},
      {"int 0", Value(0), "04 00"},
      {"int 127", Value(127), "04 7F"},
      {"int 128", Value(128), "04 81 00"},
      {"int 16383", Value(16383), "04 FF 7F"},
      {"int 16384", Value(16384), "04 81 80 00"},
      {"int 2097151", Value(2097151), "04 FF FF 7F"},
      {"int 2097152", Value(2097152), "04 80 C0 80 00"},
      {"int 2^28-1", Value(268435455), "04 BF FF FF FF"},
      {"int -1", Value(-1), "04 FF FF FF FF"},
      {"int -2^28", Value(-268435456), "04 C0 80 80 00"},
      {"double 1.5", Value(1.5), "05 3F F8 00 00 00 00 00 00"},
      {"integral double stays double", Value(3.0), "05 40 08 00 00 00 00 00 00"},
      {"NaN", Value(kNaN), "05 7F F8 00 00 00 00 00 00"},
      {"infinity", Value(kInf), "05 7F F0 00 00 00 00 00 00"},
      {"-infinity", Value(-kInf), "05 FF F0 00 00 00 00 00 00"},
      {"-0", Value(-0.0), "05 80 00 00 00 00 00 00 00"},
      {"empty string", Value(""), "06 01"},
      {"string", Value("hello"), "06 0B 68 65 6C 6C 6F"},
      {"UTF-8 string", Value("\xC3\xA9"), "06 05 C3 A9"},
      {"string references, empty never referenced", arr({"ab", "ab", "", ""}),
       "09 09 01 06 05 61 62 06 00 06 01 06 01"},
      {"empty array", arr({}), "09 01 01"},
      {"dense array", arr({1, "a", true}), "09 07 01 04 01 06 03 61 03"},
      {"associative and dense parts", [] {
         Value a = arr({2});
         a.asArray()->named.set("k", Value::null());
         return a;
       }(),
       "09 03 03 6B 01 01 04 02"},
      {"anonymous object, value string by reference", obj("", {{"a", 1}, {"b", "a"}}),
       "0A 0B 01 03 61 04 01 03 62 06 00 01"},
      {"second anonymous object by traits reference", arr({obj("", {{"x", 1}}), obj("", {{"x", 2}})}),
       "09 05 01 0A 0B 01 03 78 04 01 01 0A 01 00 04 02 01"},
      {"shared object by object reference", arr({shared, shared}), "09 05 01 0A 0B 01 01 0A 02"},
      {"array containing itself", cyclicArray, "09 03 01 09 00"},
      {"object containing itself", cyclicObject, "0A 0B 01 09 73 65 6C 66 0A 00 01"},
      {"typed objects with sealed traits", arr({obj("Pt", {{"x", 1}, {"y", 2}}), obj("Pt", {{"x", 3}, {"y", 4}})}),
       "09 05 01 0A 23 05 50 74 03 78 03 79 04 01 04 02 0A 01 04 03 04 04"},
      {"date, then by reference", arr({date, date}),
       "09 05 01 08 01 00 00 00 00 00 00 00 00 08 02"},
      {"XML", obj("__amf3_xml", {{"text", "<a/>"}}), "0B 09 3C 61 2F 3E"},
      {"XML document", obj("__amf3_xmldoc", {{"text", "<a/>"}}), "07 09 3C 61 2F 3E"},
      {"byte array", obj("__amf3_bytes", {{"bytes", std::string("\x00\xFF", 2)}}), "0C 05 00 FF"},
      {"int vector", obj("__amf3_vector_int", {{"fixed", false}, {"items", arr({1, -1})}}),
       "0D 05 00 00 00 00 01 FF FF FF FF"},
      {"uint vector", obj("__amf3_vector_uint", {{"fixed", true}, {"items", arr({Value(4294967295u)})}}),
       "0E 03 01 FF FF FF FF"},
      {"double vector", obj("__amf3_vector_double", {{"fixed", false}, {"items", arr({0.5})}}),
       "0F 03 00 3F E0 00 00 00 00 00 00"},
      {"object vector",
       obj("__amf3_vector_object", {{"type", "Foo"}, {"fixed", false}, {"items", arr({Value::null(), "a"})}}),
       "10 05 00 07 46 6F 6F 01 06 03 61"},
      {"dictionary",
       obj("__amf3_dictionary", {{"weakKeys", false}, {"keys", arr({"k", 1})}, {"values", arr({true, Value::null()})}}),
       "11 05 00 06 03 6B 03 04 01 01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toHex(encoded(c.value)), toHex(hex(c.bytes)));
    Value back = decoded(hex(c.bytes));
    EXPECT_TRUE(sameGraph(back, c.value));
    breakCycles(back);
  }
  breakCycles(cyclicArray);
  breakCycles(cyclicObject);
}

TEST(Amf3Vectors, NumbersOutsideTheIntegerRangeAreWrittenAsDoubles) {
  struct Case {
    Value value;
    const char* bytes;
    Value readBack;
  } cases[] = {
      {Value(268435456), "05 41 B0 00 00 00 00 00 00", Value(268435456.0)},
      {Value(-268435457), "05 C1 B0 00 00 01 00 00 00", Value(-268435457.0)},
      {Value(2147483647), "05 41 DF FF FF FF C0 00 00", Value(2147483647.0)},
      {Value(5u), "04 05", Value(5)},
      {Value(4294967295u), "05 41 EF FF FF FF E0 00 00", Value(4294967295.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(toHex(encoded(c.value)), toHex(hex(c.bytes)));
    EXPECT_TRUE(sameGraph(decoded(hex(c.bytes)), c.readBack));
  }
}

TEST(Amf3Vectors, ReadsWhatOtherEncodersWrite) {
  struct Case {
    const char* name;
    const char* bytes;
    Value value;
  } cases[] = {
      {"integer in a longer form than needed", "04 80 80 80 01", Value(1)},
      {"date header with spare bits", "08 03 40 00 00 00 00 00 00 00", obj("__amf3_date", {{"time", 2.0}})},
      {"typed object with sealed and dynamic members",
       "0A 1B 05 50 74 03 78 04 01 03 7A 04 02 01", obj("Pt", {{"x", 1}, {"z", 2}})},
      {"anonymous object with sealed members", "0A 13 01 03 61 04 07", obj("", {{"a", 7}})},
      {"member names by reference to a class name", "0A 1B 03 41 00 04 01 01",
       obj("A", {{"A", 1}})},
      {"array reference into an object slot", "09 05 01 0A 0B 01 01 09 02", [] {
         Value o = obj("", {});
         return arr({o, o});
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(sameGraph(decoded(hex(c.bytes)), c.value));
  }
}

TEST(Amf3Vectors, TypedObjectIsWrittenBackWithAllMembersSealed) {
  Value v = decoded(hex("0A 1B 05 50 74 03 78 04 01 03 7A 04 02 01"));
  EXPECT_EQ(toHex(encoded(v)), toHex(hex("0A 23 05 50 74 03 78 03 7A 04 01 04 02")));
}

TEST(Amf3Decode, BadInputGivesClearErrors) {
  std::string deep;
  for (int i = 0; i < kMaxAmf3Nesting + 1; ++i) deep += "09 03 01 ";
  deep += "01";
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"empty input", "", "truncated value marker"},
      {"truncated double", "05 3F F0", "truncated double: needs 8 bytes, 2 left"},
      {"string past the end", "06 0B 68 65", "truncated string: needs 5 bytes, 2 left"},
      {"truncated U29", "04 81", "truncated integer"},
      {"string reference out of range", "06 02", "string reference 1 out of range (0 strings)"},
      {"object reference out of range", "09 02", "array reference 1 out of range (0 objects)"},
      {"traits reference out of range", "0A 05", "traits reference 1 out of range (0 traits)"},
      {"unknown marker", "12", "unknown marker 18 (at byte 0)"},
      {"huge array count", "09 FF FF FF FF 01", "array declares 268435455 elements"},
      {"huge vector count", "0D FF FF FF FF 00", "int vector declares 268435455 elements"},
      {"huge dictionary count", "11 FF FF FF FF 00", "dictionary declares 268435455 elements"},
      {"huge sealed member count", "0A FF FF FF FB 01", "traits declares"},
      {"trailing bytes", "04 01 00", "1 bytes after the value"},
      {"externalizable object", "0A 07 05 50 74", "externalizable object of class 'Pt'"},
      {"reserved class name", "0A 0B 17 5F 5F 61 6D 66 33 5F 64 61 74 65 01",
       "class name '__amf3_date' is reserved"},
      {"unterminated dynamic members", "0A 0B 01 03 61 04 01", "truncated string header"},
      {"nesting too deep", deep, "nesting deeper than 64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = decodeAmf3(hex(c.bytes));
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
  }
}

// An integer's U29 takes one to four bytes; one ending the input is read at each length, and one
// cut short by the end is an error.
TEST(Amf3Decode, IntegersEndingTheInputAreReadAtEveryLength) {
  struct Case {
    const char* bytes;
    int value;
  } cases[] = {
      {"04 7F", 127},
      {"04 FF 7F", 16383},
      {"04 FF FF 7F", 2097151},
      {"04 BF FF FF FF", (1 << 28) - 1},  // the largest integer
      {"04 FF FF FF FF", -1},
      {"04 80 80 80 01", 1},  // four bytes where one would do
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    Value v = decoded(hex(c.bytes));
    ASSERT_EQ(v.kind(), ValueKind::Int);
    EXPECT_EQ(v.asInt(), c.value);
  }
  for (const char* cut : {"04 80", "04 80 80", "04 80 80 80"}) {
    auto r = decodeAmf3(hex(cut));
    ASSERT_FALSE(r.ok()) << cut;
    EXPECT_NE(r.error().find("truncated integer"), std::string::npos) << r.error();
  }
}

// A member that is itself an object has its own members, read in the middle of its parent's: they
// stay its own, and a key its parent gives twice keeps the parent's place and last value.
TEST(Amf3Decode, MembersOfNestedObjectsStayWithTheirOwnObject) {
  // {k: 1, n: {k: 2}, k: 3}; the inner object refers to the outer one's traits, the keys after
  // the first "k" to its string.
  Value v = decoded(hex("0A 0B 01  03 6B 04 01  03 6E 0A 01 00 04 02 01  00 04 03  01"));
  ASSERT_TRUE(v.isObject());
  const auto& outer = v.asObject()->members.entries();
  ASSERT_EQ(outer.size(), 2u);
  EXPECT_EQ(outer[0].first, "k");
  EXPECT_EQ(outer[0].second.toInt(), 3);
  EXPECT_EQ(outer[1].first, "n");
  ASSERT_TRUE(outer[1].second.isObject());
  const auto& inner = outer[1].second.asObject()->members.entries();
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_EQ(inner[0].first, "k");
  EXPECT_EQ(inner[0].second.toInt(), 2);
}

// Objects read one after the other name the same keys without those being keys given twice, and
// a key a list's named part gives twice is one member with the last value.
TEST(Amf3Decode, SiblingObjectsKeepTheirOwnKeysAndAListsRepeatedKeyIsOneMember) {
  // [{k: 1}, {k: 2}, {k: 3}], the second and third by the first one's traits and key.
  Value list = decoded(hex("09 07 01  0A 0B 01 03 6B 04 01 01  0A 01 00 04 02 01  0A 01 00 04 03 01"));
  ASSERT_TRUE(list.isArray());
  ASSERT_EQ(list.asArray()->length(), 3u);
  for (int i = 0; i < 3; ++i) {
    const Value& o = list.asArray()->dense[static_cast<std::size_t>(i)];
    ASSERT_TRUE(o.isObject());
    EXPECT_EQ(o.asObject()->members.size(), 1u);
    EXPECT_EQ(o.get("k").toInt(), i + 1);
  }
  // A list with no elements and the named members k: 1, k: 2.
  Value named = decoded(hex("09 01 03 6B 04 01 00 04 02 01"));
  ASSERT_TRUE(named.isArray());
  ASSERT_EQ(named.asArray()->named.size(), 1u);
  EXPECT_EQ(named.asArray()->named.get("k").toInt(), 2);
}

// A key of a large object given again, by a second copy of its text or by a reference to it, is
// still the same key.
TEST(Amf3Decode, AKeyGivenAgainInALargeObjectIsOneMember) {
  std::string bytes = "0A 0B 01";
  for (int k = 0; k < 10; ++k) bytes += " 05 6B " + std::to_string(30 + k) + " 04 0" + std::to_string(k);
  bytes += " 05 6B 33 04 63";  // "k3" written out again: a second entry of the table
  bytes += " 0A 04 64";        // a reference to "k5"
  bytes += " 01";
  Value v = decoded(hex(bytes));
  ASSERT_TRUE(v.isObject());
  const auto& members = v.asObject()->members;
  ASSERT_EQ(members.size(), 10u);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(members.entries()[k].first, "k" + std::to_string(k));
  EXPECT_EQ(v.get("k3").toInt(), 99);
  EXPECT_EQ(v.get("k5").toInt(), 100);
  EXPECT_EQ(v.get("k9").toInt(), 9);
}

// The tables of one decode are gone for the next, also after a decode that failed half way.
TEST(Amf3Decode, AFailedDecodeLeavesNothingInTheTablesOfTheNext) {
  // An array holding a member named "ab" whose value is missing.
  const auto halfRead = hex("09 01 05 61 62");
  struct Case {
    const char* name;
    const char* bytes;
    const char* error;
  } cases[] = {
      {"string reference", "06 00", "string reference 0 out of range (0 strings)"},
      {"object reference", "09 00", "array reference 0 out of range (0 objects)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(decodeAmf3(halfRead).ok());
    auto r = decodeAmf3(hex(c.bytes));
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
  }
}

TEST(Amf3Decode, NestingUpToTheLimitIsRead) {
  std::string bytes;
  for (int i = 0; i < kMaxAmf3Nesting; ++i) bytes += "09 03 01 ";
  bytes += "01";
  EXPECT_TRUE(decodeAmf3(hex(bytes)).ok());
}

TEST(Amf3Decode, StringReferencesCannotBlowUpMemory) {
  // One 64 KB text, then an array naming it 1100 times by reference: 70 MB from 66 KB.
  std::vector<std::uint8_t> bytes = {0x09};
  auto u29 = [&](std::uint32_t v) {  // values below 2^21
    if (v >= 0x4000) bytes.push_back(static_cast<std::uint8_t>((v >> 14) | 0x80));
    if (v >= 0x80) bytes.push_back(static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80));
    bytes.push_back(static_cast<std::uint8_t>(v & 0x7F));
  };
  u29(1101 << 1 | 1);
  bytes.push_back(0x01);
  bytes.push_back(0x06);
  u29(65536 << 1 | 1);
  bytes.insert(bytes.end(), 65536, 'x');
  for (int i = 0; i < 1100; ++i) bytes.insert(bytes.end(), {0x06, 0x00});
  auto r = decodeAmf3(bytes);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("string references expand past the limit"), std::string::npos);
}

Value richValue() {
  Value shared = arr({1, 2, 3});
  Value root = obj("", {});
  Object& o = *root.asObject();
  o.set("undefined", Value());
  o.set("null", Value::null());
  o.set("flags", arr({true, false}));
  o.set("ints", arr({0, -1, 268435455, -268435456}));
  o.set("numbers", arr({0.1, kNaN, kInf, -kInf, -0.0, 1e300}));
  o.set("texts", arr({"", "tcoin", "tcoin", "\xE2\x82\xAC"}));
  Value holes = arr({Value(), 1, Value()});
  holes.asArray()->named.set("extra", "x");
  o.set("holes", holes);
  o.set("sharedA", shared);
  o.set("sharedB", obj("", {{"inner", shared}}));
  o.set("self", root);
  o.set("typed", arr({obj("Pt", {{"x", 1}}), obj("Pt", {{"x", 2}}), obj("Q", {})}));
  o.set("date", obj("__amf3_date", {{"time", 1.7e12}}));
  o.set("xml", obj("__amf3_xml", {{"text", "<a b='1'/>"}}));
  o.set("xmldoc", obj("__amf3_xmldoc", {{"text", "<r/>"}}));
  o.set("bytes", obj("__amf3_bytes", {{"bytes", std::string("\0\1\2", 3)}}));
  o.set("vi", obj("__amf3_vector_int", {{"fixed", true}, {"items", arr({-5, 7})}}));
  o.set("vu", obj("__amf3_vector_uint", {{"fixed", false}, {"items", arr({Value(3000000000u)})}}));
  o.set("vd", obj("__amf3_vector_double", {{"fixed", false}, {"items", arr({kNaN})}}));
  o.set("vo", obj("__amf3_vector_object", {{"type", "Pt"}, {"fixed", false}, {"items", arr({shared, root})}}));
  o.set("dict", obj("__amf3_dictionary",
                    {{"weakKeys", true}, {"keys", arr({shared, "k"})}, {"values", arr({root, 2.5})}}));
  return root;
}

TEST(Amf3RoundTrip, EveryKindSharingAndCyclesSurvive) {
  Value v = richValue();
  auto bytes = encoded(v);
  Value back = decoded(bytes);
  EXPECT_TRUE(sameGraph(back, v));
  EXPECT_EQ(back.get("self").asObject(), back.asObject());
  EXPECT_EQ(back.get("sharedA").asArray(), back.get("sharedB").get("inner").asArray());
  // Writing what was read gives the same bytes.
  EXPECT_EQ(encoded(back), bytes);
  breakCycles(v);
  breakCycles(back);
}

// A long-played main save (built from the field catalogue by tests/bench/long_played_save.h) as
// the codec has always written it: read and written again, it gives the same bytes.
TEST(Amf3RoundTrip, ALongPlayedSaveIsWrittenBackByteForByte) {
  std::ifstream in(QUORLIN_TEST_DATA "/long_played_save.amf3", std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GT(bytes.size(), 39000u);
  Value save = decoded(bytes);
  ASSERT_TRUE(save.isObject());
  EXPECT_EQ(save.asObject()->members.size(), 476u);
  EXPECT_EQ(save.get("Object1to10").get("Game10").get("labelname").toString(), "room3");
  EXPECT_EQ(encoded(save), bytes);
}

TEST(Amf3RoundTrip, EveryTruncationIsAnError) {
  Value v = richValue();
  auto bytes = encoded(v);
  breakCycles(v);
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    auto r = decodeAmf3(std::span(bytes.data(), n));
    EXPECT_FALSE(r.ok()) << "prefix of " << n << " bytes";
  }
}

// A key given twice drops its first value; when that value holds itself (through a reference,
// here one marked as an object vector) it is emptied, so nothing of the decode outlives it.
TEST(Amf3Decode, AValueDroppedByARepeatedKeyDoesNotOutliveTheDecode) {
  const std::vector<std::uint8_t> bytes = {0x09, 0x03, 0x01, 0x09, 0x03, 0x03, 0x01, 0x09, 0x03, 0x03,
                                           0x03, 0x03, 0x01, 0x10, 0x04, 0x00, 0x01, 0x01, 0x00};
  auto r = decodeAmf3(bytes);
  ASSERT_TRUE(r.ok()) << r.error();
  // The key given twice dropped an array that holds itself: it is emptied with the decode.
  ASSERT_EQ(r.value().asArray()->dense.size(), 1u);
  EXPECT_TRUE(r.value().asArray()->dense[0].asArray()->named.get("\x01").isNull());
  breakCycles(r.value());
}

TEST(Amf3Decode, RandomGarbageNeverCrashes) {
  std::mt19937 rng(20240611);
  std::vector<std::uint8_t> garbage(1 << 20);
  for (auto& b : garbage) b = static_cast<std::uint8_t>(rng());
  if (auto r = decodeAmf3(garbage); r.ok()) breakCycles(r.value());
  // Garbage behind each marker, many times over.
  for (int marker = 0; marker <= 0x11; ++marker) {
    for (int i = 0; i < 200; ++i) {
      std::vector<std::uint8_t> bytes(1 + rng() % 64);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
      bytes[0] = static_cast<std::uint8_t>(marker);
      auto r = decodeAmf3(bytes);
      if (r.ok()) {
        auto again = encodeAmf3(r.value());
        ASSERT_TRUE(again.ok()) << again.error();
        auto back = decodeAmf3(again.value());
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_TRUE(sameGraph(back.value(), r.value()));
        breakCycles(back.value());
        breakCycles(r.value());
      }
    }
  }
}

TEST(Amf3Encode, RefusesWhatCannotBeReadBack) {
  Value deep = arr({});
  for (int i = 1; i < kMaxAmf3Nesting; ++i) deep = arr({deep});
  EXPECT_TRUE(encodeAmf3(deep).ok());
  Value tooDeep = obj("", {{"a", deep}});
  struct Case {
    const char* name;
    Value value;
    const char* error;
  } cases[] = {
      {"nesting too deep", tooDeep, "nesting deeper than 64"},
      {"unknown reserved class", obj("__amf3_thing", {}), "unknown reserved class '__amf3_thing'"},
      {"byte array without bytes", obj("__amf3_bytes", {{"bytes", 3}}),
       "'__amf3_bytes' needs a String member 'bytes'"},
      {"vector without items", obj("__amf3_vector_int", {}), "needs an Array member 'items'"},
      {"dictionary keys and values apart",
       obj("__amf3_dictionary", {{"keys", arr({1})}, {"values", arr({})}}), "has 1 keys and 0 values"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = encodeAmf3(c.value);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
  }
}

TEST(Amf3Encode, MembersWithAnEmptyNameAreLeftOut) {
  Value a = arr({1});
  a.asArray()->named.set("", 2);
  Value v = obj("", {{"", 1}, {"b", a}});
  EXPECT_EQ(toHex(encoded(v)), toHex(hex("0A 0B 01 03 62 09 03 01 04 01 01")));
}

// Records list the same keys in the same order, and the encoder tries the key written at the same
// place of the object before; a key that differs there, or one first written by the object before,
// must still get its own string reference.
TEST(Amf3Encode, KeysRepeatedAtTheSamePlaceGetTheirOwnReferences) {
  Value v = arr({obj("", {{"a", 1}, {"b", 2}}), obj("", {{"a", 3}, {"c", 4}}),
                 obj("", {{"d", 5}, {"c", 6}}), obj("", {{"c", 7}, {"a", 8}})});
  EXPECT_EQ(toHex(encoded(v)), toHex(hex("09 09 01"
                                         "0A 0B 01 03 61 04 01 03 62 04 02 01"  // a=0, b=1
                                         "0A 01 00 04 03 03 63 04 04 01"        // c=2
                                         "0A 01 03 64 04 05 04 04 06 01"        // d=3
                                         "0A 01 04 04 07 00 04 08 01")));
  EXPECT_TRUE(decoded(encoded(v)).deepEquals(v));
}

// A name longer than a member name holds inside is a shared text: the same name made twice is
// two texts, which the guess at its place cannot tell are equal; the string table still finds it.
TEST(Amf3Encode, LongNamesRepeatedAtTheSamePlaceAreReferenced) {
  std::string a = "a_member_name_of_20b", b = "b_member_name_of_20b";
  Value v = arr({obj("", {{a.c_str(), 1}}), obj("", {{a.c_str(), 2}}), obj("", {{b.c_str(), 3}}),
                 obj("", {{a.c_str(), 4}})});
  auto text = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
  std::vector<std::uint8_t> want;
  for (const auto& part : {hex("09 09 01  0A 0B 01 29"), text(a), hex("04 01 01"),
                           hex("0A 01 00 04 02 01"),  // a is string 0
                           hex("0A 01 29"), text(b), hex("04 03 01"), hex("0A 01 00 04 04 01")})
    want.insert(want.end(), part.begin(), part.end());
  EXPECT_EQ(toHex(encoded(v)), toHex(want));
}

// Texts are compared by their first and last words up to 16 bytes, and whole past that: texts of
// one length that differ in any one byte are two strings, and the same text made twice is one.
TEST(Amf3Encode, TextsThatDifferInOneByteAreWrittenApart) {
  for (std::size_t n = 1; n <= 40; ++n) {
    for (std::size_t k = 0; k < n; ++k) {
      SCOPED_TRACE("length " + std::to_string(n) + ", byte " + std::to_string(k));
      std::string a(n, 'a'), b = a;
      b[k] = 'b';
      Value v = arr({Value(a), Value(b), Value(std::string(a))});
      auto bytes = encoded(v);
      std::size_t header = n < 64 ? 1 : 2;
      EXPECT_EQ(bytes.size(), 3 + 2 * (1 + header + n) + 2);  // the last is a reference
      EXPECT_TRUE(sameGraph(decoded(bytes), v));
      // The same as member names at one place of two objects.
      Value records = arr({obj("", {{a.c_str(), 1}}), obj("", {{b.c_str(), 2}})});
      EXPECT_TRUE(sameGraph(decoded(encoded(records)), records));
    }
  }
}

// A list or object that only one value holds is not looked up in the object table, yet it takes
// its number there: what is written after it, and referenced, keeps the number it always had.
TEST(Amf3Encode, ContainersHeldOnceStillTakeTheirNumbers) {
  Value shared = arr({});
  EXPECT_EQ(toHex(encoded(arr({arr({}), shared, shared}))),
            toHex(hex("09 07 01  09 01 01  09 01 01  09 04")));  // the second is object 2
  // The child is held only by its parent, and reaches its parent again.
  Value root = obj("", {});
  root.asObject()->set("child", obj("", {{"up", root}}));
  EXPECT_EQ(toHex(encoded(root)),
            toHex(hex("0A 0B 01 0B 63 68 69 6C 64  0A 01 05 75 70 0A 00 01  01")));
  breakCycles(root);
}

// The output grows while it is written: a text longer than all the room kept between encodes,
// and many small elements and vector items after it, each land whole.
TEST(Amf3Encode, OutputPastTheRoomKeptIsWrittenWhole) {
  std::string big(3u << 20, 'q');
  big[12345] = 'x';
  auto list = std::make_shared<Array>();
  list->push(Value(big));
  for (int i = 0; i < 100000; ++i) list->push(i % 3 ? Value(i * 1000) : Value(i % 2 == 0));
  auto items = std::make_shared<Array>();
  for (int i = 0; i < 5000; ++i) items->push(Value(i / 7.0));
  list->push(obj("__amf3_vector_double", {{"fixed", false}, {"items", Value(items)}}));
  Value v(list);
  EXPECT_TRUE(sameGraph(decoded(encoded(v)), v));
}

TEST(Amf3Encode, AnEncodeStartsWithNoneOfTheKeysOfTheOneBefore) {
  (void)encoded(obj("", {{"a", 1}, {"b", 2}}));
  EXPECT_EQ(toHex(encoded(obj("", {{"x", 1}, {"b", 2}}))),
            toHex(hex("0A 0B 01 03 78 04 01 03 62 04 02 01")));
}

TEST(Amf3Encode, VectorItemsAreConvertedToTheElementType) {
  Value v = obj("__amf3_vector_int", {{"fixed", false}, {"items", arr({2.9, "7"})}});
  EXPECT_EQ(toHex(encoded(v)), toHex(hex("0D 05 00 00 00 00 02 00 00 00 07")));
}

}  // namespace
}  // namespace quorlin
