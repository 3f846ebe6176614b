/*
 * Plays a symbol's timeline on a display container: it keeps the current frame, makes and removes
 * children as their spans begin and end, and runs the scripts bound to frames. Jumps, steps and
 * stage ticks all end in enterFrame, which calls updateChildren, moves current_ and then runs the
 * script. Scripts that can't run at once wait in pending_, which addFrameScript and
 * attachedToStage hand to the stage and runPending consumes. attachSymbol has to come first for a
 * clip with a timeline, since without a symbol there is one frame and no labels.
 */
#include "runtime/movie_clip.h"

#include <algorithm>
#include <utility>

#include "runtime/class_space.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"

namespace quorlin {

void MovieClip::attachSymbol(MoviePtr movie, const Symbol* symbol,
                             std::weak_ptr<const ClassSpace> classes) {
  movie_ = std::move(movie);
  symbol_ = symbol;
  classes_ = std::move(classes);
  if (symbol_) className_ = symbol_->className;
  placed_.assign(symbol_ ? symbol_->children.size() : 0, {});
  current_ = 1;
  pending_ = 1;
  playing_ = symbol_ && symbol_->totalFrames > 1 && !symbol_->stops.count(1);
  // tickRole depends on the frame count, which the new symbol may have changed.
  tickRoleChanged();
  auto keep = self();
  updateChildren(0, 1);
  // A handler run while frame 1 was being filled may have asked for another frame. Entering it
  // clears pending_, so frame 1's script is then skipped.
  if (int f = std::exchange(requested_, 0)) enterFrame(f);
}

std::string MovieClip::currentLabel() const {
  std::string label;
  // Relies on labels being in frame order, so the last match is the nearest: with "empty" at 1 and
  // "start" at 2, frame 5 gives "start".
  for (const auto& [name, frame] : labels())
    if (frame <= current_) label = name;
  return label;
}

std::string MovieClip::currentFrameLabel() const {
  for (const auto& [name, frame] : labels())
    if (frame == current_) return name;
  return "";
}

const std::vector<std::pair<std::string, int>>& MovieClip::labels() const {
  // Static, so that the returned reference stays valid for a clip without a symbol.
  static const std::vector<std::pair<std::string, int>> none;
  return symbol_ ? symbol_->labels : none;
}

bool MovieClip::gotoAndStop(int frame) {
  // Set before the frame is entered, so a script there that calls play() has the last word.
  playing_ = false;
  enterFrame(std::clamp(frame, 1, totalFrames()));
  return true;
}

bool MovieClip::gotoAndStop(std::string_view label) {
  int f = frameOf(label);
  if (!f) {
    trace("gotoAndStop: clip '" + name() + "' has no label '" + std::string(label) + "'");
    return false;
  }
  return gotoAndStop(f);
}

bool MovieClip::gotoAndPlay(int frame) {
  // A stop on the target frame clears this again during entry, but not when the clip already rests
  // there, because enterFrame then returns early.
  playing_ = true;
  enterFrame(std::clamp(frame, 1, totalFrames()));
  return true;
}

bool MovieClip::gotoAndPlay(std::string_view label) {
  int f = frameOf(label);
  if (!f) {
    trace("gotoAndPlay: clip '" + name() + "' has no label '" + std::string(label) + "'");
    return false;
  }
  return gotoAndPlay(f);
}

void MovieClip::nextFrame() { gotoAndStop(std::min(current_ + 1, totalFrames())); }
void MovieClip::prevFrame() { gotoAndStop(std::max(current_ - 1, 1)); }

bool MovieClip::addFrameScript(int frame, FrameScript fn) {
  if (frame < 1 || frame > totalFrames()) return false;
  if (!fn) {
    // pending_ is left alone: a run still waiting finds no script and does nothing.
    scripts_.erase(frame);
    return true;
  }
  scripts_[frame] = std::move(fn);
  if (frame == current_ && running_ != frame) {
    pending_ = frame;
    if (Stage* s = stage()) s->queueFrameScript(*this, frame);
  }
  return true;
}

bool MovieClip::addFrameScript(std::string_view label, FrameScript fn) {
  int f = frameOf(label);
  return f && addFrameScript(f, std::move(fn));
}

std::optional<Rect> MovieClip::ownBounds() const {
  if (symbol_ && symbol_->bounds) return symbol_->bounds;
  return std::nullopt;
}

bool MovieClip::framesOnlyCount() const {
  return scripts_.empty() &&
         (!symbol_ || std::all_of(symbol_->children.begin(), symbol_->children.end(),
                                  [](const Placement& p) { return p.spans.empty(); }));
}

namespace {

bool plainSymbol(const Symbol& symbol, const ClassSpace* classes, int depth);

// Whether the child a placement makes, and every clip it holds, carries no class code.
bool plainChild(const Placement& p, const ClassSpace* classes, int depth) {
  // A child with no symbol in this movie counts as not plain, because its contents can't be looked
  // through here.
  return p.text || (p.symbol && !(classes && classes->isRegistered(p.className)) &&
                    plainSymbol(*p.symbol, classes, depth + 1));
}

bool plainSymbol(const Symbol& symbol, const ClassSpace* classes, int depth) {
  constexpr int kDeepest = 8;  // deeper symbols (or movies holding each other's) are not looked through
  // Too deep answers false, the cautious result, and also ends the recursion when symbols hold
  // each other.
  if (depth > kDeepest || (classes && classes->isRegistered(symbol.className))) return false;
  return std::all_of(symbol.children.begin(), symbol.children.end(),
                     [&](const Placement& p) { return plainChild(p, classes, depth); });
}

}  // namespace

bool MovieClip::framesKeepToItself() const {
  if (!scripts_.empty()) return false;
  if (!symbol_) return true;
  auto classes = classes_.lock();
  return std::all_of(symbol_->children.begin(), symbol_->children.end(), [&](const Placement& p) {
    // Children on every frame are passed over, since moving between frames neither creates nor
    // removes them.
    return p.spans.empty() || plainChild(p, classes.get(), 0);
  });
}

unsigned MovieClip::tickRole() const {
  return DisplayObjectContainer::tickRole() | (totalFrames() > 1 ? kTickAdvance : 0);
}

void MovieClip::attachedToStage(Stage& stage) {
  if (pending_) stage.queueFrameScript(*this, pending_);
}

void MovieClip::enterFrame(int frame) {
  if (updating_) {  // an added/removed handler asked: after this entry has finished
    // Only the latest request is kept; an earlier one is overwritten.
    requested_ = frame;
    return;
  }
  if (frame == current_) return;
  auto keep = self();  // the script may take the last reference away
  int from = current_;
  updateChildren(from, frame);
  // Changed only after the children are updated, so added and removed handlers still see the old
  // frame number.
  current_ = frame;
  pending_ = 0;
  // Comes before the script, so that a play() in the script overrides the stop.
  if (symbol_ && symbol_->stops.count(frame)) playing_ = false;
  runScript(frame);
  if (int f = std::exchange(requested_, 0)) enterFrame(f);
}

void MovieClip::runPending(int frame) {
  // A queued run can be out of date: the clip may have moved on, or an earlier queued run may have
  // cleared pending_.
  if (pending_ != frame || current_ != frame) return;
  pending_ = 0;
  auto keep = self();
  runScript(frame);
}

void MovieClip::runScript(int frame) {
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return;
  FrameScript fn = it->second;  // the script may rebind itself
  // Saved and restored because scripts nest: if frame 1's script goes to frame 3, running_ becomes
  // 3 and then 1 again.
  int outer = std::exchange(running_, frame);
  fn();
  running_ = outer;
}

void MovieClip::advance() {
  if (!playing_ || totalFrames() <= 1) return;
  // Wraps after the last frame: with 10 frames, 4 gives 5 and 10 gives 1.
  enterFrame(current_ % totalFrames() + 1);
}

void MovieClip::updateChildren(int from, int to) {
  if (!symbol_) return;
  updating_ = true;
  // Clears the flag on every way out, exceptions included; left set, it would turn all later frame
  // entries into mere requests.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{updating_};
  const auto& placements = symbol_->children;
  // Leaving: children whose spans end are taken out (unless code moved them elsewhere).
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    // A from of 0 means no frame was shown before: nothing leaves, and everything on the new frame
    // is created.
    if (from && p.onFrame(from) && !p.onFrame(to)) {
      if (auto child = placed_[i].lock(); child && child->parent() == this) removeChild(*child);
      placed_[i].reset();
    }
  }
  // Entering: children whose spans start are created at their depth.
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    if (!p.onFrame(to) || (from && p.onFrame(from))) continue;
    DisplayObjectPtr child = createChild(p);
    std::size_t at = 0;
    // Finds the nearest lower placement still in this clip and inserts just above it, or at the
    // bottom if there is none. If placement 0 sits at index 2, placement 1 goes in at 3.
    for (std::size_t j = i; j-- > 0;) {
      auto below = placed_[j].lock();
      if (below && below->parent() == this) {
        at = static_cast<std::size_t>(getChildIndex(*below)) + 1;
        break;
      }
    }
    placed_[i] = child;
    addChildAt(child, at);
  }
}

DisplayObjectPtr MovieClip::createChild(const Placement& p) const {
  auto place = [&p](DisplayObject& o) {
    o.setName(p.name);
    o.setPosition(p.x, p.y);
    o.setScaleX(p.scaleX);
    o.setScaleY(p.scaleY);
    o.setRotation(p.rotation);
    o.setAlpha(p.alpha);
    o.setVisible(p.visible);
    o.setMouseEnabled(p.mouseEnabled);
    o.setClipRect(p.clip);
  };
  if (p.text) {
    auto tf = std::make_shared<TextField>();
    place(*tf);  // first: a centred auto-size moves x from the placed position
    tf->setFieldSize(p.text->width, p.text->height);
    tf->setFontSize(p.text->size);
    tf->setColor(p.text->color);
    tf->setMultiline(p.text->multiline);
    tf->setWordWrap(p.text->wordWrap);
    tf->setAutoSize(p.text->autoSize);
    tf->setAlign(p.text->align);
    tf->setText(p.text->text);
    return tf;
  }
  auto classes = classes_.lock();
  MovieClipPtr clip;
  if (classes) {
    auto made = classes->instantiate(p.className, movie_, p.symbol);
    if (made)
      clip = std::move(made).value();
    else
      trace("child '" + p.name + "' of '" + className_ + "': " + made.error());
  } else if (!p.symbol) {
    // Without a class space only this movie's own symbols can be made.
    trace("child '" + p.name + "' of '" + className_ + "': unknown class '" + p.className + "'");
  }
  // A class that could not be made still yields a clip, so the placement is filled; it shows the
  // symbol's art when this movie has it.
  if (!clip) {
    clip = std::make_shared<MovieClip>();
    if (p.symbol) clip->attachSymbol(movie_, p.symbol, classes_);
  }
  // Applied after the clip's own timeline is built, so the placement's values replace those set
  // until then.
  place(*clip);
  return clip;
}

}  // namespace quorlin
