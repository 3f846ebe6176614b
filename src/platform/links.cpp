/*
 * Turns a link into its percent-encoded form or a refusal with a reason, and builds mail links
 * from plain parts. Both ways go through encodeInto(), which escapes every byte outside a keep set
 * chosen for that part of the link. checkLink() takes text that may already hold escapes and
 * leaves them alone, while mailtoLink() takes plain text and encodes '%' as well. A link built by
 * mailtoLink() can therefore pass through checkLink() without being encoded twice.
 */
#include "platform/links.h"

#include <cctype>
#include <cstring>

namespace quorlin {

namespace {

const char* kHex = "0123456789ABCDEF";

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isUnreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Writes one byte, high half first: a blank (0x20) gives %20, and a two-byte UTF-8 letter gives
// two escapes.
void escape(std::string& out, unsigned char c) {
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

// Appends s, encoding every byte outside unreserved and `keep`; with keepEscapes, valid %XX
// escapes stay as they are.
void encodeInto(std::string& out, std::string_view s, const char* keep, bool keepEscapes = true) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (keepEscapes && c == '%' && i + 2 < s.size() && isHex(s[i + 1]) && isHex(s[i + 2])) {
      out += s.substr(i, 3);
      // The loop's own ++i passes the '%', so two more steps skip the digits: %41 stays %41, while
      // a lone '%' becomes %25.
      i += 2;
    } else if (isUnreserved(c) || (c != '%' && c != 0 && std::strchr(keep, c))) {
      // strchr() also matches the closing zero of keep, so the condition rules out a zero byte,
      // which is then escaped as %00.
      out += static_cast<char>(c);
    } else {
      escape(out, c);
    }
  }
}

bool hasControl(std::string_view s) {
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f) return true;
  }
  return false;
}

// Characters a web address keeps as they are (its structure and the sub-delimiters).
const char* kWebKeep = ":/?#[]@!$&'()*+,;=";
// Characters a mailto address part or query value keeps (RFC 6068 some-delims, '/', '?').
const char* kMailKeep = "!$'()*+,;:@/?";

LinkCheck refuse(std::string reason) { return {false, "", std::move(reason)}; }

}  // namespace

LinkCheck checkLink(std::string_view url) {
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return refuse("no scheme");
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  std::string_view rest = url.substr(colon + 1);

  if (scheme == "http" || scheme == "https") {
    if (hasControl(rest)) return refuse("control character in link");
    if (rest.substr(0, 2) != "//") return refuse("web link without a host");
    std::size_t hostEnd = rest.find_first_of("/?#", 2);
    // hostEnd counts from the start of rest, so the two slashes are taken off: in //ab/c it is 4,
    // and the host is the 2 characters ab.
    std::string_view host = rest.substr(2, hostEnd == std::string_view::npos ? rest.npos
                                                                             : hostEnd - 2);
    if (host.empty() || host.find(' ') != std::string_view::npos) {
      return refuse("web link without a valid host");
    }
    LinkCheck ok{true, scheme + ":", ""};
    encodeInto(ok.link, rest, kWebKeep);
    return ok;
  }

  if (scheme == "mailto") {
    std::size_t q = rest.find('?');
    std::string_view address = rest.substr(0, q);
    if (hasControl(address)) return refuse("control character in mail address");
    LinkCheck ok{true, "mailto:", ""};
    encodeInto(ok.link, address, kMailKeep);
    if (q == std::string_view::npos) return ok;
    ok.link += '?';
    std::string_view query = rest.substr(q + 1);
    // Each field is name=value; the value is encoded whole, line breaks and all.
    while (true) {
      std::size_t amp = query.find('&');
      std::string_view field = query.substr(0, amp);
      std::size_t eq = field.find('=');
      encodeInto(ok.link, field.substr(0, eq), "");
      if (eq != std::string_view::npos) {
        ok.link += '=';
        // Only the first '=' splits the field; a later one is encoded, so a=b=c becomes a=b%3Dc.
        encodeInto(ok.link, field.substr(eq + 1), kMailKeep);
      }
      if (amp == std::string_view::npos) break;
      ok.link += '&';
      query = query.substr(amp + 1);
    }
    return ok;
  }
  return refuse("scheme \"" + scheme + "\" is not allowed");
}

std::string mailtoLink(const std::string& to, const std::vector<std::string>& cc,
                       const std::string& subject, const std::string& body) {
  std::string link = "mailto:";
  // A comma or '?' inside an address is encoded, so only the separators added here divide the
  // link.
  encodeInto(link, to, "@", false);
  const char* sep = "?";
  if (!cc.empty()) {
    link += "?cc=";
    for (std::size_t i = 0; i < cc.size(); ++i) {
      if (i) link += ',';
      encodeInto(link, cc[i], "@", false);
    }
    sep = "&";
  }
  link += sep;
  link += "subject=";
  encodeInto(link, subject, "", false);
  link += "&body=";
  encodeInto(link, body, "", false);
  return link;
}

}  // namespace quorlin
