#include "runtime/member_name.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace quorlin {
namespace {

// Names up to 15 bytes are held inside, longer ones shared: around that bound every name reads
// back whole through copies and moves, also once the original is gone, and hashes as a view of
// its text does (a map is probed by views).
TEST(MemberName, NamesOfEveryLengthAroundTheInlineBoundReadBackAndHashAsTheirText) {
  std::string text = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (std::size_t n = 0; n <= text.size(); ++n) {
    SCOPED_TRACE(n);
    std::string s = text.substr(0, n);
    MemberName copy, moved;
    {
      MemberName original(s);
      EXPECT_EQ(original.view(), s);
      EXPECT_EQ(original.hash(), MemberName::hashOf(s));
      copy = original;
      MemberName again(original);
      moved = std::move(again);
    }
    EXPECT_EQ(copy.view(), s);
    EXPECT_EQ(moved, copy);
    EXPECT_EQ(copy, MemberName(s));
    EXPECT_EQ(copy.size(), n);
    EXPECT_EQ(copy.empty(), n == 0);
  }
}

// Names that differ only in their length (a trailing zero byte) or in one byte, on either side
// of the inline bound, are different names.
TEST(MemberName, NamesThatDifferByOneByteOrTheirLengthDiffer) {
  struct Case {
    std::string a, b;
  } cases[] = {
      {"a", std::string("a\0", 2)},
      {"", std::string(1, '\0')},
      {"abcdefghijklmno", "abcdefghijklmnZ"},       // 15 bytes, inline
      {"abcdefghijklmnop", "abcdefghijklmnoZ"},     // 16 bytes, shared
      {"abcdefghijklmno", "abcdefghijklmnop"},      // one of each
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_FALSE(MemberName(c.a) == MemberName(c.b));
    EXPECT_FALSE(MemberName(c.a) == std::string_view(c.b));
  }
}

// An inline name is made from the bytes of its text alone: names cut from texts that go on
// differently are equal, and a name differs from one that differs in any one of its bytes, at
// every inline length.
TEST(MemberName, AnInlineNameIsItsBytesAloneAtEveryPlace) {
  const std::string a = "abcdefghijklmnopqrstuvwxyz";
  const std::string b = "abcdefghijklmnopZZZZZZZZZZ";
  for (std::size_t n = 0; n <= MemberName::kInline; ++n) {
    SCOPED_TRACE(n);
    std::string tail = a.substr(0, n) + "!?";  // the same name, followed by other bytes
    EXPECT_EQ(MemberName(std::string_view(a).substr(0, n)),
              MemberName(std::string_view(tail).substr(0, n)));
    EXPECT_EQ(MemberName(std::string_view(a).substr(0, n)).hash(),
              MemberName::hashOf(std::string_view(b).substr(0, n)));
    for (std::size_t i = 0; i < n; ++i) {
      std::string other = a.substr(0, n);
      other[i] = '#';
      EXPECT_FALSE(MemberName(a.substr(0, n)) == MemberName(other)) << "byte " << i;
    }
  }
}

}  // namespace
}  // namespace quorlin
