/*
 * Answers a level's requests by passing them to the shell, and its field reads by looking them up
 * in the shell's state. Nothing is cached: every field accessor goes through fields(), so a level
 * sees a change as soon as the shell makes it, and a write through a returned reference lands in
 * the state itself. The requests add little of their own beyond argument order, the current frame
 * given to storeData1 and the free function behind puzzleSkipCharge.
 */
#include "shell/shell_for_level.h"

#include "economy/economy.h"
#include "persistence/shell_state.h"
#include "shell/shell.h"

namespace quorlin {

// A level number valid on one side must be valid on the other, so changing only one of the two
// counts stops the build.
static_assert(ShellFields::kLevels == ShellState::kLevels);

// Const, yet it returns a writable state: shell_ is a reference, so the constness of this object
// does not reach the shell.
ShellState& ShellForLevel::fields() const { return shell_.state(); }
const std::string& ShellForLevel::Language() const { return fields().Language; }
const std::string& ShellForLevel::Platform() const { return fields().Platform; }
bool ShellForLevel::Hardmode() const { return fields().Hardmode; }
bool ShellForLevel::Mediummode() const { return fields().Mediummode; }
int ShellForLevel::ssst() const { return fields().ssst; }
int ShellForLevel::walkNO() const { return fields().walkNO; }
int ShellForLevel::WalkThrough_url_no() const { return fields().WalkThrough_url_no; }
std::int32_t& ShellForLevel::TotalHintCount() { return fields().TotalHintCount; }
bool ShellForLevel::bgsoundon() const { return fields().bgsoundon; }
bool ShellForLevel::effctsound() const { return fields().effctsound; }
bool ShellForLevel::voicesound() const { return fields().voicesound; }
double ShellForLevel::isVersionNumber() const { return fields().isVersionNumber; }
bool ShellForLevel::isTaskCompletedshow() const { return fields().isTaskCompletedshow; }
const ArrayPtr& ShellForLevel::ZSarrShownHint_Hard() const { return fields().ZSarrShownHint_Hard; }
const ArrayPtr& ShellForLevel::ZSarrShownHint_Medium() const { return fields().ZSarrShownHint_Medium; }
const ArrayPtr& ShellForLevel::SSKarrShownHint_Hard() const { return fields().SSKarrShownHint_Hard; }
const ArrayPtr& ShellForLevel::SSKarrShownHint_Medium() const { return fields().SSKarrShownHint_Medium; }
// Returns the pointer itself, not a copy, so a level may put another array in its place;
// Shell::maintitleFrame also replaces it, which drops what was there.
ArrayPtr& ShellForLevel::arrWalkthroughUrl() { return fields().arrWalkthroughUrl; }
ArrayPtr& ShellForLevel::arrskipvideoUrl() { return fields().arrskipvideoUrl; }
double& ShellForLevel::starCount() { return fields().starCount; }
std::int32_t& ShellForLevel::timeValue() { return fields().timeValue; }
// Exposes element 5 alone, so a level cannot reach the rest of dynamicgame through this interface.
bool& ShellForLevel::dynamicgame5() { return fields().dynamicgame[5]; }
ObjectPtr ShellForLevel::record(int n) const { return fields().record(n); }

Stage& ShellForLevel::stage() { return shell_.stage(); }
MovieClipPtr ShellForLevel::getClass(std::string_view name) { return shell_.getClass(name); }
Sound ShellForLevel::uiSound(std::string_view name) { return shell_.sounds().create(name); }
// The loaded package's classes are in the sound library while the level is loaded.
Sound ShellForLevel::getClass1(std::string_view name) { return shell_.sounds().create(name); }
void ShellForLevel::stopAllSounds() { shell_.stopAllSounds(); }
MovieClipPtr& ShellForLevel::sharedClip(const std::string& property) { return shell_.sharedClip(property); }
// The frame is read at the moment of the call, so the record goes with the frame the shell is on
// then, not the one the level started on.
void ShellForLevel::storeData1(const ObjectPtr& record) { shell_.records().storeData1(record, shell_.currentFrame()); }
void ShellForLevel::cloudFun(int level) { shell_.cloudFun(level); }
bool ShellForLevel::isChanged(bool hard, bool medium) const { return shell_.isChanged(hard, medium); }
void ShellForLevel::outerfalse() { shell_.outerfalse(); }
void ShellForLevel::levelplaycontxy() { shell_.levelplaycontxy(); }
// The callback is moved on to the shell and must not be used here afterwards.
void ShellForLevel::reduceSkip(std::function<void(bool)> callback, int level, int skipId) {
  shell_.reduceSkip(std::move(callback), level, skipId);
}
void ShellForLevel::deductSkipPuzzleCoins(std::function<void(bool)> callback, int level, int skipId) {
  shell_.deductSkipPuzzleCoins(std::move(callback), level, skipId);
}
// The qualifier is needed: inside this class the bare name finds this method, which would call
// itself without end.
int ShellForLevel::puzzleSkipCharge(const std::string& scene) const { return quorlin::puzzleSkipCharge(scene); }
void ShellForLevel::deductHintPuzzleCoins(std::function<void(bool)> callback, int level, int chargeId, int kind) {
  shell_.deductHintPuzzleCoins(std::move(callback), level, chargeId, kind);
}
void ShellForLevel::deductSkiplevelkeys(int level, std::function<void(bool)> callback) {
  shell_.deductSkiplevelkeys(level, std::move(callback));
}
void ShellForLevel::walkthroughFun(int level) { shell_.walkthroughFun(level); }
void ShellForLevel::PuzzleVideoFun() { shell_.PuzzleVideoFun(); }
void ShellForLevel::EarnPanelFun() { shell_.EarnPanelFun(); }
void ShellForLevel::TaskcompletedFun() { shell_.TaskcompletedFun(); }
void ShellForLevel::ClearShar() { shell_.ClearShar(); }
void ShellForLevel::shared_object(int level, int score) { shell_.shared_object(level, score); }
void ShellForLevel::MainMenu() { shell_.MainMenu(); }

}  // namespace quorlin
