/*
 * Checks parseXml and the lookup helpers of the element tree it returns, using small documents for
 * version lists, attribute settings and text tables. The lookups turn missing items into empty
 * text, while child and hasAttribute can still tell missing from empty. Malformed input must give
 * an error containing a known fragment.
 */
#include "formats/xml_bridge.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

// On a parse error this records a non-fatal failure and returns an empty element, so later lookups
// in the test fail too instead of reading a missing result.
XmlElement parsed(std::string_view text) {
  auto r = parseXml(text);
  EXPECT_TRUE(r.ok()) << r.error();
  return r.ok() ? r.value() : XmlElement{};
}

TEST(XmlBridge, LevelVersionList) {
  XmlElement list = parsed(R"(<?xml version="1.0" encoding="utf-8"?>
    <versions>
      <L1>1</L1>
      <L12> 3 </L12>
      <!-- level 20 not listed -->
      <L50>2</L50>
    </versions>)");
  EXPECT_EQ(list.name, "versions");
  // The XML comment between the elements does not count as a child.
  EXPECT_EQ(list.children.size(), 3u);
  // The source holds " 3 ", so surrounding blanks are trimmed from the text.
  EXPECT_EQ(list.childText("L12"), "3");
  EXPECT_EQ(list.childText("L50"), "2");
  EXPECT_EQ(list.child("L20"), nullptr);
  EXPECT_EQ(list.childText("L20"), "");
}

TEST(XmlBridge, RemoteConfigurationAttributes) {
  XmlElement config = parsed(R"(<config>
      <Vesnadelv7 id="1.9"/>
      <NewGame var1="Game9" available="YES" icon="i.png" link="https://example.com/a?b=1&amp;c=2"/>
      <Categorycount id1="4"/>
      <swfcount id="45.9"/>
      <UpdatePanel id=""/>
    </config>)");
  EXPECT_EQ(config.childAttribute("Vesnadelv7", "id"), "1.9");
  EXPECT_EQ(config.childAttribute("NewGame", "available"), "YES");
  // The entity &amp; in the attribute is decoded to a plain ampersand.
  EXPECT_EQ(config.childAttribute("NewGame", "link"), "https://example.com/a?b=1&c=2");
  EXPECT_EQ(config.childAttribute("swfcount", "id"), "45.9");
  const XmlElement* panel = config.child("UpdatePanel");
  ASSERT_NE(panel, nullptr);
  // The attribute is present though its value is empty, which childAttribute alone could not show.
  // Names are case-sensitive, so "ID" is not found.
  EXPECT_TRUE(panel->hasAttribute("id"));
  EXPECT_FALSE(panel->hasAttribute("ID"));
  // Missing elements and attributes read as the empty text.
  EXPECT_EQ(config.childAttribute("cate2", "id"), "");
  EXPECT_EQ(config.childAttribute("NewGame", "nothing"), "");
}

TEST(XmlBridge, TextTableTexts) {
  XmlElement table = parsed(
      "<texts><txt1>The door is locked.</txt1><txt2><![CDATA[Use <the> key]]></txt2>"
      "<txt3>caf\xC3\xA9 &lt;ok&gt; &#65;</txt3><txt4/></texts>");
  EXPECT_EQ(table.childText("txt1"), "The door is locked.");
  // CDATA content is taken literally, so <the> stays text and does not become a child element.
  EXPECT_EQ(table.childText("txt2"), "Use <the> key");
  EXPECT_EQ(table.childText("txt3"), "caf\xC3\xA9 <ok> A");
  // An empty element and the absent txt5 both read as "".
  EXPECT_EQ(table.childText("txt4"), "");
  EXPECT_EQ(table.childText("txt5"), "");
}

TEST(XmlBridge, MalformedDocumentsAreErrors) {
  std::string deep;
  // The <= makes one element more than kMaxXmlNesting, and the matching end tags keep the document
  // well formed apart from its depth.
  for (int i = 0; i <= kMaxXmlNesting; ++i) deep += "<a>";
  for (int i = 0; i <= kMaxXmlNesting; ++i) deep += "</a>";
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"empty", "", "XML: "},
      {"text only", "404 Not Found", "XML: "},
      {"unclosed element", "<a><b></a>", "XML: "},
      {"bad attribute", "<a id=1/>", "XML: "},
      {"two top-level elements", "<a/><b/>", "more than one top-level element"},
      {"nesting too deep", deep, "nesting deeper than 64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = parseXml(c.text);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
  }
}

TEST(XmlBridge, EntityDeclarationsAreNotExpanded) {
  // A document type with entities is skipped; its entities never reach the text.
  auto r = parseXml(R"(<!DOCTYPE a [<!ENTITY x "boom">]><a>&x;</a>)");
  ASSERT_TRUE(r.ok()) << r.error();
  // The reference stays as the literal characters &x; and "boom" does not appear.
  EXPECT_EQ(r.value().text, "&x;");
}

}  // namespace
}  // namespace quorlin
