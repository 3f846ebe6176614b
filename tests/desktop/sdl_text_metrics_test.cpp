/*
 * Checks measuring and font lookup against whatever font the machine has, so expectations compare
 * widths with one another instead of with fixed numbers. The field is never handed the metrics: it
 * gets them through setTextMetrics(), a setting shared beyond the test that uses it.
 */
#include "platform/desktop/sdl_text_metrics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "runtime/text_field.h"

namespace quorlin {
namespace {

TEST(SdlTextMetrics, MeasuresLinearlyAndWrapsFieldsInsideTheirWidth) {
  auto font = findGameFont();
  if (!font) GTEST_SKIP() << "no font installed";
  auto metrics = SdlTextMetrics::open(*font);
  ASSERT_NE(metrics, nullptr);
  EXPECT_DOUBLE_EQ(metrics->advance("", 20), 0);
  double w12 = metrics->advance("Brass key", 12);
  EXPECT_GT(w12, 0);
  EXPECT_NEAR(metrics->advance("Brass key", 24), 2 * w12, 1e-9);
  // A real font is proportional: "iiii" is narrower than "WWWW".
  EXPECT_LT(metrics->advance("iiii", 20), metrics->advance("WWWW", 20));
  EXPECT_GT(metrics->advance("Schlüssel", 20), metrics->advance("Schl", 20));  // UTF-8

  setTextMetrics(metrics);
  TextField field;
  field.setFieldSize(160, 100);
  field.setMultiline(true);
  field.setWordWrap(true);
  field.setFontSize(16);
  field.setText("The candle on the table lights the room and the old painting");
  ASSERT_GT(field.lines().size(), 2u);
  // The gutter is taken off both sides, so a line that fits 160 but not the space between the
  // gutters fails.
  for (const auto& line : field.lines())
    EXPECT_LE(metrics->advance(line, 16), 160 - 2 * TextField::Gutter) << line;
  // Height is lines times line height, with no gutter added: four lines give 4 * lineHeight(16).
  EXPECT_DOUBLE_EQ(field.textHeight(),
                   metrics->lineHeight(16) * static_cast<double>(field.lines().size()));
  setTextMetrics(nullptr);
}

TEST(SdlTextMetrics, FontFromTheEnvironmentOnlyWhenItExists) {
  std::string file = (std::filesystem::temp_directory_path() / "quorlin_chosen_font.ttf").string();
  // The temporary stream closes at the semicolon, so the file exists before the lookup.
  std::ofstream(file) << "not really a font";
  setenv("QUORLIN_FONT", file.c_str(), 1);
  EXPECT_EQ(findGameFont(), std::filesystem::path(file));
  EXPECT_EQ(SdlTextMetrics::open(file), nullptr);  // does not open: no metrics, no crash
  setenv("QUORLIN_FONT", (file + ".missing").c_str(), 1);
  auto found = findGameFont();
  // An empty result passes too, since an empty optional never equals a path.
  EXPECT_NE(found, std::filesystem::path(file + ".missing"));
  unsetenv("QUORLIN_FONT");
}

}  // namespace
}  // namespace quorlin
