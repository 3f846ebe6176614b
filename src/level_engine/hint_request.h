// The hint request: the hint buttons run the level's decision tree (its rules read at level load
// by the rule language, or the branches a level builds itself), which picks one leaf for the
// player's situation; pointer and back leaves show at once, the others fill the hint leaf record
// and are charged once per level, charge id and mode through the shell, whose answer shows them.
#pragma once

#include <memory>
#include <string>

#include "level_engine/hint_rules.h"

namespace quorlin {

class Vgamecontainer;

class HintRequest {
 public:
  explicit HintRequest(Vgamecontainer& level) : level_(level) {}

  void BghintFun();
  // The level's decision tree: marks cleared, then the first unmet test of the view's branch.
  void HintCountFun1();
  // A scene's own hand (a free hint): the clip at `path` shown and played from frame 2 with input
  // off; 600 ms later input is back and the hand hidden at its last frame.
  void sceneHand(const std::string& path);
  static constexpr double kSceneHandMs = 600;
  // Reads the level's hint rules, once; rule text the language refuses throws `HintRuleError`.
  void loadHintRules();
  // The view the tree is keyed by: the overlay's label while it shows, else the scene's.
  std::string hintView() const;
  void ShowHintCheckzoom();
  void funHintCallBackFunction(bool paid);
  void hintfuncom();
  void hintCountFun();

  // The hint leaf record.
  int ComeId = 0, DummyNo = 0, dragId = 0;
  bool invDrag = false;
  std::string backGoLabel;

 private:
  Vgamecontainer& level_;
  std::shared_ptr<const HintRuleTree> hintRuleTree_;
};

}  // namespace quorlin
