// Level 1's intro cutscene, scene "zoom1": the intro clip `cutsc` stops thirteen times, each
// stop opening a chunk of story pages; closing a chunk lets the clip play on (the story box's
// follow-up), the last stop leads to room main1, and the skip button leaves at once.
#include "level_engine/clip_helpers.h"
#include "levels/level1/vgamecontainer1.h"

namespace quorlin::level1 {

namespace {

// Label a1 is the start, a2 to a14 are the thirteen stops and a15 is the way out.
constexpr int kIntroLabels = 15;

}  // namespace

// Without the cutsc clip only the cutscene entry and the hiding of stxt take place. Each label's
// script captures its own k by value, so cutscfun knows which label was reached.
void Vgamecontainer1::zoom1Handler() {
  puzzleHud().enterCutscene("zoom1", "main1");
  show(stageClip("stxt"), false);
  auto cutsc = stageClip("cutsc");
  if (!cutsc) return;
  if (auto skip = cutsc->findAs<MovieClip>("skipbtn")) {
    skip->addEventListener(EventType::MouseDown, this, "skipintro",
                           [this](Event&) { puzzleHud().funskip1Puzzle(true); });
    if (auto txt = skip->findAs<MovieClip>("txt")) txt->gotoAndStop(std::string_view(Language));
  }
  for (int k = 1; k <= kIntroLabels; ++k) cutsc->addFrameScript("a" + std::to_string(k), [this, k] { cutscfun(k); });
  for (const Cue& cue : introCues()) viewSteps().bindCue(cutsc, cue.label, std::string(cue.sound));
}

// puzzle38 holds the progress. At label a4, which is stop 3, a counter of 4 goes straight on to
// a5, while a counter of 3 opens the story, provided the stop's flag is still 0.
void Vgamecontainer1::cutscfun(int label) {
  auto cutsc = stageClip("cutsc");
  if (!cutsc) return;
  cutsc->stop();
  enabletrue();
  const int reached = c("puzzle38");
  if (label == 1) {
    // Once the intro has begun, the walk at the start is skipped.
    if (reached >= 1) {
      cutsc->gotoAndStop("a2");
    } else {
      enablefalse();
      cutsc->play();
      playsoundk("walk");
    }
    return;
  }
  if (label == kIntroLabels) {
    // 15 lies above the highest value a stop tests for (14 at the last one), so every stop counts
    // as passed from then on.
    setCounter("puzzle38", 15);
    toScene("main1");
    return;
  }
  const int stop = label - 1;  // stop k rests at label a<k+1>
  // The first stop raises the counter itself, otherwise the test for opening its story would fail
  // at 0.
  if (stop == 1 && reached < 1) setCounter("puzzle38", 1);
  if (c("puzzle38") >= stop + 1) {
    cutsc->gotoAndStop("a" + std::to_string(label + 1));
    return;
  }
  // Stops count from 1 and the table from 0.
  const IntroStop& s = introStops()[static_cast<std::size_t>(stop - 1)];
  if (c(s.flag) == 0 && c("puzzle38") >= stop)
    if (StoryBox* story = texts().storyBox()) story->open(s.first);
}

// Each set-up starts the globe afresh: marks hidden, puzzle10a to puzzle10e at 0, first face
// shown. Spots found in an earlier visit don't carry over.
void Vgamecontainer1::globeSetup() {
  auto puz = stageClip("panell.n10.mc10.puz");
  auto globe = clipAt(puz, "globe");
  if (auto mc10 = stageClip("panell.n10.mc10")) mc10->gotoAndStop(1);
  if (!puz || !globe) return;
  globe->gotoAndStop(1);
  if (c("puzzle11") < 2) texts().MFuntxt(14);
  for (int k = 1; k <= 4; ++k) show(puz->find("q" + std::to_string(k)), false);
  for (char p = 'a'; p <= 'e'; ++p) record().presetCounter(std::string("puzzle10") + p, 0);
  if (auto btn = puz->findAs<MovieClip>("btn")) {
    btn->gotoAndStop(1);
    btn->setButtonMode(true);
    btn->addEventListener(EventType::MouseDown, this, "puzfun", [this](Event&) {
      // The clips are looked up again at each press instead of being held by the handler.
      auto puz = stageClip("panell.n10.mc10.puz");
      auto globe = clipAt(puz, "globe");
      auto btn = clipAt(puz, "btn");
      if (!globe || !btn) return;
      playsoundk("booksilde");
      GlowVisFalseFun();
      btn->gotoAndStop(2);
      // The weak pointer lets the clip go away before the timer fires; the lock then gives null
      // and nothing happens.
      std::weak_ptr<MovieClip> held = btn;
      if (auto* t = timers())
        t->timeout(80, [held] {
          if (auto b = held.lock()) b->gotoAndStop(1);
        });
      // Faces run 1, 2, 3, 4 and back to 1. The step back to 1 doesn't raise puzzle10e, so a full
      // round adds 3.
      if (globe->currentFrame() < 4) {
        globe->gotoAndStop(globe->currentFrame() + 1);
        record().presetCounter("puzzle10e", c("puzzle10e") + 1);
      } else {
        globe->gotoAndStop(1);
      }
      // Each face has its own spot, n1 to n4, so the new face must be armed after each turn.
      armGlobeSpot();
    });
  }
  armGlobeSpot();
}

void Vgamecontainer1::armGlobeSpot() {
  auto globe = stageClip("panell.n10.mc10.puz.globe");
  if (!globe) return;
  const int face = globe->currentFrame();
  if (auto spot = globe->find("n" + std::to_string(face)))
    spot->addEventListener(EventType::MouseDown, this, "fun", [this, face](Event&) { globeSpot(face); });
}

void Vgamecontainer1::globeSpot(int face) {
  auto puz = stageClip("panell.n10.mc10.puz");
  auto globe = clipAt(puz, "globe");
  // Ignores a press that belongs to a face no longer shown.
  if (!globe || globe->currentFrame() != face) return;
  playsoundk("fix");
  GlowVisFalseFun();
  auto mark = clipAt(puz, "q" + std::to_string(face));
  show(mark, true);
  std::weak_ptr<MovieClip> held = mark;
  if (auto* t = timers())
    t->timeout(450, [held] {
      if (auto m = held.lock()) m->setVisible(false);
    });
  // Face 3 sets puzzle10c. The faces can be done in any order.
  setCounter(std::string("puzzle10") + static_cast<char>('a' + face - 1), 1);
  bool all = true;
  // Stops at d because puzzle10e counts turns, not a spot.
  for (char p = 'a'; p <= 'd'; ++p) all = all && c(std::string("puzzle10") + p) >= 1;
  if (all) setCounter("puzzle10", 1);
}

}  // namespace quorlin::level1
