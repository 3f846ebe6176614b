// A panel clip seen by paths below it: frames, language frames, visibility, texts and press
// handlers, each skipped when the child is missing (a panel's art may leave a child out).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/movie_clip.h"
#include "runtime/text_field.h"

namespace quorlin {

struct PanelView {
  MovieClipPtr root;
  const std::string& language;

  explicit operator bool() const { return root != nullptr; }
  MovieClipPtr clip(std::string_view path) const {
    return !root ? nullptr : path.empty() ? root : root->findAs<MovieClip>(path);
  }
  DisplayObjectPtr object(std::string_view path) const {
    return !root ? nullptr : path.empty() ? DisplayObjectPtr(root) : root->find(path);
  }
  void frame(std::string_view path, int n) const {
    if (auto c = clip(path)) c->gotoAndStop(n);
  }
  void play(std::string_view path, int from) const {
    if (auto c = clip(path)) c->gotoAndPlay(from);
  }
  int currentFrame(std::string_view path = "") const {
    auto c = clip(path);
    return c ? c->currentFrame() : 0;
  }
  // Each text clip shows the frame named by the current language.
  void lang(std::initializer_list<std::string_view> paths) const {
    for (auto path : paths)
      if (auto c = clip(path)) c->gotoAndStop(std::string_view(language));
  }
  void show(std::string_view path, bool visible) const {
    if (auto o = object(path)) o->setVisible(visible);
  }
  bool shown(std::string_view path = "") const {
    auto o = object(path);
    return o && o->visible();
  }
  void text(std::string_view path, const std::string& value) const {
    if (auto t = root ? root->findAs<TextField>(path) : nullptr) t->setText(value);
  }
  void text(std::string_view path, int value) const { text(path, std::to_string(value)); }
  // Registers fn for presses on the child (again: no effect).
  void onPress(std::string_view path, const void* owner, std::string_view name, std::function<void()> fn) const {
    if (auto o = object(path)) o->addEventListener(EventType::MouseDown, owner, name, [fn](Event&) { fn(); });
  }
  void onClick(std::string_view path, const void* owner, std::string_view name, std::function<void()> fn) const {
    if (auto o = object(path)) o->addEventListener(EventType::Click, owner, name, [fn](Event&) { fn(); });
  }
};


}  // namespace quorlin
