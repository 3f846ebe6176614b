// Links stand-in: opens nothing; records every link it would open, every refusal with its
// reason, and every shared text.
#pragma once

#include "platform/call_log.h"
#include "platform/links.h"

namespace quorlin {

class HeadlessLinks : public Links {
 public:
  bool openLink(const std::string& url) override;
  void share(const std::string& text) override;

  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& shared() const { return shared_; }
  // "open <link>", "refused <url>: <reason>", "share <text>".
  const CallLog& log() const { return log_; }

 private:
  std::vector<std::string> opened_, shared_;
  CallLog log_;
};

}  // namespace quorlin
