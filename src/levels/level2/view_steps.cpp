// Level 2's own steps of its close-up panels and item windows, by name: the view set-ups that do
// more than the tables say, and the steps with a script of their own. The engine's step machine
// runs every other step from the tables.
#include "level_engine/clip_helpers.h"
#include "levels/level2/vgamecontainer2.h"

namespace quorlin::level2 {

namespace {

// A null clip is skipped, so a step can hand on its clip without checking it. Both this and the
// step callbacks return nothing, which lets a step write `return goTo(...)` to jump ahead and skip
// the rest of its own script.
void goTo(const MovieClipPtr& mc, std::string_view label) {
  if (mc) mc->gotoAndStop(label);
}

}  // namespace

// Registers two tables: view set-ups under a view's name, and own steps under "view/label". Most
// steps read their counter first and jump on if it is already past them, so a panel opened again
// catches up label by label: with puzzle1 at 3, a1 jumps to a2 and a2 to a3. The callbacks outlive
// this call, so they capture the local helpers by value; a capture by reference would dangle.
void Vgamecontainer2::addViewSteps() {
  // A step that waits for an item: its sparkle, its cover showing the locked-target message.
  auto waitFor = [this](const MovieClipPtr& mc) { viewSteps().dropStep("", 0).arm(mc, ""); };
  // The click listener is added even when the cover is hidden, so `shown` decides only visibility.
  // A parent without an `objtext` clip is left alone.
  auto cover = [this](const MovieClipPtr& parent, bool shown) {
    auto objtext = clipAt(parent, "objtext");
    if (!objtext) return;
    objtext->setVisible(shown);
    objtext->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { texts().needobjtext(); });
  };
  auto showClose = [this] {
    if (auto but = stageClip("panell.but")) {
      but->setVisible(true);
      but->addEventListener(EventType::MouseDown, this, "closezoom", [this](Event&) { roomsPart().closezoom(); });
    }
  };

  const std::pair<const char*, ViewSetup> setups[] = {
      {"a8", [this](auto&, const MovieClipPtr& holder) {
         if (auto mc = clipAt(holder, "mc8.mc8a")) mc->addFrameScript("s1", [this] { show(stageClip("panell.n8.slide1"), false); });
       }},
      {"a10", [this, cover](auto&, const MovieClipPtr& holder) {
         // Three cases: with puzzle10 and puzzle29a both 0, obj5 is hidden and the cover shows;
         // with puzzle29a at 1 the cover goes and the pick-up is armed; once puzzle10 reaches 1
         // both stay hidden and nothing is armed.
         const bool open = c("puzzle10") < 1 && c("puzzle29a") >= 1;
         show(clipAt(holder, "obj5"), false);
         cover(holder, c("puzzle10") < 1 && !open);
         if (open) viewSteps().armPickupIn(holder, "obj5", 5, "puzzle10", 1);
       }},
      {"a12", [this, cover](auto&, const MovieClipPtr& holder) {
         auto bell = clipAt(holder, "t1");
         if (bell) {
           bell->gotoAndStop(1);
           // The scripts below are stored on the bell itself, so they hold it by plain pointer.
           // Capturing the MovieClipPtr would make the bell keep itself alive.
           MovieClip* raw = bell.get();
           bell->addFrameScript("a1", [this, raw] {
             raw->stop();
             enabletrue();
           });
           bell->addFrameScript("s1", [this] { playsoundk("bell"); });
           // The end of the swing sends the bell back to a1, since the click handler below accepts
           // a click only at that label. Left at a2, the bell could be rung just once.
           bell->addFrameScript("a2", [this, raw] {
             raw->stop();
             enabletrue();
             raw->gotoAndStop("a1");
           });
         }
         const bool open = c("puzzle12") < 1 && c("puzzle29a") >= 1;
         show(clipAt(holder, "obj7"), false);
         cover(holder, c("puzzle12") < 1 && !open);
         // The frame scripts above are attached in either case; the click listener and the pick-up
         // follow only when puzzle29a is at least 1 and puzzle12 is still 0.
         if (!open) return;
         if (bell)
           bell->addEventListener(EventType::MouseDown, this, "t12fun", [this](Event&) {
             // The bell is looked up again at each click, so nothing is kept from the set-up. A
             // click is ignored once the swing has reached s1, because the label is then no longer
             // a1, and also after puzzle12 has reached 1.
             auto b = stageClip("panell.n12.t1");
             if (b && b->currentLabel() == "a1" && c("puzzle12") < 1) b->gotoAndPlay("a1");
           });
         viewSteps().armPickupIn(holder, "obj7", 7, "puzzle12", 1);
       }},
      {"a13", [this](auto&, const MovieClipPtr& holder) {
         if (auto mc = clipAt(holder, "mc13.mc13a"))
           mc->addFrameScript("s1", [this] {
             enablefalse();
             // Step a13/a2 hides `ss` again, so the clip has to reach that label after s1.
             show(stageClip("ss"), true);
             playsoundk("woodatt");
           });
       }},
      {"a16", [this](auto&, const MovieClipPtr& holder) {
         if (auto mc = clipAt(holder, "mc16.mc16a"))
           mc->addFrameScript("s1", [this] {
             show(stageClip("panell.n16.slide2"), false);
             playsoundk("sound31");
           });
       }},
  };
  for (const auto& [view, fn] : setups) viewSteps().addViewSetup(view, fn);

  const std::pair<const char*, OwnStep> steps[] = {
      {"a1/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle1") >= 2) return goTo(mc, "a2");
         // There is no return here: the clip plays on with input disabled, and the pick-up below
         // is armed as well.
         if (c("puzzle1a") >= 1) {
           enablefalse();
           mc->play();
         }
         viewSteps().armPickupIn(mc, "obj1", 1, "puzzle1", 1);
       }},
      {"a1/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         // Raised before any test, so arriving here counts even if the clip stays. The tests after
         // openStory read the counters afresh: puzzle1 at 3 jumps to a3 with input left as it was,
         // while panel2 at 1 with puzzle1 at 2 disables input first.
         viewSteps().raise("puzzle1", 2);
         if (c("panel2") < 1) openStory(4);
         if (c("puzzle1") >= 3) return goTo(mc, "a3");
         if (c("panel2") >= 1) {
           enablefalse();
           goTo(mc, "a3");
         }
       }},
      {"a1/a3", [this, showClose](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().raise("puzzle1", 3);
         showClose();
         armZoomFun();
         viewSteps().armPickupIn(mc, "obj25", 25, "puzzle1", 2, 4);
       }},
      {"a2/a1", [this, cover](auto&, auto&, const MovieClipPtr& mc) {
         if (c("panel3") < 1) openStory(5);
         if (c("puzzle2") >= 1) return goTo(mc, "a2");
         // The clip takes a click for puzzle2 only once puzzle10 is at least 1; until then the
         // cover stands in its place and no click step is armed.
         if (c("puzzle10") >= 1) {
           show(clipAt(mc, "objtext"), false);
           viewSteps().clickStep("a1", 1, "").arm(mc, "puzzle2");
         } else {
           cover(mc, true);
         }
       }},
      {"a2/a2", [this, waitFor](auto&, auto&, const MovieClipPtr& mc) {
         // Medium mode asks for no item here: the counter is raised to the value that a delivered
         // item would have to reach, and the clip moves straight on. Steps a13/a2 and iner4/a3
         // work the same way.
         if (isMedium()) {
           viewSteps().raise("puzzle2", 2);
           return goTo(mc, "a3");
         }
         if (c("puzzle2") >= 2) return goTo(mc, "a3");
         waitFor(mc);
       }},
      {"a2/c1", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("panell0") < 1 && c("puzzle2") >= 3) openStory(25);
         if (c("panell0") >= 1) goTo(mc, "a4");
       }},
      {"a2/a4", [this](auto&, auto&, const MovieClipPtr& mc) { show(clipAt(mc, "zoom3"), c("panel4") >= 1); }},
      {"a3/a1", [this, showClose, waitFor](auto&, auto&, const MovieClipPtr& mc) {
         showClose();
         if (c("panel4") < 1) openStory(8);
         if (c("puzzle3") >= 1) return goTo(mc, "a2");
         waitFor(mc);
       }},
      {"a3/a2", [this, showClose](auto&, auto&, const MovieClipPtr& mc) {
         showClose();
         if (c("panel9") >= 1) return goTo(mc, "a3");
         if (c("puzzle3") >= 1) openStory(24);
       }},
      {"a3/a3", [this, showClose](auto&, auto&, const MovieClipPtr& mc) {
         showClose();
         armZoomFun();
         // From 3 on, obj9 is hidden and gets no click function. Below that, the click function is
         // given puzzle3's value as it stands when this step runs.
         if (c("puzzle3") >= 3) {
           show(clipAt(mc, "obj9"), false);
           return;
         }
         show(clipAt(mc, "obj9"), true);
         pickups().clickFunction(9, "puzzle3", c("puzzle3"));
       }},
      {"a5/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "note"), true);
         // Steps a4/a2, a6/a2 and a7/a2 make the same test, so whichever of the four panels is
         // finished last raises puzzle4a, in whatever order they are played. With puzzle6 still 0
         // nothing happens here, and a6/a2 does it later. Step a8/a2 keeps its cover up until
         // puzzle4a is 1.
         if (c("puzzle4") >= 1 && c("puzzle5") >= 1 && c("puzzle6") >= 1 && c("puzzle7") >= 1)
           viewSteps().raise("puzzle4a", 1);
       }},
      {"a8/a2", [this, cover](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle8") >= 2) return goTo(mc, "a3");
         cover(mc, c("puzzle4a") < 1);
         armDialLock(mc);
       }},
      {"a8/a3", [this](auto&, auto&, auto&) {
         roomsPart().closeOverlay();
         roomsPart().hintLabelAlpha(1);
         for (int k = 4; k <= 8; ++k) show(stageClip(numbered("mov", k)), false);
         mc8Step("a2");
       }},
      {"a13/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle13") >= 1) {
           goTo(mc, "a2");
           show(clipAt(mc, "obj11"), false);
           return;
         }
         viewSteps().armPickupIn(mc, "obj11", 11, "puzzle13", 1);
       }},
      {"a13/a2", [this, waitFor](auto&, auto&, const MovieClipPtr& mc) {
         show(stageClip("ss"), false);
         if (isMedium()) {
           viewSteps().raise("puzzle13", 2);
           return goTo(mc, "a3");
         }
         if (c("puzzle13") >= 2) return goTo(mc, "a3");
         waitFor(mc);
       }},
      {"a13/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (isMedium()) {
           show(clipAt(mc, "box"), false);
           return;
         }
         openPanel(14);
       }},
      {"a15/a3", [this, cover](auto&, auto&, const MovieClipPtr& mc) {
         // This comes before the test below so that the same pass moves on: with puzzle15a and
         // puzzle15b both 1 and puzzle15 at 0, the counter becomes 3 and the clip goes to a4. The
         // `< 3` guard keeps a higher value from being lowered.
         if (c("puzzle15a") >= 1 && c("puzzle15b") >= 1 && c("puzzle15") < 3) setCounter("puzzle15", 3);
         if (c("puzzle15") >= 3) return goTo(mc, "a4");
         cover(mc, true);
         for (int part : {1, 2}) {
           auto mark = clipAt(mc, numbered("i", part));
           const bool placed = c(part == 1 ? "puzzle15a" : "puzzle15b") >= 1;
           if (mark) mark->gotoAndStop(placed ? 2 : 1);
           auto slot = clipAt(mc, numbered("spark", part));
           // Indexed by part number, 1 or 2, so entry 0 is not used here. The shared marker is
           // moved into the slot of a part not yet placed, and shows only in medium mode.
           auto& marker = spark[static_cast<std::size_t>(part)];
           if (slot && marker && !placed) {
             slot->addChild(marker);
             marker->setVisible(isMedium());
           }
         }
       }},
      {"a16/a2", [this, cover](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle16") >= 2) return goTo(mc, "a3");
         pp12(clipAt(mc, "juno12"));
         cover(mc, c("ipuzzle6") < 1);
       }},
      {"a16/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         bag().visiblefalse(23);
         viewSteps().armPickupIn(mc, "obj24", 24, "puzzle16", 1, 3);
       }},
      // Panel a17: its step clip `mc17a` and the hole's parts `a2` (the wire) and `a3` (the lock).
      {"a17", [this, cover](auto&, const Step& s, const MovieClipPtr& mc) {
         // Registered without a label, this one callback serves several clips and tells them apart
         // by name. Take care with a1, a2 and a3: `which` compares clip names, `s.label` compares
         // frame labels. The last two branches take any clip that is neither mc17a nor a2.
         const std::string which = mc->name();
         if (which == "mc17a" && s.label == "a1") {
           if (c("puzzle17") >= 1) return goTo(mc, "a2");
           viewSteps().dropStep("", 0).arm(mc, "");
           cover(mc, true);
           for (const char* part : {"hole", "hole.a1", "hole.a2", "hole.a3"})
             if (auto clip = clipAt(mc, part); clip && clip->currentLabel() != "a2") clip->gotoAndStop(1);
         } else if (which == "mc17a") {
           bag().visiblefalse(21);
           viewSteps().armPickupIn(mc, "obj23", 23, "puzzle17", 1, 2);
         } else if (which == "a2" && s.label == "a1") {
           if (c("puzzle72") >= 1) goTo(mc, "a2");
         } else if (which == "a2") {
           // The counter is set before the delay starts, so entering this step again within the
           // 200 does not queue the message twice.
           if (c("puzzle72") < 2) {
             setCounter("puzzle72", 2);
             later(200, [this] { texts().MFuntxt(16); });
           }
         } else if (s.label == "a1") {
           if (c("puzzle17") >= 1) goTo(mc, "a2");
         } else if (auto step = stageClip("panell.n17.mc17.mc17a"); step && step->currentLabel() == "a1") {
           // Only a step clip still at a1 is started. When the panel is reopened with puzzle17 at
           // 1, mc17a has already jumped to a2 and must not replay.
           step->gotoAndPlay(2);
         }
       }},
      {"iner1/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "obj2", 2, "ipuzzle1", 1, 2);
         viewSteps().armPickupIn(mc, "obj3", 3, "ipuzzle1a", 2, 1);
       }},
      {"iner2/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         // The tin is open: the rope's sound ends here.
         if (sounds().mySoundChanelk) sounds().mySoundChanelk->stop();
         viewSteps().armPickupIn(mc, "obj8", 8, "ipuzzle2", 1, 2);
       }},
      {"iner3/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("panel8") < 1) openStory(23);
         if (c("ipuzzle3") >= 1) return goTo(mc, "a2");
         viewSteps().clickStep("a1", 1, "").arm(mc, "ipuzzle3");
       }},
      {"iner3/a4", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "obj10", 10, "ipuzzle3", 1, 4);
         viewSteps().armPickupIn(mc, "obj17", 17, "ipuzzle3a", 2, 1);
       }},
      {"iner4/a3", [this, waitFor](auto&, auto&, const MovieClipPtr& mc) {
         if (isMedium()) {
           viewSteps().raise("ipuzzle4", 3);
           return goTo(mc, "a4");
         }
         if (c("ipuzzle4") >= 3) return goTo(mc, "a4");
         waitFor(mc);
       }},
      {"iner4/a4", [this](auto&, auto&, const MovieClipPtr& mc) {
         funnelRule();
         viewSteps().armPickupIn(mc, "obj16", 16, "ipuzzle4", 1, 4);
       }},
      {"iner5/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         funnelRule();
         viewSteps().armPickupIn(mc, "obj22", 22, "ipuzzle5", 1, 3);
       }},
      {"iner6/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         // ipuzzle6 drives this step: at 1 both zoom51 and the chart show; at 2 zoom51 goes and
         // the clip plays on towards a3, which turns the 2 into 3; from 3 the clip jumps to a3 at
         // once.
         show(clipAt(mc, "zoom51"), c("ipuzzle6") == 1);
         show(clipAt(mc, "chart"), c("ipuzzle6") >= 1);
         if (c("ipuzzle6") >= 3) return goTo(mc, "a3");
         if (c("ipuzzle6") == 2) mc->play();
       }},
      {"iner6/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "zoom51"), false);
         show(clipAt(mc, "chart"), true);
         if (c("ipuzzle6") == 2) setCounter("ipuzzle6", 3);
       }},
      {"iner7/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("ipuzzle7") >= 1) goTo(mc, "a2");
       }},
      {"iner7/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("ipuzzle7") >= 2) goTo(mc, "a3");
       }},
      {"iner7/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("ipuzzle7") >= 4) return goTo(mc, "a4");
         // At 3 the clip plays to a4 with input disabled, and a4 then sets the counter to 4. From
         // 4 on, the line above jumps there without the animation.
         if (c("ipuzzle7") == 3) {
           enablefalse();
           mc->play();
         }
       }},
      {"iner7/a4", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("ipuzzle7") == 3) setCounter("ipuzzle7", 4);
         viewSteps().armPickupIn(mc, "obj27", 27, "ipuzzle7", 1, 5);
       }},
  };
  for (const auto& [name, fn] : steps) viewSteps().addOwnStep(name, fn);
  // The other three preparations share panel a5's last step but show no note.
  for (const char* view : {"a4/a2", "a6/a2", "a7/a2"})
    viewSteps().addOwnStep(view, [this](auto&, auto&, auto&) {
      if (c("puzzle4") >= 1 && c("puzzle5") >= 1 && c("puzzle6") >= 1 && c("puzzle7") >= 1)
        viewSteps().raise("puzzle4a", 1);
    });
}

// Works out item 18's visibility afresh at each call, from steps iner4/a4 and iner5/a3, so either
// window may be finished first. All three conditions must hold to hide it: HidPuzvar1 2, ipuzzle4
// 3 and ipuzzle5 1 still shows the item, and ipuzzle5 at 2 hides it.
void Vgamecontainer2::funnelRule() {
  if (c("HidPuzvar1") >= 2 && c("ipuzzle4") >= 3 && c("ipuzzle5") >= 2)
    bag().visiblefalse(18);
  else
    bag().visibletrue(18);
}

}  // namespace quorlin::level2
