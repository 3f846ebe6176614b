// Small steps the services' panels share: a clip by path, showing and hiding by path, text clips
// sent to the frame of the current language, and buttons wired through a listener scope (wiring
// a handler that is already wired changes nothing).
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "runtime/event.h"
#include "runtime/movie_clip.h"

namespace quorlin {

MovieClipPtr findClip(const DisplayObjectContainer& parent, std::string_view path);
void setVisibleAt(const DisplayObjectContainer& parent, std::string_view path, bool visible);
// Every clip named in `paths` (those that exist) to the frame labelled `language`.
void languageFrames(const DisplayObjectContainer& parent, std::string_view language,
                    std::initializer_list<std::string_view> paths);
// fn on `type` (EventType::MouseDown or Click) of the object at path, under the handler name.
void wire(ListenerScope& scope, const DisplayObjectContainer& parent, std::string_view path, std::string_view type,
          std::string_view handler, std::function<void()> fn);
void unwire(ListenerScope& scope, const DisplayObjectContainer& parent, std::string_view path, std::string_view type,
            std::string_view handler);

}  // namespace quorlin
