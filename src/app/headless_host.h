// The headless game: the app on the virtual clock, driven by a play script.
#pragma once

#include "app/game_app.h"
#include "app/headless_backends.h"
#include "app/headless_play.h"
#include "app/play_runner.h"

namespace quorlin {

class HeadlessHost : public PlayHost {
 public:
  // `drawer` draws the stage for screenshots and drawn-text dumps; empty: this program draws none.
  HeadlessHost(GameApp& app, HeadlessStandIns standIns, StageDrawer drawer = {})
      : app_(app), standIns_(standIns), drawer_(std::move(drawer)) {
    if (ShellServices* services = app.services()) standIns_.storedLoadsStall = &services->storedLoadsStall;
    app.sounds().watchStarts([this](std::string_view channel, std::string_view name) {
      played_.push_back({app_.scheduler().now(), std::string(channel), std::string(name)});
    });
  }
  ~HeadlessHost() override { app_.sounds().watchStarts(nullptr); }
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  Stage& stage() override { return app_.stage(); }
  DisplayObjectPtr shellRoot() override { return app_.shell(); }
  DisplayObjectPtr levelRoot() override;
  // Moves the virtual clock a frame at a time; while a download is in flight the clock waits
  // for it (up to a bound of real time), so a loopback server's answer lands at a fixed moment.
  void pass(double ms) override;
  // The save files' writes, and the cloud copies the games service writes.
  void settleWrites() override {
    app_.saveFiles().settle();
    if (standIns_.games) standIns_.games->settle();
  }
  // As on the device: a stage listener may take the key; otherwise it reaches the lifecycle.
  void backKey() override {
    if (!app_.stage().keyDown(KeyCode::Back)) app_.lifecycle().pressBackKey();
  }
  // As the desktop window does: the stage's event first, then the lifecycle's.
  void deactivate() override {
    app_.stage().deactivate();
    app_.lifecycle().deactivate();
  }
  void activate() override {
    app_.stage().activate();
    app_.lifecycle().activate();
  }
  Result<Value> shellField(const std::string& name) override;
  Status setShellField(const std::string& name, const std::string& value) override;
  // The switches of the advert, games-service, push and storage stand-ins, by name (see the .cpp).
  Status setStandIn(const std::string& name, bool on) override;
  Result<Value> recordKey(const std::string& key) override;
  Result<Value> saveFileKey(const std::string& file, const std::string& key) override;
  std::string dump(const std::string& what) override;
  void setDate(int year, int month, int day) override;
  // With the drawer the program handed in.
  std::string drawStage(const std::string& pngFile, std::vector<DrawnText>& texts) override;
  bool exited() const override { return app_.exitRequested(); }
  // The sounds started since this host was made.
  const std::vector<PlayedSound>& playedSounds() override { return played_; }

 private:
  GameApp& app_;
  HeadlessStandIns standIns_;
  StageDrawer drawer_;
  std::vector<PlayedSound> played_;
};

}  // namespace quorlin
