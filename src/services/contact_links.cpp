/*
 * Checks and opens the maker's links and wires the popups that offer them. A web address passes
 * `webLink`, which yields the normalised link or nothing, before it reaches the links layer; the
 * support mail takes its own branch in `open` with a mailto test. The popup buttons and the
 * numbered `support` calls both end in `open`, so the scheme rules stand in one place.
 */
#include "services/contact_links.h"

#include "services/support_mail.h"
#include "platform/links.h"
#include "platform/settings.h"
#include "runtime/trace.h"
#include "services/panel_helpers.h"
#include "services/services_host.h"
#include "persistence/shell_state.h"

namespace quorlin {

std::optional<std::string> webLink(const std::string& url) {
  const LinkCheck check = checkLink(url);
  // The prefix "http" covers https as well. `checkLink` can allow other schemes, so its approval
  // alone is not enough here.
  if (!check.allowed || check.link.rfind("http", 0) != 0) {
    trace("links: not a web link: " + (check.allowed ? check.link : check.reason));
    return std::nullopt;
  }
  return check.link;
}

bool openWebLink(ServicesHost& host, const std::string& url) {
  const auto link = webLink(url);
  return link && host.links().openLink(*link);
}

std::optional<std::string> shareText(const std::string& storePage) {
  const auto link = webLink(storePage);
  if (!link) return std::nullopt;
  return "Download now " + *link;
}

std::string ContactLinks::link(MakerLink which) const {
  const Settings& s = host_.settings();
  switch (which) {
    case MakerLink::Social: return s.socialPage;
    case MakerLink::Photo: return s.photoPage;
    case MakerLink::Microblog: return s.microblogPage;
    case MakerLink::MessengerChannel: return s.messengerChannel;
    case MakerLink::MessengerChat: return s.messengerChat;
    // Built anew at each call, so the mail carries the subject and body the shell holds at that
    // moment.
    case MakerLink::SupportMail:
      return supportMailLink(s.supportMail, s.supportCopies, host_.state().subj, host_.state().MySpecs);
  }
  return {};
}

void ContactLinks::open(MakerLink which, bool clickSound) {
  const std::string url = link(which);
  if (which != MakerLink::SupportMail) {
    openWebLink(host_, url);
  } else if (url.rfind("mailto:", 0) == 0) {
    host_.links().openLink(url);
  } else {
    trace("links: the support mail is no mailto link, not opened");
  }
  // Reached on every branch: the click is heard even when the link was refused.
  if (clickSound) host_.playSound("arrowsnd");
}

void ContactLinks::openGuarded(MakerLink which) {
  if (!host_.state().nextstop) open(which);
}

void ContactLinks::support(int k, bool guarded) {
  static constexpr MakerLink kLinks[] = {MakerLink::Social, MakerLink::Photo, MakerLink::Microblog,
                                         MakerLink::MessengerChat, MakerLink::SupportMail};
  // Must come before the table is indexed: 1 to 5 map to entries 0 to 4, anything else does
  // nothing.
  if (k < 1 || k > 5) return;
  if (guarded) {
    openGuarded(kLinks[k - 1]);
  } else {
    open(kLinks[k - 1]);
  }
}

void ContactLinks::showPopup(const char* name, bool clickSound) {
  if (clickSound) host_.playSound("arrowsnd");
  auto popup = findClip(host_.root(), name);
  if (!popup) return;
  popup->setVisible(true);
  languageFrames(*popup, host_.state().Language, {"txt"});
  const std::pair<const char*, MakerLink> buttons[] = {{"mailorv", MakerLink::SupportMail},
                                                       {"fborv", MakerLink::Social},
                                                       {"instaorv", MakerLink::Photo},
                                                       {"tweetorv", MakerLink::Microblog},
                                                       {"Wapporv", MakerLink::MessengerChannel}};
  // `which = which` copies the value into the handler, which outlives this loop and the local
  // table. The button path doubles as the handler name, so reopening the popup does not wire a
  // button twice.
  for (const auto& [button, which] : buttons)
    wire(wires_, *popup, button, EventType::MouseDown, button, [this, which = which] { open(which); });
  // The raw pointer gives the handler no ownership of the popup.
  wire(wires_, *popup, "btnClose", EventType::MouseDown, "closeFun", [this, popup = popup.get()] {
    host_.playSound("arrowsnd");
    popup->setVisible(false);
  });
}

}  // namespace quorlin
