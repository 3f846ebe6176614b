// A text field that shows text (no input): single or multi-line, with word wrap and automatic
// size. Its rectangle is (0, 0, width, height) in its own space; text is laid out inside a
// 2-pixel gutter on each side.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display_object.h"

namespace quorlin {

// Automatic size: None keeps the rectangle; Left keeps the left edge, Center the centre line
// (of the width). A word-wrapped field keeps its width and grows only downwards.
enum class AutoSize { None, Left, Center };
// Where each line sits across the field's width.
enum class TextAlign { Left, Center, Right };

class TextField : public DisplayObject {
 public:
  static constexpr double Gutter = 2;

  const std::string& text() const { return text_; }
  void setText(std::string text);

  bool multiline() const { return multiline_; }
  void setMultiline(bool v);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize a);
  double fontSize() const { return fontSize_; }
  void setFontSize(double size);
  TextAlign align() const { return align_; }
  void setAlign(TextAlign a) { align_ = a; }
  std::uint32_t color() const { return color_; }  // 0xRRGGBB
  void setColor(std::uint32_t c) { color_ = c; }

  // The field's own rectangle size (before scaling).
  double fieldWidth() const { return fieldWidth_; }
  double fieldHeight() const { return fieldHeight_; }
  void setFieldSize(double w, double h);
  // Writes `text` at the largest whole size from `largest` down to `smallest` at which its lines
  // fit the field's width and `height` (at `smallest` they may still not), and makes the field
  // as high as its lines: a caption fitted to its box at run time.
  void fitText(std::string text, double height, double largest, double smallest);

  // The laid-out lines and their measured size.
  const std::vector<std::string>& lines() const {
    laidOut();
    return lines_;
  }
  double textWidth() const {
    laidOut();
    return textWidth_;
  }
  double textHeight() const {
    laidOut();
    return textHeight_;
  }

  std::optional<Rect> ownBounds() const override { return Rect{0, 0, fieldWidth_, fieldHeight_}; }

 private:
  // The lines are laid out again: at once when the field sizes itself to them, else when they
  // are next asked for, so a field set up in several steps is laid out once, and one whose lines
  // nothing reads (a table of texts kept in a hidden field) not at all.
  void layout();
  void laidOut() const {
    if (!laidOut_) wrap();
  }
  // The lines and their size for the text, font size and width as they stand.
  void wrap() const;

  std::string text_;
  bool multiline_ = false;
  bool wordWrap_ = false;
  AutoSize autoSize_ = AutoSize::None;
  TextAlign align_ = TextAlign::Left;
  double fontSize_ = 12;
  std::uint32_t color_ = 0;
  double fieldWidth_ = 100;
  double fieldHeight_ = 100;
  mutable bool laidOut_ = false;
  mutable std::vector<std::string> lines_;
  mutable double textWidth_ = 0;
  mutable double textHeight_ = 0;
};

}  // namespace quorlin
