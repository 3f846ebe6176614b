// Restore of the shell fields from the main save object, the two migrations of older saves, and
// the start-up read of the main save file that decides between a restore and a new profile.
// Every value from a file or a cloud copy is untrusted: a list or object field takes only a list
// or object of bounded nesting that does not contain itself, a String field only a text, number
// or Boolean; anything else leaves the field as it was and is reported, key by key.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "persistence/main_save.h"
#include "persistence/save_files.h"
#include "persistence/shell_state.h"

namespace quorlin {

struct RestoreContext {
  // The shell frame the restore runs on: 2 at start-up, 3..9 for a cloud copy taken over during
  // the start-up frames, 10 and later afterwards.
  int shellFrame = 2;
  // The economy's balance refresh (`updateCoins`), which stores the balance keys and writes the
  // main save file; run last.
  std::function<void()> updateCoins;
};

// Language, language number and the sound switches come from a save only on frame 2 or from
// frame 10 on, so a cloud copy taken over during start-up keeps this device's settings.
inline bool deviceKeysRestored(int shellFrame) { return shellFrame == 2 || shellFrame >= 10; }

// A key whose value its field could not take.
struct Refusal {
  std::string key;
  std::string why;
};

// `retriveDatas1`: copies each present key back into the field of the same name with the field's
// type conversion, then runs the opened-levels migration and the balance refresh. Returns the keys
// whose values were refused, each with the reason.
std::vector<Refusal> retriveDatas1(ShellState& state, MainSave& save, const RestoreContext& ctx);

// Opened-levels migration, once per save: the levels of `PlayingLevel` not yet in `LevelOpenedArr`
// join it, in ascending order. One already there is not appended again: the level manager keeps
// each number in the list at most once, and a new profile's second start (its first start
// migrates nothing) would otherwise list every level it started twice.
void migrateOpenedLevels(ShellState& state, MainSave& save);

// `hintchange`, at every start: a legacy coin balance of 5 or more becomes hints (a fifth of it,
// replacing the hint balance), the video balance is divided by 5 and the conversion notice is due.
void hintchange(ShellState& state, MainSave& save, const std::function<void()>& updateCoins);

enum class MainSaveRead {
  NewProfile,    // no file: every field keeps its default
  Restored,      // the object held `tcoin` and was restored
  FromCopy,      // the file was damaged or missing: kept aside, and its last good copy restored
  NotMarked,     // the object had no `tcoin`: kept and written back with it, nothing restored
  Unreadable,    // damaged and no good copy, or gone and its copy damaged: what there was is
                 // kept aside, every field keeps its default
};

// The start-up read of the main save file: the completion-map holder and the main save object are
// made new, the file is read, and a usable save is restored; each refused key is traced. A damaged
// file is kept aside under another name; a damaged or missing one gives way to its last good copy
// when that reads. The keys no field took stay in the object, with any cycle among them cut.
MainSaveRead readMainSave(ShellState& state, MainSave& save, SaveFiles& files,
                          const RestoreContext& ctx);

}  // namespace quorlin
