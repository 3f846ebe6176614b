/*
 * Pins down which links are let through and in what spelling. checkLink() gives a verdict with
 * either a normalised link or a reason for refusal, mailtoLink() builds a mail link that must pass
 * that check unchanged, and HeadlessLinks applies the same rules while recording what was opened,
 * refused or shared.
 */
#include "platform/links.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_links.h"

namespace quorlin {
namespace {

TEST(Links, ValidationTable) {
  struct Case {
    const char* url;
    bool allowed;
    const char* link;  // the normalised link when allowed
  };
  // A percent sign before two hex digits is kept as an escape and a stray one is encoded, so
  // "%41%zz" becomes "%41%25zz". Position matters too: a space is encoded in a path but refused in
  // a host, a line break is encoded in a mail body but refused in the address, and '#' stays a
  // fragment in a web link but becomes %23 in a mail body.
  const Case cases[] = {
      {"https://play.example.com/store/apps/details?id=io.quorlin.game", true,
       "https://play.example.com/store/apps/details?id=io.quorlin.game"},
      {"HTTP://Example.com/a b", true, "http://Example.com/a%20b"},
      {"https://example.com/w?v=%41%zz", true, "https://example.com/w?v=%41%25zz"},
      {"https://example.com/caf\xc3\xa9", true, "https://example.com/caf%C3%A9"},
      {"https://example.com/path#frag", true, "https://example.com/path#frag"},
      {"mailto:support@example.com", true, "mailto:support@example.com"},
      {"mailto:a@x.com?cc=b@x.com,c@x.com&subject=Regarding Issue/Feedback&body=Hello Orv,\n\n"
       "Game: Quorlin",
       true,
       "mailto:a@x.com?cc=b@x.com,c@x.com&subject=Regarding%20Issue/Feedback"
       "&body=Hello%20Orv,%0A%0AGame:%20Quorlin"},
      {"mailto:a@x.com?body=50% & more#1", true, "mailto:a@x.com?body=50%25%20&%20more%231"},
      {"mailto:a@x.com?subject=\xd0\x9f", true, "mailto:a@x.com?subject=%D0%9F"},
      {"file:///etc/passwd", false, ""},
      {"javascript:alert(1)", false, ""},
      {"intent://scan/#Intent;scheme=zxing;end", false, ""},
      {"tel:+123", false, ""},
      {"-n https://example.com", false, ""},
      {"", false, ""},
      {":nothing", false, ""},
      {"example.com/page", false, ""},
      {"https:example.com", false, ""},
      {"https://", false, ""},
      {"https:///path", false, ""},
      {"https://exa mple.com/", false, ""},
      {"https://example.com/\nX-Injected: 1", false, ""},
      {"mailto:a@x.com\n?subject=x", false, ""},
  };
  for (const auto& c : cases) {
    LinkCheck check = checkLink(c.url);
    EXPECT_EQ(check.allowed, c.allowed) << c.url;
    if (c.allowed) {
      EXPECT_EQ(check.link, c.link) << c.url;
    } else {
      EXPECT_FALSE(check.reason.empty()) << c.url;
    }
  }
}

TEST(Links, MailtoLinkEncodesEveryPart) {
  // Here '&' and '=' inside a value must be escaped, or "100% & more=yes" would start a new field.
  // The '@' and the comma between cc addresses stay bare.
  std::string link = mailtoLink("support@example.com", {"a@example.com", "b@example.com"},
                                "Regarding Issue/Feedback", "Device OS : \n\n100% & more=yes");
  EXPECT_EQ(link,
            "mailto:support@example.com?cc=a@example.com,b@example.com"
            "&subject=Regarding%20Issue%2FFeedback&body=Device%20OS%20%3A%20%0A%0A100%25%20%26"
            "%20more%3Dyes");
  // The checked link keeps the built one as it is.
  EXPECT_EQ(checkLink(link).link, link);
  // An empty cc list drops the field, so the subject follows the '?' directly.
  EXPECT_EQ(mailtoLink("s@x.com", {}, "S", "B"), "mailto:s@x.com?subject=S&body=B");
}

TEST(Links, HeadlessRecordsOpensRefusalsAndShares) {
  HeadlessLinks links;
  EXPECT_TRUE(links.openLink("https://example.com/a b"));
  EXPECT_FALSE(links.openLink("file:///etc/passwd"));
  links.share("Play Quorlin https://example.com/app");
  // An opened link is recorded in its normalised form, while shared text keeps its spaces.
  EXPECT_EQ(links.opened(), std::vector<std::string>{"https://example.com/a%20b"});
  EXPECT_EQ(links.shared(), std::vector<std::string>{"Play Quorlin https://example.com/app"});
  EXPECT_TRUE(links.log().contains("refused file:///etc/passwd: scheme \"file\" is not allowed"));
}

}  // namespace
}  // namespace quorlin
