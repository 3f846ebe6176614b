/*
 * Gives library clips their behaviour from a map of frame scripts and from bridge operations
 * called by name. A registered factory builds each clip with the provider and its scripts, setup
 * attaches the scripts to their frames, and those scripts then wire buttons and fill texts. The
 * bridge is asked for anew on each use, so clips can exist before it does.
 */
#include "ui_library/library_clip.h"

#include "runtime/text_field.h"
#include "ui_library/language_layouts.h"

namespace quorlin {

std::string LibraryClip::language() const {
  UiBridge* b = bridge();
  return b ? b->language() : std::string("english");
}

ShellState* LibraryClip::shell() const {
  UiBridge* b = bridge();
  return b ? b->shellState() : nullptr;
}

void LibraryClip::wire(std::string_view path, std::string_view operation, bool click) {
  // The operation name is copied into the handler because the view may not outlive this call.
  listen(path, click ? EventType::Click : EventType::MouseDown, operation,
         [this, op = std::string(operation)] {
           if (UiBridge* b = bridge()) b->operation(op);
         });
}

void LibraryClip::onPress(std::string_view path, std::string_view name, std::function<void()> fn) {
  listen(path, EventType::MouseDown, name, std::move(fn));
}

void LibraryClip::listen(std::string_view path, std::string_view type, std::string_view name,
                         std::function<void()> fn) {
  DisplayObjectPtr o = path.empty() ? self() : find(path);
  if (o)
    o->addEventListener(type, this, name, [fn = std::move(fn)](Event&) { fn(); });
}

void LibraryClip::setText(std::string_view path, const std::string& text) {
  if (auto t = findAs<TextField>(path)) t->setText(text);
}

void LibraryClip::setup() {
  // Each frame number is captured by value and its script looked up in scripts_ when the frame
  // plays, so that map must keep its entries.
  for (const auto& [frame, script] : scripts_)
    addFrameScript(frame, [this, frame = frame] { scripts_.at(frame)(*this); });
}

LibraryClip::Script stopFrame() {
  return [](LibraryClip& c) { c.stop(); };
}

std::map<int, LibraryClip::Script> fontGroupScripts() {
  // For korean, frame 1 jumps to 4, whose own script stops the clip.
  std::map<int, LibraryClip::Script> scripts = {
      {1, [](LibraryClip& c) { c.gotoAndStop(fontGroupFrame(c.language())); }}};
  for (int f = 2; f <= 5; ++f) scripts[f] = stopFrame();
  return scripts;
}

void registerLibraryClip(ClassSpace& classes, const std::string& name, const BridgeProvider& bridge,
                         std::map<int, LibraryClip::Script> scripts) {
  classes.registerClass(name, [bridge, scripts = std::move(scripts)] {
    return std::make_shared<LibraryClip>(bridge, scripts);
  });
}

void registerUiLibraryClips(ClassSpace& classes, const BridgeProvider& bridge) {
  registerSharedClips(classes, bridge);
  registerTextClips(classes, bridge);
}

}  // namespace quorlin
