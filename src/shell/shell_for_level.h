// The shell's side of the level-facing interface: each request of a level, one call into the
// shell part that owns it, and the few state fields a level may use, read from the shell state.
#pragma once

#include "level_engine/shell_interface.h"

namespace quorlin {

class Shell;
class ShellState;

// ShellInterface carries the requests and ShellFields the state fields. The second base is
// private, and so are its overrides below, so outside code reaches the fields only through
// state().
class ShellForLevel final : public ShellInterface, private ShellFields {
 public:
  // Keeps a reference and owns nothing, so the shell must outlive this object.
  explicit ShellForLevel(Shell& shell) : shell_(shell) {}

  // Only code inside the class may convert to the private base, which is why this method can hand
  // it out. The result is this same object and lives no longer than it.
  ShellFields& state() override { return *this; }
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
  int puzzleSkipCharge(const std::string& scene) const override;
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
  const std::string& Language() const override;
  const std::string& Platform() const override;
  bool Hardmode() const override;
  bool Mediummode() const override;
  int ssst() const override;
  int walkNO() const override;
  int WalkThrough_url_no() const override;
  // A non-const reference marks a field that a level may write; a plain value such as walkNO() is
  // a copy taken at the call.
  std::int32_t& TotalHintCount() override;
  bool bgsoundon() const override;
  bool effctsound() const override;
  bool voicesound() const override;
  double isVersionNumber() const override;
  bool isTaskCompletedshow() const override;
  // The const covers the pointer only: a level cannot swap the array, but it can still change the
  // entries of the one it points to.
  const ArrayPtr& ZSarrShownHint_Hard() const override;
  const ArrayPtr& ZSarrShownHint_Medium() const override;
  const ArrayPtr& SSKarrShownHint_Hard() const override;
  const ArrayPtr& SSKarrShownHint_Medium() const override;
  ArrayPtr& arrWalkthroughUrl() override;
  ArrayPtr& arrskipvideoUrl() override;
  double& starCount() override;
  std::int32_t& timeValue() override;
  bool& dynamicgame5() override;
  ObjectPtr record(int n) const override;

  ShellState& fields() const;

  Shell& shell_;
};

}  // namespace quorlin
