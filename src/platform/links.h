// Opening outside links (web pages, mail) and sharing a text. Only http, https and mailto links
// are ever handed to the system; a mailto link's query values are percent-encoded first, since
// the game's subject and body carry blanks, line breaks and non-Latin letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorlin {

struct LinkCheck {
  bool allowed = false;
  std::string link;    // the link as it is handed to the system
  std::string reason;  // why it was refused
};

// Validates and normalises a link: the scheme must be http, https (with a host) or mailto; no
// control characters outside a mailto query; blanks, non-ASCII bytes and other characters not
// allowed in a link are percent-encoded (existing %XX escapes are kept).
LinkCheck checkLink(std::string_view url);

// A mail link with every part encoded: "mailto:to?cc=a,b&subject=...&body=...".
std::string mailtoLink(const std::string& to, const std::vector<std::string>& cc,
                       const std::string& subject, const std::string& body);

class Links {
 public:
  virtual ~Links() = default;
  // True when the link was handed to the system; a refused link is reported, never opened.
  virtual bool openLink(const std::string& url) = 0;
  // Offers the text to the player's share targets.
  virtual void share(const std::string& text) = 0;
};

}  // namespace quorlin
