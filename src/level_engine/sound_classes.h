// The sound classes a level's package carries: its effects `<name>_<level>`, its scene music by
// the names as they stand, and the story pages' voice lines `<voice><p>_<level>` (`text<p>` unless
// the level names its voices otherwise).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorlin {

inline std::vector<std::string> levelSoundClasses(int level, std::span<const std::string_view> effects,
                                                  std::vector<std::string_view> music, int storyPages,
                                                  std::string_view voice = "text") {
  const std::string suffix = "_" + std::to_string(level);
  std::vector<std::string> out;
  for (std::string_view effect : effects) out.push_back(std::string(effect) + suffix);
  for (std::string_view m : music) out.emplace_back(m);
  for (int p = 1; p <= storyPages; ++p) out.push_back(std::string(voice) + std::to_string(p) + suffix);
  return out;
}

}  // namespace quorlin
