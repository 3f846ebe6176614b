#include "platform/desktop/desktop_window.h"

#include <SDL_image.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "platform/desktop/desktop_adverts.h"
#include "platform/desktop/desktop_lifecycle.h"
#include "platform/desktop/screenshot_check.h"
#include "runtime/event.h"
#include "window_fixture.h"

namespace quorlin::testing {
namespace {

TEST(StageView, MapsWindowPixelsToStageOnBothAxes) {
  struct Case {
    int windowW, windowH;
    double wx, wy, sx, sy;
  } cases[] = {
      {1280, 720, 640, 360, 640, 360},  // same size
      {640, 360, 320, 180, 640, 360},   // half size
      {1920, 720, 960, 360, 640, 360},  // wider: only x shrinks, the aspect is not kept
      {1280, 1440, 100, 1440, 100, 720},
  };
  for (const Case& c : cases) {
    StageView v{1280, 720, c.windowW, c.windowH};
    Point p = v.toStage(c.wx, c.wy);
    EXPECT_DOUBLE_EQ(p.x, c.sx) << c.windowW << "x" << c.windowH;
    EXPECT_DOUBLE_EQ(p.y, c.sy) << c.windowW << "x" << c.windowH;
    Point back = v.matrix().apply(p);
    EXPECT_DOUBLE_EQ(back.x, c.wx);
    EXPECT_DOUBLE_EQ(back.y, c.wy);
  }
  Point t = StageView{1280, 720, 300, 900}.touchToStage(0.5, 0.25);
  EXPECT_DOUBLE_EQ(t.x, 640);
  EXPECT_DOUBLE_EQ(t.y, 180);
}

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.which = which;
  } else {
    e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float fx, float fy) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = fx;
  e.tfinger.y = fy;
  return e;
}

SDL_Event key(SDL_Scancode code) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

class DesktopWindowTest : public WindowTest {
 protected:
  // Records the pointer events that reach clip, with their stage position.
  void record(const MovieClipPtr& clip) {
    for (auto type :
         {EventType::PointerDown, EventType::MouseUp, EventType::MouseDown, EventType::Click})
      clip->addEventListener(type, this, "record", [this](Event& e) {
        events.push_back(e.type + " " + std::to_string(int(e.stageX)) + "," +
                         std::to_string(int(e.stageY)));
      });
  }
  std::vector<std::string> events;
};

TEST_F(DesktopWindowTest, MousePressAndReleaseGoThroughTheScaleToTheHitClip) {
  auto crate = add("Crate", 100, 100);
  record(crate);
  SDL_SetWindowSize(window->sdlWindow(), 640, 720);  // x halved, y as it is
  ASSERT_EQ(window->view().windowWidth, 640);
  window->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 100, 150));
  window->handleEvent(mouse(SDL_MOUSEBUTTONUP, 100, 150));
  EXPECT_EQ(events, (std::vector<std::string>{"pointerDown 200,150", "mouseUp 200,150",
                                              "mouseDown 200,150", "click 200,150"}));
  events.clear();
  window->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 30, 150));  // stage x 60: beside the crate
  window->handleEvent(mouse(SDL_MOUSEBUTTONUP, 30, 150));
  EXPECT_TRUE(events.empty());
}

TEST_F(DesktopWindowTest, OneFingerActsAsThePointerAndItsMouseCopyIsIgnored) {
  auto crate = add("Crate", 100, 100);
  record(crate);
  window->handleEvent(finger(SDL_FINGERDOWN, 7, 0.125f, 0.25f));  // stage (160, 180)
  window->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 160, 180, SDL_TOUCH_MOUSEID));
  window->handleEvent(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger
  window->handleEvent(finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
  window->handleEvent(finger(SDL_FINGERUP, 7, 0.125f, 0.25f));
  window->handleEvent(mouse(SDL_MOUSEBUTTONUP, 160, 180, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(events, (std::vector<std::string>{"pointerDown 160,180", "mouseUp 160,180",
                                              "mouseDown 160,180", "click 160,180"}));
}

TEST_F(DesktopWindowTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
  struct Case {
    SDL_Scancode code;
    bool stagePrevents;
    bool lifecycleSuppresses;
    bool exits;
  } cases[] = {
      {SDL_SCANCODE_ESCAPE, false, false, true},
      {SDL_SCANCODE_AC_BACK, false, false, true},
      {SDL_SCANCODE_ESCAPE, true, false, false},
      {SDL_SCANCODE_AC_BACK, false, true, false},
  };
  for (const Case& c : cases) {
    DesktopLifecycle lifecycle({}, nullptr);
    int backs = 0;
    LifecycleListener listener;
    listener.backKey = [&] { ++backs; };
    lifecycle.setListener(listener);
    lifecycle.setBackKeyDefaultSuppressed(c.lifecycleSuppresses);
    window->setLifecycle(&lifecycle);
    std::vector<int> codes;
    stage->addEventListener(EventType::KeyDown, this, "key", [&](Event& e) {
      codes.push_back(e.keyCode);
      if (c.stagePrevents) e.preventDefault();
    });
    window->handleEvent(key(c.code));
    EXPECT_EQ(codes, std::vector<int>{KeyCode::Back});
    EXPECT_EQ(lifecycle.exitRequested(), c.exits) << c.code;
    EXPECT_EQ(window->exitRequested(), c.exits) << c.code;
    EXPECT_EQ(backs, c.stagePrevents ? 0 : 1) << c.code;
    stage->removeListenersOf(this);
    window->setLifecycle(nullptr);
  }
}

TEST_F(DesktopWindowTest, FocusIsDeactivateAndActivateOncePerChange) {
  std::vector<std::string> seen;
  DesktopLifecycle lifecycle({}, nullptr);
  LifecycleListener listener;
  listener.activate = [&] { seen.push_back("app activate"); };
  listener.deactivate = [&] { seen.push_back("app deactivate"); };
  lifecycle.setListener(listener);
  window->setLifecycle(&lifecycle);
  for (auto type : {EventType::Activate, EventType::Deactivate})
    stage->addEventListener(type, this, "focus",
                            [&](Event& e) { seen.push_back("stage " + e.type); });
  window->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));  // already active
  window->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  window->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(window->active());
  window->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(seen, (std::vector<std::string>{"stage deactivate", "app deactivate",
                                            "stage activate", "app activate"}));
  EXPECT_FALSE(window->exitRequested());
}

TEST_F(DesktopWindowTest, TheClickThatGivesFocusBackReachesWhatComingBackShows) {
  // Coming back shows a cover over the crate (as the pause cover comes up); the press that
  // brings the window back, even ahead of the focus event, lands on the cover.
  auto crate = add("Crate", 0, 0, "crate");
  auto cover = add("Crate", 0, 0, "cover");
  cover->setVisible(false);
  std::vector<std::string> seen;
  stage->addEventListener(EventType::Activate, this, "come back", [&](Event&) {
    cover->setVisible(true);
    seen.push_back("activate");
  });
  for (auto& clip : {crate, cover})
    clip->addEventListener(EventType::MouseDown, this, "press",
                           [&seen, name = clip->name()](Event&) { seen.push_back("press " + name); });
  window->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  window->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 50, 50));
  window->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  window->handleEvent(mouse(SDL_MOUSEBUTTONUP, 50, 50));
  EXPECT_TRUE(window->active());
  EXPECT_EQ(seen, (std::vector<std::string>{"activate", "press cover"}));
}

TEST_F(DesktopWindowTest, AFrameIsDrawnOnlyWhenThePictureChanged) {
  auto crate = add("Crate", 100, 100, "crate");
  EXPECT_TRUE(window->drawIfChanged());  // the first frame
  EXPECT_FALSE(window->drawIfChanged());
  scheduler.advance(1000);  // time passes over a still stage
  EXPECT_FALSE(window->drawIfChanged());
  crate->setX(101);
  EXPECT_TRUE(window->drawIfChanged());
  EXPECT_FALSE(window->drawIfChanged());
  // A box wholly beside the stage changes nothing the player sees.
  auto aside = add("Crate", -300, 100, "aside");
  EXPECT_FALSE(window->drawIfChanged());
  aside->setX(-290);
  EXPECT_FALSE(window->drawIfChanged());
  // Holding a press changes the look of what is pressed; so does a notice.
  stage->pointerDown(150, 150);
  EXPECT_TRUE(window->drawIfChanged());
  stage->pointerUp(150, 150);
  EXPECT_TRUE(window->drawIfChanged());
  window->showNotice("Copied: the link to share");
  EXPECT_TRUE(window->drawIfChanged());
  EXPECT_FALSE(window->drawIfChanged());
  EXPECT_EQ(window->framesDrawn(), 5u);
}

// After a turn whose own work took over 1 ms the drawing waits for the next turn, one turn at
// most: a turn of exactly 1 ms draws, one over it leaves the frame to the next, which draws
// however long it took.
TEST_F(DesktopWindowTest, ALongTurnLeavesItsDrawingToTheNextTurn) {
  auto crate = add("Crate", 100, 100, "crate");
  EXPECT_TRUE(window->drawAfterTurn(1.0));
  crate->setX(110);
  EXPECT_FALSE(window->drawAfterTurn(1.01));
  EXPECT_EQ(window->framesDrawn(), 1u);
  EXPECT_TRUE(window->drawAfterTurn(30));
  crate->setX(120);
  EXPECT_FALSE(window->drawAfterTurn(5));
  EXPECT_TRUE(window->drawAfterTurn(0.25));
  EXPECT_FALSE(window->drawAfterTurn(0.25));  // nothing changed
  EXPECT_EQ(window->framesDrawn(), 3u);
}

// What the window shows is the frame drawn: the background, and the crate where the stage's
// scale puts it, at the window's first size and after its size changed (its pixels are then
// new ones), and a change drawn since.
TEST_F(DesktopWindowTest, TheWindowShowsTheFrameDrawnAlsoAfterItsSizeChanges) {
  auto crate = add("Crate", 100, 100, "crate");
  auto pixel = [this](double stageX, double stageY) {
    SDL_Surface* shown = SDL_GetWindowSurface(window->sdlWindow());
    Point p = window->view().matrix().apply({stageX, stageY});
    Uint32 px = 0;
    std::memcpy(&px, static_cast<const std::uint8_t*>(shown->pixels) + int(p.y) * shown->pitch + int(p.x) * 4, 4);
    return px & 0xFFFFFFu;
  };
  constexpr Uint32 kBackground = 0x141822;  // StageRenderer::kBackground
  EXPECT_TRUE(window->drawIfChanged());
  EXPECT_EQ(pixel(1000, 600), kBackground);
  const Uint32 crateColour = pixel(200, 160);
  EXPECT_NE(crateColour, kBackground);
  for (auto [w, h] : {std::pair{1000, 563}, std::pair{1280, 720}}) {
    SCOPED_TRACE(w);
    SDL_SetWindowSize(window->sdlWindow(), w, h);
    for (SDL_Event e; SDL_PollEvent(&e);) window->handleEvent(e);
    crate->setX(100);
    EXPECT_TRUE(window->drawIfChanged());
    SDL_Surface* shown = SDL_GetWindowSurface(window->sdlWindow());
    ASSERT_EQ(shown->w, w);
    EXPECT_EQ(pixel(1000, 600), kBackground);
    EXPECT_EQ(pixel(200, 160), crateColour);
    crate->setX(700);
    EXPECT_TRUE(window->drawIfChanged());
    EXPECT_EQ(pixel(200, 160), kBackground);
    EXPECT_EQ(pixel(800, 160), crateColour);
  }
}

// A new screen whose looks cannot all be made in the turn's 2 ms is left to the next turn while
// the wait for it makes them, and drawn then; one whose looks the wait did not make is drawn at
// the third turn as it is. The window's first frame is drawn at once.
TEST_F(DesktopWindowTest, ANewScreensLooksAreMadeBeforeItsFrameIsDrawn) {
  add("Crate", 100, 100, "crate");
  EXPECT_TRUE(window->drawIfChanged());
  // Some nine hundred cells, each between pixels otherwise: as many looks to make.
  std::vector<MovieClipPtr> cells;
  for (int i = 0; i < 960; ++i) {
    auto cell = add("Slot", (i % 40) * 32 + i * 0.0007, (i / 40) * 30.0, "cell");
    cell->setScale(0.3);
    cells.push_back(cell);
  }
  EXPECT_FALSE(window->drawIfChanged());
  for (SDL_Event e; SDL_PollEvent(&e);) {
  }  // the work ahead stops for events
  window->workAhead(60000);
  EXPECT_TRUE(window->drawIfChanged());
  EXPECT_EQ(window->framesDrawn(), 2u);
  for (const MovieClipPtr& cell : cells) cell->setX(cell->x() + 0.0003);
  EXPECT_FALSE(window->drawIfChanged());
  EXPECT_FALSE(window->drawIfChanged());
  EXPECT_TRUE(window->drawIfChanged());
  EXPECT_EQ(window->framesDrawn(), 3u);
}

// A notice stands where it covers no control: at the bottom when nothing is there, else the
// lowest place clear of controls (a button that takes taps, not a box that takes none).
TEST_F(DesktopWindowTest, ANoticeStandsWhereItCoversNoControl) {
  auto covers = [](const Rect& a, const Rect& b) { return a.intersects(b); };
  window->showNotice("The text is on the clipboard.");
  const Rect bottom = window->noticePlace();
  EXPECT_GT(bottom.y, 560);
  add("Crate", 0, 560);  // a box that takes no tap covers the bottom: the notice may lie on it
  window->showNotice("The text is on the clipboard.");
  EXPECT_EQ(window->noticePlace().y, bottom.y);
  // A row of buttons along the bottom, the one on the left pressed to share.
  std::vector<Rect> row;
  for (double x : {40.0, 280.0, 520.0, 760.0, 1000.0}) {
    auto button = add("Button", x, 620);
    button->addEventListener(EventType::MouseDown, button.get(), "tap", [](Event&) {});
    row.push_back({x, 620, 200, 80});
  }
  window->showNotice("The text is on the clipboard.");
  const Rect placed = window->noticePlace();
  for (const Rect& b : row) EXPECT_FALSE(covers(placed, b));
  EXPECT_GT(placed.y, 400);  // just above the row, not far off
}

// A notice is as wide as its text: between two buttons at the bottom corners, with room for
// it between them, it stays at the bottom beside them, clear of both.
TEST_F(DesktopWindowTest, ANoticeFitsBetweenButtonsWithRoomForItsText) {
  std::vector<Rect> corners;
  for (double x : {40.0, 880.0}) {
    auto button = add("Button", x, 640);
    button->addEventListener(EventType::MouseDown, button.get(), "tap", [](Event&) {});
    corners.push_back({x, 640, 200, 80});
  }
  window->showNotice("The text is on the clipboard.");
  const Rect placed = window->noticePlace();
  for (const Rect& b : corners) EXPECT_FALSE(placed.intersects(b));
  EXPECT_GT(placed.y, 560);
  EXPECT_LT(placed.width, 640);
}

// Closing the window sends the app to the background, then asks it to quit: an app that does not
// answer ends at once; one that answers keeps the window open, drawing, until it asks to exit.
TEST_F(DesktopWindowTest, ClosingTheWindowGoesToTheBackgroundThenAsksTheAppToQuit) {
  for (bool answers : {false, true}) {
    SCOPED_TRACE(answers ? "the app answers" : "no answer");
    std::vector<std::string> seen;
    DesktopLifecycle lifecycle({}, nullptr);
    LifecycleListener listener;
    listener.deactivate = [&] {
      seen.push_back(lifecycle.exitRequested() ? "deactivate after exit" : "deactivate");
    };
    if (answers) listener.closeRequested = [&] { seen.push_back("close"); };
    lifecycle.setListener(listener);
    window->setLifecycle(&lifecycle);
    window->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    if (answers) {
      window->runFor(300);  // returns only by its time: the window stays open
      EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "close"}));
      EXPECT_FALSE(window->exitRequested());
      scheduler.setTimeout(100, [&] { lifecycle.exit(); });
      EXPECT_EQ(window->run(), 0);
    } else {
      window->runFor(300);
      EXPECT_EQ(seen, std::vector<std::string>{"deactivate"});
    }
    EXPECT_TRUE(lifecycle.exitRequested());
    EXPECT_TRUE(window->exitRequested());
    window->setLifecycle(nullptr);
  }
}

// SIGTERM (a session ending, a system shutting down) ends the game as closing the window does: it
// goes to the background first, and saves what it saves there.
TEST_F(DesktopWindowTest, SigtermGoesToTheBackgroundThenEndsTheRun) {
  std::vector<std::string> seen;
  DesktopLifecycle lifecycle({}, nullptr);
  LifecycleListener listener;
  listener.deactivate = [&] { seen.push_back("deactivate"); };
  lifecycle.setListener(listener);
  window->setLifecycle(&lifecycle);
  scheduler.setTimeout(200, [] { std::raise(SIGTERM); });
  EXPECT_EQ(window->run(), 0);
  EXPECT_EQ(seen, std::vector<std::string>{"deactivate"});
  EXPECT_LT(scheduler.now(), 1000);
}

TEST_F(DesktopWindowTest, AnAdvertTakesEveryPressUntilItsCloseButton) {
  auto crate = add("Crate", 0, 0);
  crate->setScale(10);  // covers the stage
  record(crate);
  DesktopAdverts adverts(scheduler);
  adverts.createUnit(AdUnit::Interstitial, "unit", {});
  adverts.load(AdUnit::Interstitial);
  scheduler.advance(1000);
  // The stage was drawn and stays still behind the advert: the advert is drawn whole all the
  // same, its texts too.
  window->drawFrame();
  adverts.show(AdUnit::Interstitial);
  ASSERT_TRUE(adverts.showing());
  window->setAdverts(&adverts);
  // Drawn over the stage: its panel with its title, and its close button at the top right.
  {
    const std::string shot = tempFile("advert.png");
    ASSERT_TRUE(window->saveScreenshot(shot));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    auto at = [s](int x, int y) {
      std::uint32_t px;
      std::memcpy(&px, static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + 4 * x, 4);
      return px & 0xFFFFFF;
    };
    const AdvertPlaceholder shown = adverts.placeholder(s->w, s->h);
    EXPECT_EQ(at(s->w / 8 + 2, s->h / 2), 0x3C466Eu) << "the advert's panel";
    EXPECT_NE(at(shown.closeX + shown.closeWidth / 2, shown.closeY + 3), at(s->w / 2, s->h / 10)) << "its close button";
    // The title's line, "Advert - closes in 5 s", is drawn: its letters are not the panel.
    int letters = 0;
    for (int x = s->w / 8; x < s->w * 7 / 8; ++x)
      for (int y = s->h / 4; y < s->h * 2 / 5; ++y) letters += at(x, y) != 0x3C466Eu;
    EXPECT_GT(letters, 1000);
    // So is the close button's caption.
    int caption = 0;
    const std::uint32_t face = at(shown.closeX + 6, shown.closeY + shown.closeHeight / 2);
    for (int x = shown.closeX + 6; x < shown.closeX + shown.closeWidth - 6; ++x)
      caption += at(x, shown.closeY + shown.closeHeight / 2) != face;
    EXPECT_GT(caption, 10);
    SDL_FreeSurface(s);
  }
  window->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
  window->handleEvent(mouse(SDL_MOUSEBUTTONUP, 640, 360));
  EXPECT_TRUE(adverts.showing());
  AdvertPlaceholder p = adverts.placeholder(1280, 720);
  window->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, p.closeX + 2, p.closeY + 2));
  EXPECT_FALSE(adverts.showing());
  window->handleEvent(mouse(SDL_MOUSEBUTTONUP, p.closeX + 2, p.closeY + 2));
  EXPECT_TRUE(events.empty());
  window->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
  EXPECT_EQ(events, std::vector<std::string>{"pointerDown 640,360"});
}

// A play script's hand goes in as the window's own events: a press, a move and a release queued
// at stage points reach the stage there, through the window's scale, once the loop turns; so do
// the back key and the focus. Without a turn nothing has arrived.
TEST_F(DesktopWindowTest, QueuedHandEventsReachTheStageThroughTheScaleWhenTheLoopTurns) {
  auto crate = add("Crate", 100, 100);
  record(crate);
  crate->addEventListener(EventType::MouseMove, this, "record", [this](Event& e) {
    events.push_back("mouseMove " + std::to_string(int(e.stageX)) + "," + std::to_string(int(e.stageY)));
  });
  SDL_SetWindowSize(window->sdlWindow(), 640, 360);  // half the stage on both axes
  ASSERT_EQ(window->view().windowWidth, 640);
  window->queueMouse(SDL_MOUSEBUTTONDOWN, 200, 150);
  window->queueMouse(SDL_MOUSEMOTION, 220, 160);
  window->queueMouse(SDL_MOUSEBUTTONUP, 220, 160);
  EXPECT_TRUE(events.empty());
  window->runFor(0);
  EXPECT_EQ(events, (std::vector<std::string>{"pointerDown 200,150", "mouseMove 220,160", "mouseUp 220,160",
                                              "mouseDown 220,160", "click 220,160"}));
  int backKeys = 0;
  stage->addEventListener(EventType::KeyDown, this, "back", [&backKeys](Event&) { ++backKeys; });
  window->queueKey(SDL_SCANCODE_ESCAPE);
  window->queueFocus(false);
  window->runFor(0);
  EXPECT_EQ(backKeys, 1);
  EXPECT_FALSE(window->active());
  window->queueFocus(true);
  window->runFor(0);
  EXPECT_TRUE(window->active());
}

// A wait runs the loop for that long: the clock has moved by it, and no more than a turn beyond.
TEST_F(DesktopWindowTest, RunForPassesItsTimeOnTheLoop) {
  const double start = scheduler.now();
  window->runFor(120);
  EXPECT_GE(scheduler.now() - start, 120);
  EXPECT_LT(scheduler.now() - start, 120 + 250);
}

TEST_F(DesktopWindowTest, HandCursorOverAButtonAndItsChildren) {
  auto button = classes->create("Crate").value();
  button->setButtonMode(true);
  button->addChild(classes->create("Lamp").value());  // spans -50..50 around the button's corner
  button->setPosition(300, 300);
  stage->addChild(button);
  add("Crate", 800, 300);
  struct Case {
    int x, y;
    bool hand;
  } cases[] = {{400, 360, true}, {260, 260, true}, {900, 360, false}, {50, 50, false}};
  for (const Case& c : cases) {
    window->handleEvent(mouse(SDL_MOUSEMOTION, c.x, c.y));
    EXPECT_EQ(window->handCursor(), c.hand) << c.x << "," << c.y;
  }
}

TEST_F(DesktopWindowTest, KeptWindowedIgnoresFullScreenRequests) {
  DesktopLifecycle lifecycle({}, [this](bool on) { window->setFullScreen(on); });
  lifecycle.setFullScreen(true);
  window->handleEvent(key(SDL_SCANCODE_F11));
  EXPECT_FALSE(window->fullScreen());
  EXPECT_TRUE(lifecycle.fullScreen());  // the game's request is still recorded
}

TEST_F(DesktopWindowTest, F11AndTheGameSwitchFullScreen) {
  unsetenv("QUORLIN_WINDOWED");
  Stage& s = *stage;
  window.reset();
  window = std::make_unique<DesktopWindow>(s, WindowOptions{.softwareRenderer = true});
  setenv("QUORLIN_WINDOWED", "1", 1);
  DesktopLifecycle lifecycle({}, [this](bool on) { window->setFullScreen(on); });
  lifecycle.setFullScreen(true);
  EXPECT_TRUE(window->fullScreen());
  window->handleEvent(key(SDL_SCANCODE_F11));
  EXPECT_FALSE(window->fullScreen());
  window->handleEvent(key(SDL_SCANCODE_F11));
  EXPECT_TRUE(window->fullScreen());
}

TEST_F(DesktopWindowTest, RunMovesTheClockCallsPollersAndSavesTheScreenshot) {
  add("Crate", 100, 100);
  int polls = 0;
  window->addPoller([&] { ++polls; });
  std::string path = tempFile("run_shot.png");
  std::filesystem::remove(path);
  EXPECT_EQ(window->run({.screenshotFile = path, .screenshotAfterMs = 300}), 0);
  EXPECT_GE(scheduler.now(), 300);
  EXPECT_LT(scheduler.now(), 1000);
  EXPECT_GT(polls, 3);
  EXPECT_EQ(checkScreenshot(path), "");

  std::string nowhere = tempFile("no_such_folder/shot.png");
  EXPECT_EQ(window->run({.screenshotFile = nowhere, .screenshotAfterMs = 0}), 1);
}

TEST_F(DesktopWindowTest, RunEndsWhenTheGameAsksToExit) {
  DesktopLifecycle lifecycle({}, nullptr);
  window->setLifecycle(&lifecycle);
  scheduler.setTimeout(200, [&] { lifecycle.exit(); });
  EXPECT_EQ(window->run(), 0);
  EXPECT_GE(scheduler.now(), 200);
  EXPECT_LT(scheduler.now(), 1000);
}

}  // namespace
}  // namespace quorlin::testing
