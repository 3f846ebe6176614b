// Text measurement for text fields. The default is deterministic (a fixed advance per
// character), so layouts are the same on every machine; the desktop installs one that
// measures with its real fonts.
#pragma once

#include <memory>
#include <string_view>

namespace quorlin {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Width of a run of UTF-8 text at a font size, in pixels.
  virtual double advance(std::string_view text, double size) const = 0;
  // Height of one line at a font size.
  virtual double lineHeight(double size) const = 0;
};

// 0.6 × size per character (code point), lines 1.2 × size high.
class FixedTextMetrics : public TextMetrics {
 public:
  double advance(std::string_view text, double size) const override;
  double lineHeight(double size) const override { return 1.2 * size; }
};

// The measurement every text field uses; null restores the default.
const TextMetrics& textMetrics();
void setTextMetrics(std::shared_ptr<const TextMetrics> metrics);

}  // namespace quorlin
