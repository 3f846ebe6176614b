// Level 2's story objects: the music stand `mc1` of the lodge, the old sailor `mc8` of the
// workshop and the coin slot `coin` of the cellar (the tap toys are in the tables). Each moves on
// by its step scripts, bound to its stage labels at every refresh, as far as the counters allow.
#include "level_engine/clip_helpers.h"
#include "levels/level2/vgamecontainer2.h"

namespace quorlin::level2 {

void Vgamecontainer2::roomObjects(std::string_view room) {
  auto bind = [this](std::string_view name, std::initializer_list<std::string_view> labels,
                     void (Vgamecontainer2::*step)(const std::string&)) {
    auto clip = stageClip(name);
    if (!clip) return;
    for (std::string_view label : labels)
      clip->addFrameScript(label, [this, step, l = std::string(label)] { (this->*step)(l); });
  };
  if (room == "main1") bind("mc1", {"a1", "s1", "a2", "a3"}, &Vgamecontainer2::mc1Step);
  if (room == "main2") bind("mc8", {"a1", "s1", "s2", "s3", "s4", "a2", "a3"}, &Vgamecontainer2::mc8Step);
  if (room == "main3") bind("coin", {"a1", "a2", "a3"}, &Vgamecontainer2::coinStep);
}

namespace {

// The object's locked-target area shows message `message` when tapped.
void armCover(Vgamecontainer2& level, const MovieClipPtr& object, int message) {
  if (auto cover = clipAt(object, "objtext"))
    cover->addEventListener(EventType::MouseDown, &level, "musi", [&level, message](Event&) { level.texts().MFuntxt(message); });
}

}  // namespace

void Vgamecontainer2::mc1Step(const std::string& label) {
  auto mc = stageClip("mc1");
  if (!mc) return;
  if (label == "s1") return playsoundk("voilin");
  mc->stop();
  if (label == "a1") {
    if (c("puzzle1a") >= 1) {
      mc->gotoAndStop("a2");
      return;
    }
    return armCover(*this, mc, 4);
  }
  enabletrue();
  if (label == "a3") return viewSteps().raise("puzzle1a", 2);
  viewSteps().raise("puzzle1a", 1);
  if (c("puzzle1") < 2) openPanel(1);
  if (c("puzzle1a") >= 2) {
      mc->gotoAndStop("a3");
      return;
    }
  if (c("puzzle1") >= 2) mc->play();
}

void Vgamecontainer2::mc8Step(const std::string& label) {
  auto mc = stageClip("mc8");
  if (!mc) return;
  if (label.starts_with("s")) {
    show(stageClip("ss"), true);
    playsoundk(label == "s3" ? "glassd" : "foots");
    enablefalse();
    return;
  }
  mc->stop();
  if (label == "a1") {
    if (c("puzzle8a") >= 1) {
      mc->gotoAndStop("a2");
      return;
    }
    enablefalse();
    mc->play();
    return;
  }
  show(stageClip("ss"), false);
  if (label == "a2") {
    if (c("puzzle8a") < 1 && mc->currentLabel() == "a2") setCounter("puzzle8a", 1);
    enabletrue();
    if (c("panel5") < 1 && c("puzzle8a") >= 1) openStory(10);
    if (c("panel6") < 1 && c("puzzle8") >= 2) openStory(18);
    if (c("puzzle8a") >= 2) {
      mc->gotoAndStop("a3");
      return;
    }
    if (c("puzzle8") >= 2 && c("panel6") >= 1) {
      enablefalse();
      mc->play();
    }
    return;
  }
  enabletrue();
  if (c("puzzle8a") < 2 && c("puzzle8") >= 2 && c("panel6") >= 1) setCounter("puzzle8a", 2);
  if (tasvar[1] < 1 && c("puzzle8a") >= 2) {
    tasvar[1] = 1;
    record().writeRecord("tasvar1", Value(1));
    tasks().taskappearfun();
  }
  if (c("puzzle8a") >= 2) show(stageClip("main3"), true);
}

void Vgamecontainer2::coinStep(const std::string& label) {
  auto mc = stageClip("coin");
  if (!mc) return;
  mc->stop();
  if (label == "a1") {
    if (c("puzzle29a") >= 1) {
      mc->gotoAndStop("a2");
      return;
    }
    return armCover(*this, mc, 20);
  }
  enabletrue();
  if (label == "a2") {
    viewSteps().raise("puzzle29a", 1);
    if (c("puzzle29a") >= 2) {
      mc->gotoAndStop("a3");
      return;
    }
    return armCover(*this, mc, 4);
  }
  viewSteps().raise("puzzle29a", 2);
  if (c("panel7") < 1) openStory(20, true);
}

}  // namespace quorlin::level2
