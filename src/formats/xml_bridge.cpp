/*
 * Turns XML text into a tree of XmlElement values and answers name lookups on it. parseXml lets
 * pugixml parse the text, checks for a single top-level element and hands it to convert, which
 * copies one element and recurses into its child elements. A Failure thrown at any depth ends the
 * recursion and comes back from parseXml as an Error.
 */
#include "formats/xml_bridge.h"

#include <pugixml.hpp>

namespace quorlin {
namespace {

struct Failure {
  std::string message;
};

// Inner white space stays: "  a b \n" has first 2 and last 4, so three characters, "a b", are
// kept.
std::string trimmed(const std::string& s) {
  const char* ws = " \t\r\n";
  auto first = s.find_first_not_of(ws);
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

// The root comes in at depth 1, so 64 levels pass and a 65th throws. Names and values are copied
// because pugixml's strings die with the document when parseXml returns.
XmlElement convert(const pugi::xml_node& node, int depth) {
  if (depth > kMaxXmlNesting)
    throw Failure{"XML: nesting deeper than " + std::to_string(kMaxXmlNesting)};
  XmlElement e;
  e.name = node.name();
  for (const auto& a : node.attributes()) e.attributes.emplace_back(a.name(), a.value());
  std::string text;
  for (const auto& c : node.children()) {
    if (c.type() == pugi::node_element)
      e.children.push_back(convert(c, depth + 1));
    else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
      text += c.value();
  }
  // Trimming waits until the pieces are joined, so spaces around a child element survive: "a <b/>
  // c" gives "a  c".
  e.text = trimmed(text);
  return e;
}

}  // namespace

// The pointer leads into `children`, so it holds only while this element lives and that vector is
// unchanged.
const XmlElement* XmlElement::child(std::string_view childName) const {
  for (const auto& c : children)
    if (c.name == childName) return &c;
  return nullptr;
}

std::string XmlElement::childText(std::string_view childName) const {
  const XmlElement* c = child(childName);
  return c ? c->text : std::string();
}

bool XmlElement::hasAttribute(std::string_view attributeName) const {
  for (const auto& [k, v] : attributes)
    if (k == attributeName) return true;
  return false;
}

// An attribute present but empty reads the same as a missing one; hasAttribute tells them apart.
std::string XmlElement::attribute(std::string_view attributeName) const {
  for (const auto& [k, v] : attributes)
    if (k == attributeName) return v;
  return std::string();
}

std::string XmlElement::childAttribute(std::string_view childName,
                                       std::string_view attributeName) const {
  const XmlElement* c = child(childName);
  return c ? c->attribute(attributeName) : std::string();
}

Result<XmlElement> parseXml(std::string_view text) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
  if (!parsed)
    return Error{std::string("XML: ") + parsed.description() + " (at byte " +
                 std::to_string(parsed.offset) + ")"};
  pugi::xml_node root;
  for (const auto& c : doc.children()) {
    if (c.type() != pugi::node_element) continue;
    // pugixml itself accepts several top-level elements, so a second one is caught here.
    if (root) return Error{"XML: more than one top-level element"};
    root = c;
  }
  if (!root) return Error{"XML: no document element"};
  try {
    return convert(root, 1);
  } catch (const Failure& f) {
    return Error{f.message};
  }
}

}  // namespace quorlin
