// Level 1's hint decision tree, read from its rule lists (level1_hint_rules.cpp): each view's
// rules are flattened into one ordered list of tests (nested rules take their parent's test, a
// bag scan becomes one test per bag slot and listed kind, lowest slot first), each with its leaf,
// and handed to the engine's tree walk.
#include <map>
#include <memory>

#include "level_engine/clip_helpers.h"
#include "levels/level1/vgamecontainer1.h"

namespace quorlin::level1 {

namespace {

// One condition of a rule. `counter` and `value` serve Less and AtLeast; Slot keeps the wanted
// kind in `value` and its single slot number in `dials`, which the bag scan fills in; Dials lists
// the wanted frame of each dial in order.
struct Cond {
  enum class Kind { Less, AtLeast, Medium, Hard, Yes, No, Drawer, Dials, Slot } kind;
  std::string counter;
  int value = 0;
  std::vector<int> dials;
};

// What a rule leads to: `a` and `b` are the numbers around the slash, `id` the one after the hash.
// An `id` of 0 means none was written, and a non-empty `goRoom` means the room is entered first.
struct Leaf {
  char kind = 'N';  // H I D T P B h(and) N(one)
  int a = 0, b = 0, id = 0;
  std::string goRoom;
};

// The conditions are joined by "and"; a rule with none holds at once.
struct Rule {
  std::vector<Cond> all;
  Leaf leaf;
};

// Strips spaces only and returns a copy, so the result does not depend on the text it was cut
// from.
std::string trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// Splits at `sep` outside parentheses.
std::vector<std::string> split(std::string_view s, std::string_view sep) {
  std::vector<std::string> out;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    if (s[i] == ')') --depth;
    if (depth == 0 && s.substr(i, sep.size()) == sep) {
      out.push_back(trim(s.substr(start, i - start)));
      start = i + sep.size();
      // The loop's own increment then lands on the first character after the separator, which
      // matters for separators longer than one character, such as " or ".
      i = start - 1;
    }
  }
  // The remainder is added even when empty, so a text ending in a separator yields an empty last
  // part; parseRules drops it because it has no arrow.
  out.push_back(trim(s.substr(start)));
  return out;
}

// Reads leaves such as "D7/2#130": the id 130 is cut off first, then kind D, a = 7 and b = 2 are
// read. The id must therefore come last.
Leaf parseLeaf(std::string s) {
  Leaf leaf;
  // "go main4, H12" parses H12 by recursion and then adds the room main4. The comma must be there,
  // as it separates the room from the inner leaf.
  if (s.rfind("go ", 0) == 0) {
    auto comma = s.find(',');
    leaf = parseLeaf(trim(std::string_view(s).substr(comma + 1)));
    leaf.goRoom = trim(std::string_view(s).substr(3, comma - 3));
    return leaf;
  }
  if (auto hash = s.find('#'); hash != std::string::npos) {
    leaf.id = std::stoi(s.substr(hash + 1));
    s = trim(std::string_view(s).substr(0, hash));
  }
  if (s == "B") leaf.kind = 'B';
  else if (s == "hand") leaf.kind = 'h';
  else if (s == "none") leaf.kind = 'N';
  else {
    leaf.kind = s[0];
    auto slash = s.find('/');
    std::string first = s.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    leaf.a = first.empty() ? 0 : std::stoi(first);
    if (slash != std::string::npos) leaf.b = std::stoi(s.substr(slash + 1));
  }
  return leaf;
}

// One "&"-joined test with its marks.
std::vector<Cond> parseTest(const std::string& test) {
  std::vector<Cond> out;
  std::string rest = test;
  // The bracketed marks are taken out before the split, because they may stand beside a test
  // without an "&" between them.
  for (auto [mark, kind] : {std::pair{"[M]", Cond::Kind::Medium}, std::pair{"[H]", Cond::Kind::Hard},
                            std::pair{"[dyn]", Cond::Kind::Yes}, std::pair{"[stat]", Cond::Kind::No}})
    if (auto at = rest.find(mark); at != std::string::npos) {
      out.push_back({kind, "", 0, {}});
      rest.erase(at, std::string(mark).size());
    }
  for (const std::string& part : split(rest, "&")) {
    // These words add no condition, so the rule rests on its outer tests alone.
    if (part.empty() || part == "always" || part == "else") continue;
    if (part == "drawer closed") {
      out.push_back({Cond::Kind::Drawer, "", 0, {}});
    } else if (part.rfind("dials ", 0) == 0) {
      Cond d{Cond::Kind::Dials, "", 0, {}};
      for (const std::string& n : split(part.substr(6), ",")) d.dials.push_back(std::stoi(n));
      out.push_back(d);
    } else if (auto ge = part.find(">="); ge != std::string::npos) {
      out.push_back({Cond::Kind::AtLeast, trim(part.substr(0, ge)), std::stoi(part.substr(ge + 2)), {}});
    } else if (auto lt = part.find('<'); lt != std::string::npos) {
      out.push_back({Cond::Kind::Less, trim(part.substr(0, lt)), std::stoi(part.substr(lt + 1)), {}});
    } else if (part.rfind("kind ", 0) == 0) {
      // The slot number is left open here; parseRules sets it for each slot, so a "kind" test
      // belongs inside a bag scan.
      out.push_back({Cond::Kind::Slot, "", std::stoi(part.substr(5)), {}});
    }
  }
  return out;
}

// Flattens nested rules depth first, keeping their written order. "A or B -> (C -> H1; else ->
// H2)" becomes four rules: A and C to H1, A to H2, B and C to H1, B to H2.
void parseRules(std::string_view text, const std::vector<Cond>& outer, std::vector<Rule>& out) {
  for (const std::string& rule : split(text, ";")) {
    if (rule.rfind("bag scan (", 0) == 0) {
      std::vector<Rule> pairs;
      // The 10 skips "bag scan (" and the 11 also drops the closing parenthesis. The pairs are
      // parsed without the outer conditions, which are put in front of each copy below.
      parseRules(std::string_view(rule).substr(10, rule.size() - 11), {}, pairs);
      // Slots form the outer loop, so slot 1 is tested for each listed kind before slot 2 is
      // looked at. Each `p` is a copy, which lets every slot write its own number.
      for (int slot = 1; slot <= Vgamecontainer::kInventorySlots; ++slot)
        for (Rule p : pairs) {
          for (Cond& cond : p.all)
            if (cond.kind == Cond::Kind::Slot) cond.dials = {slot};
          p.all.insert(p.all.begin(), outer.begin(), outer.end());
          out.push_back(p);
        }
      continue;
    }
    // The first arrow belongs to this rule; arrows of nested rules come after it, inside the
    // parentheses.
    auto arrow = rule.find("->");
    if (arrow == std::string::npos) continue;
    const std::string leaf = trim(std::string_view(rule).substr(arrow + 2));
    for (const std::string& alt : split(std::string_view(rule).substr(0, arrow), " or ")) {
      std::vector<Cond> all = outer;
      for (const Cond& cond : parseTest(alt)) all.push_back(cond);
      if (!leaf.empty() && leaf.front() == '(')
        parseRules(std::string_view(leaf).substr(1, leaf.size() - 2), all, out);
      else
        out.push_back({all, parseLeaf(leaf)});
    }
  }
}

// Parsed once, on first use, and unchanged afterwards, so pointers to its rules stay valid. Rule
// lists with the same view name are appended in order.
const std::map<std::string, std::vector<Rule>, std::less<>>& tree() {
  static const auto t = [] {
    std::map<std::string, std::vector<Rule>, std::less<>> m;
    for (const HintRules& r : hintRules()) parseRules(r.rules, {}, m[std::string(r.view)]);
    return m;
  }();
  return t;
}

}  // namespace

// Builds a single branch for the current view, or returns an empty list when the view has no
// rules. Conditions are not evaluated here but when a test is called, against the level's state at
// that moment.
std::vector<Vgamecontainer::HintBranch> Vgamecontainer1::hintTree() const {
  auto* self = const_cast<Vgamecontainer1*>(this);  // the leaves act on the level
  const std::string view = hintView();
  std::vector<HintBranch> out;
  auto it = tree().find(view);
  if (it == tree().end()) return out;
  HintBranch branch{view, {}};
  for (const Rule& rule : it->second) {
    const Rule* r = &rule;
    auto holds = [self, r, view] {
      for (const Cond& cond : r->all) {
        bool ok = true;
        switch (cond.kind) {
          case Cond::Kind::Less: ok = self->counter(cond.counter) < cond.value; break;
          case Cond::Kind::AtLeast: ok = self->counter(cond.counter) >= cond.value; break;
          case Cond::Kind::Medium: ok = self->_Mediummode; break;
          case Cond::Kind::Hard: ok = !self->_Mediummode; break;
          case Cond::Kind::Yes: ok = self->dynamicgame; break;
          case Cond::Kind::No: ok = !self->dynamicgame; break;
          case Cond::Kind::Drawer: ok = self->drawerClosed(); break;
          // The slot must be filled before its kind is compared.
          case Cond::Kind::Slot: ok = self->placedAt(cond.dials[0]) && self->slotKind(cond.dials[0]) == cond.value; break;
          case Cond::Kind::Dials: {
            // The clip path comes from the view's number: view "a30" reads dials
            // panell.n30.mc30.n1, n2 and so on, while other views use the prefix "a". A missing
            // dial clip counts as a mismatch.
            const std::string k = view.substr(1);
            const std::string prefix = view == "a30" ? "n" : "a";
            for (std::size_t d = 0; d < cond.dials.size() && ok; ++d) {
              auto dial = self->stageClip("panell.n" + k + ".mc" + k + "." + prefix + std::to_string(d + 1));
              ok = dial && dial->currentFrame() == cond.dials[d];
            }
            break;
          }
        }
        if (!ok) return false;
      }
      return true;
    };
    const Leaf& l = rule.leaf;
    HintLeaf leaf;
    switch (l.kind) {
      case 'H': leaf = HintLeaf::hotspot(l.a, std::string(hotspotRoom(l.a))); break;
      // Without a written id the item number gives it: item 7 gets 107.
      case 'I': leaf = HintLeaf::item(l.a, l.id ? l.id : 100 + l.a); break;
      case 'D': leaf = HintLeaf::item(l.a, l.id ? l.id : 100 + l.a, l.b); break;
      case 'T': leaf = HintLeaf::text(l.a, l.id); break;
      case 'P': leaf = HintLeaf::pointer(l.a); break;
      case 'B': leaf = HintLeaf::back(); break;
      case 'h':
        leaf = HintLeaf::ownStep([self] { show(self->stageClip("panell.n19.mc19.handmc"), true); });
        break;
      // A "none" leaf keeps its place in the order but carries an empty step.
      default: leaf = HintLeaf::ownStep({}); break;
    }
    if (!l.goRoom.empty()) {
      // The hint of another room: the overlay closes, the room is entered, then the hint shows.
      HintLeaf inner = leaf;
      std::string room = l.goRoom;
      leaf = HintLeaf::ownStep([self, inner, room] {
        self->closeOverlay();
        self->toScene(room);
        // A pointer is shown through DummyNo and DummyHandVis(); other leaves hand their id, value
        // and drag id to the level's fields, which must be set before ShowHintCheckzoom() is
        // called.
        if (inner.kind == HintLeaf::Kind::Pointer) {
          self->DummyNo = inner.id;
          self->DummyHandVis();
          return;
        }
        self->ComeId = 1;
        self->zoomID = inner.id;
        self->invDisNo = inner.value;
        self->invDrag = inner.dragId != 0;
        self->dragId = inner.dragId;
        self->ShowHintCheckzoom();
      });
    }
    // The stored test is the negation: it returns true while the rule does not hold.
    branch.tests.push_back({[holds] { return !holds(); }, leaf});
  }
  out.push_back(std::move(branch));
  return out;
}

}  // namespace quorlin::level1
