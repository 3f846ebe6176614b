// The support mail's texts: the subject and the twelve-line body (device lines, a greeting to the
// maker, the game and its version, and lines for the player's issue, level and comment) in each
// of the game's 26 languages, built by `ContactDetails` into the shell fields `GameName`,
// `MyMess`, `subj` and `MySpecs`.
#pragma once

#include <string>
#include <string_view>

namespace quorlin {

class ShellState;

struct SupportMailTexts {
  std::string_view greeting, gameLabel, versionLabel, issueLabel, levelLabel, commentLabel, subject, osLabel,
      manufacturerLabel, modelLabel, title;
};

// The texts of a language identifier; null for one outside the 26.
const SupportMailTexts* supportMailTexts(std::string_view language);

// `ContactDetails`: fills GameName, MyMess, subj and MySpecs for state.Language from `version`
// and the device fields; a language outside the 26 leaves all four unchanged.
void ContactDetails(ShellState& state);

}  // namespace quorlin
