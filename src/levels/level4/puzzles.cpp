// Level 4's mini-games in their places: the lamp board at step a3 of panel a7, the picture tiles
// at step a3 of a8 (uncovered once the four clues of a9 to a12 are seen), the socket parts at
// step a3 of a30, the token board at step a3 of window iner7 (uncovered once panel a39 was
// opened), and the three puzzle screens: the sliding puzzle "zoom51", the hub "zoom52" and the
// pair duel "zoom4", with what each solve or skip sets and where it leads.
#include "level_engine/clip_helpers.h"
#include "levels/level4/vgamecontainer4.h"
#include "runtime/filters.h"

namespace quorlin::level4 {

namespace {

constexpr double kTileSwapWaitMs = 200, kTilesSolvedMs = 300, kPartsSolvedMs = 300;
constexpr double kSliderTestMs = 600, kSliderSolvedMs = 150, kHubTestMs = 100, kHubSolvedMs = 160;

}  // namespace

LampLayout lampLayout() {
  const PuzzleTables& t = puzzleTables();
  return {kLampFrames, t.lampButtons, t.lampRows, t.lampTarget, t.pet1, "clicks", "buttonclick"};
}

NeighbourSwap::Setup tileLayout() {
  const PuzzleTables& t = puzzleTables();
  // One row of four: a tile's neighbours are the tiles beside it, as the partner lists name them.
  // The second tile clicks as it is chosen, whether or not it can swap with the first.
  return {static_cast<int>(t.puz2Start.size()),
          t.puz2Start,
          t.puz2Final,
          "buttonclick",
          "",
          kTileSwapWaitMs,
          kTilesSolvedMs,
          "a",
          "moving",
          GlowFilter{0xFFFFFF, 1, 20, 20, 2, 1, false, false},
          "clicks"};
}

TokenGridLayout tokenLayout() {
  const PuzzleTables& t = puzzleTables();
  return {8, t.tokenStart, t.tokenGoal, kFreeCell, kLitCell, "woodclick", "swap"};
}

NodeSlideLayout sliderLayout() {
  const PuzzleTables& t = puzzleTables();
  return {"a",
          t.slideStart,
          t.slideGoal,
          t.slideLinks,
          kEmptyNode,
          false,
          GlowFilter{0x0000CC, 1, 20, 20, 2, 1, false, false},
          Ease::quadOut,
          kSliderTestMs,
          kSliderSolvedMs,
          "clicks"};
}

NodeSlideLayout hubLayout() {
  const PuzzleTables& t = puzzleTables();
  return {"q",
          t.hubStart,
          t.hubGoal,
          t.hubLinks,
          kEmptyNode,
          true,
          GlowFilter{0xFFFFFF, 1, 20, 20, 2, 1, true, false},
          Ease::backIn,
          kHubTestMs,
          kHubSolvedMs,
          "clicks",
          "reset_btn"};
}

void Vgamecontainer4::addPuzzleSteps() {
  // A solved in-view puzzle: its slide hidden, its counter saved, its step clip played on from
  // the step where it stands.
  auto solvedIn = [this](std::string_view mcPath, std::string_view slidePath, std::string_view counterName, int value) {
    show(stageClip(slidePath), false);
    setCounter(counterName, value);
    if (auto mc = stageClip(mcPath)) mc->play();
  };
  viewSteps().addOwnStep("a7/a3", [this, solvedIn](auto&, auto&, const MovieClipPtr& mc) {
    if (c("puzzle7") >= 3) {
      mc->gotoAndStop("a4");
      return;
    }
    coverUnless(mc, c("puzzle6") >= 1);
    if (c("puzzle6") < 1) return;
    lamps.setUp(clipAt(mc, "puzx1"), [this, solvedIn] {
      solvedIn("panell.n7.mc7", "panell.n7.slide2", "puzzle7", 3);
      GlowVisFalseFun();
    });
  });
  viewSteps().addOwnStep("a8/a3", [this, solvedIn](auto&, auto&, const MovieClipPtr& mc) {
    if (c("puzzle8") >= 3) {
      mc->gotoAndStop("a4");
      return;
    }
    const bool clues = c("puzzle9") >= 1 && c("puzzle10") >= 1 && c("puzzle11") >= 1 && c("puzzle12") >= 1;
    coverUnless(mc, clues);
    if (!clues) return;
    // The tiles' input and slide go at the solving swap; the counter and the step 300 ms later.
    tiles.start(clipAt(mc, "puz2"), [this, solvedIn] {
      enablefalse();
      solvedIn("panell.n8.mc8", "panell.n8.slide3", "puzzle8", 3);
    });
  });
  viewSteps().addOwnStep("a30/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
    if (c("puzzle30") >= 3) {
      mc->gotoAndStop("a4");
      return;
    }
    // The socket's drop zone is done with; the parts lie where it was.
    show(clipAt(mc, "hit"), false);
    socketParts.setUp(clipAt(mc, "puz4"), [this] {
      show(stageClip("panell.n30.slide7"), false);
      later(kPartsSolvedMs, [this] {
        setCounter("puzzle30", 3);
        GlowVisFalseFun();
        // Closed within the wait, the panel's finished step runs all the same, so that the way on
        // it holds is not lost.
        auto panell = stageClip("panell");
        if (!panell || !panell->visible() || panell->currentLabel() != "a30") {
          if (sceneLabel() == "main5") socketFinish();
          return;
        }
        show(stageClip("ss"), true);
        if (auto content = stageClip("panell.n30.mc30")) content->play();
      });
    });
  });
  viewSteps().addOwnStep("iner7/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
    if (c("ipuzzle7") >= 3) {
      mc->gotoAndStop("a4");
      return;
    }
    coverUnless(mc, c("puzzle39") >= 1);
    if (c("puzzle39") < 1) return;
    tokens.setUp(clipAt(mc, "puz41"), [this] {
      show(stageClip("panell.mc.slide8"), false);
      show(stageClip("mov39"), false);
      playsoundk("Drawer");
      setCounter("ipuzzle7", 3);
      if (auto window = stageClip("panell.mc")) window->play();
    });
  });
  // The entrances of the two puzzle screens show only at the step that waits for them (view_steps.cpp).
  viewSteps().addViewSetup("a20",
                           [](auto&, const MovieClipPtr& holder) { show(clipAt(holder, "mc20.zoom51"), false); });
  viewSteps().addViewSetup("a23",
                           [](auto&, const MovieClipPtr& holder) { show(clipAt(holder, "mc23.zoom52"), false); });

  // The two node puzzles under the puzzle HUD; a solve counts once and shows "zoom58".
  struct Screen {
    PuzzleHud::PuzzleScreen screen;
    const char* clip;
    NodeSlideScreen* game;
    const char* counter;
  };
  const Screen screens[] = {{{"zoom51", "main3", 20067, 14, 1, "fun1"}, "puzv", &slider, "puzzle51"},
                            {{"zoom52", "main4", 20068, 16, 2, "fun42"}, "puz42", &hub, "puzzle52"}};
  for (const Screen& s : screens)
    addHandler(s.screen.scene + "Handler", [this, s] {
      enabletrue();
      puzzleHud().enterPuzzle(
          s.screen,
          [this, s] {
            auto puzzle = stageClip(s.clip);
            if (puzzle) puzzle->gotoAndStop(1);
            s.game->setUp(puzzle, [this, s] {
              if (c(s.counter) >= 1) return;
              setCounter(s.counter, 1);
              toScene("zoom58");
            });
          },
          nullptr);
    });
  addHandler("zoom4Handler", [this] { zoom4Handler(); });
}

void Vgamecontainer4::zoom4Handler() {
  puzzleHud().enterCutscene("zoom4", "main5");
  // The HUD stays in sight without taking input; room main5's entry gives it back.
  if (auto holder = stageClip("gamebtn")) holder->setMouseChildren(false);
  videoID1 = 5;
  auto zm2 = stageClip("zm2");
  auto arm = [this, &zm2](std::string_view button, std::string_view name, std::function<void()> fn) {
    if (auto b = clipAt(zm2, button))
      b->addEventListener(EventType::MouseDown, this, name, [fn = std::move(fn)](Event&) { fn(); });
  };
  arm("fhint", "freehintzm5", [this] { hints().BghintFun(); });
  arm("skipbtn", "add_skipfun", [this] { puzzleHud().add_skipfun(); });
  arm("hint_btn", "identyFun1", [this] { puzzleHud().identyFun1(); });
  duel.setUp([this] { duelWon(); });
}

void Vgamecontainer4::duelWon() {
  if (c("puzzle32a") >= 1) return;
  puzzleScreenExit("zoom4");
}

void Vgamecontainer4::skipOutcome() {
  const std::string scene = sceneLabel();
  if (scene == "zoom4") {
    if (c("puzzle32a") >= 1) return;
    clock().NProgresscheck();
  }
  if (scene == "zoom51" || scene == "zoom52" || scene == "zoom4") puzzleScreenExit(scene);
}

void Vgamecontainer4::solvedPuzzleExit(std::string_view puzzle) { puzzleScreenExit(puzzle); }

void Vgamecontainer4::puzzleScreenExit(std::string_view scene) {
  // Each exit leads into a room, whose entry shows the game HUD again.
  if (scene == "zoom52") {
    setCounter("puzzle52", 2);
    viewSteps().raise("puzzle23", 2);
    toScene("main4");
    roomsPart().closeOverlay();
    roomsPart().updatecheckFun();
    return;
  }
  const bool slider = scene == "zoom51";
  if (slider) {
    setCounter("puzzle51", 2);
    setCounter("puzzle40", 1);
  } else {
    setCounter("puzzle32a", 1);
  }
  enablefalse();
  const int panel = slider ? 20 : 32;
  toScene(slider ? "main3" : "main5");
  roomsPart().showPanelFrame(panel);
  panelSetup(panel);
  if (auto mc = roomsPart().panelContent(panel)) mc->gotoAndPlay(slider ? "a3" : "a1");
}

}  // namespace quorlin::level4
