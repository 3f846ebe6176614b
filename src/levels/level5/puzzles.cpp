// Level 5's puzzles in their places: the tile picture of panel a5, the balance scale of panel
// a11 with its solve bar, the colour board of the puzzle screen "zoom51" and the search "zoom5"
// with its cupboard, with the skips and the way on from a solved puzzle.
#include "level_engine/clip_helpers.h"
#include "levels/level5/vgamecontainer5.h"

namespace quorlin::level5 {

namespace {

constexpr double kSkipExitMs = 200, kCupboardOpenMs = 100;
// This is panel a11's step clip, the table's mc11.mc11a under the panel n11. The scale's own clip
// g1 hangs below it, and both the solved and the skipped way send this clip to its next step, so
// the path must stay in line with the table.
constexpr std::string_view kScaleClip = "panell.n11.mc11.mc11a";

// The level's tables are fixed arrays of differing lengths while the layouts take vectors, so the
// length is deduced here and the values are copied.
template <std::size_t N>
std::vector<int> list(const std::array<int, N>& a) {
  return {a.begin(), a.end()};
}

TileSwapLayout tileLayout() {
  // One list for each of the sixteen tiles, holding 1 to 16, so a tile may be swapped with one
  // anywhere in the picture and not just with a neighbour. The hint of panel a5 adds up to the
  // same sixteen: 3 + 2 + 3 + 2 + 3 + 3.
  std::vector<std::vector<int>> anyTile(16);
  for (auto& partners : anyTile)
    for (int k = 1; k <= 16; ++k) partners.push_back(k);
  TileSwapLayout t{"panell.n5.mc5.mc5a.puz1", list(kSwapStart), list(kSwapGoal), anyTile, "a"};
  t.mark = GlowFilter{};  // the platform's glow: red, blur 6
  t.pressSound = "sound28";
  t.pressHandler = "onne";
  return t;
}

BalanceScaleLayout scaleLayout() {
  auto doubles = [](const std::array<double, 4>& a) { return std::vector<double>(a.begin(), a.end()); };
  return {std::string(kScaleClip) + ".g1", list(kLeftWeights), list(kRightWeights), doubles(kLeftPanHeight),
          doubles(kBalancedHeight), doubles(kHeavierDrop), kRightPanStart};
}

ColourSlideLayout colourLayout() {
  return {"puz41", {kColourPlaces.begin(), kColourPlaces.end()}, list(kColourStart), list(kColourGoal)};
}

HiddenSearchLayout searchLayout() {
  // The candle's row differs because its counter has two steps: zoom5Handler sets puzzle62 to 1
  // when the cupboard opens and shows the candle while the counter is below 2. The 1 and 2 at the
  // end of the row are those values, and its name carries the cupboard because the candle is a
  // part of that clip.
  HiddenSearchLayout l{"zoom5", "zm5", "HidPuzvar", "countt", 10, 5, 5, "main4",
                       {{"glove", "i1", "puzzle61"},
                        {"cloth", "i2", "puzzle63"},
                        {"gloves2", "i3", "puzzle64"},
                        {"bowl", "i4", "puzzle65"},
                        {"needle", "i5", "puzzle66"},
                        {"cupboard.candle", "i6", "puzzle62", 1, 2}}};
  l.waitingSlotAlpha = 0;
  l.glideSound = "";
  l.collectSound = "tap";
  l.hudBackOnCollect = false;
  return l;
}

}  // namespace

Vgamecontainer5::Vgamecontainer5()
    : tilePicture(*this, tileLayout(),
                  [this] {
                    GlowVisFalseFun();
                    // The test keeps a picture solved before from counting as progress a second
                    // time.
                    if (c("puzzle5") == 0) {
                      setCounter("puzzle5", 1);
                      clock().NProgresscheck();
                    }
                  },
                  [this] {
                    // A panel closed in the wait would leave input blocked for good, the step
                    // that gives it back never reached; the room refresh plays the room's
                    // animation then.
                    if (windows().CFrameLabel() != "a5") return;
                    // Input stays off across the jump. The step a5/a2 closes the panel and calls
                    // mc5fun1, which plays the garden's mc5, and that object's stage a2 turns
                    // input on again.
                    enablefalse();
                    show(stageClip("panell.n5.sld1"), false);
                    if (auto mc = stageClip("panell.n5.mc5.mc5a")) mc->gotoAndStop("a2");
                  }),
      weights(*this, scaleLayout(),
              [this] {
                GlowVisFalseFun();
                if (c("puzzle11") < 3) {
                  setCounter("puzzle11", 3);
                  clock().NProgresscheck();
                }
                enablefalse();
                solveBar().removeSolveBar();
                show(stageClip("panell.n11.sld2"), false);
                // Playing on from a3 carries the clip to a4, whose step finds the counter at 3
                // already.
                if (auto mc = stageClip(kScaleClip)) mc->gotoAndPlay("a3");
              }),
      colours(*this, colourLayout(),
              [this] {
                // Solving the board leaves puzzle51 at 1 and a skip leaves it at 2. Panel a11
                // tests just for 1 or more, so either one opens the scale.
                viewSteps().raise("puzzle51", 1);
                toScene("zoom58");
              }),
      search(*this, searchLayout(), [this](int) { playsoundk("invent"); }, [this] { toScene("main4"); }) {
  puzzleHud().addPuzzleGame(search);
}

void Vgamecontainer5::openScalePanel() {
  toScene("main3");
  roomsPart().showPanelFrame(11);
  armZoomFun();
  panelSetup(11);
}

// A skip covers two cases: the colour board, told by the scene, and the balance scale, told by the
// open panel. The board's counter is set at once and only the way out waits 200 ms, so the skip
// counts even before the scene changes.
void Vgamecontainer5::skipOutcome() {
  if (sceneLabel() == "zoom51") {
    setCounter("puzzle51", 2);
    later(kSkipExitMs, [this] { openScalePanel(); });
  }
  if (windows().CFrameLabel() == "a11" && c("puzzle11") < 3) {
    setCounter("puzzle11", 3);
    clock().NProgresscheck();
    enablefalse();
    // Without this the scale would still answer to presses although its puzzle already counts as
    // solved.
    weights.disarm();
    solveBar().removeSolveBar();
    show(stageClip("panell.n11.sld2"), false);
    // Straight to the solved stop: the scale stands at "a3" already, so sending it there would
    // run no step script and leave input blocked.
    if (auto mc = stageClip(kScaleClip)) mc->gotoAndStop("a4");
  }
}

void Vgamecontainer5::solvedPuzzleExit(std::string_view puzzle) {
  if (puzzle == "zoom51") openScalePanel();
}

void Vgamecontainer5::addPuzzleSteps() {
  addHandler("imgrot", [this] { weights.setUp(); });
  addHandler("puz49_fun", [this] { colours.setUp(); });
  addHandler("zoom51Handler", [this] {
    enabletrue();
    // Close returns to the kitchen it was entered from; the back button leads to the hall, and
    // each names its room.
    puzzleHud().enterPuzzleScreen("zoom51", "main1", 20067, 13);
    if (auto board = stageClip("puz41")) board->gotoAndStop(1);
    puzzleHud().startpuzzz(1, "puz49_fun");
    colours.setUp();
  });
  addHandler("zoom5Handler", [this] {
    record().recordScene("zoom5");
    gamesound();
    backFrame = "main4";
    // The wrong taps start full at every entry.
    setCounter("countt", 0);
    search.enter();
    show(stageClip("zm5.hand"), false);
    auto cupboard = stageClip("zm5.cupboard");
    if (!cupboard) return;
    // The frame scripts are kept by the cupboard itself, so they hold a plain pointer; a shared
    // one would make the clip own itself and never be freed.
    MovieClip* raw = cupboard.get();
    cupboard->addFrameScript("a1", [this, raw] {
      raw->stop();
      show(stageClip("zm5.cupboard.candle"), false);
      if (c("puzzle62") >= 1) raw->gotoAndStop("a2");
    });
    // This stage ends the opening and gives back the input that the release below turned off. It
    // also runs on entry when the cupboard was opened earlier, and then shows the candle only if
    // it is still to be taken.
    cupboard->addFrameScript("a2", [this, raw] {
      raw->stop();
      enabletrue();
      show(stageClip("zm5.cupboard.candle"), c("puzzle62") < 2);
      show(stageClip("zm5.cupboard.t1"), false);
    });
    viewSteps().bindCue(cupboard, "s1", "sound20");
    viewSteps().bindCue(cupboard, "s2", "sound27");
    cupboard->gotoAndStop(1);
    show(stageClip("zm5.cupboard.candle"), false);
    if (c("puzzle62") >= 1) cupboard->gotoAndStop("a2");
    auto part = clipAt(cupboard, "t1");
    if (!part) return;
    // The part's resting place is read once, before it can be dragged, so a failed drag can put it
    // back exactly.
    const double homeX = part->x(), homeY = part->y();
    part->setButtonMode(true);
    part->addEventListener(EventType::PointerDown, this, "stdrag", [this, homeX, homeY](Event&) {
      auto held = stageClip("zm5.cupboard.t1");
      if (!held || c("puzzle62") >= 1) return;
      drag().followPointer(held, "stdrag");
      // One way back for both endings of a drag, the release and the touch of a keep-out area: it
      // ends the following, removes both listeners and puts the part home. The listeners keep
      // copies of it because this local is gone by the time they run.
      auto back = [this, homeX, homeY] {
        drag().stopFollowing("stdrag");
        if (gameMc) {
          gameMc->removeEventListener(EventType::MouseUp, this, "nussmberpuziup");
          gameMc->removeEventListener(EventType::EnterFrame, this, "nussmberenteri");
        }
        if (auto t = stageClip("zm5.cupboard.t1")) t->setPosition(homeX, homeY);
      };
      if (!gameMc) return;
      gameMc->addEventListener(EventType::EnterFrame, this, "nussmberenteri", [this, back](Event&) {
        if (auto t = stageClip("zm5.cupboard.t1"); t && drag().overKeepOut(*t)) back();
      });
      gameMc->addEventListener(EventType::MouseUp, this, "nussmberpuziup", [this, back](Event&) {
        auto t = stageClip("zm5.cupboard.t1");
        auto mask = stageClip("zm5.cupboard.mask1");
        // The hit test has to come before back(), which moves the part home and away from the
        // mask.
        const bool opens = t && mask && t->hitTestObject(*mask) && c("puzzle62") < 1;
        back();
        if (!opens) return;
        enablefalse();
        later(kCupboardOpenMs, [this] {
          setCounter("puzzle62", 1);
          if (auto cup = stageClip("zm5.cupboard")) cup->gotoAndPlay("a1");
        });
      });
    });
  });
  const std::pair<const char*, OwnStep> steps[] = {
      {"a5/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         // The cast to void lets the step leave early in one statement while still returning
         // nothing.
         if (c("puzzle5") >= 1) return void(mc->gotoAndStop("a2"));
         texts().MFuntxt(4);
         tilePicture.setUp();
       }},
      {"a5/a2", [this](auto&, auto&, auto&) {
         show(stageClip("mov5"), false);
         roomsPart().closeOverlay();
         mc5fun1();
       }},
      {"a11/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "zoom51"), c("puzzle51") < 1);
         if (c("puzzle11") >= 1) return void(mc->gotoAndStop("a2"));
         if (c("puzzle51") < 1) return;
         enablefalse();
         mc->play();
       }},
      {"a11/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "zoom51"), false);
         // The counter runs 0, 1, 2, 3: arriving here sets 1, the click armed below sets 2, the
         // solved scale sets 3. Reopened at 3, the panel falls through a1, a2 and a3 to a4 in one
         // go, as each step passes on what is already done. The label test keeps the 1 for a clip
         // that really stands at a2.
         if (c("puzzle11") == 0 && c("puzzle51") >= 1 && mc->currentLabel() == "a2") setCounter("puzzle11", 1);
         if (c("puzzle11") >= 2) return void(mc->gotoAndStop("a3"));
         viewSteps().clickStep("a2", 2, "sound10").arm(mc, "puzzle11");
       }},
      {"a11/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle11") >= 3) return void(mc->gotoAndStop("a4"));
         texts().MFuntxt(35);
         weights.setUp();
         // The solve bar belongs to the open puzzle, so it is mounted at 2 alone; a value of 3 has
         // left above.
         if (c("puzzle11") == 2) solveBar().mountSolveBar(stageClip("panell.n11"));
       }},
      {"a11/a4", [this](auto&, auto&, auto&) { solveBar().removeSolveBar(); }},
  };
  for (const auto& [name, fn] : steps) viewSteps().addOwnStep(name, fn);
}

}  // namespace quorlin::level5
