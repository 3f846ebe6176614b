// Level 1's movie as the package writer draws it can be read by a player: no two things of a
// room share a caption, every click or drop step has a target of its own that shows only while
// the view rests at that step (so each step taken changes what is drawn), a thing's caption
// follows its stage, and each dial of a code lock has its button right under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "levels/level1/level1_tables.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::level1 {
namespace {

using package::json;

const package::LevelArt& art() {
  static const package::LevelArt a = package::level1Art();
  return a;
}

const json& movie() {
  static const json m = package::levelMovie(art());
  return m;
}

const json& symbol(const std::string& cls) {
  for (const json& s : movie()["symbols"])
    if (s["class"] == cls) return s;
  static const json none;
  ADD_FAILURE() << "no symbol " << cls;
  return none;
}

const json* childNamed(const json& sym, const std::string& name) {
  for (const json& c : sym["children"])
    if (c.value("name", "") == name) return &c;
  return nullptr;
}

// The frames a child is on: [first, last] of its one span, or of a single frame.
std::pair<int, int> spanOf(const json& c) {
  const json& f = c["frames"];
  if (f.is_number()) return {f.get<int>(), f.get<int>()};
  return {f[0][0].get<int>(), f[0][1].get<int>()};
}

// The texts a symbol draws on `frame`, its stage boxes' texts included.
std::vector<std::string> textsOn(const json& sym, int frame) {
  std::vector<std::string> out;
  for (const json& c : sym["children"]) {
    if (c.contains("frames")) {
      auto [from, to] = spanOf(c);
      if (frame < from || frame > to) continue;
    }
    if (c.contains("text")) out.push_back(c["text"]);
    if (c.contains("symbol")) {
      const json& inner = symbol(c["symbol"]);
      if (!inner.contains("frames"))
        for (const std::string& t : textsOn(inner, 1)) out.push_back(t);
    }
  }
  return out;
}

TEST(Level1Look, NoTwoThingsOfARoomShareACaption) {
  for (const Room& r : rooms()) {
    SCOPED_TRACE(std::string(r.label));
    std::map<std::string, std::string> owner;
    for (const RoomThing& t : r.things) {
      const std::string where = std::string(r.label) + "/" + std::string(t.name);
      std::set<std::string> own;  // one thing may say the same on two of its stages
      if (auto looks = art().stageLooks.find(where); looks != art().stageLooks.end()) {
        for (const package::StageLook& l : looks->second)
          if (!l.caption.empty()) own.insert(std::string(l.caption));
      } else {
        own.insert(std::string(t.caption));
      }
      for (const Thing& part : t.children) {
        auto shown = art().partCaptions.find(where + "." + std::string(part.name));
        if (!part.caption.empty()) own.insert(std::string(part.caption));
        else if (shown != art().partCaptions.end()) own.insert(std::string(shown->second));
      }
      for (const std::string& caption : own) {
        auto [at, fresh] = owner.emplace(caption, std::string(t.name));
        EXPECT_TRUE(fresh) << "\"" << caption << "\" on both " << at->second << " and " << t.name;
      }
    }
  }
}

TEST(Level1Look, EveryClickOrDropStepHasATargetOnItsOwnFrames) {
  for (const View& v : views()) {
    if (v.clipLabels.empty()) continue;
    SCOPED_TRACE(std::string(v.label));
    const json& clip = symbol("L1_" + std::string(v.label) + "_clip");
    std::string before;  // the target of the click step just before
    for (std::size_t i = 0; i < v.steps.size(); ++i) {
      const Step& s = v.steps[i];
      if (s.act != Act::Click && s.act != Act::Drop) continue;
      const json* prompt = childNamed(clip, "prompt" + std::to_string(i + 1));
      ASSERT_NE(prompt, nullptr) << "step " << s.label << " has no target";
      EXPECT_FALSE((*prompt).value("mouseEnabled", true)) << "the target must let the tap through to its clip";
      const auto [from, to] = spanOf(*prompt);
      EXPECT_EQ(from, clip["labels"][std::string(s.label)].get<int>()) << s.label;
      if (i + 1 < v.steps.size()) {
        EXPECT_EQ(to, clip["labels"][std::string(v.steps[i + 1].label)].get<int>() - 1) << s.label;
      }
      // Two taps in a row must not leave the same words on the screen (a drop takes an item
      // out of the bag, which shows).
      const std::string words = textsOn(symbol((*prompt)["symbol"]), 1).at(0);
      if (s.act == Act::Click) {
        EXPECT_NE(words, before) << "the tap of step " << i << " changes nothing drawn";
      }
      before = s.act == Act::Click ? words : "";
    }
  }
}

TEST(Level1Look, ThePileOfBooksSaysHowManyAreLeftAtEachTap) {
  const json& clip = symbol("L1_a34_clip");
  std::vector<std::string> seen;
  for (const char* label : {"a1", "a2", "a3", "a4"}) {
    std::vector<std::string> texts = textsOn(clip, clip["labels"][label].get<int>());
    ASSERT_GE(texts.size(), 2u) << label;  // the title, then the step's target
    seen.push_back(texts[1]);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Four books: lift the top one", "Three books left: lift the next",
                                           "Two books left: lift the next", "One book left: lift it"}));
}

TEST(Level1Look, ADoorsCaptionFollowsItsState) {
  const json& door = symbol("L1_main3_door");
  const int shut = door["labels"]["a1"].get<int>(), open = door["labels"]["a2"].get<int>();
  EXPECT_EQ(textsOn(door, shut), std::vector<std::string>{"Study door (tap to open)"});
  EXPECT_EQ(textsOn(door, open - 1), std::vector<std::string>{"Study door (tap to open)"});  // still opening
  EXPECT_EQ(textsOn(door, open), std::vector<std::string>{"The study door stands open"});
  // The puppy of the living room is not there before it comes.
  const json& puppy = symbol("L1_main5_puppy1");
  EXPECT_EQ(textsOn(puppy, puppy["labels"]["a1"].get<int>()).size(), 1u);  // its paper's caption only
  EXPECT_EQ(textsOn(puppy, puppy["labels"]["a2"].get<int>()).front(), "The puppy, back with a paper");
}

TEST(Level1Look, EachDialHasItsButtonRightUnderIt) {
  for (const char* view : {"a8", "a11"}) {
    SCOPED_TRACE(view);
    const json& clip = symbol("L1_" + std::string(view) + "_clip");
    for (int k = 1; k <= 4; ++k) {
      const json* dial = childNamed(clip, "a" + std::to_string(k));
      const json* button = childNamed(clip, "n" + std::to_string(k));
      ASSERT_TRUE(dial && button);
      const json& dialBox = symbol((*dial)["symbol"])["bounds"];
      EXPECT_EQ((*button)["x"], (*dial)["x"]) << k;
      const double gap = (*button)["y"].get<double>() - ((*dial)["y"].get<double>() + dialBox[3].get<double>());
      EXPECT_GE(gap, 0) << k;
      EXPECT_LE(gap, 12) << k;
    }
  }
}

// The globe is the only clue of the study's dial lock (3 2 6 5): each of its four faces shows its
// sign, so that turning the globe once round reads the code, dial by dial. Its faces said only
// "A strange sign", and the lock on the level's one way out could not be opened by looking.
TEST(Level1Look, TheGlobesFacesReadTheStudyLocksCode) {
  const json& globe = symbol("L1_globe");
  ASSERT_EQ(globe.value("frames", 1), 4);
  const char* const code[] = {"3", "2", "6", "5"};
  for (int face = 1; face <= 4; ++face) {
    SCOPED_TRACE(face);
    const std::vector<std::string> shown = textsOn(globe, face);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Sign " + std::to_string(face) + " of 4"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), code[face - 1]), shown.end());
    // The face's mark, flashed when its sign is tapped, repeats what the sign says.
    EXPECT_EQ(textsOn(symbol("L1_globe_q" + std::to_string(face)), 1),
              std::vector<std::string>{"Sign " + std::to_string(face) + " is " + code[face - 1]});
  }
}

// The intro waits at each of its thirteen stops until the stop's story is ended; a story skipped
// there left an empty picture with nothing to say that only Skip intro goes on. Every stop says
// how the intro goes on; the animations between the stops do not.
TEST(Level1Look, EachStopOfTheIntroSaysHowItGoesOn) {
  const json& cutsc = symbol("L1_cutsc");
  auto saysHow = [&](int frame) {
    for (const std::string& t : textsOn(cutsc, frame))
      if (t.find("Skip intro (top right)") != std::string::npos && t.find("End story") != std::string::npos) return true;
    return false;
  };
  for (int stop = 2; stop <= 14; ++stop) {
    const int frame = cutsc["labels"]["a" + std::to_string(stop)].get<int>();
    EXPECT_TRUE(saysHow(frame)) << "a" << stop;
    EXPECT_FALSE(saysHow(frame + 1)) << "after a" << stop;
  }
  EXPECT_FALSE(saysHow(cutsc["labels"]["a1"].get<int>()));
  EXPECT_FALSE(saysHow(cutsc["labels"]["a15"].get<int>()));
}

}  // namespace
}  // namespace quorlin::level1
