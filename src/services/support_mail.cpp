// The support mail link built from its parts at each tap.
#include "services/support_mail.h"

namespace quorlin {

namespace {

// Encodes byte by byte, not character by character: the two UTF-8 bytes C3 A9 of "é" become
// "%C3%A9".
std::string percentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The unsigned type keeps bytes from 0x80 up positive, so c >> 4 stays within 0 to 15.
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

// mailto and copies go in unencoded, so the caller passes them ready for a link.
std::string supportMailLink(std::string_view mailto, std::string_view copies, std::string_view subject,
                            std::string_view body) {
  return std::string(mailto) + "?cc=" + std::string(copies) + "&subject=" + percentEncoded(subject) +
         "&body=" + percentEncoded(body);
}

}  // namespace quorlin
