#include "platform/desktop/box_looks.h"
#include "platform/desktop/kept_textures.h"
#include "platform/desktop/sdl_text_metrics.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/stage_renderer.h"
#include "runtime/class_space.h"
#include "runtime/event.h"
#include "runtime/movie.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/text_metrics.h"

namespace quorlin::testing {
namespace {

// One box of each kind of the placeholder look, with no captions (the looks hold no text).
MoviePtr kindsMovie() {
  return loadMovieBytes(R"({"symbols": [
      {"class": "Panel", "bounds": [0, 0, 180, 90], "kind": "panel"},
      {"class": "Button", "bounds": [0, 0, 160, 50], "kind": "button"},
      {"class": "Hotspot", "bounds": [0, 0, 120, 70], "kind": "hotspot"},
      {"class": "Shade", "bounds": [0, 0, 300, 200], "kind": "shade"},
      {"class": "Item", "bounds": [0, 0, 70, 70], "kind": "item"},
      {"class": "Cell", "bounds": [0, 0, 90, 90], "kind": "cell"},
      {"class": "Counter", "bounds": [0, 0, 150, 40], "kind": "counter"},
      {"class": "Progress", "bounds": [0, 0, 150, 24], "kind": "progress", "frames": 3},
      {"class": "Glow", "bounds": [0, 0, 80, 60], "kind": "glow"},
      {"class": "Hexagon", "bounds": [0, 0, 100, 87], "kind": "item", "shape": "hexagon"},
      {"class": "Arrow", "bounds": [0, 0, 24, 40], "kind": "pointer"},
      {"class": "Goal", "bounds": [0, 0, 90, 90], "kind": "goal"},
      {"class": "Link", "bounds": [0, 0, 100, 6], "kind": "link"},
      {"class": "Backdrop", "bounds": [0, 0, 1280, 720], "kind": "background"},
      {"class": "Sign", "bounds": [0, 0, 220, 60], "kind": "button", "caption": "Open the cellar"},
      {"class": "Floor", "bounds": [0, 0, 400, 200], "kind": "picture"},
      {"class": "Sheet", "bounds": [0, 0, 900, 500], "kind": "panel"},
      {"class": "Field", "bounds": [0, 0, 600, 300], "kind": "hotspot"},
      {"class": "Lawn", "bounds": [0, 0, 1100, 600], "kind": "picture"}]})",
                        [](const std::string&) { return std::nullopt; })
      .movie;
}

const char* const kKinds[] = {"Panel", "Item",  "Button",  "Hotspot", "Shade", "Cell", "Counter",
                              "Progress", "Glow", "Hexagon", "Arrow", "Goal", "Link"};

// The renderer drawing into a picture of the window's size, as screenshots do.
class BoxLooksTest : public ::testing::Test {
 protected:
  void SetUp() override { classes->addMovie(kindsMovie()); }
  void TearDown() override {
    painter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  void open(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    painter = std::make_unique<StageRenderer>(renderer, std::filesystem::path());
  }
  MovieClipPtr add(const std::string& cls, double x, double y) {
    MovieClipPtr clip = classes->create(cls).value();
    clip->setPosition(x, y);
    stage->addChild(clip);
    return clip;
  }
  std::vector<std::uint8_t> draw(bool kept) {
    painter->setKeptLooks(kept);
    StageView view{1280, 720, surface->w, surface->h};
    DisplayObjectPtr pressed = stage->pressedObject();
    painter->draw(*stage, view, pressed.get(), stage->hoveredObject().get());
    SDL_RenderPresent(renderer);
    painter->endFrame();
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels);
    return {p, p + static_cast<std::size_t>(surface->pitch) * surface->h};
  }
  // Every kind in rows: at whole pixels, between pixels, half see-through, turned a little and a
  // quarter, and reaching past the window's left and top edges; a held button and a progress
  // bar half done.
  void fill() {
    add("Backdrop", 0, 0);
    double y = 10;
    for (const char* kind : kKinds) {
      add(kind, 20, y);
      add(kind, 240.25, y + 0.5);
      add(kind, 460, y)->setAlpha(0.5);
      add(kind, 700, y)->setRotation(30);
      add(kind, 960.5, y)->setRotation(90);
      add(kind, -30.5, y + 20);
      y += 54;
    }
    add("Shade", 900, -40);
    add("Progress", 1000, 100)->gotoAndStop(2);
    auto held = add("Button", 1000, 200);
    held->addEventListener(EventType::MouseDown, this, "press", [](Event&) {});
    stage->pointerDown(1050, 220);
  }

  Scheduler scheduler;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(scheduler, 1280, 720);
  std::shared_ptr<ClassSpace> classes = std::make_shared<ClassSpace>();
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<StageRenderer> painter;
};

// The kept looks are only worth having if they look exactly like the boxes drawn shape by
// shape, in the window at the stage's size and scaled to one between pixels.
TEST_F(BoxLooksTest, KeptLooksGiveTheSamePixelsAsShapesDrawnStraight) {
  struct Case {
    int w, h;
  };
  for (Case c : {Case{1280, 720}, Case{1000, 607}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    TearDown();
    stage = std::make_shared<Stage>(scheduler, 1280, 720);
    open(c.w, c.h);
    fill();
    std::vector<std::uint8_t> straight = draw(false);
    EXPECT_EQ(painter->keptLooks(), 0u);
    std::vector<std::uint8_t> made = draw(true);
    EXPECT_GT(painter->keptLooks(), 0u);
    EXPECT_TRUE(made == straight) << "the frame that makes the looks differs";
    std::vector<std::uint8_t> reused = draw(true);
    EXPECT_TRUE(reused == straight) << "the frame that reuses the looks differs";
  }
}

// A large look is kept as the bands around its one-colour middle, which is filled: the same
// pixels as its shapes drawn straight, for boxes opaque and see-through, on a ground of one
// colour and not, on whole pixels and between them, at the stage's size and scaled between
// pixels; and it keeps a small part of its area in textures.
TEST_F(BoxLooksTest, LargeLooksAreKeptAsTheirOutlineWithTheSamePixels) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1000, 563}}) {
    SCOPED_TRACE(width);
    TearDown();
    stage = std::make_shared<Stage>(scheduler, 1280, 720);
    open(width, height);
    add("Backdrop", 0, 0);
    add("Sheet", 40, 30);
    add("Field", 100.5, 80.25);                  // see-through, on the sheet's middle
    add("Lawn", 60.25, 50.5)->setAlpha(0.5);     // a see-through picture over both
    add("Field", 650, 400)->setAlpha(0.75);      // reaching past the sheet's edge
    add("Sheet", 300.75, 260.5)->setRotation(0.5);  // turned: kept whole
    add("Shade", 0, 0)->setScale(4.3);           // a see-through cover over everything
    std::vector<std::uint8_t> straight = draw(false);
    // Drawn by the renderer alone, and with the one-colour middles drawn straight into its
    // picture.
    for (SDL_Surface* picture : {static_cast<SDL_Surface*>(nullptr), surface}) {
      SCOPED_TRACE(picture ? "into the picture" : "by the renderer");
      painter = std::make_unique<StageRenderer>(renderer, std::filesystem::path());
      painter->setPicture(picture);
      std::vector<std::uint8_t> made = draw(true);
      EXPECT_TRUE(made == straight) << "the frame that makes the looks differs";
      EXPECT_TRUE(draw(true) == straight) << "the frame that reuses the looks differs";
    }
  }
  // Alone on the backdrop, a sheet of 900 by 500 keeps its bands and shadow: an eighth of its
  // pixels.
  TearDown();
  stage = std::make_shared<Stage>(scheduler, 1280, 720);
  open(1280, 720);
  add("Backdrop", 0, 0);
  add("Sheet", 40.5, 30.5);
  std::vector<std::uint8_t> straight = draw(false);
  EXPECT_TRUE(draw(true) == straight);
  EXPECT_GT(painter->keptLookPixels(), 0u);
  EXPECT_LT(painter->keptLookPixels(), 900u * 500 / 8);
}

// What a later opaque box covers whole is not painted, and that changes no pixel: boxes of
// every kind under full-stage backdrops (one on whole pixels, one half a pixel off), a plain
// box and a rounded one covering others, one cut by a clip so that it covers less than its
// size, at the stage's size and scaled between pixels.
TEST_F(BoxLooksTest, BoxesCoveredByLaterOpaqueOnesAreLeftOutWithTheSamePixels) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1000, 563}}) {
    SCOPED_TRACE(width);
    TearDown();
    stage = std::make_shared<Stage>(scheduler, 1280, 720);
    open(width, height);
    fill();
    add("Backdrop", 0, 0);
    for (const char* kind : kKinds) add(kind, 300, 200);
    add("Backdrop", 0.5, 0.5);
    add("Hotspot", 40.25, 40.5);
    add("Counter", 20.25, 30.5);  // plain, covering the hotspot with a pixel to spare
    add("Hotspot", 400, 400);  // within the panel's bands
    add("Counter", 382, 392);  // reaching into its rounded corner, which leaves it showing
    add("Panel", 380, 390);
    add("Item", 700, 300);
    auto cut = add("Counter", 690, 290);
    cut->setClipRect(Rect{690, 290, 40, 100});  // covers the item's left part alone
    painter->setSkipCovered(false);
    std::vector<std::uint8_t> all = draw(true);
    painter->setSkipCovered(true);
    std::vector<std::uint8_t> skipped = draw(true);
    EXPECT_TRUE(skipped == all);
    painter->setSkipCovered(false);
    EXPECT_TRUE(draw(false) == all);
  }
}

// Covered boxes are really left out: under a backdrop over the whole stage, no box makes a look.
TEST_F(BoxLooksTest, NoLookIsMadeForBoxesUnderABackdropOverTheWholeStage) {
  open(1280, 720);
  for (const char* kind : kKinds) add(kind, 300, 200);
  add("Backdrop", 0, 0);
  draw(true);
  EXPECT_EQ(painter->keptLooks(), 0u);
  painter->setSkipCovered(false);
  draw(true);
  EXPECT_GT(painter->keptLooks(), 0u);
}

// Boxes wholly beyond the output's right or bottom edge (a panel slid out of view) paint
// nothing and make no look; one reaching a pixel in is painted.
TEST_F(BoxLooksTest, BoxesWhollyOffTheOutputAreNotPainted) {
  open(1280, 720);
  add("Backdrop", 0, 0);
  for (const char* kind : kKinds) {
    add(kind, 1290, 100);
    add(kind, 100, 730);
  }
  std::vector<std::uint8_t> without = draw(true);
  EXPECT_EQ(painter->keptLooks(), 0u);
  add("Panel", 1279, 300);
  std::vector<std::uint8_t> reaching = draw(true);
  EXPECT_EQ(painter->keptLooks(), 1u);
  EXPECT_FALSE(reaching == without);
}

// See-through boxes kept with the one colour under them give the pixels of boxes drawn shape by
// shape, wherever what lies under them is not one fill: a box wholly on a plain picture, one
// reaching a pixel past its edge, one on a picture another box overlaps, one on a picture cut
// by a clip, one on a picture a later backdrop covers, one on the bare background, stacked
// see-through boxes, and a picture between pixels.
TEST_F(BoxLooksTest, BoxesKeptWithTheirGroundGiveThePixelsOfShapesDrawnStraight) {
  struct Case {
    const char* name;
    std::function<void()> build;
  };
  const std::vector<Case> cases{
      {"on a picture", [&] { add("Floor", 100, 100); add("Hotspot", 150, 150); add("Glow", 300, 200); }},
      {"a pixel past its edge", [&] { add("Floor", 100, 100); add("Hotspot", 381, 150); add("Cell", 150, 211); }},
      {"on a picture another box overlaps", [&] {
         add("Floor", 100, 100);
         add("Counter", 140, 140);
         add("Hotspot", 150, 150);
       }},
      {"on a picture cut by a clip", [&] {
         add("Floor", 100, 100)->setClipRect(Rect{100, 100, 120, 200});
         add("Hotspot", 150, 150);
         add("Hotspot", 110, 110);
       }},
      {"on a picture a later backdrop covers", [&] {
         add("Floor", 100, 100);
         add("Hotspot", 150, 150);
         add("Backdrop", 0, 0);
         add("Shade", 120, 120);
       }},
      {"on the bare background", [&] { add("Hotspot", 150, 150); add("Panel", 400, 300); }},
      {"stacked", [&] { add("Floor", 100, 100); add("Shade", 110, 110); add("Hotspot", 130, 130); add("Cell", 140, 140); }},
      {"between pixels", [&] { add("Floor", 100.5, 100.25); add("Hotspot", 150.5, 150.75); add("Item", 260.25, 150); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1000, 607}}) {
      SCOPED_TRACE(width);
      TearDown();
      stage = std::make_shared<Stage>(scheduler, 1280, 720);
      open(width, height);
      c.build();
      stage->runDeferred();
      std::vector<std::uint8_t> straight = draw(false);
      EXPECT_TRUE(draw(true) == straight) << "the frame that makes the looks differs";
      EXPECT_TRUE(draw(true) == straight) << "the frame that reuses the looks differs";
    }
  }
}

// Past the budget, looks drawn in one frame alone go first: a room shown for a while keeps its
// looks through a puzzle whose sheets slide between pixels for thirty frames.
TEST_F(BoxLooksTest, LooksOfOneFrameGoBeforeThoseOfAScreenThatStayed) {
  open(1280, 720);
  auto room = [this] {
    while (stage->numChildren() > 0) stage->removeChildAt(0);
    add("Backdrop", 0, 0);
    for (int i = 0; i < 40; ++i) add("Hotspot", 25.0 * i + 0.5, 100.0 + 10 * i);
    return draw(true);
  };
  std::vector<std::uint8_t> shown = room();
  room();
  while (stage->numChildren() > 0) stage->removeChildAt(0);
  std::vector<MovieClipPtr> sheets;
  for (int i = 0; i < 20; ++i) sheets.push_back(add("Sheet", 10.0 * i, 5.0 * i));
  for (int frame = 1; frame <= 30; ++frame) {
    for (auto& s : sheets) s->setPosition(s->x() + 0.1, s->y());
    draw(true);
  }
  ASSERT_GT(painter->keptLookPixels(), BoxLooks::kKeptPixels / 2);
  const std::size_t made = painter->looksMade();
  EXPECT_TRUE(room() == shown);
  EXPECT_EQ(painter->looksMade(), made);
}

// The budget of a renderer cache: nothing goes while it holds no more than the budget; past it
// the entries drawn longest ago go first, and none drawn in the frame that just ended.
TEST(DropOverBudget, DropsTheOldestPastTheBudgetAndNeverTheLastFrames) {
  struct Entry {
    std::uint64_t lastUsed;
    std::size_t pixels;
  };
  struct Case {
    const char* name;
    std::size_t budget;
    std::vector<int> kept;
  };
  // Entries 1 to 4, drawn in frames 1, 3, 2 and 9 (the last frame, ended at 10), of 10 pixels.
  for (const Case& c : {Case{"at the budget", 40, {1, 2, 3, 4}},
                        Case{"one over", 39, {2, 3, 4}},
                        Case{"the two oldest", 20, {2, 4}},
                        Case{"the last frame's kept past it", 0, {4}}}) {
    SCOPED_TRACE(c.name);
    std::map<int, Entry> entries{{1, {1, 10}}, {2, {3, 10}}, {3, {2, 10}}, {4, {9, 10}}};
    std::vector<int> released;
    dropOverBudget(entries, 10, c.budget, [](const Entry& e) { return e.pixels; },
                   [&](Entry& e) { released.push_back(static_cast<int>(e.lastUsed)); });
    std::vector<int> kept;
    for (const auto& [key, e] : entries) kept.push_back(key);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(released.size(), 4 - c.kept.size());
  }
}

TEST_F(BoxLooksTest, ALookIsReusedWhereverTheBoxMovesByWholePixels) {
  open(1280, 720);
  add("Backdrop", 0, 0);
  auto panel = add("Panel", 100.5, 100.25);
  auto hotspot = add("Hotspot", 400, 300);
  draw(true);
  std::size_t kept = painter->keptLooks();
  panel->setPosition(317.5, 211.25);
  hotspot->setPosition(10, 600);
  std::vector<std::uint8_t> moved = draw(true);
  EXPECT_EQ(painter->keptLooks(), kept);
  EXPECT_TRUE(moved == draw(false));
}

// Boxes sliding a fraction of a pixel each frame make a new look every frame; the kept ones
// stay bounded by the looks' budget and what one frame draws.
TEST_F(BoxLooksTest, LooksOfBoxesMovingBetweenPixelsAreDropped) {
  open(1280, 720);
  std::vector<MovieClipPtr> boxes;
  for (int i = 0; i < 300; ++i) boxes.push_back(add("Sheet", (i % 20) * 60.0, (i / 20) * 45.0));
  draw(true);
  const std::size_t oneFrame = painter->keptLookPixels();
  for (int frame = 1; frame <= 30; ++frame) {
    for (auto& b : boxes) b->setPosition(b->x() + 0.1, b->y());
    draw(true);
    ASSERT_LE(painter->keptLookPixels(), BoxLooks::kKeptPixels + oneFrame) << "frame " << frame;
  }
  EXPECT_GT(painter->keptLookPixels(), BoxLooks::kKeptPixels / 2);  // the budget is used
}

// A screen drawn again after others finds its looks kept: a room, its puzzle and a story page
// of a hundred boxes each, each drawn twice in turn, make their looks once.
TEST_F(BoxLooksTest, AScreenThatComesBackBlitsTheLooksItMade) {
  open(1280, 720);
  auto screen = [this](int which) {
    while (stage->numChildren() > 0) stage->removeChildAt(0);
    add("Backdrop", 0, 0);
    add("Sheet", 40.0 + which, 30);
    for (int i = 0; i < 100; ++i) add(which == 1 ? "Button" : "Hotspot", 10.0 * i + which / 4.0, 200.5 + 3 * which);
    return draw(true);
  };
  std::vector<std::uint8_t> room = screen(0);
  screen(1);
  screen(2);
  const std::size_t made = painter->looksMade();
  EXPECT_TRUE(screen(0) == room);
  screen(1);
  screen(2);
  EXPECT_EQ(painter->looksMade(), made);
}

// Texts and fills drawn straight into the picture the software renderer draws into give the
// pixels the renderer gives them: fields of each alignment and colour (one faded, one cut by
// its parent's clip, some reaching past the window's edges) and captions, on boxes and
// see-through ones; plain fills between pixels, past the edges and cut by a clip, and the
// one-colour middles of kept looks; at the stage's size and scaled between pixels.
TEST_F(BoxLooksTest, DrawingStraightIntoThePictureGivesTheRenderersPixels) {
  std::optional<std::filesystem::path> font = findGameFont();
  if (!font) GTEST_SKIP() << "no game font";
  setTextMetrics(SdlTextMetrics::open(*font));
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1000, 607}}) {
    SCOPED_TRACE(width);
    TearDown();
    stage = std::make_shared<Stage>(scheduler, 1280, 720);
    open(width, height);
    painter = std::make_unique<StageRenderer>(renderer, *font);
    add("Backdrop", 0, 0);
    add("Panel", 40, 40);
    add("Hotspot", 300, 300);
    add("Sign", 600.5, 100.25);
    add("Sign", 1200, 690);
    add("Floor", 500.6, 420.3);
    add("Floor", -100.5, 600.25);
    add("Floor", 1100.2, -50.7)->setClipRect(Rect{1150, 0, 60, 100});
    add("Cell", 520, 450);
    auto text = [&](double x, double y, std::uint32_t color, TextAlign align, const std::string& words) {
      auto field = std::make_shared<TextField>();
      field->setFieldSize(260, 40);
      field->setFontSize(18 + x / 100);
      field->setColor(color);
      field->setAlign(align);
      field->setPosition(x, y);
      field->setText(words);
      stage->addChild(field);
      return field;
    };
    text(50.3, 50.7, 0xFFFFFF, TextAlign::Left, "Level 1");
    text(305, 310.5, 0xF0C05A, TextAlign::Center, "The key lies under the mat");
    text(700.25, 400, 0x1A1E28, TextAlign::Right, "00:01:15");
    text(200, 500, 0xB8C4DD, TextAlign::Left, "faded")->setAlpha(0.45);
    text(-40.5, -8.5, 0xFFFFFF, TextAlign::Left, "past the corner");
    text(1150, 700, 0x80FF80, TextAlign::Left, "past the edges");
    auto holder = add("Panel", 900, 200);
    holder->setClipRect(Rect{900, 200, 90, 30});
    auto cut = std::make_shared<TextField>();
    cut->setFieldSize(200, 40);
    cut->setFontSize(24);
    cut->setText("cut by the clip");
    holder->addChild(cut);
    stage->runDeferred();
    painter->setPicture(nullptr);
    std::vector<std::uint8_t> byRenderer = draw(true);
    painter->setPicture(surface);
    std::vector<std::uint8_t> straight = draw(true);
    EXPECT_TRUE(straight == byRenderer);
  }
  setTextMetrics(nullptr);
}

// A frame prepared ahead is drawn with nothing left to make and the very pixels of a frame
// drawn cold. A preparation out of time stops once it has made something and draws nothing;
// the next goes on from there; the texts of the frame last drawn stay those it drew.
TEST_F(BoxLooksTest, APreparedFrameIsDrawnWithNothingLeftToMake) {
  std::optional<std::filesystem::path> font = findGameFont();
  if (!font) GTEST_SKIP() << "no game font";
  setTextMetrics(SdlTextMetrics::open(*font));
  open(1280, 720);
  const StageView view{1280, 720, 1280, 720};
  auto pixels = [this] {
    SDL_RenderFlush(renderer);
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels);
    return std::vector<std::uint8_t>(p, p + static_cast<std::size_t>(surface->pitch) * surface->h);
  };
  auto field = std::make_shared<TextField>();
  field->setFieldSize(300, 40);
  field->setFontSize(20);
  field->setText("Before");
  stage->addChild(field);
  stage->runDeferred();
  painter = std::make_unique<StageRenderer>(renderer, *font);
  painter->setPicture(surface);
  painter->drawChanges(*stage, view);
  ASSERT_EQ(painter->drawnTexts().size(), 1u);

  // The next screen: every kind of box, and texts.
  fill();
  stage->addChild(field);  // on top of it all
  field->setText("After the door opens");
  stage->runDeferred();
  std::vector<std::uint8_t> shown = pixels();
  std::size_t made = painter->looksMade() + painter->runsMade();
  int calls = 1;
  for (; !painter->prepare(*stage, view, stage->pressedObject().get(), stage->hoveredObject().get(), 0);
       ++calls) {
    ASSERT_GT(painter->looksMade() + painter->runsMade(), made) << "a preparation made nothing";
    made = painter->looksMade() + painter->runsMade();
    ASSERT_LT(calls, 100000);
  }
  EXPECT_GT(calls, 2);
  EXPECT_TRUE(pixels() == shown) << "a preparation drew";
  ASSERT_EQ(painter->drawnTexts().size(), 1u);
  EXPECT_EQ(painter->drawnTexts()[0].text, "Before");
  made = painter->looksMade() + painter->runsMade();
  painter->drawChanges(*stage, view, stage->pressedObject().get(), stage->hoveredObject().get());
  EXPECT_EQ(painter->looksMade() + painter->runsMade(), made) << "the drawing made what was prepared";
  std::vector<std::uint8_t> prepared = pixels();
  ASSERT_EQ(painter->drawnTexts().size(), 1u);
  EXPECT_EQ(painter->drawnTexts()[0].text, "After the door opens");

  // The same screen drawn cold by a renderer of its own.
  std::memset(surface->pixels, 0, static_cast<std::size_t>(surface->pitch) * surface->h);
  painter = std::make_unique<StageRenderer>(renderer, *font);
  painter->setPicture(surface);
  painter->drawChanges(*stage, view, stage->pressedObject().get(), stage->hoveredObject().get());
  EXPECT_TRUE(pixels() == prepared) << "the prepared frame differs from one drawn cold";
  setTextMetrics(nullptr);
}

// Repainting only where what is painted changed must give the frame a whole redraw gives, at
// the stage's size and scaled, with the picture kept in a texture and kept in the picture the
// renderer draws into (where a notice drawn over it must be painted over again): each step
// changes one thing a frame of play changes.
TEST_F(BoxLooksTest, RepaintingWhatChangedGivesTheWholeFrame) {
  std::optional<std::filesystem::path> font = findGameFont();
  if (font) setTextMetrics(SdlTextMetrics::open(*font));
  for (auto [width, inPicture] : {std::pair{1280, false}, std::pair{1000, false},
                                  std::pair{1280, true}, std::pair{1000, true}}) {
    SCOPED_TRACE(std::to_string(width) + (inPicture ? " in the picture" : " in a texture"));
    TearDown();
    stage = std::make_shared<Stage>(scheduler, 1280, 720);
    int height = width * 720 / 1280 + 3;
    open(width, height);
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* wholeRenderer = SDL_CreateSoftwareRenderer(whole);
    auto wholePainter =
        std::make_unique<StageRenderer>(wholeRenderer, font.value_or(std::filesystem::path()));
    painter = std::make_unique<StageRenderer>(renderer, font.value_or(std::filesystem::path()));
    if (inPicture) painter->setPicture(surface);
    bool notice = false;
    add("Backdrop", 0, 0);
    auto panel = add("Panel", 100, 100);
    auto clock = std::make_shared<TextField>();
    clock->setFieldSize(120, 24);
    clock->setPosition(1100, 20);
    clock->setText("00:00:05");
    stage->addChild(clock);
    auto button = add("Button", 500, 300);
    button->addEventListener(EventType::MouseDown, this, "press", [](Event&) {});
    auto hotspot = add("Hotspot", 130, 120);
    auto glow = add("Item", 800, 500);
    auto scroller = add("Panel", 300, 450);
    scroller->setClipRect(Rect{300, 450, 120, 60});  // in its parent's space
    auto inside = classes->create("Cell").value();
    inside->setPosition(40, 20);
    scroller->addChild(inside);
    auto progress = add("Progress", 900, 40);
    std::vector<DisplayObjectPtr> away;
    std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"first frame", [] {}},
        {"nothing", [] {}},
        {"the clock ticks", [&] { clock->setText("00:00:06"); }},
        {"a panel moves", [&] { panel->setPosition(140.5, 90); }},
        {"a hotspot hides", [&] { hotspot->setVisible(false); }},
        {"a button is held", [&] { stage->pointerDown(550, 320); }},
        {"and let go", [&] { stage->pointerUp(550, 320); }},
        {"an item glows", [&] { glow->setFilters({GlowFilter{}}); }},
        {"a scrolled cell", [&] { inside->setPosition(40, 45); }},
        {"the scroller's window narrows", [&] { scroller->setClipRect(Rect{300, 450, 120, 50}); }},
        {"the bar fills", [&] { progress->gotoAndStop(3); }},
        {"a fade", [&] { panel->setAlpha(0.4); }},
        {"a box is added", [&] { add("Shade", 200, 200); }},
        {"a notice over the picture", [&] { notice = true; }},
        {"and gone", [&] { notice = false; }},
        {"a notice as the clock ticks", [&] {
           notice = true;
           clock->setText("00:00:07");
         }},
        {"and gone as a panel moves", [&] {
           notice = false;
           panel->setPosition(120, 95);
         }},
        // Added on top: painted over the picture as it stands.
        {"a see-through cover over everything", [&] { add("Shade", 0, 0)->setScale(4.3); }},
        {"a sign on it", [&] { add("Sign", 530.5, 330.25); }},
        {"a glowing item over both", [&] { add("Item", 600, 300)->setFilters({GlowFilter{}}); }},
        {"an inner glow on top", [&] {
           add("Glow", 610, 310)->setFilters({GlowFilter{.color = 0xFF8000, .inner = true}});
         }},
        {"and another box after it", [&] { add("Button", 640, 340); }},
        {"a box added as one under it moves", [&] {
           add("Hotspot", 700, 380);
           panel->setPosition(150, 95);
         }},
        // Not on top: the whole picture again.
        {"a box slipped under the others", [&] {
           auto under = classes->create("Panel").value();
           under->setPosition(60, 60);
           stage->addChildAt(under, 1);
         }},
        {"the cover leaves", [&] { stage->removeChildAt(stage->numChildren() - 7); }},
        // Another screen in place of this one, and this one back: painted where it differs
        // from the picture it left.
        {"a notice over the room", [&] { notice = true; }},
        {"a puzzle takes the screen", [&] {
           notice = false;
           while (stage->numChildren() > 0) away.push_back(stage->removeChildAt(0));
           add("Panel", 300, 200);
         }},
        {"the room comes back as it left", [&] {
           stage->removeChildAt(0);
           for (const DisplayObjectPtr& o : away) stage->addChild(o);
         }},
        {"the puzzle again", [&] {
           while (stage->numChildren() > 0) stage->removeChildAt(0);
           add("Panel", 300, 200);
           add("Button", 340, 240);
         }},
        {"the room back with its clock on", [&] {
           while (stage->numChildren() > 0) stage->removeChildAt(0);
           clock->setText("00:00:09");
           panel->setPosition(160, 100);
           for (const DisplayObjectPtr& o : away) stage->addChild(o);
         }},
        {"a different screen of as many boxes", [&] {
           while (stage->numChildren() > 0) stage->removeChildAt(0);
           for (std::size_t i = 0; i < away.size(); ++i) add("Cell", 30.0 * double(i), 40);
         }},
        {"and the room again", [&] {
           while (stage->numChildren() > 0) stage->removeChildAt(0);
           for (const DisplayObjectPtr& o : away) stage->addChild(o);
         }},
    };
    for (auto& [name, step] : steps) {
      SCOPED_TRACE(name);
      step();
      stage->runDeferred();
      StageView view{1280, 720, width, height};
      wholePainter->draw(*stage, view, stage->pressedObject().get(), stage->hoveredObject().get());
      SDL_RenderPresent(wholeRenderer);
      painter->drawChanges(*stage, view, stage->pressedObject().get(), stage->hoveredObject().get());
      if (notice) {
        const Rect bar{300.5, 500, 500, 50};
        wholePainter->drawNotice("The text is on the clipboard.", bar, width, height);
        SDL_RenderPresent(wholeRenderer);
        painter->drawNotice("The text is on the clipboard.", bar, width, height);
      }
      SDL_RenderPresent(renderer);
      int differ = 0;
      for (int y = 0; y < height; ++y)
        differ += std::memcmp(static_cast<std::uint8_t*>(whole->pixels) + y * whole->pitch,
                              static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                              static_cast<std::size_t>(width) * 4) != 0;
      EXPECT_EQ(differ, 0) << "rows differ";
      EXPECT_EQ(wholePainter->drawnTexts().size(), painter->drawnTexts().size());
      wholePainter->endFrame();
      painter->endFrame();
    }
    wholePainter.reset();
    SDL_DestroyRenderer(wholeRenderer);
    SDL_FreeSurface(whole);
  }
  setTextMetrics(nullptr);
}

}  // namespace
}  // namespace quorlin::testing
