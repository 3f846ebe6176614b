// The shell's side of the level-facing interface: each request of a level, one call into the
// shell part that owns it.
#pragma once

#include "level_engine/shell_interface.h"

namespace quorlin {

class Shell;

class ShellForLevel final : public ShellInterface {
 public:
  explicit ShellForLevel(Shell& shell) : shell_(shell) {}

  ShellState& state() override;
  Stage& stage() override;
  MovieClipPtr getClass(std::string_view name) override;
  Sound uiSound(std::string_view name) override;
  Sound getClass1(std::string_view name) override;
  void stopAllSounds() override;
  MovieClipPtr& sharedClip(const std::string& property) override;
  void storeData1(const ObjectPtr& record) override;
  void cloudFun(int level) override;
  bool isChanged(bool hard, bool medium) const override;
  void outerfalse() override;
  void levelplaycontxy() override;
  void reduceSkip(std::function<void(bool)> callback, int level, int skipId) override;
  void deductSkipPuzzleCoins(std::function<void(bool)> callback, int level, int skipId) override;
  void deductHintPuzzleCoins(std::function<void(bool)> callback, int level, int chargeId, int kind) override;
  void deductSkiplevelkeys(int level, std::function<void(bool)> callback) override;
  void walkthroughFun(int level) override;
  void PuzzleVideoFun() override;
  void EarnPanelFun() override;
  void TaskcompletedFun() override;
  void ClearShar() override;
  void shared_object(int level, int score) override;
  void MainMenu() override;

 private:
  Shell& shell_;
};

}  // namespace quorlin
