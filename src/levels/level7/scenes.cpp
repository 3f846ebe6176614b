// Level 7's own scenes: the intro "zoom1" with its skip button, the outro "zoom2" whose animation
// opens the closing story and ends the level, and the three puzzle screens "zoom51" (tiles that
// turn and swap), "zoom52" (rows and columns that shift) and "zoom53" (wheels that pass balls).
#include "level_engine/clip_helpers.h"
#include "levels/level7/vgamecontainer7.h"

namespace quorlin::level7 {

namespace {

// A caption clip on the frame of the shell's language.
void toLanguage(const MovieClipPtr& clip, const std::string& language) {
  if (clip) clip->gotoAndStop(std::string_view(language));
}

}  // namespace

TileTurns::Setup Vgamecontainer7::turnSetup() {
  TileTurns::Setup s{{}, {}, {std::begin(kSwapPairs), std::end(kSwapPairs)}, "51", "swap", "slide", 0.2, 0.5,
                     {500, -644.85, 1.2, 1000}};
  for (const TurnTile& t : kTurnStart) s.start.push_back({t.picture, t.rotation});
  for (const TurnTile& t : kTurnGoal) s.goal.push_back({t.picture, t.rotation});
  return s;
}

void Vgamecontainer7::addSceneHandlers() {
  addViewSteps();
  addHandler("zoom1Handler", [this] { zoom1Handler(); });
  addHandler("zoom2Handler", [this] { zoom2Handler(); });
  addHandler("fun2", [this] {
    if (auto mc = roomsPart().panelContent(30)) board.start(clipAt(mc, "puz1"), [this] {
        solveBar().removeSolveBar();
        setCounter("puzzle30", 2);
        if (auto m = roomsPart().panelContent(30)) m->gotoAndPlay("a2");
      });
  });
  auto solvedTo58 = [this](const char* counter) {
    return [this, counter] {
      viewSteps().raise(counter, 1);
      toScene("zoom58");
    };
  };
  addHandler("zoom51Handler", [this, solvedTo58] {
    enabletrue();
    puzzleHud().enterPuzzle({"zoom51", "main1", 20067, 12, 1, "strt"},
                            [this, solvedTo58] { turns.start(stageClip("puzz7"), solvedTo58("puzzle51")); }, {});
  });
  addHandler("zoom52Handler", [this] {
    puzzleHud().enterPuzzle({"zoom52", "main2", 20068, 14, 2, "puz51start"},
                            [this] {
                              // The solve is recorded at once; the completion screen follows 200 ms on.
                              shifts.start(stageClip("puz41"), [this] {
                                viewSteps().raise("puzzle52", 1);
                                later(200, [this] { toScene("zoom58"); });
                              });
                            }, {});
  });
  addHandler("zoom53Handler", [this, solvedTo58] {
    puzzleHud().enterPuzzle({"zoom53", "main5", 20069, 16, 3, "swapp"}, [this, solvedTo58] {
      if (auto puz = stageClip("puz51")) puz->gotoAndStop(1);
      wheels.start(stageClip("puz51"), solvedTo58("puzzle53"));
    }, {});
  });
}

void Vgamecontainer7::zoom1Handler() {
  puzzleHud().enterCutscene("zoom1", "main1");
  if (StoryBox* story = texts().storyBox()) story->reset();
  const std::string language = parentContainer ? parentContainer->state().Language() : Language;
  toLanguage(stageClip("zm1.skipbtn.txt"), language);
  if (auto skip = stageClip("zm1.skipbtn")) {
    skip->setButtonMode(true);
    skip->addEventListener(EventType::MouseDown, this, "cut1", [this](Event&) { cut1(); });
  }
  if (c("panel1") < 1) {
    if (StoryBox* story = texts().storyBox()) story->open(1);
  } else {
    toScene("main1");
  }
}

void Vgamecontainer7::cut1() {
  playsound("Mclosebtn");
  stopVoice();
  sounds().stopMusic();
  setCounter("puzzle38", 1);
  toScene("main1");
}

void Vgamecontainer7::zoom2Handler() {
  puzzleHud().enterCutscene("zoom2", "main4");
  if (StoryBox* story = texts().storyBox()) story->reset();
  auto zm2 = stageClip("zm2");
  if (!zm2) return;
  const std::string language = parentContainer ? parentContainer->state().Language() : Language;
  toLanguage(clipAt(zm2, "skipbtn.txt"), language);
  // A press anywhere on the cutscene ends the level; input is off while it first plays.
  zm2->addEventListener(EventType::MouseDown, this, "cut2", [this](Event&) { toScene("cong"); });
  zm2->addFrameScript("a1", [this] { zm2fun1(); });
  viewSteps().bindCue(zm2, "s1", "magic");
  viewSteps().bindCue(zm2, "s2", "walk");
  zm2->addFrameScript("a2", [this] { zm2fun2(); });
}

void Vgamecontainer7::zm2fun1() {
  auto zm2 = stageClip("zm2");
  if (!zm2) return;
  zm2->stop();
  enabletrue();
  playOrJump(zm2, c("puzzle37") >= 1, "a2");
}

void Vgamecontainer7::zm2fun2() {
  auto zm2 = stageClip("zm2");
  if (!zm2) return;
  zm2->stop();
  enabletrue();
  if (zm2->currentLabel() == "a2") viewSteps().raise("puzzle37", 1);
  if (c("panel11") < 1 && c("puzzle37") >= 1)
    if (StoryBox* story = texts().storyBox()) story->open(2);
}

}  // namespace quorlin::level7
