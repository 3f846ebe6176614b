// A movie as data: its symbols (class name, box or image, frames with labels, the children on
// each frame), images and sounds. Game code binds to a symbol by its class name and to its
// frames by label; a symbol with no image is drawn as a plain box with its class name.
//
// File format (JSON, UTF-8):
//   {
//     "movie": "PM_UI",                      name of the movie (optional)
//     "images": { "bg1": "art/bg1.png",      file relative to the movie file (or package entry)
//                 "dot": { "base64": "...", "width": 4, "height": 4 } },   or embedded
//     "sounds": { "Marrowsnd": "snd/arrow.ogg", "Mclick": { "base64": "..." } },
//     "symbols": [
//       { "class": "MqGamePlayUI",
//         "bounds": [x, y, width, height],   the box (or the image's place); optional
//         "image": "bg1",                    optional; its size gives the bounds when none are set
//         "kind": "button",                  what the box is, for its placeholder look (optional):
//                                            background, panel, button, text, hotspot, item,
//                                            cell, counter, progress, shade, glow, leave (a
//                                            button that leaves or costs), picture, goal,
//                                            pointer, link
//         "shape": "hexagon",                the box's shape, for its placeholder look
//                                            (optional; none: a rounded box)
//         "caption": "Play",                 a short word for the player, drawn on the box
//         "frames": 10,                      number of frames (default 1)
//         "labels": { "empty": 1, "start": 2 },
//         "stops": [1, 5] | true,            frames where the playhead stops (true: every frame)
//         "children": [                      bottom to top
//           { "symbol": "Mplaybtn", "name": "playbt", "frames": [2, 10],
//             "x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1,
//             "visible": true, "mouseEnabled": true,
//             "clip": [x, y, width, height] },   a window of the parent's space: nothing of the
//                                            child shows or takes a tap outside it, wherever
//                                            the child moves (optional)
//           { "text": "Play", "name": "txt", "width": 100, "height": 20, "size": 12,
//             "color": "#ffffff", "multiline": false, "wordWrap": false,
//             "autoSize": "none" | "left" | "center", "align": "left" | "center" | "right" } ] } ] }
//   A child's "frames" is one frame (3), one span ([2, 10]) or a list of both ([1, [4, 6]]);
//   without it the child is on every frame. A child stays the same object while the timeline
//   moves inside its spans. "symbol" names a class of this movie or of another loaded movie
//   (or an app class). File names must be relative and stay inside the movie's folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/media_data.h"
#include "runtime/text_field.h"

namespace quorlin {

struct Symbol;

// Limits of a symbol's tree of children: how deep it nests (a movie nesting deeper does not
// load; clips nesting deeper across movies are made empty) and how many objects it makes.
inline constexpr int kMaxNestingDepth = 64;
inline constexpr std::size_t kMaxSymbolObjects = 100000;

struct FrameSpan {
  int first;
  int last;
};

struct TextSpec {
  std::string text;
  double width = 100;
  double height = 20;
  double size = 12;
  std::uint32_t color = 0;
  bool multiline = false;
  bool wordWrap = false;
  AutoSize autoSize = AutoSize::None;
  TextAlign align = TextAlign::Left;
};

// One child of a symbol's timeline.
struct Placement {
  std::string className;                  // symbol children; empty for text
  const Symbol* symbol = nullptr;         // the class's symbol when it is in the same movie
  std::optional<TextSpec> text;           // text children
  std::string name;
  std::vector<FrameSpan> spans;           // empty: every frame
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  bool mouseEnabled = true;
  std::optional<Rect> clip;               // the clip rectangle, in the parent's space

  bool onFrame(int frame) const;
};

struct Symbol {
  std::string className;
  std::optional<Rect> bounds;  // the plain box, or the image's rectangle
  ImageDataPtr image;
  std::string kind;     // the placeholder look's kind of thing; empty: guessed when drawn
  std::string caption;  // a short player-facing word drawn on the box; may be empty
  std::string shape;    // the placeholder look's shape: "hexagon", or empty (a rounded box)
  int totalFrames = 1;
  std::vector<std::pair<std::string, int>> labels;  // in frame order
  std::set<int> stops;
  std::vector<Placement> children;

  // Frame of a label, or 0.
  int frameOf(std::string_view label) const;
};

class Movie {
 public:
  std::string name;

  const Symbol* symbol(std::string_view className) const;
  SoundDataPtr sound(std::string_view className) const;
  ImageDataPtr image(std::string_view name) const;
  const std::unordered_map<std::string, std::unique_ptr<Symbol>>& symbols() const {
    return symbols_;
  }
  const std::unordered_map<std::string, SoundDataPtr>& sounds() const { return sounds_; }

 private:
  friend class MovieParser;
  std::unordered_map<std::string, std::unique_ptr<Symbol>> symbols_;
  std::unordered_map<std::string, SoundDataPtr> sounds_;
  std::unordered_map<std::string, ImageDataPtr> images_;
};

using MoviePtr = std::shared_ptr<const Movie>;

// A loaded movie, or why it could not be loaded.
struct MovieLoad {
  MoviePtr movie;
  std::string error;
  explicit operator bool() const { return movie != nullptr; }
};

// Reads a file named in the movie (a relative name); nullopt when it does not exist.
using MovieFileReader =
    std::function<std::optional<std::vector<std::uint8_t>>(const std::string& relativeName)>;

// Far larger than any movie's data file or any image or sound it names: a larger file is
// refused unread.
inline constexpr std::uint64_t kMaxMovieFileBytes = 64u << 20;

// Told of each file a movie load is about to read: the movie's own, then each it names.
using MovieFileWatcher = std::function<void(const std::filesystem::path&)>;

// From a movie file; referenced files are read beside it.
MovieLoad loadMovieFile(const std::filesystem::path& path, const MovieFileWatcher& beforeRead = {});
// From the bytes of a movie (a package's entry); referenced files come from readFile.
MovieLoad loadMovieBytes(std::string_view json, const MovieFileReader& readFile);

}  // namespace quorlin
