// The support mail link: the support address with its copies, subject and body.
#pragma once

#include <string>
#include <string_view>

namespace quorlin {

// "<mailto>?cc=<copies>&subject=<subject>&body=<body>"; subject and body are percent-encoded as
// UTF-8, so their spaces, line breaks, '&' and letters of every language reach the mail app whole.
std::string supportMailLink(std::string_view mailto, std::string_view copies, std::string_view subject,
                            std::string_view body);

}  // namespace quorlin
