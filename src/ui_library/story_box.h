// The level's story box `gameMc.stxt`: one frame per story page, the language layouts
// `lang_box` (frames 1 and 2 with the body `Txtbox1` and a second text `Txtbox2`, 3 and 4 the
// drawn arabic and hebrew pages), and the buttons `nextbtn`, `prevbtn`, `skipbtn` (its label
// `skipbtn.txt` a language clip) and `closetextbtn`, and the page count `pagetxt`. Pages open in
// chunks; closing a chunk's last page sets its story flag and starts what follows it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display_object.h"
#include "runtime/event.h"
#include "runtime/movie_clip.h"
#include "ui_library/level_text_host.h"

namespace quorlin {

struct StoryPage {
  std::string body;    // text key of `Txtbox1`
  std::string second;  // text key of `Txtbox2`; "" for a page without one
  std::string voice = "";  // the page's voice line; "" for `text<p>`
};

// Pages first..last open together; closing page last sets the story flag, and so does the skip
// button on a page of `skipOn` where the level's skips go by chunk.
struct StoryChunk {
  int first;
  int last;
  std::string flag;
  std::vector<int> skipOn = {};
};

struct StoryData {
  std::vector<StoryPage> pages;  // page p at index p - 1
  std::vector<StoryChunk> chunks;
  // The skip button ends a chunk only on a page of its `skipOn` (the box stays open elsewhere);
  // otherwise it runs the level's skip rule and closes the box on any page.
  bool skipsByChunk = false;
};

// What the story box needs of the running level beyond its texts.
class StoryHost : public LevelTextHost {
 public:
  virtual void playsound(std::string_view uiSound) = 0;
  // The page's voice line `text<p>` (`playsoundChar`): played while voices are on; when it ends,
  // or at once with voices off, the level's `soundComplete` runs.
  virtual void playsoundChar(const std::string& voice) = 0;
  virtual void stopVoice() = 0;
  // Restarts the scene music.
  virtual void gamesound() = 0;
  // Clears every hint mark.
  virtual void GlowVisFalseFun() = 0;
  // Sets a progress counter: the level's field and the save record under the same name; false
  // for a name outside the level's set.
  virtual bool setCounter(std::string_view name, int value) = 0;
  // What follows a closed chunk, after its flag has been set and saved.
  virtual void storyFollowUp(const StoryChunk& chunk) = 0;
  // The level's rule for the skip button, before the box is hidden.
  virtual void storySkipRule() = 0;
  // What the skip button does to the voice and the music: the voice stops and the scene music
  // plays again.
  virtual void storySkipSounds() {
    stopVoice();
    gamesound();
  }
  // What follows a chunk ended by its skip button, where skips go by chunk, after its flag has
  // been set and saved.
  virtual void storySkipped(const StoryChunk& chunk) { storyFollowUp(chunk); }
};

class StoryBox {
 public:
  StoryBox(std::shared_ptr<DisplayObjectContainer> gameMc, StoryHost& level, StoryData data);

  // Opens a chunk: shows the box on its first page, fills it and listens to its presses. The box
  // then turns only within the pages of the chunks that begin there.
  void open(int firstPage);
  // A room's entry: page 1, hidden, listening, the skip label in the current language.
  void reset();
  // Fills the current page: layout, voice line, texts, and the buttons it has.
  void stxtLanguagecontrol();
  // The close and skip buttons show with the paging buttons, and only on the pages where they
  // act: close on the last page of an open chunk; skip on every page, or where skips go by chunk
  // on the pages of the open chunk's `skipOn`. A paging button at the end of the open pages is
  // dimmed and takes no presses.
  void showButtons();
  // The press handler, by the name of the pressed child.
  void stxtfun(Event& e);
  // Whether the box takes presses.
  bool listening() const;

 private:
  std::shared_ptr<MovieClip> box() const;
  void listen();
  void close();
  void skipLabel();
  // The open chunk (first page matching) that ends on page p, or null.
  const StoryChunk* closing(int p) const;
  const StoryChunk* skipping(int p) const;
  void countPages();

  std::weak_ptr<DisplayObjectContainer> gameMc_;
  StoryHost& level_;
  StoryData data_;
  ListenerScope listeners_;
  // The pages the open chunks span; firstOpen_ 0 while none is open.
  int firstOpen_ = 0;
  int lastOpen_ = 0;
};

// Fills the fail panel `gameMc.failpanel` for its current frame: the layout of the shell's
// language and, unless arabic or hebrew, the text of that frame's key in `Txtbox1`, kept centred.
// keyOf maps the panel's frame to its key ("" for none).
void FailLanguagecontrol(DisplayObjectContainer& gameMc, const LevelTextHost& level,
                         const std::function<std::string(int frame)>& keyOf);

}  // namespace quorlin
