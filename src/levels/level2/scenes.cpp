// Level 2's scenes beyond its rooms: the intro "zoom1" and the cellar passage "zoom2", the entries
// of its two puzzle screens, what a solved or skipped puzzle or search leads to, and the end of the
// searches' rewards.
#include "level_engine/clip_helpers.h"
#include "levels/level2/vgamecontainer2.h"

namespace quorlin::level2 {

namespace {

// A cutscene's clip `clip`: its skip label in the language, its skip button, and its scripts.
void armCutscene(Vgamecontainer2& level, const std::string& clipName, std::function<void()> skip,
                 std::vector<std::pair<std::string_view, std::function<void()>>> scripts) {
  auto clip = level.stageClip(clipName);
  if (!clip) return;
  if (auto label = clipAt(clip, "skipbtn.txt")) label->gotoAndStop(std::string_view(level.shellLanguage()));
  if (auto button = clipAt(clip, "skipbtn"))
    button->addEventListener(EventType::MouseDown, &level, "skipfun", [skip](Event&) { skip(); });
  for (auto& [label, fn] : scripts) clip->addFrameScript(label, fn);
  clip->gotoAndStop(1);
}

}  // namespace

void Vgamecontainer2::zoom1Handler() {
  puzzleHud().enterCutscene("zoom1", "main1");
  armCutscene(*this, "zm1", [this] { leaveIntro(); },
              {{"a1",
                [this] {
                  auto zm = stageClip("zm1");
                  zm->stop();
                  if (c("puzzle38") >= 1) {
      zm->gotoAndStop("a2");
      return;
    }
                  zm->play();
                }},
               {"s1", [this] { playsoundk("nav"); }},
               {"s2", [this] { playsoundk("foots"); }},
               {"a2", [this] {
                  stageClip("zm1")->stop();
                  enabletrue();
                  sounds().stopMusic();
                  leaveIntro();
                }}});
}

void Vgamecontainer2::leaveIntro() {
  setCounter("puzzle38", 1);
  toScene("main1");
}

void Vgamecontainer2::zoom2Handler() {
  puzzleHud().enterCutscene("zoom2", "main4");
  auto cue = [this](std::string_view sound) { return [this, s = std::string(sound)] { playsoundk(s); }; };
  armCutscene(*this, "zm2", [this] { leavePassage(); },
              {{"a1",
                [this] {
                  auto zm = stageClip("zm2");
                  zm->stop();
                  enabletrue();
                  if (c("puzzle37") >= 1) {
      zm->gotoAndStop("a2");
      return;
    }
                  zm->play();
                }},
               {"s1", cue("foots")},
               {"s2", cue("foots")},
               {"s3", cue("paperopen")},
               {"s4", cue("paperopen")},
               {"s5", cue("paperopen")},
               {"a2", [this] {
                  stageClip("zm2")->stop();
                  enabletrue();
                  leavePassage();
                }}});
}

void Vgamecontainer2::leavePassage() {
  setCounter("puzzle37", 1);
  bag().visiblefalse(10);
  bag().rearrange();
  toScene("main4");
}

void Vgamecontainer2::zoom51Handler() {
  record().recordScene("zoom51");
  backFrame = "main4";
  enabletrue();
  const bool interrupted = c("puzzle75a") >= 1;
  puzzleHud().enterPuzzleScreen("zoom51", "main4", 20067, 14, !interrupted);
  if (puzzleHud().finishInterruptedCompletion([this] {
        setCounter("ipuzzle6", 2);
        clock().NProgresscheck();
        toScene("main4");
        roomsPart().hintLabelAlpha(0.5);
        later(50, [this] { viewSteps().openWindow("iner6", "a2"); });
      }))
    return;
  if (auto puz = stageClip("puz47")) puz->gotoAndStop(1);
  puzzleHud().startpuzzz(1, "imgrot");
  dialLamps_.setUp();
}

void Vgamecontainer2::zoom52Handler() {
  puzzleHud().enterPuzzleScreen("zoom52", "main2", 20068, 14);
  puzzleHud().startpuzzz(2, "funz421");
  tileSwap_.setUp();
}

void Vgamecontainer2::openStarBook() {
  setCounter("ipuzzle6", 2);
  clock().NProgresscheck();
  toScene("main4");
  roomsPart().hintLabelAlpha(0.5);
  later(150, [this] { viewSteps().openWindow("iner6", "a2"); });
}

void Vgamecontainer2::openPaintShelf() {
  viewSteps().raise("puzzle52", 1);
  toScene("main2");
  openPanel(6);
}

void Vgamecontainer2::skipOutcome() {
  const std::string scene = sceneLabel();
  if (scene == "zoom51") {
    openStarBook();
  } else if (scene == "zoom52") {
    setCounter("puzzle52", 1);
    later(200, [this] {
      puzzleHud().showGameHud(true);
      openPaintShelf();
    });
  }
}

void Vgamecontainer2::solvedPuzzleExit(std::string_view puzzle) {
  puzzleHud().showGameHud(true);
  if (puzzle == "zoom51") openStarBook();
  if (puzzle == "zoom52") openPaintShelf();
}

void Vgamecontainer2::searchCollected(bool shelves) {
  enabletrue();
  if (shelves) {
    toScene("main1");
    openPanel(3);
    if (c("ipuzzle3") < 2) bag().visibletrue(26);
    return;
  }
  toScene("main4");
  if (isMedium()) return;
  if (c("ipuzzle4") < 3 && c("ipuzzle5") < 2) bag().visibletrue(18);
  if (c("ipuzzle5") < 3) bag().visibletrue(19);
  if (c("ipuzzle5") < 1) bag().visibletrue(20);
  if (c("puzzle72") < 1) bag().visibletrue(21);
}

}  // namespace quorlin::level2
