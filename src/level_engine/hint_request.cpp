// The hint request: the hint buttons run the level's decision tree (its rules read at level load
// by the rule language, or the branches a level builds itself), which picks one leaf for the
// player's situation; pointer and back leaves show at once, the others fill the hint leaf record
// and are charged once per level, charge id and mode through the shell, whose answer shows them.
#include <set>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

void Vgamecontainer::BghintFun() {
  pausevar = false;
  HintCountFun1();
}

std::string Vgamecontainer::hintView() const {
  if (auto panell = stageClip("panell"); panell && panell->visible()) return panell->currentLabel();
  return sceneLabel();
}

namespace {

// The level as its hint rules read it.
class LevelHintFacts final : public HintFacts {
 public:
  explicit LevelHintFacts(const Vgamecontainer& level) : level_(level) {}
  int counter(std::string_view name) const override { return level_.counter(name); }
  bool medium() const override { return level_._Mediummode; }
  bool yesRoute() const override { return level_.dynamicgame; }
  bool drawerClosed() const override { return level_.drawerClosed(); }
  int frameOf(const std::string& clip) const override {
    auto c = level_.stageClip(clip);
    return c ? c->currentFrame() : 0;
  }
  int bagKind(int slot) const override { return level_.bag().placedAt(slot) ? level_.bag().slotKind(slot) : 0; }

 private:
  const Vgamecontainer& level_;
};

}  // namespace

void Vgamecontainer::loadHintRules() {
  if (hintRuleTree_ || hintRules().empty()) return;
  std::set<std::string, std::less<>> known{std::string(kSearchState)};
  for (const auto& [name, fresh] : progressCounters()) known.insert(name);
  hintRuleTree_ = std::make_shared<const HintRuleTree>(hintRules(), hintSettings(), kInventorySlots,
                                                      [&known](std::string_view name) { return known.count(name) > 0; });
}

Vgamecontainer::HintBranch Vgamecontainer::ruleBranch(const std::string& view) {
  HintBranch branch{view, {}};
  const std::vector<HintRuleTree::Rule>* rules = hintRuleTree_->rules(view);
  if (!rules) return branch;
  for (const HintRuleTree::Rule& rule : *rules) {
    const ReadHintLeaf& given = rule.leaf;
    HintLeaf leaf;
    switch (given.kind) {
      case ReadHintLeaf::Kind::Hotspot: leaf = HintLeaf::hotspot(given.value, given.room); break;
      case ReadHintLeaf::Kind::Item: leaf = HintLeaf::item(given.value, given.chargeId, given.dragId); break;
      case ReadHintLeaf::Kind::Text: leaf = HintLeaf::text(given.value, given.chargeId); break;
      case ReadHintLeaf::Kind::Pointer: leaf = HintLeaf::pointer(given.value); break;
      case ReadHintLeaf::Kind::Back: leaf = HintLeaf::back(); break;
      case ReadHintLeaf::Kind::Hand:
        leaf = HintLeaf::ownStep([this, clip = given.clip] {
          if (!clip.empty()) sceneHand(clip);
          else if (const std::optional<HiddenBox> box = hiddenBox()) show(stageClip(box->hand), true);
        });
        break;
      case ReadHintLeaf::Kind::None: leaf = HintLeaf::ownStep({}); break;
    }
    if (given.close || !given.goRoom.empty() || given.refresh) {
      // The steps before the hint stand even when the player then declines to pay.
      leaf = HintLeaf::ownStep([this, inner = leaf, &given] {
        if (given.close) show(stageClip("panell"), false);
        if (!given.goRoom.empty()) {
          closeOverlay();
          toScene(given.goRoom);
        }
        if (given.refresh) updatecheckFun();
        emitHint(inner);
      });
    }
    branch.tests.push_back({[this, &rule] { return !HintRuleTree::holds(rule, LevelHintFacts(*this)); }, leaf});
  }
  return branch;
}

void Vgamecontainer::sceneHand(const std::string& path) {
  MovieClipPtr hand = stageClip(path);
  if (!hand) return;
  show(hand, true);
  hand->gotoAndPlay(2);
  enablefalse();
  std::weak_ptr<MovieClip> held = hand;
  if (auto* t = timers())
    t->timeout(kSceneHandMs, [this, held] {
      enabletrue();
      if (auto h = held.lock()) {
        show(h, false);
        h->gotoAndStop(h->totalFrames());
      }
    });
}

void Vgamecontainer::HintCountFun1() {
  GlowVisFalseFun();
  const std::string view = hintView();
  const std::vector<HintBranch> tree = hintRuleTree_ ? std::vector<HintBranch>{ruleBranch(view)} : hintTree();
  for (const HintBranch& branch : tree) {
    if (branch.view != view) continue;
    for (const HintTest& test : branch.tests) {
      if (test.met && test.met()) continue;
      emitHint(test.leaf);
      return;
    }
    return;
  }
}

void Vgamecontainer::emitHint(const HintLeaf& leaf) {
  switch (leaf.kind) {
    case HintLeaf::Kind::Item:
      ComeId = 1;
      puzzleHud().zoomID = leaf.id;
      invDisNo = leaf.value;
      invDrag = leaf.dragId != 0;
      if (invDrag) dragId = leaf.dragId;
      ShowHintCheckzoom();
      break;
    case HintLeaf::Kind::Hotspot:
      ComeId = 2;
      puzzleHud().zoomID = HID = leaf.id;
      backGoLabel = leaf.room;
      ShowHintCheckzoom();
      break;
    case HintLeaf::Kind::Text:
      ComeId = 4;
      puzzleHud().zoomID = leaf.id;
      hintId = leaf.value;
      ShowHintCheckzoom();
      break;
    case HintLeaf::Kind::Pointer:
      DummyNo = leaf.id;
      DummyHandVis();
      break;
    case HintLeaf::Kind::Back:
      DownVisible();
      break;
    case HintLeaf::Kind::Own:
      if (leaf.own) leaf.own();
      break;
  }
}

void Vgamecontainer::ShowHintCheckzoom() {
  // Paid before in this mode: shown with no panel, no charge and nothing recorded.
  if ((!_Hardmode && !_Mediummode) || puzzleHud().hintPaid() || !parentContainer) {
    showHint();
    return;
  }
  std::weak_ptr<DisplayObject> alive = self();
  parentContainer->deductHintPuzzleCoins(
      [this, alive](bool paid) {
        if (!alive.expired()) funHintCallBackFunction(paid);
      },
      WalkThrough_url_no, puzzleHud().zoomID, ComeId);
}

void Vgamecontainer::funHintCallBackFunction(bool paid) {
  if (!paid) return;
  arrShownHint->push(Value(HID));
  writeRecord("arrShownHint", Value(std::make_shared<Array>(*arrShownHint)));
  saveCloud();
  hintCountFun();
  updateCoins();
  showHint();
}

void Vgamecontainer::hintfuncom() {
  if (auto but = stageClip("mcHintContainer.but"))
    but->addEventListener(EventType::MouseDown, this, "hideHint", [this](Event&) { hideHint(); });
  hintCountFun();
}

void Vgamecontainer::hintCountFun() { puzzleHud().countValue1(); }

}  // namespace quorlin
