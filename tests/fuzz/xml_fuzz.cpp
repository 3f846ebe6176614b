// Parses any text and reads the tree the way the game's readers do.
#include <string_view>

#include "formats/xml_bridge.h"

namespace {

std::size_t walk(const quorlin::XmlElement& e) {
  std::size_t n = e.text.size() + e.childText("L1").size() + e.childAttribute("NewGame", "id").size();
  for (const auto& [k, v] : e.attributes) n += e.attribute(k).size() + v.size();
  for (const auto& c : e.children) n += walk(c);
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto doc = quorlin::parseXml(std::string_view(reinterpret_cast<const char*>(data), size));
  if (doc.ok()) (void)walk(doc.value());
  return 0;
}
