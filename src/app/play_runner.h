// Plays a parsed script against the running game, through the same input path as the desktop's
// mouse: find the object, check that a press at its centre reaches it, then press and release.
// Only what a player can do is played: a tap, a press, a release, or either end of a drag, at a
// point off the stage or under another object that takes the press stops the run. A release
// away from where the pointer is slides it there first, a move a frame, as a finger does; a drag
// goes at a hand's pace: the press held a moment, the moves a frame apart, a rest before the
// release.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/play_script.h"
#include "runtime/display_object.h"
#include "runtime/draw_list.h"
#include "runtime/result.h"
#include "runtime/value.h"

namespace quorlin {

class Stage;

// A sound that started playing: the game time it started at, the channel it went on ("music",
// "effect", "voice", "ui", "shell.music", "shell.effect", "advert") and its class name.
struct PlayedSound {
  double atMs = 0;
  std::string channel;
  std::string name;
};

// What the runner needs of the game; the headless app provides it.
class PlayHost {
 public:
  virtual ~PlayHost() = default;
  virtual Stage& stage() = 0;
  // The pointer, at a point of the stage: the stage's own input (a window sends its own mouse
  // events there instead).
  virtual void pointerDown(double x, double y);
  virtual void pointerMove(double x, double y);
  virtual void pointerUp(double x, double y);
  // What lies over the stage at its point (x, y) and takes a press there (a window's advert
  // overlay); "" when nothing does.
  virtual std::string coverAt(double, double) { return ""; }
  // The shell's root clip (@shell) and the running level's stage clip (@level; null when none).
  virtual DisplayObjectPtr shellRoot() = 0;
  virtual DisplayObjectPtr levelRoot() = 0;
  // Passes game time: frames, tweens, timers, and whatever the network answers meanwhile.
  virtual void pass(double ms) = 0;
  // Waits, in no game time, until every save write handed over has reached its file (or failed):
  // what a player's seconds give the disk, which the virtual clock passes in no real time. A host
  // that writes in place has nothing to wait for.
  virtual void settleWrites() {}
  // The hardware back key, as the device delivers it.
  virtual void backKey() = 0;
  virtual void deactivate() = 0;
  virtual void activate() = 0;
  // A shell field by name; an error for an unknown field or a value it refuses.
  virtual Result<Value> shellField(const std::string& name) = 0;
  virtual Status setShellField(const std::string& name, const std::string& value) = 0;
  // Turns a switch of a service stand-in on or off (adverts.noFill, games.saveFails, ...);
  // an error for a switch the host does not have.
  virtual Status setStandIn(const std::string& name, bool on) = 0;
  // A key of the running level's save record; an error when no level runs.
  virtual Result<Value> recordKey(const std::string& key) = 0;
  // A member of a save file of the storage folder, by its keys joined by '.' (a number steps into
  // a list by its index); a last key "@count" gives the number of members (0 for a file with no
  // content). An error for a missing or
  // unreadable file.
  virtual Result<Value> saveFileKey(const std::string& file, const std::string& key) = 0;
  // "shell", "record", "analytics", "adverts" or "links" as JSON.
  virtual std::string dump(const std::string& what) = 0;
  // Moves the wall clock to noon of a day (the time of day runs on from there).
  virtual void setDate(int year, int month, int day) = 0;
  // Draws the stage with the desktop renderer, offscreen, into texts (every drawn text) and,
  // when pngFile is not empty, a PNG. "" or what went wrong (a build without the renderer).
  virtual std::string drawStage(const std::string& pngFile, std::vector<DrawnText>& texts) = 0;
  // Every sound started since the game began, in the order they started.
  virtual const std::vector<PlayedSound>& playedSounds() = 0;
  // Whether the game has asked to end (the exit panel's leave button, going to the background
  // early in the start-up).
  virtual bool exited() const = 0;
};

class PlayRunner {
 public:
  PlayRunner(PlayHost& host, std::ostream& out) : host_(host), out_(out) {}
  // Runs every command; stops at the first failure. Returns the failure ("" when all passed).
  std::string run(const std::vector<PlayCommand>& commands);

  // Resolves a path as scripts write it: @shell..., @level..., or a bare instance name found
  // once among the visible objects of the stage.
  Result<DisplayObjectPtr> resolve(const std::string& path);

 private:
  std::string runOne(const PlayCommand& c);
  // The centre of the target, where a finger presses it; or why no finger can (it is hidden,
  // off the stage, or covered there by another object that takes input).
  std::string pressPoint(const DisplayObjectPtr& target, const std::string& path, double& x,
                         double& y);
  // Whether a press at (x, y), which lands on a holder of `target`, stops at a clip between the
  // two whose children's input is off.
  bool inputOffAbove(const DisplayObject& target, double x, double y);
  // The pointer slides from where it is to (x, y), a move a frame, as a finger does.
  void slideTo(double x, double y);
  // A drawn text's path from @shell or @level.
  std::string scriptPath(const DrawnText& t);
  std::string expectProperty(const DisplayObjectPtr& o, const std::string& property,
                             const std::string& expected);
  // `expect sound NAME VALUE`: whether a sound of that class ("*": any) started since the sound
  // checks before (true), on the channel VALUE names, or not at all (false).
  std::string expectSound(const std::string& name, const std::string& expected);

  PlayHost& host_;
  std::ostream& out_;
  // The sounds a check looks at start at this index of the host's record: a run of checks looks
  // at the same sounds, and the first other command after it moves the index to the end.
  std::size_t soundsFrom_ = 0;
  bool lastWasSoundCheck_ = false;
};

// A drawn text as `dump screen` prints it: text X Y W H PATH "TEXT" (stage pixels, a tenth at
// most; quotes and backslashes in the text escaped with a backslash).
std::string screenLine(const DrawnText& text);

// One display object as `dump @PATH` prints it: a JSON object of its path, visible (on the
// stage), x, y, alpha and bounds (x, y, width, height on `stage`, a tenth at most), with label
// and frame for a clip and text for a text field.
std::string objectLine(const DisplayObject& object, const std::string& path, const DisplayObject& stage);

// The sounds as `dump sounds` prints them: a JSON array of {"at": MS, "channel", "name"}.
std::string soundsLine(const std::vector<PlayedSound>& sounds);

// Compares a value against the text a script wrote: numbers by value, Booleans as true/false,
// everything else by its text.
bool valueMatches(const Value& actual, const std::string& expected);

}  // namespace quorlin
