// The cases every drawing of the settings' switches is checked on: one setting off alone moves
// its own button only (a switch shows frame 1 on, 2 off; the don't-ask box frame 2 ticked).
#pragma once

namespace quorlin::testing {

struct SettingsSwitchCase {
  const char* name;
  bool music, effects, voice, dontAsk;
  int musicFrame, effectsFrame, voiceFrame, boxFrame;
};

inline constexpr SettingsSwitchCase kSettingsSwitchCases[] = {
    {"all on", true, true, true, false, 1, 1, 1, 1},
    {"music off", false, true, true, false, 2, 1, 1, 1},
    {"sound effects off", true, false, true, false, 1, 2, 1, 1},
    {"voice off", true, true, false, false, 1, 1, 2, 1},
    {"don't ask", true, true, true, true, 1, 1, 1, 2}};

}  // namespace quorlin::testing
