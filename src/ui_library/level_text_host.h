// What the level's text boxes (message box, story box, fail panel, item-name box) need of the
// running level script.
#pragma once

#include <string>
#include <string_view>

namespace quorlin {

class LevelTextHost {
 public:
  virtual ~LevelTextHost() = default;
  // The shell's `Language`.
  virtual std::string shellLanguage() const = 0;
  // The text of key `txt<N>` in the level text table `Textxml` of the current language; "" when
  // the table lacks the key (or there is no table).
  virtual std::string levelText(std::string_view key) const = 0;
};

// The text key `txt<n>`.
inline std::string textKey(int n) { return "txt" + std::to_string(n); }

}  // namespace quorlin
