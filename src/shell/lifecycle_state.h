// The app's pause states: running, covered by the tap-to-continue cover (the app went to the
// background or a full-screen advert opened), paused from the level's HUD, or ended (the app
// went to the background during the first three start-up frames).
#pragma once

namespace quorlin {

enum class PauseState { Running, Covered, Paused, Ended };
enum class LifecycleEvent { Deactivate, Activate, PauseButton, Continue };

// Frames 1 to 3 end the app on deactivation; frame 3 saves the sound switches first.
inline bool deactivationEndsApp(int shellFrame) { return shellFrame <= 3; }
// From frame 3 on deactivation covers the screen and saves.
inline bool deactivationCovers(int shellFrame) { return shellFrame >= 3; }

// The state after an event on the given shell frame. Coming back to the foreground changes no
// state: play goes on only after the cover or the pause panel is tapped.
PauseState nextPauseState(PauseState state, LifecycleEvent event, int shellFrame);

}  // namespace quorlin
