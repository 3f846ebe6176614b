// The game's window: an SDL2 window (landscape, resizable) showing the stage scaled to fill it
// on both axes, with F11 toggling full screen. run() is the main loop: it moves the scheduler
// with real time, turns window events into the stage's input (mouse and touch through the
// stage's hit test; Escape and the Android back key as the back key; focus as deactivate and
// activate; closing as exit), calls the per-frame pollers, and draws a frame only when the
// picture changed, at most once per game frame, sleeping until the next timer (and, while
// anything plays, the next frame tick) in between, until the game or the player asks to exit.
// A still screen wakes for its timers and input alone and costs next to no CPU, and
// a frame repaints only the part of the picture that changed. The renderer is an accelerated
// one unless it is OpenGL drawn by the processor (a machine with no GPU), where SDL's own
// software renderer costs far less.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/stage_view.h"
#include "runtime/draw_list.h"

namespace quorlin {

class DesktopAdverts;
class DesktopLifecycle;
class Stage;
class StageRenderer;

struct WindowOptions {
  std::string title = "Quorlin";
  // Full-screen requests (the game's and F11) are ignored: for tests and screenshots. The
  // environment variable QUORLIN_WINDOWED=1 sets it too.
  bool keepWindowed = false;
  // Window size at start; 0 takes the stage's size, made smaller when the display is.
  int width = 0;
  int height = 0;
  // SDL's software renderer instead of an accelerated one.
  bool softwareRenderer = false;
};

struct RunOptions {
  // When set: after screenshotAfterMs of game time the window is saved here as PNG and the
  // loop ends; the window stays windowed meanwhile.
  std::string screenshotFile;
  double screenshotAfterMs = 0;
  // The largest step of game time per loop turn; longer pauses (a suspended machine, a
  // debugger) are not caught up.
  double maxStepMs = 250;
};

class DesktopWindow {
 public:
  // Starts SDL's video; throws std::runtime_error when no window or renderer can be made.
  // Installs the real-font text metrics (until the window is destroyed), so create the window
  // before the game's text fields are laid out.
  explicit DesktopWindow(Stage& stage, WindowOptions options = {});
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // The services the window reports to (either may be null). The lifecycle's full-screen
  // callback should call setFullScreen(); the lifecycle's exit request ends run().
  void setLifecycle(DesktopLifecycle* lifecycle) { lifecycle_ = lifecycle; }
  void setAdverts(DesktopAdverts* adverts) { adverts_ = adverts; }
  // Called once per loop turn, after the scheduler moved (e.g. the HTTP client's and the sound
  // backend's poll).
  void addPoller(std::function<void()> poll) { pollers_.push_back(std::move(poll)); }

  void setFullScreen(bool on);
  bool fullScreen() const;

  // Returns 0, or 1 when the screenshot could not be saved.
  int run(const RunOptions& options = {});
  // For a play script: runs the loop as run() does for `ms` of game time (at least one turn).
  void runFor(double ms);
  // For a play script: queues what the system would send for the player's hand, for the next
  // turn of the loop: a left-button press, move or release at the window pixel of a stage
  // point (SDL_MOUSEBUTTONDOWN, SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP), a key, the focus lost or
  // gained.
  void queueMouse(Uint32 type, double stageX, double stageY);
  void queueKey(SDL_Scancode key);
  void queueFocus(bool gained);
  // Ends run() after the current loop turn.
  void requestExit() { exit_ = true; }
  bool exitRequested() const;

  // One window event, as run() handles it.
  void handleEvent(const SDL_Event& event);
  // Draws the stage (and an advert) and shows it.
  void drawFrame();
  // Draws a frame when the picture differs from the last one drawn (or the window needs it
  // again); true when it drew. Drawing into a picture of its own (no GPU), a frame whose box
  // looks and text runs are not all made yet (a screen shown for the first time) is left to
  // the next turn while they are made, in pieces: 2 ms of this turn, then the wait for the next
  // frame (workAhead()); the frame is then drawn blitting them, one frame later. A frame left so
  // twice in a row is drawn as it is.
  bool drawIfChanged();
  // What the loop does after a turn whose own work (the clock, events, pollers) took turnMs:
  // drawIfChanged(), unless the turn took longer than 1 ms and the turn before drew, where the
  // drawing is left to the next turn (which comes at the next frame's time at the latest): no
  // turn then holds both a long piece of the game's work (a level being built) and a long
  // drawing (its first room), at the cost of one frame's delay.
  bool drawAfterTurn(double turnMs);
  // Spends up to ms (until input comes) on work later frames need, ahead of them (the looks of a
  // frame left to the next turn, then StageRenderer::prepareAhead()); the loop does it while it
  // waits for the next frame.
  // Returns the milliseconds spent.
  double workAhead(double ms);
  // The texts of the last frame drawn.
  const std::vector<DrawnText>& drawnTexts() const;
  // Frames drawn by the loop so far.
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  // Draws a frame and saves it as PNG; false (with the reason on standard error) on failure.
  bool saveScreenshot(const std::string& path);

  StageView view() const;
  bool active() const { return active_; }
  bool handCursor() const { return hand_; }
  SDL_Window* sdlWindow() { return window_; }
  // Shows a message meant for the player (a text copied for sharing, a link that cannot be
  // opened) over the stage for a few seconds, where it covers none of the controls shown.
  void showNotice(const std::string& text);
  // Where the last notice stands (stage coordinates).
  Rect noticePlace() const { return noticeBar_; }
  // Puts text on the system clipboard (the links' share).
  static bool copyToClipboard(const std::string& text);

 private:
  // One turn of the loop: the clock moves with real time, the window's events, the pollers and
  // the stage's deferred work run; false when the game or the player asked to exit.
  bool turn(double maxStepMs);
  // Sleeps until the next frame tick or timer, or input, `longestMs` at most.
  void sleepUntilDue(double longestMs);
  void render();
  // Shows what was drawn.
  void present();
  // Without a GPU: the picture the software renderer draws into, made again (with the renderer
  // and what it keeps) when the window's size in pixels changed.
  void fitPicture();
  // Where a notice shown now covers no control (stage coordinates).
  Rect noticeBar() const;
  StageView outputView() const;
  void pointerDown(double wx, double wy);
  void pointerMove(double wx, double wy);
  void pointerUp(double wx, double wy);
  void backKey();
  void setActive(bool on);
  // Whether the stage point is on a control: an object there, or one it lies in, that shows the
  // hand cursor or listens for a press or a tap.
  bool controlAt(double x, double y) const;
  void updateCursor();

  Stage& stage_;
  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<StageRenderer> painter_;
  std::optional<std::filesystem::path> font_;
  // Without a GPU, the picture SDL's software renderer draws into (the stage drawn straight
  // into it, texts and fills several times faster than into a texture): the window's own
  // pixels when they are laid out as the picture's are (32 bits, blue in the low byte, the top
  // byte unused), so nothing is copied and no second picture of the window's size is held; else
  // a picture of its own, copied to the window.
  SDL_Surface* picture_ = nullptr;
  bool pictureIsWindows_ = false;
  DesktopLifecycle* lifecycle_ = nullptr;
  DesktopAdverts* adverts_ = nullptr;
  std::vector<std::function<void()>> pollers_;
  bool exit_ = false;
  SDL_Rect windowed_{};  // where the window was before it went full screen
  Uint64 lastTurn_ = 0;  // SDL performance counter at the last turn's clock step
  bool drawn_ = false;   // a frame has been drawn
  bool redraw_ = false;  // the window asked to be drawn again
  bool drawDeferred_ = false;  // the last turn left its drawing to the next
  // Turns in a row that left their frame to the next because its looks were not all made yet,
  // and whether they are made now.
  int preparing_ = 0;
  bool prepared_ = false;
  std::uint64_t lastDigest_ = 0;
  std::uint64_t framesDrawn_ = 0;
  std::string notice_;
  Uint64 noticeUntil_ = 0;  // SDL ticks
  Rect noticeBar_;          // stage coordinates
  bool active_ = true;
  bool hand_ = false;
  bool advertPress_ = false;  // the advert took the press being held
  std::optional<SDL_FingerID> finger_;  // the touch that acts as the pointer
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* handCursor_ = nullptr;
};

}  // namespace quorlin
