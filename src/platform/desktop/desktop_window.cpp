#include "platform/desktop/desktop_window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include <malloc.h>

#include "platform/desktop/desktop_adverts.h"
#include "platform/desktop/desktop_lifecycle.h"
#include "platform/desktop/png_file.h"
#include "platform/desktop/sdl_text_metrics.h"
#include "platform/desktop/shapes.h"
#include "platform/desktop/stage_renderer.h"
#include "runtime/draw_list.h"
#include "runtime/event.h"
#include "runtime/stage.h"
#include "runtime/text_metrics.h"

namespace quorlin {

namespace {
constexpr double kLongestSleepMs = 100;
// A turn whose own work took longer than this leaves its drawing to the next turn.
constexpr double kDeferDrawingMs = 1;
// The time a turn spends making a new frame's looks before it leaves the frame to the next
// turn, and how many turns in a row may leave it so.
constexpr double kPrepareMs = 2;
constexpr int kMostPreparingTurns = 2;

double msSince(Uint64 start) {
  return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Whether the renderer is OpenGL drawn by the processor (Mesa's llvmpipe or softpipe, on a
// machine with no GPU): SDL's own software renderer draws the game's frames for far less, and
// presents them without a second pass through OpenGL.
bool softwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                  std::strstr(name, "Software Rasterizer"));
}

// Whether the machine has a graphics device for OpenGL to draw with (a DRM node, or NVIDIA's own
// device). Without one an OpenGL renderer is drawn by the processor; loading that library alone
// costs the start a tenth of a second and the process tens of MiB, so it is not tried. A renderer
// asked for by name (SDL_RENDER_DRIVER) is tried all the same.
bool graphicsDevice() {
  if (std::getenv("SDL_RENDER_DRIVER")) return true;
  std::error_code error;
  return (std::filesystem::exists("/dev/dri", error) && !std::filesystem::is_empty("/dev/dri", error)) ||
         std::filesystem::exists("/dev/nvidia0", error);
}

bool windowedByEnvironment() {
  const char* v = std::getenv("QUORLIN_WINDOWED");
  return v && std::strcmp(v, "") != 0 && std::strcmp(v, "0") != 0;
}
}  // namespace

DesktopWindow::DesktopWindow(Stage& stage, WindowOptions options)
    : stage_(stage), options_(std::move(options)) {
  if (windowedByEnvironment()) options_.keepWindowed = true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start the video: ") + SDL_GetError());
  // Without a display SDL may fall back to a driver that shows nothing; unless one was asked
  // for by name (tests do), that is no window for a player.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!std::getenv("SDL_VIDEODRIVER") && driver &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
       std::strcmp(driver, "evdev") == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("no display found (only SDL's " + std::string(driver) +
                             " video driver started)");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  int w = options_.width > 0 ? options_.width : static_cast<int>(stage.stageWidth());
  int h = options_.height > 0 ? options_.height : static_cast<int>(stage.stageHeight());
  SDL_Rect usable;
  if (options_.width <= 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
      usable.h > 0) {
    if (w > usable.w || h > usable.h) {
      double fit = 0.9 * std::min(double(usable.w) / w, double(usable.h) / h);
      w = std::max(1, static_cast<int>(w * fit));
      h = std::max(1, static_cast<int>(h * fit));
    }
  }
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot open the window: " + why);
  }
  if (!options_.softwareRenderer && graphicsDevice()) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ && softwareOpenGl(renderer_)) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
  }
  font_ = findGameFont();
  if (font_) {
    setTextMetrics(SdlTextMetrics::open(*font_));
  } else {
    std::fprintf(stderr, "quorlin: no DejaVu Sans font found; texts are drawn as bars\n");
  }
  if (renderer_) {
    painter_ = std::make_unique<StageRenderer>(renderer_, font_.value_or(std::filesystem::path()));
  } else {
    // The window's picture goes to the display as it is, not through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The software renderer's pictures (box looks, text runs, scratch pictures) come and go by
    // the megabyte. Freed, they are kept for the next ones rather than handed back to the system:
    // memory new from the system is faulted in a page at a time, which made a room's first frame
    // cost several times its drawing.
    constexpr int kKeptFreeBytes = 8 << 20;
    mallopt(M_MMAP_THRESHOLD, kKeptFreeBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    fitPicture();
  }
  if (!renderer_) {
    std::string why = SDL_GetError();
    setTextMetrics(nullptr);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot draw in the window: " + why);
  }
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

DesktopWindow::~DesktopWindow() {
  painter_.reset();
  setTextMetrics(nullptr);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (handCursor_) SDL_FreeCursor(handCursor_);
  SDL_DestroyRenderer(renderer_);
  if (picture_) SDL_FreeSurface(picture_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void DesktopWindow::setFullScreen(bool on) {
  if (options_.keepWindowed || on == fullScreen()) return;
  if (on) {
    // The window first covers its display by itself, without a border: where no window manager
    // honours the request (a bare X server), SDL would take the display's size for a window
    // that kept its own, and draw the whole screen's picture into it, cropped.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0) {
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    if (windowed_.w > 0 && windowed_.h > 0) {
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
  }
  redraw_ = true;
}

bool DesktopWindow::fullScreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool DesktopWindow::exitRequested() const {
  return exit_ || (lifecycle_ && lifecycle_->exitRequested());
}

StageView DesktopWindow::view() const {
  StageView v{stage_.stageWidth(), stage_.stageHeight()};
  SDL_GetWindowSize(window_, &v.windowWidth, &v.windowHeight);
  return v;
}

int DesktopWindow::run(const RunOptions& options) {
  // A screenshot is of the window as it opened: full-screen requests would resize it.
  if (!options.screenshotFile.empty()) options_.keepWindowed = true;
  Scheduler& clock = stage_.scheduler();
  double screenshotAt = clock.now() + options.screenshotAfterMs;
  lastTurn_ = SDL_GetPerformanceCounter();
  for (Uint64 start = lastTurn_; turn(options.maxStepMs); start = SDL_GetPerformanceCounter()) {
    if (!options.screenshotFile.empty() && clock.now() >= screenshotAt)
      return saveScreenshot(options.screenshotFile) ? 0 : 1;
    if (drawAfterTurn(msSince(start))) updateCursor();
    sleepUntilDue(kLongestSleepMs);
  }
  return 0;
}

void DesktopWindow::runFor(double ms) {
  Scheduler& clock = stage_.scheduler();
  const double end = clock.now() + ms;
  if (lastTurn_ == 0) lastTurn_ = SDL_GetPerformanceCounter();
  for (Uint64 start = SDL_GetPerformanceCounter(); turn(RunOptions{}.maxStepMs);
       start = SDL_GetPerformanceCounter()) {
    if (drawAfterTurn(msSince(start))) updateCursor();
    if (clock.now() >= end) return;
    sleepUntilDue(std::min(kLongestSleepMs, end - clock.now()));
  }
}

bool DesktopWindow::turn(double maxStepMs) {
  // The clock first: input that woke the loop happened now, after the frame ticks it slept
  // through.
  Uint64 now = SDL_GetPerformanceCounter();
  double elapsed = static_cast<double>(now - lastTurn_) * 1000.0 /
                   static_cast<double>(SDL_GetPerformanceFrequency());
  lastTurn_ = now;
  stage_.scheduler().advance(std::min(elapsed, maxStepMs));
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e);
  if (exitRequested()) return false;
  for (auto& poll : pollers_) poll();
  stage_.runDeferred();
  return !exitRequested();
}

void DesktopWindow::sleepUntilDue(double longestMs) {
  // Until the next frame tick or timer (input wakes the loop at once), a tenth of a second at
  // most so the network and the sound are looked at meanwhile. While frame ticks would do
  // nothing, the loop sleeps through them; they are caught up when it wakes.
  Scheduler& clock = stage_.scheduler();
  double due = stage_.framesIdle() ? clock.nextTimerDue() : clock.nextDue();
  // A frame left to this turn is drawn at the next frame's time at the latest.
  if (drawDeferred_) due = std::min(due, clock.now() + 1000.0 / stage_.frameRate());
  double wait = std::clamp(due - clock.now(), 1.0, std::max(1.0, longestMs));
  wait -= workAhead(wait);
  if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait)));
}

double DesktopWindow::workAhead(double ms) {
  // A piece takes about a millisecond; the last one is begun with that much time left.
  constexpr double kPieceMs = 1.5;
  const Uint64 start = SDL_GetPerformanceCounter();
  auto spent = [start] { return msSince(start); };
  auto piece = [this] {
    if (preparing_ == 0 || prepared_) return painter_->prepareAhead();
    prepared_ = painter_->prepare(stage_, outputView(), stage_.pressedObject().get(),
                                  stage_.hoveredObject().get(), 1);
    return true;
  };
  while (painter_ && ms - spent() > kPieceMs && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) &&
         piece()) {
  }
  return spent();
}

void DesktopWindow::queueMouse(Uint32 type, double stageX, double stageY) {
  Point at = view().toWindow(stageX, stageY);
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = SDL_GetWindowID(window_);
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<Sint32>(std::floor(at.x));
    e.motion.y = static_cast<Sint32>(std::floor(at.y));
  } else {
    e.button.windowID = SDL_GetWindowID(window_);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::floor(at.x));
    e.button.y = static_cast<Sint32>(std::floor(at.y));
  }
  SDL_PushEvent(&e);
}

void DesktopWindow::queueKey(SDL_Scancode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = SDL_GetWindowID(window_);
  e.key.state = SDL_PRESSED;
  e.key.keysym.scancode = key;
  e.key.keysym.sym = SDL_GetKeyFromScancode(key);
  SDL_PushEvent(&e);
}

void DesktopWindow::queueFocus(bool gained) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(window_);
  e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
}

bool DesktopWindow::drawIfChanged() {
  StageView v = outputView();
  // What lies wholly off the stage (clips kept beside it) changes nothing the player sees.
  std::uint64_t digest = drawDigest(stage_, {0, 0, stage_.stageWidth(), stage_.stageHeight()});
  auto mix = [&digest](std::uint64_t x) { digest = (digest ^ x) * 1099511628211ull; };
  mix(reinterpret_cast<std::uintptr_t>(stage_.pressedObject().get()));
  mix(reinterpret_cast<std::uintptr_t>(stage_.hoveredObject().get()));
  mix(static_cast<std::uint64_t>(v.windowWidth) << 32 | static_cast<std::uint32_t>(v.windowHeight));
  if (!notice_.empty() && SDL_GetTicks64() >= noticeUntil_) notice_.clear();
  mix(std::hash<std::string>{}(notice_));
  if (adverts_) {
    AdvertPlaceholder ad = adverts_->placeholder(v.windowWidth, v.windowHeight);
    mix(ad.showing ? 1000 + static_cast<std::uint64_t>(ad.secondsLeft) : 0);
  }
  if (!redraw_ && drawn_ && digest == lastDigest_) return false;
  if (picture_) fitPicture();
  // The first frame is drawn at once: there is no frame before it to stay on show meanwhile.
  if (picture_ && painter_ && drawn_ && preparing_ < kMostPreparingTurns &&
      !painter_->prepare(stage_, outputView(), stage_.pressedObject().get(), stage_.hoveredObject().get(),
                         kPrepareMs)) {
    ++preparing_;
    prepared_ = false;
    drawDeferred_ = true;
    return false;
  }
  preparing_ = 0;
  drawFrame();
  ++framesDrawn_;
  drawn_ = true;
  redraw_ = false;
  lastDigest_ = digest;
  return true;
}

bool DesktopWindow::drawAfterTurn(double turnMs) {
  if (turnMs > kDeferDrawingMs && !drawDeferred_) {
    drawDeferred_ = true;
    return false;
  }
  drawDeferred_ = false;
  return drawIfChanged();
}

void DesktopWindow::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      // Closing the window goes to the background first, so the game saves what it saves there,
      // then asks the app to quit: the window stays open, drawing, until the app asks to exit
      // (it may tell the player first that progress cannot be saved).
      if (active_) setActive(false);
      if (lifecycle_)
        lifecycle_->requestClose();
      else
        exit_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        redraw_ = true;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
      else if (e.window.event == SDL_WINDOWEVENT_LEAVE && !finger_) stage_.pointerLeave();
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      if (painter_) painter_->repaintAll();
      redraw_ = true;
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
          e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        backKey();
      } else if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
        setFullScreen(!fullScreen());
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointerDown(e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) pointerMove(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointerUp(e.button.x, e.button.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // One finger at a time acts as the pointer; touches arrive as fractions of the window.
      if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId;
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      StageView v = view();
      double wx = e.tfinger.x * v.windowWidth, wy = e.tfinger.y * v.windowHeight;
      if (e.type == SDL_FINGERDOWN) {
        pointerDown(wx, wy);
      } else if (e.type == SDL_FINGERMOTION) {
        pointerMove(wx, wy);
      } else {
        pointerUp(wx, wy);
        finger_.reset();
      }
      break;
    }
    default:
      break;
  }
}

// While an advert shows it covers the stage and takes every press; the release of a press the
// advert took does not reach the stage either.
void DesktopWindow::pointerDown(double wx, double wy) {
  // The click that gives the window its focus back may come before the focus event: the game
  // comes back first, so the press lands on what coming back shows (the pause cover).
  if (!active_) setActive(true);
  StageView v = view();
  if (adverts_ && adverts_->showing()) {
    adverts_->press(static_cast<int>(wx), static_cast<int>(wy), v.windowWidth, v.windowHeight);
    advertPress_ = true;
    return;
  }
  Point p = v.toStage(wx, wy);
  stage_.pointerDown(p.x, p.y);
}

void DesktopWindow::pointerMove(double wx, double wy) {
  if (adverts_ && adverts_->showing()) return;
  Point p = view().toStage(wx, wy);
  stage_.pointerMove(p.x, p.y);
  updateCursor();
}

void DesktopWindow::pointerUp(double wx, double wy) {
  if (advertPress_ || (adverts_ && adverts_->showing())) {
    advertPress_ = false;
    return;
  }
  Point p = view().toStage(wx, wy);
  stage_.pointerUp(p.x, p.y);
}

void DesktopWindow::backKey() {
  // A listener that prevents the key's default keeps the app from exiting.
  bool prevented = stage_.keyDown(KeyCode::Back);
  if (prevented) return;
  if (lifecycle_)
    lifecycle_->pressBackKey();
  else
    exit_ = true;
}

void DesktopWindow::setActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  if (on) {
    stage_.activate();
    if (lifecycle_) lifecycle_->activate();
  } else {
    stage_.deactivate();
    if (lifecycle_) lifecycle_->deactivate();
  }
}

bool DesktopWindow::controlAt(double x, double y) const {
  DisplayObjectPtr target = stage_.hitTarget(x, y);
  for (const DisplayObject* o = target.get(); o && o != &stage_; o = o->parent())
    if (o->buttonMode() || o->hasEventListener(EventType::MouseDown) || o->hasEventListener(EventType::Click) ||
        o->hasEventListener(EventType::PointerDown))
      return true;
  return false;
}

void DesktopWindow::updateCursor() {
  bool hand = false;
  if (!(adverts_ && adverts_->showing())) {
    DisplayObjectPtr target = stage_.hitTarget(stage_.pointerX(), stage_.pointerY());
    for (DisplayObject* o = target.get(); o && !hand; o = o->parent()) hand = o->buttonMode();
  }
  if (hand == hand_) return;
  hand_ = hand;
  if (SDL_Cursor* c = hand ? handCursor_ : arrow_) SDL_SetCursor(c);
}

StageView DesktopWindow::outputView() const {
  StageView v{stage_.stageWidth(), stage_.stageHeight()};
  SDL_GetRendererOutputSize(renderer_, &v.windowWidth, &v.windowHeight);
  return v;
}

void DesktopWindow::render() {
  StageView v = outputView();
  painter_->drawChanges(stage_, v, stage_.pressedObject().get(), stage_.hoveredObject().get());
  if (!notice_.empty()) painter_->drawNotice(notice_, v.matrix().transformBounds(noticeBar_), v.windowWidth, v.windowHeight);
  if (adverts_)
    painter_->drawAdvert(adverts_->placeholder(v.windowWidth, v.windowHeight), v.windowWidth,
                         v.windowHeight);
}

void DesktopWindow::fitPicture() {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  // The window's pixels, when the picture can lie over them: they move when the window's size
  // changes (and are taken anew then).
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  const bool over = shown && shown->w == w && shown->h == h && !SDL_MUSTLOCK(shown) &&
                    shown->format->BytesPerPixel == 4 && shown->format->Rmask == 0x00FF0000 &&
                    shown->format->Gmask == 0x0000FF00 && shown->format->Bmask == 0x000000FF &&
                    (shown->format->Amask == 0 || shown->format->Amask == 0xFF000000);
  if (picture_ && picture_->w == w && picture_->h == h && pictureIsWindows_ == over &&
      (!over || picture_->pixels == shown->pixels))
    return;
  // The renderer draws into the picture it was made for, and what it keeps (looks, text runs,
  // images) is its own: a new size makes them all anew.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (picture_) SDL_FreeSurface(picture_);
  renderer_ = nullptr;
  pictureIsWindows_ = over;
  picture_ = over ? SDL_CreateRGBSurfaceWithFormatFrom(shown->pixels, w, h, 32, shown->pitch, SDL_PIXELFORMAT_ARGB8888)
                  : SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
  if (picture_) renderer_ = SDL_CreateSoftwareRenderer(picture_);
  if (!renderer_) return;
  SDL_SetSurfaceBlendMode(picture_, SDL_BLENDMODE_NONE);
  painter_ = std::make_unique<StageRenderer>(renderer_, font_.value_or(std::filesystem::path()));
  painter_->setPicture(picture_);
}

void DesktopWindow::present() {
  SDL_RenderPresent(renderer_);
  if (!picture_) return;
  if (!pictureIsWindows_) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return;
    SDL_BlitSurface(picture_, nullptr, shown, nullptr);
  }
  SDL_UpdateWindowSurface(window_);
}

void DesktopWindow::drawFrame() {
  if (picture_) fitPicture();
  if (!painter_) return;  // no picture of the window's new size could be made
  render();
  present();
  painter_->endFrame();
}

bool DesktopWindow::saveScreenshot(const std::string& path) {
  if (picture_) fitPicture();
  if (!painter_) return false;
  render();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  std::string failed = "cannot make a picture";
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    failed = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                                  s->pitch) == 0
                 ? writePng(s, path)
                 : SDL_GetError();
    SDL_FreeSurface(s);
  }
  const bool saved = failed.empty();
  if (!saved) std::fprintf(stderr, "quorlin: cannot save the screenshot %s: %s\n", path.c_str(),
                           failed.c_str());
  present();
  painter_->endFrame();
  return saved;
}

const std::vector<DrawnText>& DesktopWindow::drawnTexts() const {
  static const std::vector<DrawnText> none;
  return painter_ ? painter_->drawnTexts() : none;
}

void DesktopWindow::showNotice(const std::string& text) {
  constexpr Uint64 kNoticeMs = 4000;
  notice_ = text;
  noticeUntil_ = SDL_GetTicks64() + kNoticeMs;
  noticeBar_ = noticeBar();
}

Rect DesktopWindow::noticeBar() const {
  // Which cells of a grid over the stage lie on a control (what takes a tap there); the
  // notice, as wide as its text, takes the lowest place, from the bottom of the stage up and
  // nearest the centre along each row, whose cells hold none; where every place has some, the
  // bottom centre.
  constexpr double kCell = 16;
  const double w = stage_.stageWidth(), h = stage_.stageHeight();
  const int columns = static_cast<int>(std::ceil(w / kCell)), rows = static_cast<int>(std::ceil(h / kCell));
  std::vector<bool> control(static_cast<std::size_t>(columns * rows));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      control[static_cast<std::size_t>(r * columns + c)] = controlAt((c + 0.5) * kCell, (r + 0.5) * kCell);
  // A bar is free when no cell within half a cell of it holds a control.
  auto free = [&](const Rect& bar) {
    const Rect near = inset(bar, -kCell / 2);
    for (int r = std::max(0, static_cast<int>(near.y / kCell)); r < rows && r * kCell < near.bottom(); ++r)
      for (int c = std::max(0, static_cast<int>(near.x / kCell)); c < columns && c * kCell < near.right(); ++c)
        if (control[static_cast<std::size_t>(r * columns + c)]) return false;
    return true;
  };
  // The renderer writes the text at 0.4 of the bar's height, inside round ends.
  const double barH = h * 0.07;
  const double barW = std::min(w * 0.5, textMetrics().advance(notice_, barH * 0.4) + barH * 1.5);
  const Rect bottom{(w - barW) / 2, h * 0.84, barW, barH};
  for (double y = bottom.y; y >= 0; y -= kCell / 2)
    for (double shift = 0; shift <= bottom.x - w * 0.03; shift += kCell / 2)
      for (double x : {bottom.x - shift, bottom.x + shift})
        if (Rect bar{x, y, barW, barH}; free(bar)) return bar;
  return bottom;
}

bool DesktopWindow::copyToClipboard(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace quorlin
