/*
 * Finds display objects by path and acts on them; a path that leads nowhere is skipped silently,
 * so callers may name parts that the current frame lacks.
 */
#include "services/panel_helpers.h"

namespace quorlin {

MovieClipPtr findClip(const DisplayObjectContainer& parent, std::string_view path) {
  // Null also when the object exists but is no MovieClip.
  return std::dynamic_pointer_cast<MovieClip>(parent.find(path));
}

void setVisibleAt(const DisplayObjectContainer& parent, std::string_view path, bool visible) {
  if (auto o = parent.find(path)) o->setVisible(visible);
}

void languageFrames(const DisplayObjectContainer& parent, std::string_view language,
                    std::initializer_list<std::string_view> paths) {
  for (std::string_view path : paths)
    if (auto c = findClip(parent, path)) c->gotoAndStop(language);
}

// The listener is held by the caller's scope, and `unwire` needs the same scope, type and handler
// name to find it again.
void wire(ListenerScope& scope, const DisplayObjectContainer& parent, std::string_view path, std::string_view type,
          std::string_view handler, std::function<void()> fn) {
  if (auto o = parent.find(path)) scope.listen(*o, type, handler, [fn = std::move(fn)](Event&) { fn(); });
}

void unwire(ListenerScope& scope, const DisplayObjectContainer& parent, std::string_view path, std::string_view type,
            std::string_view handler) {
  if (auto o = parent.find(path)) scope.unlisten(*o, type, handler);
}

}  // namespace quorlin
