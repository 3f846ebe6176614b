// The hint decision tree's rule language: a level writes its tree as text, one ordered rule list
// per view (a scene label, or the label of the open panel or item window), and the engine reads
// it once at level load and walks it at every hint request. What the rules read is given by a
// `HintFacts`; what differs per level beyond its rules (where its hotspots and code locks are) is
// its `HintSettings`. Text that is not in the language is refused at load with `HintRuleError`,
// which names the view and the rule.
//
// The language:
//   rules    rule ; rule ; ...                      tried in order; the first that holds gives
//   rule     tests -> leaf                          its leaf and ends the request
//            tests -> (rules)                       the inner rules, each also under `tests`
//            bag scan (kind k & tests -> leaf; ...) the bag slots from slot 1 (the newest item)
//                                                   on; in each slot the pairs in order; the
//                                                   first slot that holds a listed kind whose
//                                                   tests hold wins; none: the next rule
//            bag scan 2..34 (...) | bag scan 1 (...) the same over those slots only
//   tests    test or test or ...                    one rule each, in order, with the same leaf
//   test     cond & cond & ... with marks           "always" or "else": no condition
//   cond     counter<n | counter>=n                 a progress counter
//            dials a,b,c,...                        the view's code lock dials show these frames
//            drawer closed                          the hidden box's drawer is slid in
//   marks    [M] medium mode, [H] hard mode, [dyn] the yes route (`dynamicgame`), [stat] the no
//            route
//   leaf     Hn | Hn in room                        hotspot glow n (in its room, or the named one)
//            Ik | Ik #id                            item k blinks (charge id 100 + k, or id)
//            Dk/f | Dk/f #id | D/f #id              a hand from item k (none: the first hint
//                                                   position) along path frame f
//            Th #id                                 text hint page h
//            Pn | B | hand | none                   pointer n, back arrow, the hidden box's hand,
//                                                   nothing
//            hand clip                              a scene's own hand, the stage clip at that
//                                                   path, played once with input off
//            step, ..., leaf                        steps first: "close" hides the overlay on
//                                                   its frame, "go room" closes it and enters
//                                                   the room, "refresh" refreshes the room shown
//                                                   (taken in that order)
#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorlin {

// The rules of one view, as the level writes them.
struct HintRules {
  std::string_view view;
  std::string_view rules;
};

// What a level's rules leave to the level.
struct HintSettings {
  // The room of hotspot glow n, for the hotspot leaves that name none ("" when it has none).
  std::function<std::string(int)> hotspotRoom;
  // The dial clips of each view's code lock: dial d is the stage clip `path` followed by d.
  std::map<std::string, std::string, std::less<>> dialClips;
};

// Rule text the language refuses.
class HintRuleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a rule reads, at the moment of the request.
class HintFacts {
 public:
  virtual int counter(std::string_view name) const = 0;
  virtual bool medium() const = 0;
  virtual bool yesRoute() const = 0;
  virtual bool drawerClosed() const = 0;
  // The frame a stage clip shows; 0 when it is absent.
  virtual int frameOf(const std::string& clip) const = 0;
  // The item kind bag slot k shows; 0 when the slot holds nothing.
  virtual int bagKind(int slot) const = 0;

 protected:
  ~HintFacts() = default;
};

// One condition of a rule.
struct HintCond {
  enum class Kind { Less, AtLeast, Medium, Hard, Yes, No, Drawer, Dials, Slot } kind;
  std::string name;         // the counter
  int value = 0;            // the number compared with; the item kind of a slot
  std::vector<int> frames;  // the dials' frames
  std::string clip;         // dials: the clip path before the dial's number
  int slot = 0;
};

// A leaf as the rules give it.
struct ReadHintLeaf {
  enum class Kind { Hotspot, Item, Text, Pointer, Back, Hand, None } kind = Kind::None;
  int value = 0;     // hotspot `HID`, item kind `invDisNo`, text page `hintId`, pointer `DummyNo`
  int chargeId = 0;  // `zoomID` of the charged leaves
  int dragId = 0;    // item: the hand's path frame; 0 blinks the item's cell
  std::string room;  // hotspot: `backGoLabel`
  std::string clip;  // hand: the scene's hand clip ("" the hidden box's)
  // What happens first, in this order.
  std::string goRoom;
  bool close = false;
  bool refresh = false;
};

// A level's tree, read whole.
class HintRuleTree {
 public:
  // One rule with every condition it inherits from its outer rules and its bag scan.
  struct Rule {
    std::vector<HintCond> all;
    ReadHintLeaf leaf;
  };

  // Reads every view's rules for a bag of `bagSlots` slots. `knownCounter`, when given, refuses a
  // counter name it does not know.
  HintRuleTree(std::span<const HintRules> rules, const HintSettings& settings, int bagSlots,
               const std::function<bool(std::string_view)>& knownCounter = {});

  // The rules of a view in order; null when the tree has none.
  const std::vector<Rule>* rules(std::string_view view) const;
  // The leaf of the view's first rule that holds; null when none holds or the view has no rules.
  const ReadHintLeaf* choose(std::string_view view, const HintFacts& facts) const;
  static bool holds(const Rule& rule, const HintFacts& facts);

 private:
  std::map<std::string, std::vector<Rule>, std::less<>> views_;
};

}  // namespace quorlin
