// XML documents from the servers and the level packages (the level version list, the remote
// configuration, the promotion feed, the level text tables), read into a small owned tree.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/result.h"

namespace quorlin {

inline constexpr int kMaxXmlNesting = 64;

struct XmlElement {
  std::string name;
  // The text and CDATA directly inside the element, joined, white space at both ends trimmed.
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;  // in document order
  std::vector<XmlElement> children;                             // child elements, in order

  // The first child element of that name, or null.
  const XmlElement* child(std::string_view childName) const;
  // A missing child or attribute reads as the empty text.
  std::string childText(std::string_view childName) const;
  bool hasAttribute(std::string_view attributeName) const;
  std::string attribute(std::string_view attributeName) const;
  std::string childAttribute(std::string_view childName, std::string_view attributeName) const;
};

// The document element of a well-formed document with exactly one; anything else (a syntax
// error, no element, several top-level elements, nesting deeper than kMaxXmlNesting) is an
// error. Entities other than the standard ones and character references are not expanded and
// nothing outside the text is ever read.
Result<XmlElement> parseXml(std::string_view text);

}  // namespace quorlin
