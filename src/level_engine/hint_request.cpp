/*
 * Takes a press of the hint button to one leaf and, where a charge is due, through payment to the
 * display. `BghintFun` calls `HintCountFun1`, which walks the branch of the current view and gives
 * the first fitting leaf to `emitHint`. That fills the leaf record and calls `ShowHintCheckzoom`,
 * which shows the hint at once or asks the shell for coins; `funHintCallBackFunction` takes the
 * answer. `loadHintRules` has to run before the first request for written rules to be used; until
 * then the level's own `hintTree` is walked.
 */
#include "level_engine/hint_request.h"

#include <set>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

void HintRequest::BghintFun() {
  level_.pausevar = false;
  HintCountFun1();
}

std::string HintRequest::hintView() const {
  if (auto panell = level_.stageClip("panell"); panell && panell->visible()) return panell->currentLabel();
  return level_.sceneLabel();
}

namespace {

// The level as its hint rules read it.
class LevelHintFacts final : public HintFacts {
 public:
  // Holds no copies: each fact is read from the level when a rule is tested, so a request sees the
  // state of that moment.
  explicit LevelHintFacts(const Vgamecontainer& level) : level_(level) {}
  int counter(std::string_view name) const override { return level_.counter(name); }
  bool medium() const override { return level_._Mediummode; }
  bool yesRoute() const override { return level_.dynamicgame; }
  bool drawerClosed() const override { return level_.drawer().drawerClosed(); }
  int frameOf(const std::string& clip) const override {
    auto c = level_.stageClip(clip);
    return c ? c->currentFrame() : 0;
  }
  int bagKind(int slot) const override { return level_.bag().placedAt(slot) ? level_.bag().slotKind(slot) : 0; }

 private:
  const Vgamecontainer& level_;
};

}  // namespace

void HintRequest::loadHintRules() {
  // A level without written rules keeps a null tree, which is how `HintCountFun1` knows to use the
  // level's own branches.
  if (hintRuleTree_ || level_.hintRules().empty()) return;
  // The names a rule may test. A misspelt counter is thus refused at load instead of being read
  // during play.
  std::set<std::string, std::less<>> known{std::string(Vgamecontainer::kSearchState)};
  for (const auto& [name, fresh] : level_.progressCounters()) known.insert(name);
  hintRuleTree_ = std::make_shared<const HintRuleTree>(level_.hintRules(), level_.hintSettings(),
                                                      Vgamecontainer::kInventorySlots,
                                                      [&known](std::string_view name) { return known.count(name) > 0; });
}

namespace {

using HintLeaf = Vgamecontainer::HintLeaf;
using HintBranch = Vgamecontainer::HintBranch;

// Shows one leaf: a charged one fills the hint leaf record and goes to `ShowHintCheckzoom`.
void emitHint(Vgamecontainer& level, const HintLeaf& leaf) {
  HintRequest& hints = level.hints();
  switch (leaf.kind) {
    case HintLeaf::Kind::Item:
      // The record is complete before `ShowHintCheckzoom` is called, since the payment's answer
      // may arrive later and `showHint` reads it then.
      hints.ComeId = 1;
      level.puzzleHud().zoomID = leaf.id;
      level.drag().invDisNo = leaf.value;
      hints.invDrag = leaf.dragId != 0;
      // Left as it was when the leaf has no drag, because `InvenHintVis` reads it under `invDrag`.
      if (hints.invDrag) hints.dragId = leaf.dragId;
      hints.ShowHintCheckzoom();
      break;
    case HintLeaf::Kind::Hotspot:
      hints.ComeId = 2;
      level.puzzleHud().zoomID = level.HID = leaf.id;
      hints.backGoLabel = leaf.room;
      hints.ShowHintCheckzoom();
      break;
    case HintLeaf::Kind::Text:
      hints.ComeId = 4;
      level.puzzleHud().zoomID = leaf.id;
      level.hintId = leaf.value;
      hints.ShowHintCheckzoom();
      break;
    case HintLeaf::Kind::Pointer:
      hints.DummyNo = leaf.id;
      level.hintDisplay().DummyHandVis();
      break;
    case HintLeaf::Kind::Back:
      level.hintDisplay().DownVisible();
      break;
    case HintLeaf::Kind::Own:
      // The `None` kind is an own step with no function: it ends the walk and shows nothing.
      if (leaf.own) leaf.own();
      break;
  }
}

// The branch of `view` that the level's rules give.
HintBranch ruleBranch(Vgamecontainer& level, const HintRuleTree& tree, const std::string& view) {
  HintBranch branch{view, {}};
  const std::vector<HintRuleTree::Rule>* rules = tree.rules(view);
  // A view without rules gives a branch without tests, so the request ends with no mark shown.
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
        leaf = HintLeaf::ownStep([&level, clip = given.clip] {
          if (!clip.empty()) level.hints().sceneHand(clip);
          else if (const auto box = level.hiddenBox()) show(level.stageClip(box->hand), true);
        });
        break;
      case ReadHintLeaf::Kind::None: leaf = HintLeaf::ownStep({}); break;
    }
    // The leaf is copied into a wrapping step, which runs close, go and refresh in that order and
    // then emits the copy, so a charged leaf is still charged. `given` is held by reference and
    // lives in the rule tree.
    if (given.close || !given.goRoom.empty() || given.refresh) {
      // The steps before the hint stand even when the player then declines to pay.
      leaf = HintLeaf::ownStep([&level, inner = leaf, &given] {
        if (given.close) show(level.stageClip("panell"), false);
        if (!given.goRoom.empty()) {
          level.roomsPart().closeOverlay();
          level.toScene(given.goRoom);
        }
        if (given.refresh) level.roomsPart().updatecheckFun();
        emitHint(level, inner);
      });
    }
    // The sense is turned round: `HintCountFun1` passes over tests that are met and takes the
    // first unmet one, so a test counts as met while its rule does not hold.
    branch.tests.push_back({[&level, &rule] { return !HintRuleTree::holds(rule, LevelHintFacts(level)); }, leaf});
  }
  return branch;
}

}  // namespace

void HintRequest::sceneHand(const std::string& path) {
  MovieClipPtr hand = level_.stageClip(path);
  if (!hand) return;
  show(hand, true);
  hand->gotoAndPlay(2);
  level_.enablefalse();
  // The timer does not keep the clip alive; input comes back even if the clip is gone by then.
  std::weak_ptr<MovieClip> held = hand;
  if (auto* t = level_.timers())
    t->timeout(kSceneHandMs, [this, held] {
      level_.enabletrue();
      if (auto h = held.lock()) {
        show(h, false);
        h->gotoAndStop(h->totalFrames());
      }
    });
}

void HintRequest::HintCountFun1() {
  level_.GlowVisFalseFun();
  const std::string view = hintView();
  const std::vector<HintBranch> tree =
      hintRuleTree_ ? std::vector<HintBranch>{ruleBranch(level_, *hintRuleTree_, view)} : level_.hintTree();
  for (const HintBranch& branch : tree) {
    if (branch.view != view) continue;
    for (const Vgamecontainer::HintTest& test : branch.tests) {
      // A test with no function counts as unmet, so its leaf serves as the branch's fallback.
      if (test.met && test.met()) continue;
      emitHint(level_, test.leaf);
      return;
    }
    // The first branch of the view settles the request, even when all its tests are met and
    // nothing is shown.
    return;
  }
}

void HintRequest::ShowHintCheckzoom() {
  // Paid before in this mode: shown with no panel, no charge and nothing recorded.
  if ((!level_._Hardmode && !level_._Mediummode) || level_.puzzleHud().hintPaid() || !level_.parentContainer) {
    level_.hintDisplay().showHint();
    return;
  }
  // The answer may come after the level is gone, so the callback checks this before it touches the
  // request.
  std::weak_ptr<DisplayObject> alive = level_.self();
  level_.parentContainer->deductHintPuzzleCoins(
      [this, alive](bool paid) {
        if (!alive.expired()) funHintCallBackFunction(paid);
      },
      level_.WalkThrough_url_no, level_.puzzleHud().zoomID, ComeId);
}

void HintRequest::funHintCallBackFunction(bool paid) {
  if (!paid) return;
  level_.arrShownHint->push(Value(level_.HID));
  // Writes a copy of the array, so later pushes do not alter the value already handed to the
  // record.
  level_.record().writeRecord("arrShownHint", Value(std::make_shared<Array>(*level_.arrShownHint)));
  level_.record().saveCloud();
  hintCountFun();
  level_.updateCoins();
  level_.hintDisplay().showHint();
}

void HintRequest::hintfuncom() {
  if (auto but = level_.stageClip("mcHintContainer.but")) {
    Vgamecontainer* level = &level_;
    but->addEventListener(EventType::MouseDown, level, "hideHint", [level](Event&) { level->hintDisplay().hideHint(); });
  }
  hintCountFun();
}

void HintRequest::hintCountFun() { level_.puzzleHud().countValue1(); }

}  // namespace quorlin
