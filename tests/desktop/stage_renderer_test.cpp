#include "platform/desktop/stage_renderer.h"
#include "platform/desktop/sdl_text_metrics.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/desktop/screenshot_check.h"
#include "runtime/text_field.h"
#include "window_fixture.h"

namespace quorlin::testing {
namespace {

struct Pixels {
  SDL_Surface* s = nullptr;
  explicit Pixels(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Pixels() { SDL_FreeSurface(s); }
  SDL_Color at(int x, int y) const {
    std::uint32_t px;
    std::memcpy(&px, static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + 4 * x, 4);
    return {Uint8(px >> 16), Uint8(px >> 8), Uint8(px), 255};
  }
};

bool same(SDL_Color a, SDL_Color b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string show(SDL_Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

class StageRendererTest : public WindowTest {
 protected:
  std::string shot() {
    std::string path = tempFile("renderer_shot.png");
    EXPECT_TRUE(window->saveScreenshot(path));
    return path;
  }
};

TEST_F(StageRendererTest, DrawsBoxesImagesRotationAlphaAndHidesHiddenOnes) {
  add("Crate", 100, 100, "crate1");
  add("Picture", 400, 100);
  add("Torn", 600, 100);
  add("Lamp", 800, 300)->setRotation(45);
  add("Crate", 100, 400)->setAlpha(0.5);
  add("Crate", 400, 400)->setVisible(false);
  Pixels p(shot());
  ASSERT_NE(p.s, nullptr);
  ASSERT_EQ(p.s->w, 1280);
  SDL_Color bg = StageRenderer::kBackground;
  SDL_Color crate = StageRenderer::boxFill("Crate");
  EXPECT_TRUE(same(p.at(290, 210), crate)) << show(p.at(290, 210));
  EXPECT_TRUE(same(p.at(450, 150), {0, 0, 255, 255})) << show(p.at(450, 150));
  // An image that does not decode is drawn as its box.
  EXPECT_TRUE(same(p.at(690, 190), StageRenderer::boxFill("Torn"))) << show(p.at(690, 190));
  // Turned by 45 degrees the square is a diamond: its tip lies beyond the square's side, its
  // former corner is empty.
  EXPECT_TRUE(same(p.at(800 + 62, 300), StageRenderer::boxFill("Lamp"))) << show(p.at(862, 300));
  EXPECT_TRUE(same(p.at(800 + 45, 300 + 45), bg)) << show(p.at(845, 345));
  SDL_Color half = p.at(290, 510);
  EXPECT_TRUE(same(half, {Uint8((crate.r + bg.r) / 2), Uint8((crate.g + bg.g) / 2),
                          Uint8((crate.b + bg.b) / 2), 255}, 4))
      << show(half);
  EXPECT_TRUE(same(p.at(450, 450), bg)) << "hidden clip drawn";
  EXPECT_FALSE(same(StageRenderer::boxFill("Crate"), StageRenderer::boxFill("Lamp"), 10));
}

TEST_F(StageRendererTest, GlowShowsOutsideTheObjectInItsColour) {
  add("Crate", 100, 100)->setFilters({GlowFilter{.color = 0xFF0000, .blurX = 10, .blurY = 10}});
  add("Crate", 500, 100);
  Pixels p(shot());
  SDL_Color glow = p.at(100 - 2, 160), plain = p.at(500 - 2, 160);
  EXPECT_GT(glow.r, glow.g + 60) << show(glow);
  EXPECT_TRUE(same(plain, StageRenderer::kBackground)) << show(plain);
  // The glow fades out: far from the edge there is none.
  EXPECT_TRUE(same(p.at(100 - 30, 160), StageRenderer::kBackground));
}

TEST_F(StageRendererTest, TextIsDrawnInsideItsMeasuredLines) {
  if (!findGameFont()) GTEST_SKIP() << "no font installed";
  auto field = std::make_shared<TextField>();
  field->setFieldSize(300, 200);
  field->setMultiline(true);
  field->setWordWrap(true);
  field->setFontSize(30);
  field->setColor(0xFFFFFF);
  field->setText("Open the old wooden door with the brass key");
  field->setPosition(100, 100);
  stage->addChild(field);
  ASSERT_GE(field->lines().size(), 2u);
  Pixels p(shot());
  int bright = 0, brightOutside = 0;
  for (int y = 100; y < 300; ++y)
    for (int x = 100; x < 400; ++x) bright += p.at(x, y).r > 200;
  for (int y = 100; y < 300; ++y)
    for (int x = 400; x < 500; ++x) brightOutside += p.at(x, y).r > 200;
  EXPECT_GT(bright, 500);
  EXPECT_EQ(brightOutside, 0);
}

TEST_F(StageRendererTest, ScreenshotCheckTellsDrawnFromFlat) {
  std::string flat = shot();
  EXPECT_NE(checkScreenshot(flat), "");
  add("Crate", 100, 100);
  add("Lamp", 800, 300)->setRotation(30);
  EXPECT_EQ(checkScreenshot(shot()), "");
  EXPECT_NE(checkScreenshot(tempFile("no_such.png")), "");
}

}  // namespace
}  // namespace quorlin::testing
