// Screens as drawn: a play script is played through the real input handlers and its screens are
// drawn as the window draws them; on each, no two texts overlap, every text lies on the stage,
// inside its text field and inside the box it is written on, no two controls a player taps share
// one caption, and no text is an instance name.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "app/played_game.h"
#include "runtime/text_metrics.h"

#ifdef QUORLIN_DESKTOP
#include "platform/desktop/offscreen_renderer.h"
#include "platform/desktop/stage_renderer.h"

namespace quorlin::screen_check {

inline bool overlap(const Rect& a, const Rect& b) {
  constexpr double kSlack = 0.5;  // touching lines of one paragraph do not count
  return a.x + kSlack < b.right() && b.x + kSlack < a.right() && a.y + kSlack < b.bottom() &&
         b.y + kSlack < a.bottom();
}

inline bool inside(const Rect& inner, const Rect& outer) {
  constexpr double kSlack = 1;  // a glyph's edge on the border's pixel
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack &&
         inner.bottom() <= outer.bottom() + kSlack;
}

inline Rect onStage(const DisplayObject& o) {
  return o.worldMatrix().transformBounds(o.ownBounds().value_or(Rect{}));
}

// The box a text is written on: the nearest clip, itself or above it, drawn as a box with a fill
// or a border (a text-kind holder draws nothing and bounds nothing).
inline const MovieClip* boxOf(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p; p = p->parent()) {
    const auto* clip = dynamic_cast<const MovieClip*>(p);
    if (!clip || !clip->isBox() || clip->ownBounds()->isEmpty()) continue;  // a holder draws nothing
    const BoxStyle& s = StageRenderer::style(StageRenderer::kindOf(*clip));
    if (s.fill.a > 0 || s.border.a > 0) return clip;
  }
  return nullptr;
}

// A box that a player taps: a button, a way out, an item, a hotspot, that a tap at the text
// reaches (not hidden under a shade or another panel).
inline bool isControl(Stage& stage, const MovieClip& box, const Rect& text) {
  BoxKind k = StageRenderer::kindOf(box);
  if (k != BoxKind::Button && k != BoxKind::Leave && k != BoxKind::Item && k != BoxKind::Hotspot) return false;
  auto hit = stage.hitTarget(text.x + text.width / 2, text.y + text.height / 2);
  for (const DisplayObject* o = hit.get(); o; o = o->parent())
    if (o == &box) return true;
  return false;
}

// A caption that names something: one with a letter and no digit (a number, a count or a sign
// such as "+" shows a state, or takes its meaning from what stands beside it).
inline bool names(const std::string& caption) {
  bool letter = false;
  for (unsigned char c : caption) {
    if (std::isdigit(c)) return false;
    letter = letter || std::isalpha(c) || c >= 0x80;
  }
  return letter;
}

// Two controls that show one thing twice on purpose. Pieces of one board: siblings of one
// numbered family (`q1`, `q10`), which a puzzle draws alike. On the bag's strip, whose slots,
// a numbered family too, hold different items: two slots of one item kind (a slot's frame is
// its kind; a level may give one kind twice), or a slot and a pick-up (an item or a hotspot) of
// its item.
inline bool oneThing(const MovieClip& a, const MovieClip& b, const std::string& bag) {
  auto onBag = [&bag](const MovieClip& c) { return !bag.empty() && displayPath(c).find(bag) != std::string::npos; };
  if (onBag(a) || onBag(b)) {
    if (onBag(a) && onBag(b)) return a.currentFrame() == b.currentFrame();
    const BoxKind other = StageRenderer::kindOf(onBag(a) ? b : a);
    return other == BoxKind::Item || other == BoxKind::Hotspot;
  }
  auto family = [](const std::string& name) {
    std::size_t end = name.find_last_not_of("0123456789");
    return end + 1 < name.size() ? name.substr(0, end + 1) : std::string();
  };
  return a.parent() == b.parent() && !family(a.name()).empty() && family(a.name()) == family(b.name());
}

// Whether the object or a clip above it is on its way somewhere (a tween moves it): a text in
// passing may cross others and the stage's edge.
inline bool moving(Stage& stage, const DisplayObject* o) {
  for (; o; o = o->parent())
    if (stage.tweens().isTweening(*o)) return true;
  return false;
}

// Every instance and class name of the tree, for "no name is drawn".
inline void instanceNamesOf(const DisplayObject& o, std::set<std::string>& out) {
  if (!o.name().empty()) out.insert(o.name());
  if (const auto* clip = dynamic_cast<const MovieClip*>(&o)) out.insert(clip->className());
  if (const auto* c = o.asContainer())
    for (const auto& child : c->children()) instanceNamesOf(*child, out);
}

// The space the shell's screens and the in-level HUD keep between a control and the stage's edge.
constexpr double kShellEdgeMargin = 16;

struct Rules {
  // No text is an instance name (level captions wrap into words such as "stick" that name things
  // too, so levels leave it out).
  bool names = true;
  // A part of the path of the bag's strip (the paths are the drawn objects' own, from below the
  // stage): it runs on past the stage's right edge, where its texts may go, and its slots, a
  // numbered family, hold different items.
  std::string bag;
  // Besides each `dump screen`, every screen a `wait` ends on.
  bool everyWait = false;
  // The space every control a player taps keeps from the stage's edges (negative: not held). A
  // button flush with the edge reads as cut off in a window of another shape.
  double edgeMargin = -1;
  // Only the controls whose path has one of these parts keep the margin (none: every control).
  std::vector<std::string> edgeHeldUnder;
};

// The faults of one drawn screen, each said once.
// `inPassing`: a screen a wait ended on, where texts that a tween still moves are not held to
// the stage's edge nor to the others.
inline void checkScreen(Stage& stage, const std::vector<DrawnText>& texts, const Rules& rules, bool inPassing,
                        std::set<std::string>& said) {
  auto fault = [&said](const std::string& what) {
    if (said.insert(what).second) ADD_FAILURE() << what;
  };
  auto quoted = [](const DrawnText& t) { return t.path + " \"" + t.text + "\""; };
  std::set<std::string> instanceNames;
  if (rules.names) instanceNamesOf(stage, instanceNames);
  std::map<const MovieClip*, std::string> controls;
  std::set<std::pair<const MovieClip*, const DisplayObject*>> parts;
  std::set<const TextField*> fields;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const DrawnText& a = texts[i];
    const bool onStrip = !rules.bag.empty() && a.path.find(rules.bag) != std::string::npos;
    const bool passing = inPassing && moving(stage, a.object);
    if (!passing && !(a.rect.x >= 0 && a.rect.y >= 0 && (a.rect.right() <= 1280 || onStrip) && a.rect.bottom() <= 720))
      fault(quoted(a) + " runs off the stage");
    if (rules.names && instanceNames.count(a.text)) fault(quoted(a) + " shows an instance name");
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (!passing && !(inPassing && moving(stage, texts[j].object)) && overlap(a.rect, texts[j].rect))
        fault(quoted(a) + " overlaps " + quoted(texts[j]));
    if (!a.object) continue;
    if (const auto* field = dynamic_cast<const TextField*>(a.object)) {
      fields.insert(field);
      if (!inside(a.rect, onStage(*field))) fault(quoted(a) + " runs out of its text field");
    }
    const MovieClip* box = boxOf(*a.object);
    if (!box) continue;
    if (!onStrip && !passing && !inside(a.rect, onStage(*box)))
      fault(quoted(a) + " runs out of its box " + displayPath(*box));
    // A control's caption is every text written on it, each once (a field's lines are one text).
    if (isControl(stage, *box, a.rect) && parts.insert({box, a.object}).second) {
      const auto* field = dynamic_cast<const TextField*>(a.object);
      std::string& caption = controls[box];
      caption += (caption.empty() ? "" : " ") + (field ? field->text() : a.text);
    }
  }
  if (rules.edgeMargin >= 0)
    for (const auto& [box, caption] : controls) {
      const Rect r = onStage(*box);
      const double m = rules.edgeMargin;
      const std::string path = displayPath(*box);
      if ((rules.bag.empty() || path.find(rules.bag) == std::string::npos) &&
          (rules.edgeHeldUnder.empty() ||
           std::any_of(rules.edgeHeldUnder.begin(), rules.edgeHeldUnder.end(),
                       [&path](const std::string& part) { return path.find(part) != std::string::npos; })) &&
          !moving(stage, box) &&
          !(r.x >= m && r.y >= m && r.right() <= 1280 - m && r.bottom() <= 720 - m))
        fault("\"" + caption + "\" " + path + " lies closer than " + std::to_string(int(m)) +
              " px to the stage's edge");
    }
  std::map<std::string, std::vector<const MovieClip*>> byCaption;
  for (const auto& [box, caption] : controls) {
    if (!names(caption)) continue;
    for (const MovieClip* other : byCaption[caption])
      if (!oneThing(*other, *box, rules.bag))
        fault("two controls read \"" + caption + "\": " + displayPath(*other) + " and " + displayPath(*box));
    byCaption[caption].push_back(box);
  }
  // A bare command beside one that says more with it ("Skip" by "Skip story") leaves the player
  // to guess what the bare one does (things, such as "Glue" and "Glue pot", may share a word).
  auto acts = [](const MovieClip& c) {
    const BoxKind k = StageRenderer::kindOf(c);
    return k == BoxKind::Button || k == BoxKind::Leave;
  };
  for (const auto& [word, boxes] : byCaption) {
    if (word.find(' ') != std::string::npos || !acts(*boxes.front())) continue;
    for (auto it = byCaption.upper_bound(word); it != byCaption.end() && it->first.starts_with(word + " "); ++it)
      if (acts(*it->second.front()))
        fault("\"" + word + "\" stands beside \"" + it->first + "\": " + displayPath(*boxes.front()) + " and " +
              displayPath(*it->second.front()));
  }
  // A field's lines below its foot are not drawn at all.
  for (const TextField* f : fields) {
    const double needed = TextField::Gutter + textMetrics().lineHeight(f->fontSize()) * f->lines().size();
    if (needed > f->fieldHeight() + 1)
      fault(displayPath(*f) + " \"" + f->text() + "\" has more lines than its field shows");
  }
}

// Draws the stage as the window would, without a display, for a played game's screens.
inline StageDrawer offscreenDrawer() {
  return [offscreen = std::shared_ptr<OffscreenRenderer>()](Stage& stage, const std::string& pngFile,
                                                            std::vector<DrawnText>& texts) mutable {
    if (!offscreen) offscreen = std::make_shared<OffscreenRenderer>(stage);
    if (!offscreen->draw(stage)) return offscreen->error();
    texts = offscreen->texts();
    return pngFile.empty() ? std::string() : offscreen->savePng(pngFile);
  };
}

// Plays a script (a path under tests/play/) and checks each screen it dumps, and with
// `rules.everyWait` each screen a wait ends on.
inline void checkScreens(const std::string& playScript, int atLeast, const Rules& rules = {}) {
  ParsedScript script = readPlayScript(playScript);
  ASSERT_EQ(script.error, "");
  auto dir = std::filesystem::temp_directory_path() / ("screens-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  {
    PlayedGame game(dir, offscreenDrawer());
    PlayRunner& runner = *game.runner;
    int screens = 0;
    std::set<std::string> said;
    for (const PlayCommand& c : script.commands) {
      ASSERT_EQ(runner.run({c}), "");
      const bool dumped = c.kind == PlayCommand::Kind::Dump && c.args[0] == "screen";
      if (dumped) ++screens;
      game.out.str("");
      if (!dumped && !(rules.everyWait && c.kind == PlayCommand::Kind::Wait)) continue;
      if (game.app->exitRequested()) continue;
      std::vector<DrawnText> texts;
      ASSERT_EQ(game.host->drawStage("", texts), "");
      SCOPED_TRACE("the screen at line " + std::to_string(c.line));
      if (dumped) {
        EXPECT_FALSE(texts.empty());
      }
      checkScreen(game.app->stage(), texts, rules, !dumped, said);
    }
    EXPECT_GE(screens, atLeast);
  }
  std::filesystem::current_path(cwd);
  setTextMetrics(nullptr);
}

}  // namespace quorlin::screen_check
#endif
