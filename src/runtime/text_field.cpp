/*
 * Breaks text into lines and measures them. The setters here store a value and call layout(),
 * which marks the old lines stale: a field with automatic size wraps at once because its rectangle
 * depends on the result, others when a getter next asks. wrap() writes only mutable members, so
 * const getters can run it.
 */
#include "runtime/text_field.h"

#include <algorithm>

#include "runtime/text_metrics.h"

namespace quorlin {

void TextField::setText(std::string text) {
  text_ = std::move(text);
  layout();
}

void TextField::setMultiline(bool v) {
  multiline_ = v;
  layout();
}

void TextField::setWordWrap(bool v) {
  wordWrap_ = v;
  layout();
}

void TextField::setAutoSize(AutoSize a) {
  autoSize_ = a;
  layout();
}

void TextField::setFontSize(double size) {
  fontSize_ = size;
  layout();
}

void TextField::setFieldSize(double w, double h) {
  // Negative sizes become 0. With automatic size on, layout() then replaces the height, and also
  // the width unless the field wraps.
  fieldWidth_ = std::max(0.0, w);
  fieldHeight_ = std::max(0.0, h);
  layout();
}

void TextField::fitText(std::string text, double height, double largest, double smallest) {
  text_ = std::move(text);
  fontSize_ = largest;
  layout();
  // Steps down by whole sizes and never below `smallest`: from 20 with a smallest of 12.5, the
  // last size tried is 13.
  while (fontSize_ - 1 >= smallest &&
         (textWidth() > fieldWidth_ - 2 * Gutter || textHeight() > height - 2 * Gutter)) {
    fontSize_ -= 1;
    layout();
  }
  fieldHeight_ = textHeight() + 2 * Gutter;
}

void TextField::layout() {
  laidOut_ = false;
  if (autoSize_ == AutoSize::None) return;
  wrap();
  fieldHeight_ = textHeight_ + 2 * Gutter;
  if (wordWrap_) return;
  double newWidth = textWidth_ + 2 * Gutter;
  // Must run before fieldWidth_ changes, since it needs the old width. Going from 100 to 60 wide
  // at scaleX 2 moves x by 40, which keeps the centre line in place.
  if (autoSize_ == AutoSize::Center) setX(x() + (fieldWidth_ - newWidth) / 2 * scaleX());
  fieldWidth_ = newWidth;
}

void TextField::wrap() const {
  const TextMetrics& m = textMetrics();
  // Paragraphs: line breaks count only in a multi-line field; a single-line one shows a space.
  std::vector<std::string> paragraphs(1);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    char ch = text_[i];
    if (ch == '\r' || ch == '\n') {
      // "\r\n" is one break, not two.
      if (ch == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
      if (multiline_)
        paragraphs.emplace_back();
      else
        paragraphs.back() += ' ';
    } else {
      paragraphs.back() += ch;
    }
  }
  lines_.clear();
  double avail = fieldWidth_ - 2 * Gutter;
  for (const std::string& para : paragraphs) {
    if (!wordWrap_) {
      lines_.push_back(para);
      continue;
    }
    // Greedy wrap at spaces; a word wider than the field stays whole on its own line.
    std::string line;
    std::size_t pos = 0;
    // `<=` lets a trailing space yield a last empty word, so the space stays on the line.
    while (pos <= para.size()) {
      std::size_t end = para.find(' ', pos);
      if (end == std::string::npos) end = para.size();
      std::string word = para.substr(pos, end - pos);
      std::string candidate = line.empty() ? word : line + " " + word;
      // With 36 pixels available and 6 per character, "one two" needs 42, so "two" starts a new
      // line.
      if (!line.empty() && m.advance(candidate, fontSize_) > avail) {
        lines_.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      pos = end + 1;
    }
    lines_.push_back(line);
  }
  // An empty text still made one empty paragraph; without this it would measure one line high
  // instead of 0.
  if (text_.empty()) lines_.clear();
  textWidth_ = 0;
  for (const auto& l : lines_) textWidth_ = std::max(textWidth_, m.advance(l, fontSize_));
  textHeight_ = m.lineHeight(fontSize_) * static_cast<double>(lines_.size());
  laidOut_ = true;
}

}  // namespace quorlin
