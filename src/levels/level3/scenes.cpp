// Level 3's cutscenes: the intro's map "zoom1" and walk "zoom2", each played once and passed
// straight to its end afterwards, the walk's end opening the first story chunk, and the closing
// scene "zoom3" with the ending chunk.
#include "level_engine/clip_helpers.h"
#include "levels/level3/vgamecontainer3.h"

namespace quorlin::level3 {

namespace {

// A cutscene clip's two steps: "a1" plays the clip on with its sound until `seen` is set, then
// passes to "a2", whose step `end` runs.
std::vector<Vgamecontainer::StepScript> cutsceneSteps(Vgamecontainer3& level, std::string sound,
                                                      std::function<void()> end) {
  Vgamecontainer::StepScript play{"a1", 1, {}, {}, false};
  play.arm = [&level, sound](const MovieClipPtr& clip, const std::string&) {
    level.playsoundk(sound);
    level.enablefalse();
    clip->play();
  };
  Vgamecontainer::StepScript last{"a2", 1, {}, {}, false};
  last.done = [end](const MovieClipPtr&) { end(); };
  last.arm = [end](const MovieClipPtr&, const std::string&) { end(); };
  return {play, last};
}

}  // namespace

void Vgamecontainer3::enterCutscene(const std::string& label) {
  record().recordScene(label);
  gamesound();
  show(stageClip("taskcompl"), false);
  roomsPart().closeOverlay();
  if (label == "zoom3") return;
  backFrame = "main1";
  if (StoryBox* story = texts().storyBox()) story->reset();
}

void Vgamecontainer3::zoom1Handler() {
  enterCutscene("zoom1");
  show(mcGamePlayUI, false);
  auto zm1 = stageClip("zm1");
  viewSteps().bindSteps(zm1, "puzzle38", cutsceneSteps(*this, "mapmove", [this] {
              enabletrue();
              viewSteps().raise("puzzle38", 1);
              toScene("zoom2");
            }));
  viewSteps().bindCue(zm1, "s1", "mapmove");
}

void Vgamecontainer3::zoom2Handler() {
  enterCutscene("zoom2");
  auto zm2 = stageClip("zm2");
  viewSteps().bindSteps(zm2, "puzzle39", cutsceneSteps(*this, "walking", [this] {
              enabletrue();
              viewSteps().raise("puzzle39", 1);
              if (StoryBox* story = texts().storyBox(); story && c("panel1") < 1) story->open(1);
            }));
  viewSteps().bindCue(zm2, "s1", "walking");
  viewSteps().bindCue(zm2, "s2", "turninghead");
}

void Vgamecontainer3::zoom3Handler() {
  enterCutscene("zoom3");
  if (StoryBox* story = texts().storyBox(); story && c("panel6") < 1) story->open(18);
}

}  // namespace quorlin::level3
