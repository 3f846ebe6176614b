// A level's media as its tables give them: its web videos (the walkthrough of each way through the
// level, the puzzle videos by skip id) and its sounds (the effects `<name>_<level>`, the scene music
// by the names as they stand, the story pages' voice lines `text<p>_<level>` or the level's own
// voice names). The level script
// reads the videos for the walkthrough and skip links; the package writer reads the sound classes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorlin {

// Placeholders on the game's own example site until the videos exist.
struct VideoLinks {
  // The hard-mode walkthrough (of the yes way where the route question asks), the other way's
  // ("" where the level has one way), and the medium-mode walkthrough.
  std::string_view hard, hardOtherWay, medium;
  // Each mode's puzzle videos by skip id, entry 0 unused.
  std::vector<std::string_view> hardPuzzles, mediumPuzzles;
};

struct LevelSoundTable {
  int level;
  // The `playsoundk` names, each carried as the class `<name>_<level>`.
  std::span<const std::string_view> effects;
  std::vector<std::string_view> music;
  int storyPages;
  // The voice lines' name before the page number.
  std::string_view voice = "text";

  // Every sound class the package carries.
  std::vector<std::string> classes() const {
    const std::string suffix = "_" + std::to_string(level);
    std::vector<std::string> out;
    for (std::string_view effect : effects) out.push_back(std::string(effect) + suffix);
    for (std::string_view m : music) out.emplace_back(m);
    for (int p = 1; p <= storyPages; ++p) out.push_back(std::string(voice) + std::to_string(p) + suffix);
    return out;
  }
};

}  // namespace quorlin
