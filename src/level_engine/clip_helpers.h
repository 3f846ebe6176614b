// Small display helpers that the level engine's scenes and the mini-games share.
#pragma once

#include <string>
#include <string_view>

#include "runtime/movie_clip.h"

namespace quorlin {

// The clip at the dotted path below `parent`; null when either is missing.
inline MovieClipPtr clipAt(const MovieClipPtr& parent, std::string_view path) {
  return parent ? parent->findAs<MovieClip>(path) : nullptr;
}

inline void show(const DisplayObjectPtr& o, bool visible) {
  if (o) o->setVisible(visible);
}

// The content clip of the view the overlay shows: `n<k>.mc<k>` of panel a<k>, `mc` of an item
// window.
inline MovieClipPtr viewContent(const MovieClipPtr& panell, const std::string& view) {
  if (!panell) return nullptr;
  if (view.size() > 1 && view[0] == 'a') {
    std::string k = view.substr(1);
    return panell->findAs<MovieClip>("n" + k + ".mc" + k);
  }
  return panell->findAs<MovieClip>("mc");
}

// A member of a numbered family: `numbered("tasvar", 2)` is "tasvar2".
inline std::string numbered(std::string_view family, int k) { return std::string(family) + std::to_string(k); }

// Arms the buttons `family`k below `parent` for k from `first` to `last`: each on its first frame
// and shown as a button, a press on one calling `press(k)`. The listeners are `owner`'s, under
// `name`.
template <class Owner, class Press>
void armNumberedButtons(const MovieClipPtr& parent, std::string_view family, int first, int last, Owner* owner,
                        std::string_view name, Press press) {
  for (int k = first; k <= last; ++k)
    if (auto button = clipAt(parent, numbered(family, k))) {
      button->gotoAndStop(1);
      button->setButtonMode(true);
      button->addEventListener(EventType::MouseDown, owner, name, [press, k](Event&) { press(k); });
    }
}

}  // namespace quorlin
