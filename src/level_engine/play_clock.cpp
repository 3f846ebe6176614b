// The play clock, the press dispatcher of the stage clip and the progress points, with the
// level's take-down and re-arming that the shell uses when it pauses and resumes play.
#include <algorithm>
#include <cmath>

#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::shared_ptr<TextField> textAt(const MovieClipPtr& parent, std::string_view path) {
  return parent ? parent->findAs<TextField>(path) : nullptr;
}

void hide(const DisplayObjectPtr& o) {
  if (o) o->setVisible(false);
}

int roundHalfUp(double x) { return static_cast<int>(std::floor(x + 0.5)); }

}  // namespace

std::string Vgamecontainer::clockText(int seconds) {
  seconds = std::max(seconds, 0);  // a damaged record's negative count shows as none
  return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

void Vgamecontainer::timerfun() {
  if (pausevar || sceneLabel() == "cong" || (settingMc && settingMc->visible())) return;
  sounds().soundcontrolfun();
  ++timeCount;
  writeRecord("timeCount", Value(timeCount));
  sec = twoDigits(timeCount % 60);
  min = twoDigits(timeCount / 60 % 60);
  if (auto t = textAt(mcGamePlayUI, "timeText")) t->setText(clockText(timeCount));
}

void Vgamecontainer::clearClock() {
  if (timers_ && id) timers_->cancel(id);
  id = 0;
}

void Vgamecontainer::stopTimers() {
  if (timers_) timers_->cancelAll();
  id = 0;
  texts_.endMessages();  // a message's timeout ends with the level too
}

void Vgamecontainer::armZoomFun() {
  if (!gameMc) return;
  gameMc->addEventListener(EventType::MouseDown, this, "zoomFun",
                           [this](Event& e) { zoomFun(e.targetObject()); });
}

void Vgamecontainer::zoomFun(DisplayObject* pressed) {
  const std::string name = pressed ? pressed->name() : "";
  if (name == "cong") toScene("cong");
  auto zoomList = main2Arr();
  auto hideHintBox = [this] { hide(stageClip("mcHintContainer")); };
  if (name == "downbtn") {
    for (const char* shown : {"mcContent", "_mcScrollbar"})
      if (auto o = stageClip(shown)) o->setVisible(true);
    if (mcGamePlayUI) mcGamePlayUI->setVisible(true);
    hide(puzzle_design);
    reomvFin = false;
    GlowVisFalseFun();
    hide(stageClip("Mtxt"));
    toScene(backFrame);
    bag().NewClickFun();
    bag().Groupinerfun();
    hints().hintfuncom();
    playsound("Mclosebtn");
    bag().resetSlotHighlights();
    hideHintBox();
  } else if (name == "closeBtn") {
    reomvFin = false;
    GlowVisFalseFun();
    bag().GetLastBox();
    playsound("Mclosebtn");
    if (closeShowsItem() && !lastobj.empty())
      if (auto item = stageClip("mcContent.mcContainer." + lastobj)) item->setVisible(true);
    roomsPart().closeOverlay();
    for (int k = 1; k <= kInventorySlots; ++k)
      if (auto cell = invUI_mc ? invUI_mc->findAs<MovieClip>("cell" + std::to_string(k)) : nullptr)
        cell->gotoAndStop(1);
    bag().GroupObjFun();
    bag().Groupinerfun();
    bag().NewClickFun();
    hints().hintfuncom();
    roomsPart().updatecheckFun();
    bag().resetSlotHighlights();
    hideHintBox();
    roomsPart().hintLabelAlpha(1);
  } else if (roomsPart().roomOf(name)) {
    GlowVisFalseFun();
    if (name == "main1" || name == "main2") bag().NewClickFun();
    toScene(name);
    if (sounds().mySoundChanel) sounds().mySoundChanel->stop();
    if (std::string sound = roomChangeSound(); !sound.empty()) playsound(sound);
    if (timers_) timers_->timeout(roomMusicDelayMs(), [this] { gamesound(); });
  } else if (name.find("zoom") != std::string::npos && name.front() != 'f') {
    GlowVisFalseFun();
    if (auto at = std::find(zoomList.begin(), zoomList.end(), name); at != zoomList.end())
      HID = static_cast<int>(at - zoomList.begin()) + 1;
    reomvFin = false;
    playsound("Marrowsnd");
    roomsPart().closeOverlay();
    toScene(name);
  }
}

void Vgamecontainer::NProgresscheck() {
  const ProgressRate rates = progressRate();
  const ModeRate& rate = _Mediummode ? rates.medium : rates.hard;
  const int step = procount < rate.switchAt ? rate.below : rate.after;
  procount += step;
  writeRecord("procount", Value(procount));
  NProgresscheck1();
}

void Vgamecontainer::NProgresscheck1() {
  auto bar = mcGamePlayUI ? mcGamePlayUI->findAs<MovieClip>("progressbar") : nullptr;
  if (!bar) return;
  bar->stop();
  auto text = textAt(bar, "Txt");
  if (text) text->setText("0");
  if (procount < 1) return;
  const int frames = bar->totalFrames();
  if (barFull())
    bar->gotoAndStop(frames);
  else
    bar->gotoAndStop(roundHalfUp(static_cast<double>(procount) / frames * 100));
  if (text) text->setText(std::to_string(roundHalfUp(static_cast<double>(bar->currentFrame()) / frames * 100)));
}

std::string Vgamecontainer::progressText() const {
  auto text = mcGamePlayUI ? mcGamePlayUI->findAs<TextField>("progressbar.Txt") : nullptr;
  return text ? text->text() : "";
}

void Vgamecontainer::pauseMcToFirstFrame() {
  if (pauseMc) pauseMc->gotoAndStop(1);
}

void Vgamecontainer::removel() {
  if (parentContainer) parentContainer->stopAllSounds();
  clearClock();
  drag_.endItemDrag();
  for (int k = 1; k <= kInventorySlots; ++k)
    if (auto slot = stageClip("mcContent.mcContainer.i" + std::to_string(k)))
      slot->removeEventListener(EventType::PointerDown, this, "downFun");
  if (!gameMc) return;
  if (Stage* stage = gameMc->stage()) stage->removeEventListener(EventType::MouseLeave, this, "upFun1");
  gameMc->removeEventListener(EventType::MouseUp, this, "upFun");
  gameMc->removeEventListener(EventType::MouseDown, this, "zoomFun");
}

void Vgamecontainer::rearm() {
  bag().armInventoryInput();
  startClock();
  armZoomFun();
}

}  // namespace quorlin
