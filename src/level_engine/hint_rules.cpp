// The rule language's reader and its walk. Each view's text is flattened at load into one ordered
// list of rules: a nested rule takes its outer test, a test with "or" becomes one rule per
// alternative, and a bag scan becomes one rule per bag slot and listed kind, lowest slot first.
#include "level_engine/hint_rules.h"

#include <cctype>
#include <charconv>

namespace quorlin {

namespace {

using Rule = HintRuleTree::Rule;

// Strips spaces alone; a tab or line break stays and makes the name or number it touches
// unreadable.
std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// `substr` stops at the end of a shorter text, which then compares unequal, so no length check is
// needed.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool isName(std::string_view s) {
  // A leading digit is refused, and so is a dot, which is why the clip path of a `hand` leaf is
  // checked piece by piece.
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s.front()))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Reads one view's text by recursion: `rules` cuts it into rules, `test` reads the side before the
// arrow and `leaf` the side after it. It keeps references to the settings and the counter check,
// so it must not outlive the constructor call that makes it.
class Reader {
 public:
  Reader(std::string_view view, const HintSettings& settings, int bagSlots,
         const std::function<bool(std::string_view)>& knownCounter)
      : view_(view), settings_(settings), bagSlots_(bagSlots), knownCounter_(knownCounter) {}

  // The rules of `text`, each under the conditions `outer`, appended to `out`.
  void rules(std::string_view text, const std::vector<HintCond>& outer, std::vector<Rule>& out, bool inScan) {
    // Semicolons inside parentheses belong to inner rules. "a<1 -> (b<1 -> P1; else -> B)" is one
    // rule here and gives two in the list: a<1 and b<1 for P1, then a<1 alone for B. A trailing
    // semicolon leaves an empty rule, which is refused.
    for (std::string_view rule : split(text, ";", text)) {
      if (rule.empty()) fail("an empty rule", text);
      // Checked before the arrow is looked for, because the arrows of a scan stand inside its
      // pairs.
      if (startsWith(rule, "bag scan")) {
        bagScan(rule, outer, out, inScan);
        continue;
      }
      const std::size_t arrow = rule.find("->");
      if (arrow == std::string_view::npos) fail("a rule without \"->\"", rule);
      const std::string_view target = trim(rule.substr(arrow + 2));
      for (std::string_view alt : split(rule.substr(0, arrow), " or ", rule)) {
        // Each alternative starts from its own copy of the outer conditions: "a<1 or b<1 -> P1"
        // becomes two rules with the same leaf, tried in that order.
        std::vector<HintCond> all = outer;
        for (HintCond& cond : test(alt, rule, inScan)) all.push_back(std::move(cond));
        if (startsWith(target, "(")) {
          if (target.back() != ')') fail("text after the inner rules", rule);
          rules(target.substr(1, target.size() - 2), all, out, inScan);
        } else {
          out.push_back({std::move(all), leaf(target, rule)});
        }
      }
    }
  }

 private:
  // Being `[[noreturn]]`, it can end a branch of `leaf` that has no value to return.
  [[noreturn]] void fail(std::string_view what, std::string_view where) const {
    throw HintRuleError("hint rules of \"" + std::string(view_) + "\": " + std::string(what) + " in \"" +
                        std::string(where) + "\"");
  }

  int number(std::string_view text, std::string_view where) const {
    text = trim(text);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12x", an empty text and a value too large for `int`
    // are refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
      fail("\"" + std::string(text) + "\" is no number", where);
    return value;
  }

  // Splits at `sep` outside parentheses.
  std::vector<std::string_view> split(std::string_view s, std::string_view sep, std::string_view where) const {
    std::vector<std::string_view> out;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '(') ++depth;
      if (s[i] == ')' && --depth < 0) fail("a \")\" without its \"(\"", where);
      if (depth == 0 && s.substr(i, sep.size()) == sep) {
        out.push_back(trim(s.substr(start, i - start)));
        start = i + sep.size();
        // The loop's own increment then lands on the character after the separator. In "a;b" the
        // separator is at 1, `start` becomes 2, `i` goes back to 1 and is raised to 2.
        i = start - 1;
      }
    }
    if (depth != 0) fail("a \"(\" without its \")\"", where);
    // At least one part is returned, an empty one for an empty text, so `leaf` can take
    // `parts.back()` without a check.
    out.push_back(trim(s.substr(start)));
    return out;
  }

  void bagScan(std::string_view rule, const std::vector<HintCond>& outer, std::vector<Rule>& out, bool inScan) {
    // The loop below gives one slot number to all `kind` conditions of a pair, so an inner scan
    // could not keep slots of its own.
    if (inScan) fail("a bag scan inside a bag scan", rule);
    std::string_view body = trim(rule.substr(8));
    // The slots scanned: every slot, or those written before the pairs ("2..34", or one slot).
    int first = 1, last = bagSlots_;
    if (const std::size_t open = body.find('('); open != 0 && open != std::string_view::npos) {
      const std::string_view range = trim(body.substr(0, open));
      const std::size_t dots = range.find("..");
      // With "2..34" the scan runs from 2 to 34; with "5" there are no dots, `substr` takes the
      // whole text and both ends are 5.
      first = number(range.substr(0, dots), rule);
      last = dots == std::string_view::npos ? first : number(range.substr(dots + 2), rule);
      if (first < 1 || last > bagSlots_ || first > last) fail("slots outside the bag", rule);
      body = body.substr(open);
    }
    if (!startsWith(body, "(") || body.back() != ')') fail("a bag scan without its \"(pairs)\"", rule);
    std::vector<Rule> pairs;
    // The pairs are read once, with no slot chosen yet, and copied for each slot below.
    rules(body.substr(1, body.size() - 2), {}, pairs, true);
    // Slots form the outer loop, so the slot decides before the order of the pairs. Kinds 3 and 7
    // over slots 1 and 2 give slot 1 kind 3, slot 1 kind 7, slot 2 kind 3, slot 2 kind 7.
    for (int slot = first; slot <= last; ++slot)
      for (Rule pair : pairs) {
        for (HintCond& cond : pair.all)
          if (cond.kind == HintCond::Kind::Slot) cond.slot = slot;
        pair.all.insert(pair.all.begin(), outer.begin(), outer.end());
        out.push_back(std::move(pair));
      }
  }

  // One alternative of a rule's test: its "&"-joined conditions and its marks.
  std::vector<HintCond> test(std::string_view alt, std::string_view rule, bool inScan) {
    std::vector<HintCond> out;
    std::string rest(alt);
    // Marks are cut out wherever they stand, so "[M] a<1" leaves "a<1" for the conditions and "[M]
    // else" leaves "else".
    for (std::size_t open; (open = rest.find('[')) != std::string::npos;) {
      const std::size_t close = rest.find(']', open);
      if (close == std::string::npos) fail("a mark without its \"]\"", rule);
      const std::string mark = rest.substr(open, close + 1 - open);
      using K = HintCond::Kind;
      if (mark == "[M]") out.push_back({K::Medium, "", 0, {}, "", 0});
      else if (mark == "[H]") out.push_back({K::Hard, "", 0, {}, "", 0});
      else if (mark == "[dyn]") out.push_back({K::Yes, "", 0, {}, "", 0});
      else if (mark == "[stat]") out.push_back({K::No, "", 0, {}, "", 0});
      else fail("the unknown mark " + mark, rule);
      rest.erase(open, close + 1 - open);
    }
    const std::string_view conds = trim(rest);
    // Adds nothing beyond the marks; a rule whose list stays empty holds in any situation.
    if (conds.empty() || conds == "always" || conds == "else") return out;
    bool slotted = false;
    for (std::string_view part : split(conds, "&", rule)) {
      HintCond cond = condition(part, rule, inScan);
      slotted = slotted || cond.kind == HintCond::Kind::Slot;
      out.push_back(std::move(cond));
    }
    if (inScan && !slotted) fail("a bag scan pair without its \"kind\"", rule);
    return out;
  }

  HintCond condition(std::string_view part, std::string_view rule, bool inScan) {
    using K = HintCond::Kind;
    if (part == "drawer closed") return {K::Drawer, "", 0, {}, "", 0};
    if (startsWith(part, "dials ")) {
      auto clips = settings_.dialClips.find(view_);
      if (clips == settings_.dialClips.end()) fail("dials in a view without a code lock", rule);
      HintCond cond{K::Dials, "", 0, {}, clips->second, 0};
      for (std::string_view frame : split(part.substr(6), ",", rule)) cond.frames.push_back(number(frame, rule));
      return cond;
    }
    if (startsWith(part, "kind ")) {
      if (!inScan) fail("\"kind\" outside a bag scan", rule);
      const int kind = number(part.substr(5), rule);
      // `LevelHintFacts` reports kind 0 for an empty slot, so a rule for kind 0 would match empty
      // slots.
      if (kind < 1) fail("an item kind below 1", rule);
      return {K::Slot, "", kind, {}, "", 0};
    }
    const std::size_t ge = part.find(">=");
    const std::size_t lt = part.find('<');
    if (ge == std::string_view::npos && lt == std::string_view::npos) fail("the unknown test \"" + std::string(part) + "\"", rule);
    // The value starts two characters after the position for ">=" and one for "<": in "a>=2" that
    // is index 3. "a<=2" is refused, since "=2" is no number.
    const std::size_t at = ge != std::string_view::npos ? ge : lt;
    const std::string_view name = trim(part.substr(0, at));
    if (!isName(name)) fail("\"" + std::string(name) + "\" is no counter name", rule);
    // An empty function turns the name check off.
    if (knownCounter_ && !knownCounter_(name)) fail("the unknown counter " + std::string(name), rule);
    const int value = number(part.substr(at + (ge != std::string_view::npos ? 2 : 1)), rule);
    return {ge != std::string_view::npos ? K::AtLeast : K::Less, std::string(name), value, {}, "", 0};
  }

  ReadHintLeaf leaf(std::string_view text, std::string_view rule) {
    ReadHintLeaf leaf;
    // What happens first: every comma-separated part before the leaf itself.
    std::vector<std::string_view> parts = split(text, ",", rule);
    // The steps set fields, so their order in the text does not matter; `ruleBranch` runs them in
    // a fixed order.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
      const std::string_view effect = parts[i];
      if (effect == "close") leaf.close = true;
      else if (effect == "refresh") leaf.refresh = true;
      else if (startsWith(effect, "go ") && isName(trim(effect.substr(3)))) leaf.goRoom = trim(effect.substr(3));
      else fail("the unknown step \"" + std::string(effect) + "\" before a leaf", rule);
    }
    std::string_view s = parts.back();
    int id = 0;
    // "T4#9" gives id 9 and leaves "T4". An id of 0 counts as none, the same as no "#" at all.
    if (const std::size_t hash = s.find('#'); hash != std::string_view::npos) {
      id = number(s.substr(hash + 1), rule);
      s = trim(s.substr(0, hash));
    }
    auto noId = [&] {
      if (id) fail("a charge id on a leaf that is not charged", rule);
    };
    using K = ReadHintLeaf::Kind;
    if (s == "B" || s == "hand" || s == "none") {
      noId();
      leaf.kind = s == "B" ? K::Back : s == "hand" ? K::Hand : K::None;
      return leaf;
    }
    if (startsWith(s, "hand ")) {
      noId();
      const std::string_view clip = trim(s.substr(5));
      for (std::string_view name : split(clip, ".", rule))
        if (!isName(name)) fail("the unknown hand clip \"" + std::string(clip) + "\"", rule);
      leaf.kind = K::Hand;
      leaf.clip = clip;
      return leaf;
    }
    if (s.empty()) fail("a rule without its leaf", rule);
    const char token = s.front();
    std::string_view args = s.substr(1);
    switch (token) {
      case 'H': {
        noId();
        const std::size_t in = args.find(" in ");
        // A hotspot is charged under its own number: "H3 in hall" gives value and charge id 3 and
        // the room "hall". Without " in " the settings name the room, and an empty room is
        // refused.
        leaf.kind = K::Hotspot;
        leaf.value = leaf.chargeId = number(args.substr(0, in), rule);
        if (in != std::string_view::npos) leaf.room = trim(args.substr(in + 4));
        else if (settings_.hotspotRoom) leaf.room = settings_.hotspotRoom(leaf.value);
        if (leaf.room.empty()) fail("hotspot " + std::to_string(leaf.value) + " has no room", rule);
        return leaf;
      }
      case 'I':
      case 'D': {
        leaf.kind = K::Item;
        const std::size_t slash = args.find('/');
        // The slash is required for D and refused for I.
        if ((token == 'D') != (slash != std::string_view::npos)) fail("the unknown leaf \"" + std::string(s) + "\"", rule);
        const std::string_view kind = args.substr(0, slash);
        if (!kind.empty()) leaf.value = number(kind, rule);
        else if (!id) fail("a hand with no item and no charge id", rule);
        if (token == 'D') leaf.dragId = number(args.substr(slash + 1), rule);
        // "I12" is charged as 112 and "I12#40" as 40; "D12/5" also gets 112, with drag 5. Without
        // an item number, as in "D/5#40", the written id is required and the value stays 0.
        leaf.chargeId = id ? id : 100 + leaf.value;
        return leaf;
      }
      case 'T':
        if (!id) fail("a text hint without its charge id", rule);
        leaf.kind = K::Text;
        leaf.value = number(args, rule);
        leaf.chargeId = id;
        return leaf;
      case 'P':
        noId();
        leaf.kind = K::Pointer;
        leaf.value = number(args, rule);
        return leaf;
      default:
        fail("the unknown leaf \"" + std::string(s) + "\"", rule);
    }
  }

  std::string_view view_;
  const HintSettings& settings_;
  int bagSlots_;
  const std::function<bool(std::string_view)>& knownCounter_;
};

}  // namespace

HintRuleTree::HintRuleTree(std::span<const HintRules> rules, const HintSettings& settings, int bagSlots,
                           const std::function<bool(std::string_view)>& knownCounter) {
  for (const HintRules& r : rules) {
    auto [it, added] = views_.try_emplace(std::string(r.view));
    // A second text for the same view is refused, not appended, since the place of a rule in the
    // list decides which one wins.
    if (!added) throw HintRuleError("hint rules of \"" + std::string(r.view) + "\": the view is listed twice");
    Reader(r.view, settings, bagSlots, knownCounter).rules(r.rules, {}, it->second, false);
  }
}

// The pointer leads into the tree, so it is good as long as the tree lives. Null means the view
// was not listed.
const std::vector<HintRuleTree::Rule>* HintRuleTree::rules(std::string_view view) const {
  auto it = views_.find(view);
  return it == views_.end() ? nullptr : &it->second;
}

// The first rule that holds wins, so a general rule belongs after the special ones. Null when none
// holds.
const ReadHintLeaf* HintRuleTree::choose(std::string_view view, const HintFacts& facts) const {
  if (const std::vector<Rule>* list = rules(view))
    for (const Rule& rule : *list)
      if (holds(rule, facts)) return &rule.leaf;
  return nullptr;
}

// All conditions have to hold and the first that fails ends the test; an empty list holds.
bool HintRuleTree::holds(const Rule& rule, const HintFacts& facts) {
  for (const HintCond& cond : rule.all) {
    bool ok = true;
    switch (cond.kind) {
      case HintCond::Kind::Less: ok = facts.counter(cond.name) < cond.value; break;
      case HintCond::Kind::AtLeast: ok = facts.counter(cond.name) >= cond.value; break;
      case HintCond::Kind::Medium: ok = facts.medium(); break;
      case HintCond::Kind::Hard: ok = !facts.medium(); break;
      case HintCond::Kind::Yes: ok = facts.yesRoute(); break;
      case HintCond::Kind::No: ok = !facts.yesRoute(); break;
      case HintCond::Kind::Drawer: ok = facts.drawerClosed(); break;
      case HintCond::Kind::Slot: ok = facts.bagKind(cond.slot) == cond.value; break;
      case HintCond::Kind::Dials:
        // The clips are numbered from 1 and the frames from 0: for the clip name "dial" and frames
        // 3,5, "dial1" has to be at 3 and "dial2" at 5. The loop ends at the first wrong dial.
        for (std::size_t d = 0; d < cond.frames.size() && ok; ++d)
          ok = facts.frameOf(cond.clip + std::to_string(d + 1)) == cond.frames[d];
        break;
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace quorlin
