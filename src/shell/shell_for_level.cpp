#include "shell/shell_for_level.h"

#include "shell/shell.h"

namespace quorlin {

ShellState& ShellForLevel::state() { return shell_.state(); }
Stage& ShellForLevel::stage() { return shell_.stage(); }
MovieClipPtr ShellForLevel::getClass(std::string_view name) { return shell_.getClass(name); }
Sound ShellForLevel::uiSound(std::string_view name) { return shell_.sounds().create(name); }
// The loaded package's classes are in the sound library while the level is loaded.
Sound ShellForLevel::getClass1(std::string_view name) { return shell_.sounds().create(name); }
void ShellForLevel::stopAllSounds() { shell_.stopAllSounds(); }
MovieClipPtr& ShellForLevel::sharedClip(const std::string& property) { return shell_.sharedClip(property); }
void ShellForLevel::storeData1(const ObjectPtr& record) { shell_.records().storeData1(record, shell_.currentFrame()); }
void ShellForLevel::cloudFun(int level) { shell_.cloudFun(level); }
bool ShellForLevel::isChanged(bool hard, bool medium) const { return shell_.isChanged(hard, medium); }
void ShellForLevel::outerfalse() { shell_.outerfalse(); }
void ShellForLevel::levelplaycontxy() { shell_.levelplaycontxy(); }
void ShellForLevel::reduceSkip(std::function<void(bool)> callback, int level, int skipId) {
  shell_.reduceSkip(std::move(callback), level, skipId);
}
void ShellForLevel::deductSkipPuzzleCoins(std::function<void(bool)> callback, int level, int skipId) {
  shell_.deductSkipPuzzleCoins(std::move(callback), level, skipId);
}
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
