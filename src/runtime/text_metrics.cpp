/*
 * Holds the one shared text measurer, created on first use, so it is ready whenever a field first
 * asks.
 */
#include "runtime/text_metrics.h"

namespace quorlin {

namespace {
std::shared_ptr<const TextMetrics>& current() {
  static std::shared_ptr<const TextMetrics> metrics = std::make_shared<FixedTextMetrics>();
  return metrics;
}
}  // namespace

// "é" is two bytes but one code point: 6 pixels at size 10.
double FixedTextMetrics::advance(std::string_view text, double size) const {
  std::size_t points = 0;
  for (unsigned char ch : text)
    if ((ch & 0xC0) != 0x80) ++points;  // count lead bytes only
  return 0.6 * size * static_cast<double>(points);
}

const TextMetrics& textMetrics() { return *current(); }

// Fields already laid out keep their old lines until their next layout(). A reference from
// textMetrics() may dangle after this call.
void setTextMetrics(std::shared_ptr<const TextMetrics> metrics) {
  current() = metrics ? std::move(metrics) : std::make_shared<FixedTextMetrics>();
}

}  // namespace quorlin
