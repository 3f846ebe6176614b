#include "platform/desktop/stage_renderer.h"
#include "platform/desktop/sdl_text_metrics.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/desktop/screenshot_check.h"
#include "runtime/event.h"
#include "runtime/text_field.h"
#include "runtime/text_metrics.h"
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
  // A box of no kind that answers nothing is a panel.
  SDL_Color panel = StageRenderer::style(BoxKind::Panel).fill;
  EXPECT_TRUE(same(p.at(290, 210), panel)) << show(p.at(290, 210));
  EXPECT_TRUE(same(p.at(450, 150), {0, 0, 255, 255})) << show(p.at(450, 150));
  // An image that does not decode is drawn as its box.
  EXPECT_TRUE(same(p.at(690, 190), panel)) << show(p.at(690, 190));
  // Turned by 45 degrees the square is a diamond: its tip lies beyond the square's side, its
  // former corner is empty.
  EXPECT_TRUE(same(p.at(800 + 58, 300), panel)) << show(p.at(858, 300));
  EXPECT_TRUE(same(p.at(800 + 45, 300 + 45), bg)) << show(p.at(845, 345));
  // At half opacity the panel and its shadow let the background through.
  double shadow = 0.5 * 90 / 255;
  auto mix = [&](Uint8 f, Uint8 b) { return Uint8(std::lround(0.5 * f + 0.5 * b * (1 - shadow))); };
  SDL_Color half = p.at(290, 510);
  EXPECT_TRUE(same(half, {mix(panel.r, bg.r), mix(panel.g, bg.g), mix(panel.b, bg.b), 255}, 4))
      << show(half);
  EXPECT_TRUE(same(p.at(450, 450), bg)) << "hidden clip drawn";
}

TEST_F(StageRendererTest, EachKindHasItsLookAndAHeldButtonLooksPressed) {
  auto button = add("Button", 100, 100, "play");
  add("Backdrop", 0, 0)->setVisible(false);
  add("Slot", 400, 100);
  auto wired = add("Crate", 700, 100);
  wired->addEventListener(EventType::MouseDown, this, "press", [](Event&) {});
  add("Leave", 100, 300);
  Pixels up(shot());
  EXPECT_TRUE(same(up.at(200, 140), StageRenderer::style(BoxKind::Button).fill)) << show(up.at(200, 140));
  // A button that leaves or costs is set well apart from a plain one.
  const SDL_Color leave = StageRenderer::style(BoxKind::Leave).fill, plain = StageRenderer::style(BoxKind::Button).fill;
  EXPECT_TRUE(same(up.at(200, 340), leave)) << show(up.at(200, 340));
  EXPECT_GT(std::abs(leave.r - plain.r) + std::abs(leave.g - plain.g) + std::abs(leave.b - plain.b), 150);
  EXPECT_TRUE(same(up.at(450, 150), StageRenderer::style(BoxKind::Cell).fill, 12)) << show(up.at(450, 150));
  // A box that answers presses is drawn as a button though its data names no kind.
  EXPECT_TRUE(same(up.at(800, 160), StageRenderer::style(BoxKind::Button).fill)) << show(up.at(800, 160));
  // Held, and still under the pointer: darker than at rest; its caption moves down with it.
  stage->pointerDown(150, 120);
  Pixels down(shot());
  SDL_Color held = down.at(200, 140), rest = up.at(200, 140);
  EXPECT_LT(held.r + held.g + held.b, rest.r + rest.g + rest.b - 30) << show(held);
  // Slid off before the release: no longer drawn pressed.
  stage->pointerMove(1000, 600);
  Pixels off(shot());
  EXPECT_TRUE(same(off.at(200, 140), rest)) << show(off.at(200, 140));
  stage->pointerUp(1000, 600);
  (void)button;
}

TEST_F(StageRendererTest, AShieldOverTheStageTakesPressesAndDrawsNothing) {
  add("Button", 100, 100, "play");
  Pixels bare(shot());
  auto shield = add("Shield", 0, 0);
  shield->addEventListener(EventType::MouseDown, this, "block", [](Event&) {});
  Pixels shielded(shot());
  // The button and the ground around it show as if no shield lay over them.
  for (auto [x, y] : {std::pair{200, 140}, {700, 500}, {5, 5}})
    EXPECT_TRUE(same(shielded.at(x, y), bare.at(x, y), 0)) << x << "," << y << ": " << show(shielded.at(x, y));
  EXPECT_TRUE(same(shielded.at(200, 140), StageRenderer::style(BoxKind::Button).fill)) << show(shielded.at(200, 140));
  EXPECT_TRUE(std::any_of(window->drawnTexts().begin(), window->drawnTexts().end(),
                          [](const DrawnText& t) { return t.text == "Play"; }));
  EXPECT_EQ(stage->hitTarget(200, 140).get(), shield.get());
}

TEST_F(StageRendererTest, HexagonsArrowsAndGoalsAreDrawnInTheirShapes) {
  add("Hex", 150, 150);
  add("Hex", 400, 150)->setRotation(60);
  add("Arrow", 150, 400);
  add("Arrow", 400, 400)->setRotation(180);
  add("Slot", 600, 100);
  add("Goal", 600, 100);
  Pixels p(shot());
  const SDL_Color bg = StageRenderer::kBackground, item = StageRenderer::style(BoxKind::Item).fill;
  const SDL_Color pointer = StageRenderer::style(BoxKind::Pointer).fill;
  // A hexagon fills its middle and leaves its box's corners; a sixth of a turn brings it onto
  // itself, so the turned one covers the same pixels.
  for (int x0 : {150, 400}) {
    EXPECT_TRUE(same(p.at(x0, 150), item)) << x0 << ": " << show(p.at(x0, 150));
    EXPECT_TRUE(same(p.at(x0 - 44, 150 - 38), bg)) << x0 << ": " << show(p.at(x0 - 44, 112));
    EXPECT_TRUE(same(p.at(x0 + 44, 150 + 38), bg)) << x0 << ": " << show(p.at(x0 + 44, 188));
    EXPECT_TRUE(same(p.at(x0 - 40, 150), item, 12)) << x0 << ": " << show(p.at(x0 - 40, 150));
  }
  // An arrow points to the top of its box: its head is as wide as the box, its shaft narrow;
  // turned half round it points down.
  EXPECT_TRUE(same(p.at(150, 400 - 36), pointer)) << show(p.at(150, 364));
  EXPECT_TRUE(same(p.at(150 - 8, 400 - 25), pointer)) << show(p.at(142, 375));
  EXPECT_TRUE(same(p.at(150 - 8, 400 - 8), bg)) << show(p.at(142, 392));
  EXPECT_TRUE(same(p.at(150, 400 - 8), pointer)) << show(p.at(150, 392));
  EXPECT_TRUE(same(p.at(400, 400 + 36), pointer)) << show(p.at(400, 436));
  EXPECT_TRUE(same(p.at(400, 400 - 20), bg)) << show(p.at(400, 380));
  // A goal's outline is a colour no button has, and it lets what it outlines show through.
  const SDL_Color goal = StageRenderer::style(BoxKind::Goal).border, button = StageRenderer::style(BoxKind::Button).fill;
  EXPECT_TRUE(same(p.at(602, 150), goal)) << show(p.at(602, 150));
  EXPECT_GT(std::abs(goal.r - button.r) + std::abs(goal.g - button.g) + std::abs(goal.b - button.b), 150);
  const SDL_Color under = StageRenderer::style(BoxKind::Cell).fill, inside = p.at(650, 150);
  EXPECT_LT(std::abs(inside.r - under.r) + std::abs(inside.g - under.g) + std::abs(inside.b - under.b), 60) << show(inside);
}

TEST_F(StageRendererTest, CaptionsAndTextsAreRecordedWhereDrawnWithoutInstanceNames) {
  if (!findGameFont()) GTEST_SKIP() << "no font installed";
  setTextMetrics(SdlTextMetrics::open(*findGameFont()));
  add("Button", 100, 100, "play");
  auto field = std::make_shared<TextField>();
  field->setFieldSize(400, 40);
  field->setFontSize(20);
  field->setColor(0x000000);  // black on the dark background: drawn light instead
  field->setAlign(TextAlign::Right);
  field->setText("Level 1");
  field->setName("label");
  field->setPosition(600, 300);
  stage->addChild(field);
  Pixels p(shot());
  std::vector<DrawnText> texts = window->drawnTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Play");
  EXPECT_EQ(texts[0].path, "play");
  // The caption sits in the middle of its 200 x 80 button.
  EXPECT_NEAR(texts[0].rect.x + texts[0].rect.width / 2, 200, 1);
  EXPECT_NEAR(texts[0].rect.y + texts[0].rect.height / 2, 140, 3);
  EXPECT_EQ(texts[1].text, "Level 1");
  EXPECT_EQ(texts[1].path, "label");
  // Right-aligned inside the gutter of its field.
  EXPECT_NEAR(texts[1].rect.x + texts[1].rect.width, 1000 - TextField::Gutter, 0.5);
  int light = 0;
  for (int x = 900; x < 1000; ++x)
    for (int y = 300; y < 340; ++y) light += p.at(x, y).r > 180;
  EXPECT_GT(light, 50) << "black text on the dark stage is not drawn readable";
  setTextMetrics(nullptr);
}

// A clip rectangle is a window: boxes draw only inside it, and a caption cut away whole is not
// among the texts the player reads.
TEST_F(StageRendererTest, AClipRectangleCutsWhatItsSubtreeDraws) {
  auto pane = std::make_shared<MovieClip>();
  pane->setPosition(100, 100);
  pane->setClipRect(Rect{100, 100, 300, 200});  // in the stage's space, where the pane stands
  stage->addChild(pane);
  MovieClipPtr crate = add("Crate", -100, 0);
  pane->addChild(crate);
  MovieClipPtr button = add("Button", 320, 0, "play");
  pane->addChild(button);
  Pixels p(shot());
  ASSERT_NE(p.s, nullptr);
  SDL_Color bg = StageRenderer::kBackground;
  SDL_Color panel = StageRenderer::style(BoxKind::Panel).fill;
  EXPECT_TRUE(same(p.at(150, 150), panel)) << show(p.at(150, 150));
  EXPECT_TRUE(same(p.at(100, 150), panel)) << show(p.at(100, 150));  // the window's first column
  EXPECT_TRUE(same(p.at(99, 150), bg)) << show(p.at(99, 150));
  EXPECT_TRUE(same(p.at(50, 150), bg)) << show(p.at(50, 150));
  EXPECT_TRUE(same(p.at(520, 140), bg)) << show(p.at(520, 140));
  for (const DrawnText& t : window->drawnTexts()) EXPECT_NE(t.text, "Play");
  pane->setClipRect(std::nullopt);
  Pixels uncut(shot());
  EXPECT_TRUE(same(uncut.at(50, 150), panel)) << show(uncut.at(50, 150));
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
