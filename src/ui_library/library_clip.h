// A clip class of the UI library: frame scripts that read the bridge's language and the shell
// behind it, and buttons wired to the bridge's operations by name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/class_space.h"
#include "runtime/movie_clip.h"
#include "ui_library/ui_bridge.h"

namespace quorlin {

class LibraryClip : public MovieClip {
 public:
  using Script = std::function<void(LibraryClip&)>;
  LibraryClip(BridgeProvider bridge, std::map<int, Script> scripts)
      : bridge_(std::move(bridge)), scripts_(std::move(scripts)) {}

  // The bridge, or null while there is none.
  UiBridge* bridge() const { return bridge_ ? bridge_() : nullptr; }
  // The bridge's `Language`; "english" while there is no bridge.
  std::string language() const;
  // The shell's state through `rootAccess`; null before the first level hand-over.
  ShellState* shell() const;

  // A press (or, with click, a press and release) on the child at path ("" for the clip) runs the bridge's
  // operation; registering it again changes nothing. A missing child is passed over. The
  // bridge is looked up at the press, so a press before there is one does nothing.
  void wire(std::string_view path, std::string_view operation, bool click = false);
  // The same with a handler of the clip's own.
  void onPress(std::string_view path, std::string_view name, std::function<void()> fn);
  // Sets the text of the text field at path; a missing field is passed over.
  void setText(std::string_view path, const std::string& text);

 protected:
  void setup() override;

 private:
  void listen(std::string_view path, std::string_view type, std::string_view name,
              std::function<void()> fn);

  BridgeProvider bridge_;
  std::map<int, Script> scripts_;
};

// A frame script that stops the clip.
LibraryClip::Script stopFrame();
// The scripts of a five-frame font-group clip: frame 1 goes to the frame of the bridge's
// language's font group, frames 2 to 5 stop.
std::map<int, LibraryClip::Script> fontGroupScripts();

// Registers a library class whose frames run the given scripts.
void registerLibraryClip(ClassSpace& classes, const std::string& name, const BridgeProvider& bridge,
                         std::map<int, LibraryClip::Script> scripts);

// Registers every clip class of the UI library: the shared in-level clips and the small text
// and button clips inside them.
void registerUiLibraryClips(ClassSpace& classes, const BridgeProvider& bridge);
void registerSharedClips(ClassSpace& classes, const BridgeProvider& bridge);
void registerTextClips(ClassSpace& classes, const BridgeProvider& bridge);

}  // namespace quorlin
