// Level 4's two story cutscenes, played inside rooms: `cutscene1` in the hall (hard mode only),
// the level's opening with the route question, and `cutscene2` in the cellar (both modes). Each
// step of a cutscene clip decides from the counters whether its part is done (on to the next
// label), may play now (input off, the part plays to the next label), or waits; the story chunks
// it opens and the answers to the question run its steps again. The rooms' refresh binds them;
// a step run again directly acts on the clip where it stands.
#include "level_engine/clip_helpers.h"
#include "levels/level4/vgamecontainer4.h"

namespace quorlin::level4 {

namespace {

// The clip's label of step k.
std::string step(int k) { return numbered("a", k); }

}  // namespace

void Vgamecontainer4::bindCutscenes(std::string_view room) {
  auto bind = [this](const char* name, int steps, void (Vgamecontainer4::*run)(int),
                     std::vector<tables::Cue> cues) {
    auto clip = stageClip(name);
    if (!clip) return;
    clip->stop();
    for (int k = 1; k <= steps; ++k) clip->addFrameScript(step(k), [this, run, k] { (this->*run)(k); });
    for (const tables::Cue& cue : cues) viewSteps().bindCue(clip, cue.label, std::string(cue.sound));
  };
  if (room == "main1" && !_Mediummode) bind("cutscene1", 5, &Vgamecontainer4::cutscene1Step, {{"q1", "kidswalk"}});
  if (room == "main3")
    bind("cutscene2", 4, &Vgamecontainer4::cutscene2Step,
         {{"q1", "metalslide"}, {"q2", "kidswalk"}, {"w1", "kidswalk"}});
}

void Vgamecontainer4::cutscene1Step(int k) {
  auto clip = stageClip("cutscene1");
  if (!clip) return;
  clip->stop();
  StoryBox* story = texts().storyBox();
  auto open = [story](int page) {
    if (story) story->open(page);
  };
  // A part plays to the next label with input off and its sound.
  auto playPart = [this, &clip](const char* sound) {
    enablefalse();
    playsoundk(sound);
    clip->play();
  };
  // The end of a part: input back and its flag recorded.
  auto ended = [this](const char* flag) {
    if (c(flag) >= 1) return;
    enabletrue();
    setCounter(flag, 1);
  };
  switch (k) {
    case 1:
      if (c("puzzle50") >= 1)
        clip->gotoAndStop(step(2));
      else if (c("puzzle38a") >= 1)
        playPart("kidswalk");
      break;
    case 2:
      ended("puzzle50");
      if (c("panel1") < 1) open(1);
      if (c("puzzle8b") >= 1)
        clip->gotoAndStop(step(3));
      else if (c("panel1") >= 1)
        playPart("kidswalk");
      break;
    case 3:
      ended("puzzle8b");
      if (c("puzzle50a") < 1) {
        GlowVisFalseFun();
        route().showRoutePrompt();
      }
      if (c("panel2") < 1 && dynamicgame) open(4);
      if (c("puzzle8a") >= 1)
        clip->gotoAndStop(step(4));
      else if (c("panel2") >= 1)
        playPart("portel");
      break;
    case 4:
      ended("puzzle8a");
      if (c("panel3") < 1 && dynamicgame) open(5);
      if (c("panel5") < 1 && !dynamicgame) open(9);
      if (c("puzzle8c") >= 1)
        clip->gotoAndStop(step(5));
      else if (c("puzzle8") >= 4)
        playPart("portel");
      break;
    default:
      if (c("puzzle8c") < 1) {
        enabletrue();
        setCounter("puzzle8c", 1);
        if (task1 < 1) tasks().taskappearfun();
      }
      toScene("main1");
  }
}

void Vgamecontainer4::cutscene2Step(int k) {
  auto clip = stageClip("cutscene2");
  if (!clip) return;
  clip->stop();
  auto playPart = [this, &clip] {
    enablefalse();
    clip->play();
  };
  switch (k) {
    case 1:
      if (c("puzzle51a") >= 1) {
        clip->gotoAndStop(step(2));
        return;
      }
      enablefalse();
      playsoundk("kidswalk");
      clip->play();
      break;
    case 2:
      if (c("puzzle51a") < 1) {
        enabletrue();
        setCounter("puzzle51a", 1);
      }
      if (c("panel6") < 1)
        if (StoryBox* story = texts().storyBox()) story->open(10);
      if (c("puzzle79b") >= 1)
        clip->gotoAndStop(step(3));
      else if (c("puzzle40") >= 1 && tasvar[2] >= 1)
        playPart();
      break;
    case 3:
      if (c("puzzle40") >= 1 && c("puzzle79b") < 1) {
        enabletrue();
        setCounter("puzzle79b", 1);
      }
      if (c("panel7") < 1 && c("puzzle79b") >= 1)
        if (StoryBox* story = texts().storyBox()) story->open(11);
      if (c("puzzle79c") >= 1)
        clip->gotoAndStop(step(4));
      else if (c("panel7") >= 1)
        playPart();
      break;
    default:
      if (c("panel7") >= 1 && c("puzzle79c") < 1) {
        enabletrue();
        setCounter("puzzle79c", 1);
        toScene("main4");
      }
  }
}

void Vgamecontainer4::routeChosen(bool yes) {
  if (yes) {
    cutscene1Step(3);
    return;
  }
  // The no route passes the third part: the clip goes on to its fourth step at once.
  toScene("main1");
  if (auto clip = stageClip("cutscene1")) clip->gotoAndStop("a4");
}

void Vgamecontainer4::storyFollowUp(const StoryChunk& chunk) {
  // What follows runs once the box is put away, so that a chunk it opens stays open.
  const std::string flag = chunk.flag;
  later(0, [this, flag] {
    if (flag == "panel1") {
      cutscene1Step(2);
    } else if (flag == "panel2") {
      cutscene1Step(3);
    } else if (flag == "panel3") {
      toScene("main2");
    } else {
      if (flag == "panel5") tasks().taskappearfun();
      roomsPart().updatecheckFun();
    }
  });
}

void Vgamecontainer4::storySkipped(const StoryChunk& chunk) {
  const std::string flag = chunk.flag;
  later(0, [this, flag] {
    if (flag == "panel3")
      toScene("main2");
    else
      roomsPart().updatecheckFun();
  });
}

}  // namespace quorlin::level4
