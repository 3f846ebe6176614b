// A clip with a timeline: frames, labels, frame scripts and the children each frame holds.
//
// Frame entry is synchronous: going to another frame updates the timeline's children, then
// runs the frame's script at once, nested inside the request; a request for the frame already
// shown runs nothing (it only sets playing or stopped).
//
// Deferred scripts: a clip that comes into being rests on frame 1 with that frame's script
// pending, and binding a script to the frame the clip rests on makes it pending too. A pending
// script runs once, at the stage's next drain point after the code that caused it has
// returned: the end of the current input event, frame tick or timer callback, or an explicit
// Stage::runDeferred(). A clip off the stage keeps its script pending until it is added to a
// stage; a clip that leaves the frame first never runs it. A script that binds its own frame
// again (from inside itself) is not run a second time.
//
// A frame request made while the clip is still placing the children of another frame (from an
// added or removed handler) is carried out once that frame entry has finished.
//
// Game code subclasses MovieClip, is registered by name in a ClassSpace, and binds its
// handlers to frames or labels in setup(), which runs once the symbol's art and timeline are
// attached.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/display_object.h"
#include "runtime/movie.h"

namespace quorlin {

class ClassSpace;

class MovieClip : public DisplayObjectContainer {
 public:
  using FrameScript = std::function<void()>;

  // Art and timeline from a symbol (the movie stays alive while the clip does); enters frame 1
  // and creates its children. classes creates the children's classes.
  void attachSymbol(MoviePtr movie, const Symbol* symbol,
                    std::weak_ptr<const ClassSpace> classes = {});
  const Symbol* symbol() const { return symbol_; }
  // The class this clip was created as (the symbol's name when it has one).
  const std::string& className() const { return className_; }

  int currentFrame() const { return current_; }
  int totalFrames() const { return symbol_ ? symbol_->totalFrames : 1; }
  // The label of the current frame or, failing that, of the nearest labelled frame before it.
  std::string currentLabel() const;
  // The label of exactly the current frame, or "".
  std::string currentFrameLabel() const;
  const std::vector<std::pair<std::string, int>>& labels() const;
  // Frame of a label, or 0.
  int frameOf(std::string_view label) const { return symbol_ ? symbol_->frameOf(label) : 0; }
  bool isPlaying() const { return playing_; }
  // Whether its frames differ only in their number: no frame script, and no child placed on
  // some frames only.
  bool framesOnlyCount() const;
  // Whether playing through its frames changes nothing outside it: no frame script, and each
  // child placed on some frames only is a text or a clip of this movie with no class code
  // anywhere in it (hidden, such a clip's frames change nothing the player sees).
  bool framesKeepToItself() const;

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  // Frame numbers are clamped to 1..totalFrames. An unknown label changes nothing and
  // returns false.
  bool gotoAndStop(int frame);
  bool gotoAndStop(std::string_view label);
  bool gotoAndPlay(int frame);
  bool gotoAndPlay(std::string_view label);
  void nextFrame();
  void prevFrame();

  // Binds fn to a frame (a null fn unbinds); a new binding replaces the old. False for a
  // frame out of range or an unknown label.
  bool addFrameScript(int frame, FrameScript fn);
  bool addFrameScript(std::string_view label, FrameScript fn);

  // The symbol's box or image rectangle.
  std::optional<Rect> ownBounds() const override;
  // For drawing: the image, or (isBox) a plain box with className() in it.
  ImageDataPtr image() const { return symbol_ ? symbol_->image : nullptr; }
  bool isBox() const { return symbol_ && symbol_->bounds && !symbol_->image; }

 protected:
  // Runs once after the clip was created through a ClassSpace: bind frame scripts here.
  virtual void setup() {}
  void attachedToStage(Stage& stage) override;
  unsigned tickRole() const override;

 private:
  friend class ClassSpace;
  friend class Stage;
  void enterFrame(int frame);
  void updateChildren(int from, int to);
  DisplayObjectPtr createChild(const Placement& p) const;
  // One stage tick of a playing clip.
  void advance();
  void runPending(int frame);
  void runScript(int frame);

  MoviePtr movie_;
  const Symbol* symbol_ = nullptr;
  std::weak_ptr<const ClassSpace> classes_;
  std::string className_;
  int current_ = 1;
  int pending_ = 1;  // frame whose script waits for the next drain point; 0 for none
  int running_ = 0;  // frame whose script is running; 0 for none
  bool updating_ = false;  // placing the children of a frame
  int requested_ = 0;      // frame asked for meanwhile; 0 for none
  bool playing_ = false;
  std::map<int, FrameScript> scripts_;
  std::vector<std::weak_ptr<DisplayObject>> placed_;  // per placement of the symbol
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace quorlin
