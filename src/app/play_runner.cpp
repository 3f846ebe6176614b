/*
 * Carries out script commands as calls on the host and reports the first one that cannot be done
 * or does not hold. run() walks the commands and runOne() performs each; both return the failure
 * as text, with "" for success. A path is resolved to a display object, and taps, presses,
 * releases and drags must pass pressPoint() before the host gets a pointer event. Game time is
 * advanced through host_.pass() alone, in waits, slides and drags. Between commands the runner
 * keeps just the start of the sound window, while the pointer's position lives in the stage.
 */
#include "app/play_runner.h"

#include <cstdio>

#include <cmath>
#include <cstdlib>
#include <ostream>

#include "formats/json_bridge.h"
#include "runtime/draw_list.h"
#include "runtime/movie_clip.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace quorlin {
namespace {

// One frame at 24 a second, about 41.67 ms, so a slide of four moves lasts about 166.7 ms.
constexpr double kFrameMs = 1000.0 / 24;
// How long a player's finger rests on what it drags before it moves.
constexpr double kDragHoldMs = 200;

// Rounds to thousandths for messages: 12.34567 becomes 12.346.
std::string formatNumber(double d) { return numberToString(std::round(d * 1000) / 1000); }

// A hidden object cuts off its whole subtree, even children whose own flag says visible. The
// search goes on below a match, so an object and a descendant of the same name count as two.
void collectVisibleByName(const DisplayObjectPtr& o, const std::string& name,
                          std::vector<DisplayObjectPtr>& out) {
  if (!o->visible()) return;
  if (o->name() == name) out.push_back(o);
  if (auto* c = o->asContainer())
    for (const auto& child : c->children()) collectVisibleByName(child, name, out);
}

// Compares identity, not names. A null `of` gives false, and so does a null candidate, since the
// loop ends before null is compared.
bool isSelfOrAncestor(const DisplayObject* candidate, const DisplayObject* of) {
  for (const DisplayObject* o = of; o; o = o->parent())
    if (o == candidate) return true;
  return false;
}

}  // namespace

std::string screenLine(const DrawnText& t) {
  std::string quoted;
  for (char ch : t.text) {
    if (ch == '"' || ch == '\\') quoted += '\\';
    // A newline becomes a space so that each text stays on one line of the dump.
    quoted += ch == '\n' ? ' ' : ch;
  }
  // Rounds to tenths: 10.26 is printed as 10.3.
  auto n = [](double d) { return numberToString(std::round(d * 10) / 10); };
  return "text " + n(t.rect.x) + " " + n(t.rect.y) + " " + n(t.rect.width) + " " +
         n(t.rect.height) + " " + t.path + " \"" + quoted + "\"";
}

// x, y and alpha are written as the object holds them, unrounded; only the bounds are measured
// against `stage` and rounded. `path` is printed as the caller gave it and is not checked against
// the object.
std::string objectLine(const DisplayObject& o, const std::string& path, const DisplayObject& stage) {
  auto fields = std::make_shared<Object>();
  fields->set("path", Value(path));
  fields->set("visible", Value(o.visibleOnStage()));
  fields->set("x", Value(o.x()));
  fields->set("y", Value(o.y()));
  fields->set("alpha", Value(o.alpha()));
  const Rect b = o.getBounds(&stage);
  auto bounds = std::make_shared<Array>();
  for (double d : {b.x, b.y, b.width, b.height}) bounds->push(Value(std::round(d * 10) / 10));
  fields->set("bounds", Value(bounds));
  if (auto* clip = dynamic_cast<const MovieClip*>(&o)) {
    fields->set("label", Value(clip->currentLabel()));
    fields->set("frame", Value(clip->currentFrame()));
  }
  if (auto* field = dynamic_cast<const TextField*>(&o)) fields->set("text", Value(field->text()));
  auto json = valueToJson(Value(fields));
  return json ? json.value() : "null";
}

std::string soundsLine(const std::vector<PlayedSound>& sounds) {
  auto list = std::make_shared<Array>();
  for (const PlayedSound& sound : sounds) {
    auto entry = std::make_shared<Object>();
    const double at = std::round(sound.atMs * 10) / 10;
    // A time that rounds to a whole number is stored as an int: 1500.04 gives 1500, while 1500.26
    // gives 1500.3.
    entry->set("at", at == std::floor(at) ? Value(static_cast<int>(at)) : Value(at));
    entry->set("channel", Value(sound.channel));
    entry->set("name", Value(sound.name));
    list->push(Value(entry));
  }
  auto json = valueToJson(Value(list));
  return json ? json.value() : "null";
}

bool valueMatches(const Value& actual, const std::string& expected) {
  if (actual.isNumeric()) {
    char* end = nullptr;
    double want = std::strtod(expected.c_str(), &end);
    // The number must use up the whole expected text; otherwise the two are compared as text
    // below.
    if (end != expected.c_str() && *end == '\0') {
      double have = actual.toNumber();
      // The plain equality is needed for infinities, whose difference is NaN, and the last test
      // lets an expected "nan" match a NaN, which equals nothing. The tolerance lets 0.1 + 0.2
      // match "0.3".
      return have == want || std::fabs(have - want) < 1e-9 ||
             (std::isnan(have) && std::isnan(want));
    }
    return actual.toString() == expected;
  }
  if (actual.isNullish() && expected == actual.toString()) return true;
  return actual.toString() == expected;
}

void PlayHost::pointerDown(double x, double y) { stage().pointerDown(x, y); }
void PlayHost::pointerMove(double x, double y) { stage().pointerMove(x, y); }
void PlayHost::pointerUp(double x, double y) { stage().pointerUp(x, y); }

// The part before the first dot picks the base and the rest is looked up below it: "door.knob"
// finds the one visible "door", then "knob" inside it. Only a bare first name is tested for
// visibility here, so a script can name a hidden object through @shell or @level and expect it to
// be invisible.
Result<DisplayObjectPtr> PlayRunner::resolve(const std::string& path) {
  std::string first = path.substr(0, path.find('.'));
  std::string rest = first.size() < path.size() ? path.substr(first.size() + 1) : "";
  DisplayObjectPtr base;
  if (first == "@shell" || first == "@level") {
    base = first == "@shell" ? host_.shellRoot() : host_.levelRoot();
    if (!base)
      return Error{first == "@level" ? "no level is running" : "the shell has not started"};
  } else {
    std::vector<DisplayObjectPtr> found;
    for (const auto& child : host_.stage().children()) collectVisibleByName(child, first, found);
    if (found.empty()) return Error{"no visible object named '" + first + "'", ErrorKind::NotFound};
    // Two matches are an error rather than a choice of the first, so a script cannot act on the
    // wrong object unnoticed.
    if (found.size() > 1)
      return Error{"'" + first + "' names " + std::to_string(found.size()) +
                   " visible objects; write a longer path, e.g. @shell." + displayPath(*found[0])};
    base = found[0];
  }
  if (rest.empty()) return base;
  // A base that holds no children gives the same not-found error as a missing child.
  auto* container = base->asContainer();
  DisplayObjectPtr o = container ? container->find(rest) : nullptr;
  if (!o) return Error{"no object at '" + path + "'", ErrorKind::NotFound};
  return o;
}

// Walks up from the text's object, putting each name in front, until it meets a root: a "score"
// inside "panel" below the shell becomes "@shell.panel.score". The root is tested before its name
// is added, so that name is left out. An object without a name shows as "?". If neither root is
// met, the drawn path stands.
std::string PlayRunner::scriptPath(const DrawnText& t) {
  if (!t.object) return t.path;
  // From @shell or @level when the object lies below one of them, as scripts name it.
  std::string below;
  for (const DisplayObject* o = t.object; o; o = o->parent()) {
    // When no level runs, levelRoot() is null and matches nothing, since o is never null inside
    // the loop.
    if (o == host_.shellRoot().get() || o == host_.levelRoot().get())
      return (o == host_.levelRoot().get() ? "@level" : "@shell") + below;
    below = "." + (o->name().empty() ? std::string("?") : o->name()) + below;
  }
  return t.path;
}

// Sets x and y unless the target is hidden, but they are a usable press point only when the result
// is "". The tests go from cheap to specific: visible, on the stage, under the host's cover, then
// the stage's own hit test.
std::string PlayRunner::pressPoint(const DisplayObjectPtr& target, const std::string& path,
                                   double& x, double& y) {
  if (!target->visibleOnStage()) return path + " is not visible";
  Stage& stage = host_.stage();
  Rect b = target->getBounds(&stage);
  x = b.x + b.width / 2;
  y = b.y + b.height / 2;
  // The far edges are outside: on a stage 800 wide, 799.5 is on it and 800 is off.
  if (x < 0 || y < 0 || x >= stage.stageWidth() || y >= stage.stageHeight())
    return path + " lies off the stage at (" + formatNumber(x) + ", " + formatNumber(y) + ")";
  if (auto over = host_.coverAt(x, y); !over.empty())
    return path + " is covered at (" + formatNumber(x) + ", " + formatNumber(y) + ") by " + over;
  // The hit passes when it is the target, something inside it, or a holder of it, as when a
  // picture takes no input itself and its button does. A sibling or an unrelated object counts as
  // a cover.
  auto hit = stage.hitTarget(x, y);
  // The press must land on the object or inside it, as a finger on the screen would.
  if (!hit || !(isSelfOrAncestor(target.get(), hit.get()) || isSelfOrAncestor(hit.get(), target.get())))
    return path + " is covered at (" + formatNumber(x) + ", " + formatNumber(y) + ") by " +
           (hit ? displayPath(*hit) : std::string("nothing that takes input"));
  return "";
}

void PlayRunner::slideTo(double x, double y) {
  Stage& stage = host_.stage();
  // The start is copied before the loop, because the moves change the stage's pointer. From x 100
  // to 200 the moves go to 125, 150, 175 and 200, with a frame passed after each.
  const double x1 = stage.pointerX(), y1 = stage.pointerY();
  // A pointer already there sends no move and takes no game time.
  if (x1 == x && y1 == y) return;
  for (int step = 1; step <= 4; ++step) {
    host_.pointerMove(x1 + (x - x1) * step / 4, y1 + (y - y1) * step / 4);
    host_.pass(kFrameMs);
  }
}

// pressPoint() accepts a hit on a holder of the target, and this tells whether the target could
// hear it. With panel > row > button, a hit on panel and row's mouseChildren off, the result is
// true. The walk leaves out the hit object itself, and a hit on the target, inside it or elsewhere
// gives false.
bool PlayRunner::inputOffAbove(const DisplayObject& target, double x, double y) {
  auto hit = host_.stage().hitTarget(x, y);
  if (!hit || hit.get() == &target || !isSelfOrAncestor(hit.get(), &target)) return false;
  for (const DisplayObjectContainer* o = target.parent(); o && o != hit.get(); o = o->parent())
    if (!o->mouseChildren()) return true;
  return false;
}

// Returns "" when the property matches, otherwise the reason without path or line, which run()
// puts in front.
std::string PlayRunner::expectProperty(const DisplayObjectPtr& o, const std::string& property,
                                       const std::string& expected) {
  Value actual;
  auto* clip = dynamic_cast<MovieClip*>(o.get());
  if (property == "label" || property == "frame") {
    if (!clip) return "it is no clip";
    actual = property == "label" ? Value(clip->currentLabel()) : Value(clip->currentFrame());
  } else if (property == "visible") {
    // Takes the holders into account, so an object inside a hidden clip reads as false.
    actual = o->visibleOnStage();
  } else if (property == "x") {
    actual = o->x();
  } else if (property == "y") {
    actual = o->y();
  } else if (property == "alpha") {
    actual = o->alpha();
  } else if (property == "tappable") {
    // Whether a tap on it would reach it, or land on a shade or another object above it, or on a
    // holder of it below a clip whose children's input is off (a finger may tap there; nothing
    // below that clip hears it).
    double x, y;
    // The empty path is harmless because the message is thrown away. The order matters: x and y
    // are read only after pressPoint() has succeeded and so has set them.
    actual = pressPoint(o, "", x, y).empty() && !inputOffAbove(*o, x, y);
  } else if (property == "text") {
    auto* field = dynamic_cast<TextField*>(o.get());
    if (!field) return "it is no text field";
    actual = field->text();
  } else {
    return "unknown property '" + property + "'";
  }
  if (valueMatches(actual, expected)) return "";
  return "expected " + expected + ", found " + actual.toString();
}

// The expected word is "true", "false" or a channel. If Click started on ui at 1200, expecting it
// on "voice" fails with "it did not start on voice; started: Click on ui at 1200".
std::string PlayRunner::expectSound(const std::string& name, const std::string& expected) {
  const std::vector<PlayedSound>& sounds = host_.playedSounds();
  const bool wanted = expected != "false";
  const std::string channel = expected == "true" || expected == "false" ? "" : expected;
  std::string started;
  // The list of started sounds grows along the way and is printed only when the loop ends without
  // a match, so it is then complete.
  for (std::size_t i = soundsFrom_; i < sounds.size(); ++i) {
    const PlayedSound& sound = sounds[i];
    started += (started.empty() ? "" : ", ") + sound.name + " on " + sound.channel + " at " +
               formatNumber(sound.atMs);
    if (name != "*" && sound.name != name) continue;
    if (!channel.empty() && sound.channel != channel) continue;
    // Reached for "false" alone, which leaves the channel empty, so a start on any channel breaks
    // the expectation.
    if (!wanted) return "it started on " + sound.channel + " at " + formatNumber(sound.atMs);
    return "";
  }
  if (!wanted) return "";
  return "it did not start" + std::string(channel.empty() ? "" : " on " + channel) +
         "; started: " + (started.empty() ? "none" : started);
}

// The argument positions are used without checking their number, so each kind relies on the parser
// having supplied them.
std::string PlayRunner::runOne(const PlayCommand& c) {
  using K = PlayCommand::Kind;
  switch (c.kind) {
    case K::Wait:
      if (c.args[0] == "writes")
        host_.settleWrites();
      else
        host_.pass(std::strtod(c.args[0].c_str(), nullptr));
      return "";
    case K::Tap:
    case K::Press:
    case K::Release: {
      auto o = resolve(c.args[0]);
      if (!o) return o.error();
      double x, y;
      if (auto why = pressPoint(o.value(), c.args[0], x, y); !why.empty()) return why;
      // The target is checked before the slide, since an item that follows the pointer would cover
      // it by the end.
      if (c.kind == K::Release) slideTo(x, y);
      // A tap sends both events with no game time between them, a press leaves the pointer down,
      // and a release only lifts it.
      if (c.kind != K::Release) host_.pointerDown(x, y);
      if (c.kind != K::Press) host_.pointerUp(x, y);
      return "";
    }
    case K::Move: {
      // A held finger passes over what it likes, but only over what shows on the stage.
      auto o = resolve(c.args[0]);
      if (!o) return o.error();
      if (!o.value()->visibleOnStage()) return c.args[0] + " is not visible";
      const Rect b = o.value()->getBounds(&host_.stage());
      slideTo(b.x + b.width / 2, b.y + b.height / 2);
      return "";
    }
    case K::Drag: {
      auto from = resolve(c.args[0]);
      if (!from) return from.error();
      auto to = resolve(c.args[1]);
      if (!to) return to.error();
      // Both ends are checked before the press: the dragged item, once it follows the pointer,
      // lies over the drop point itself.
      double x1, y1, x2, y2;
      // Both points are fixed here, so a drop target that moves after the press is not followed.
      if (auto why = pressPoint(from.value(), c.args[0], x1, y1); !why.empty()) return why;
      if (auto why = pressPoint(to.value(), c.args[1], x2, y2); !why.empty()) return why;
      // At a hand's pace: the finger rests on the item a moment before it moves, slides a move a
      // frame, and rests over the drop point a frame before it lifts.
      host_.pointerDown(x1, y1);
      host_.pass(kDragHoldMs);
      // With the hold before and the rest after, a drag to another point takes about 200 + 166.7 +
      // 41.7 = 408.3 ms of game time.
      slideTo(x2, y2);
      host_.pass(kFrameMs);
      host_.pointerUp(x2, y2);
      return "";
    }
    case K::KeyBack:
      host_.backKey();
      return "";
    case K::Deactivate:
      host_.deactivate();
      return "";
    case K::Activate:
      host_.activate();
      return "";
    case K::Expect: {
      // The first word picks the form, and a word not listed here is taken as a path. An object
      // that is itself named "sound" or "file" therefore has to be written with its longer path.
      const auto& what = c.args[0];
      Value actual;
      if (what == "game") {
        if (c.args[1] != "ended") return "the game has one property, ended";
        actual = host_.exited();
        if (valueMatches(actual, c.args[2])) return "";
        return "expected " + c.args[2] + ", found " + actual.toString();
      }
      if (what == "file") {
        // The file form has a file and a key, so its expected value sits one argument later than
        // in the others.
        auto read = host_.saveFileKey(c.args[1], c.args[2]);
        if (!read) return read.error();
        actual = read.value();
        if (valueMatches(actual, c.args[3])) return "";
        return "expected " + c.args[3] + ", found " + actual.toString();
      }
      if (what == "sound") return expectSound(c.args[1], c.args[2]);
      if (what == "shell" || what == "record") {
        auto read = what == "shell" ? host_.shellField(c.args[1]) : host_.recordKey(c.args[1]);
        if (!read) return read.error();
        actual = read.value();
        if (valueMatches(actual, c.args[2])) return "";
        return "expected " + c.args[2] + ", found " + actual.toString();
      }
      auto o = resolve(what);
      if (!o) return o.error();
      return expectProperty(o.value(), c.args[1], c.args[2]);
    }
    case K::SetShell:
      if (Status set = host_.setShellField(c.args[1], c.args[2]); !set) return set.error();
      return "";
    case K::SetStandIn:
      if (Status set = host_.setStandIn(c.args[1], c.args[2] == "on"); !set) return set.error();
      return "";
    case K::Dump:
      if (c.args[0] == "screen") {
        std::vector<DrawnText> texts;
        if (auto why = host_.drawStage("", texts); !why.empty()) return why;
        // The path from the drawer is replaced by the one a script can write before the line is
        // printed.
        for (DrawnText& t : texts) {
          t.path = scriptPath(t);
          out_ << screenLine(t) << '\n';
        }
        return "";
      }
      if (c.args[0].starts_with('@')) {
        auto o = resolve(c.args[0]);
        if (!o) return o.error();
        out_ << objectLine(*o.value(), c.args[0], host_.stage()) << '\n';
        return "";
      }
      if (c.args[0] == "sounds") {
        // Prints the host's whole record, not just the part from soundsFrom_ that the sound checks
        // look at.
        out_ << soundsLine(host_.playedSounds()) << '\n';
        return "";
      }
      out_ << host_.dump(c.args[0]) << '\n';
      return "";
    case K::SetDate: {
      int y = 0, m = 0, d = 0;
      std::sscanf(c.args[1].c_str(), "%d-%d-%d", &y, &m, &d);
      host_.setDate(y, m, d);
      return "";
    }
    case K::Screenshot: {
      // The picture is the point here; the drawn texts are collected because drawStage() asks for
      // them, then dropped.
      std::vector<DrawnText> texts;
      return host_.drawStage(c.args[0], texts);
    }
  }
  return "";
}

// The window state is kept in members, so it carries over when a script is played through several
// calls, one line each.
std::string PlayRunner::run(const std::vector<PlayCommand>& commands) {
  for (const auto& c : commands) {
    // After the game has ended only a check that it did can follow.
    bool endCheck = c.kind == PlayCommand::Kind::Expect && c.args[0] == "game";
    if (host_.exited() && !endCheck) return "line " + std::to_string(c.line) + ": " + describe(c) +
                               ": the game has already ended";
    // A run of sound checks looks at the same sounds; the next other command starts anew.
    const bool soundCheck = c.kind == PlayCommand::Kind::Expect && c.args[0] == "sound";
    // The index moves before the command runs, so sounds it starts fall inside the next window.
    // With three sounds recorded, a tap sets the index to 3; a sound it starts gets index 3 and is
    // the first the next check sees.
    if (lastWasSoundCheck_ && !soundCheck) soundsFrom_ = host_.playedSounds().size();
    lastWasSoundCheck_ = soundCheck;
    auto why = runOne(c);
    if (!why.empty()) return "line " + std::to_string(c.line) + ": " + describe(c) + ": " + why;
  }
  return "";
}

}  // namespace quorlin
