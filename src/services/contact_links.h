// The maker's links and the two contact popups: the social page, photo page, microblog,
// messenger channel, messenger chat with the support number, and the support mail (its subject
// and body the shell's `subj` and `MySpecs`, percent-encoded). Each opener opens its link, then
// plays the click sound; the guarded ones do nothing while the level-complete star animation
// runs (`nextstop`). A web link is opened only when it is http or https, the mail only as mailto.
#pragma once

#include <optional>
#include <string>

#include "runtime/event.h"

namespace quorlin {

class ServicesHost;

enum class MakerLink { Social, Photo, Microblog, MessengerChannel, MessengerChat, SupportMail };

class ContactLinks {
 public:
  explicit ContactLinks(ServicesHost& host) : host_(host) {}

  // The link as it is handed to the links layer.
  std::string link(MakerLink which) const;
  // Opens the link (refused unless its scheme fits), then the click sound.
  void open(MakerLink which, bool clickSound = true);
  // The same unless the level-complete star animation runs.
  void openGuarded(MakerLink which);
  // `support1` .. `support5`: social, photo, microblog, messenger chat, support mail; guarded,
  // nothing while the star animation runs.
  void support(int k, bool guarded = false);

  // `ContactFun1` (the level selection's `mailpop1`) and `onShare` (the settings' `mailpop`):
  // the click sound, then the popup with its text in the current language.
  void ContactFun1() { showPopup("mailpop1"); }
  void onShare() { showPopup("mailpop"); }
  // The popup without the click sound (the rate panel's feedback page plays its own).
  void showPopup(const char* name, bool clickSound = true);

 private:
  ServicesHost& host_;
  ListenerScope wires_;
};

// A web link from a setting or the promotion feed as it is handed on: an http or https link with
// a host and no control characters (a NUL, a line break), its other unsafe characters
// percent-encoded; nothing for any other link, which is traced.
std::optional<std::string> webLink(const std::string& url);

// Opens a web link from a setting or the promotion feed: only http and https links reach the
// system. False when refused.
bool openWebLink(ServicesHost& host, const std::string& url);

// The text `shareGameFun` shares: "Download now" and this app's store page; nothing when the store
// page is no web link, so a `file:` link or one with a NUL never goes out in a shared text.
std::optional<std::string> shareText(const std::string& storePage);

}  // namespace quorlin
