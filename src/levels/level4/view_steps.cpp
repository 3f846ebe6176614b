// Level 4's own steps of its close-up panels and item windows, by name: the switch, the clue
// viewers, the crate's item by mode, the finishes that close their panel and start a room
// object, the pair and passage checks, panel 20's wait for the sliding puzzle and task 2, the
// prize case, the sockets' placed parts, the four dial locks and the clue panel 39. The engine's
// step machine runs every other step from the tables. An own step runs at every arrival.
#include "level_engine/clip_helpers.h"
#include "levels/level4/vgamecontainer4.h"

namespace quorlin::level4 {

namespace {

constexpr double kLockFollowUpMs = 300, kPlayOnMs = 100;

}  // namespace

void Vgamecontainer4::coverUnless(const MovieClipPtr& mc, bool clueMet) {
  auto hit = clipAt(mc, "hit");
  if (!hit) return;
  hit->setVisible(!clueMet);
  hit->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { texts().needobjtext(); });
}

void Vgamecontainer4::closeInto(std::string_view hotspot) {
  show(stageClip(hotspot), false);
  roomsPart().closeOverlay();
}

void Vgamecontainer4::addDialLocks() {
  for (const DialLock& lock : dialLocks()) {
    const std::string view(lock.view);
    std::string host(lock.dials);
    host.erase(host.rfind('.'));
    DialLockLayout layout{host,        kDialFrames, lock.start, lock.answer, lock.byButtons, lock.everyPress,
                          view == "a35" ? "clicks" : "buttonclick", view == "a5"};
    dialLocks_[view] = std::make_unique<quorlin::DialLock>(*this, std::move(layout), [this, view] { lockOpened(view); });
  }
}

void Vgamecontainer4::lockOpened(const std::string& view) {
  const DialLock* lock = nullptr;
  for (const DialLock& l : dialLocks())
    if (l.view == view) lock = &l;
  if (!lock) return;
  if (view == "a35") bag().visiblefalse(31);
  for (const tables::SlideRow& row : slideRows())
    if (row.view == view) show(stageClip("panell.n" + view.substr(1) + numbered(".slide", row.k)), false);
  // Input stays on in the wait, so the panel may be closed and its room left by then: the
  // counter always carries the opening, and only what the player still sees plays on. A panel
  // closed in time opens at its next step; the hall door, left for another room, opens from the
  // counter at the hall's next entry instead of pulling the player back.
  later(kLockFollowUpMs, [this, lock, view] {
    setCounter(lock->solved, lock->solvedValue);
    GlowVisFalseFun();
    if (view == "a5") {
      if (sceneLabel() != "main1") return;
      closeInto("mov5");
      playsoundk("Wooden");
      roomsPart().updatecheckFun();
      roomObjects.start("mc5");
      return;
    }
    const std::string k = view.substr(1);
    auto mc = stageClip("panell.n" + k + ".mc" + k);
    if (!mc) return;
    if (view == "a38") playsoundk("Drawer");
    mc->gotoAndPlay("a2");
  });
}

void Vgamecontainer4::addViewSteps() {
  addDialLocks();
  // A dial lock's step: its cover while its clue is missing, the lock armed at every arrival;
  // once open, on to the next step.
  auto lockStep = [this](const std::string& view, const char* next) {
    return [this, view, next](const View&, const Step&, const MovieClipPtr& mc) {
      const DialLock* lock = nullptr;
      for (const DialLock& l : dialLocks())
        if (l.view == view) lock = &l;
      if (!lock) return;
      // The locked target is set before a solved lock passes on, so that a panel opened again
      // shows it as the lock's own opening left it.
      coverUnless(mc, c(lock->clue) >= lock->clueAt);
      if (c(lock->solved) >= lock->solvedValue && next) {
        mc->gotoAndStop(next);
        return;
      }
      dialLocks_.at(view)->arm();
    };
  };
  // A clue viewer: a tap plays the clue; at its end the clue counts as seen and the clip rests
  // at its start again, ready to play it once more.
  for (int k = 9; k <= 12; ++k) {
    const std::string view = numbered("a", k), counterName = numbered("puzzle", k);
    viewSteps().addOwnStep(view + "/a1", [this](const View&, const Step&, const MovieClipPtr& mc) {
      std::weak_ptr<MovieClip> held = mc;
      mc->setButtonMode(true);
      mc->addEventListener(EventType::MouseDown, this, "bliders", [this, held](Event&) {
        auto clip = held.lock();
        if (!clip || clip->currentLabel() != "a1") return;
        GlowVisFalseFun();
        enablefalse();
        playsoundk("Glowd");
        clip->play();
      });
    });
    viewSteps().addOwnStep(view + "/a2", [this, counterName](const View&, const Step&, const MovieClipPtr& mc) {
      if (c(counterName) < 1) setCounter(counterName, 1);
      mc->gotoAndStop("a1");
    });
  }
  const std::pair<const char*, OwnStep> steps[] = {
      {"a5/a1", lockStep("a5", nullptr)},
      {"a13/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         // From here the crate shows what it holds: the tin box in hard mode, the torch itself
         // in medium mode, where the tin box's window is done.
         show(clipAt(mc, "obj9"), !_Mediummode);
         show(clipAt(mc, "obj10"), _Mediummode);
         if (c("puzzle13") >= 2) {
           mc->gotoAndStop("a3");
           return;
         }
         viewSteps().clickStep("a2", 2, "fix").arm(mc, "puzzle13");
       }},
      {"a13/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, _Mediummode ? "obj9" : "obj10"), false);
         viewSteps().armPickupIn(mc, _Mediummode ? "obj10" : "obj9", _Mediummode ? 10 : 9, "puzzle13", 1, 3);
       }},
      {"a15/a2", [this](auto&, auto&, auto&) {
         GlowVisFalseFun();
         roomsPart().closeOverlay();
         toScene("main3");
         roomsPart().updatecheckFun();
         roomObjects.start("mc15");
       }},
      {"a18/a2", lockStep("a18", "a3")},
      {"a20/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "zoom51"), c("puzzle40") < 1);
         if (c("puzzle40") >= 2) {
           mc->gotoAndStop("a4");
         } else if (c("puzzle40") == 1) {
           enablefalse();
           std::weak_ptr<MovieClip> held = mc;
           later(kPlayOnMs, [held] {
             if (auto clip = held.lock()) clip->play();
           });
         }
       }},
      {"a20/a4", [this](auto&, auto&, auto&) {
         if (c("puzzle40") == 1) setCounter("puzzle40", 2);
         if (tasvar[2] >= 1 || c("puzzle40") < 2) return;
         tasvar[2] = 1;
         record().writeRecord("tasvar2", Value(1));
         // In medium mode the tokens' task is raised with the power's; the answer that follows is
         // task 2's, and task 3's tick page waits for the next showing of the banner.
         if (_Mediummode) {
           tasvar[3] = 1;
           record().writeRecord("tasvar3", Value(1));
         }
         tasks().taskappearfun();
       }},
      {"a22/a4", [this](auto&, auto&, auto&) {
         closeInto("mov22");
         roomObjects.start("mc22");
       }},
      {"a23/a2", [this](auto&, auto&, const MovieClipPtr& mc) { show(clipAt(mc, "zoom52"), c("puzzle23") < 2); }},
      {"a24/a2", [this](auto&, auto&, auto&) { pairCheck(24); }},
      {"a25/a2", [this](auto&, auto&, auto&) { pairCheck(25); }},
      {"a28/a3", [this](auto&, auto&, auto&) { passageCheck(28); }},
      {"a29/a2", [this](auto&, auto&, auto&) { passageCheck(29); }},
      {"a30/a2", [this](auto&, auto&, const MovieClipPtr& mc) { socketStep(mc, "a30", "a3"); }},
      {"a30/a4", [this](auto&, auto&, auto&) { socketFinish(); }},
      {"a32/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle32") >= 1) {
           mc->gotoAndStop("a2");
         } else if (c("puzzle32a") >= 1) {
           enablefalse();
           mc->play();
         }
       }},
      {"a32/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle32") < 1) {
           show(stageClip("ss"), false);
           setCounter("puzzle32", 1);
         }
         show(stageClip("mov32"), c("puzzle32a") >= 1 && c("puzzle32") < 2);
         viewSteps().armPickupIn(mc, "obj27", 27, "puzzle32", 1, 2);
       }},
      {"a35/a2", lockStep("a35", "a3")},
      {"a38/a2", lockStep("a38", "a3")},
      {"iner7/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (_Mediummode && c("ipuzzle7") < 2) record().presetCounter("ipuzzle7", 2);
         socketStep(mc, "iner7", "a3");
       }},
  };
  for (const auto& [name, fn] : steps) viewSteps().addOwnStep(name, fn);
  viewSteps().addViewSetup("a26", [this](auto&, auto&) {
    if (c("puzzle26") < 1) playsoundk("rose");
  });
  viewSteps().addViewSetup("a39", [this](auto&, auto&) { setCounter("puzzle39", 1); });
  // The switch: on (frame 2) once tapped.
  viewSteps().addViewSetup("a6", [this](auto&, const MovieClipPtr& holder) {
    auto mc = clipAt(holder, "mc6");
    if (!mc) return;
    mc->gotoAndStop(c("puzzle6") >= 1 ? 2 : 1);
    if (c("puzzle6") >= 1) return;
    std::weak_ptr<MovieClip> held = mc;
    mc->setButtonMode(true);
    mc->addEventListener(EventType::MouseDown, this, "dhe1", [this, held](Event&) {
      if (c("puzzle6") >= 1) return;
      GlowVisFalseFun();
      setCounter("puzzle6", 1);
      if (auto clip = held.lock()) clip->gotoAndStop(2);
    });
  });
}

void Vgamecontainer4::socketStep(const MovieClipPtr& mc, std::string_view view, const char* next) {
  const Socket* socket = nullptr;
  for (const Socket& s : sockets())
    if (s.view == view) socket = &s;
  if (!socket) return;
  if (c(socket->counter) >= socket->full) {
    mc->gotoAndStop(next);
    return;
  }
  for (const SocketPart& part : socket->parts) show(clipAt(mc, part.picture), c(part.counter) >= 1);
  viewSteps().dropStep(std::string(socket->label), socket->full).arm(mc, std::string(socket->counter));
}

void Vgamecontainer4::socketFinish() {
  if (c("puzzle30") < 3) return;
  if (!_Mediummode) {
    GlowVisFalseFun();
    show(stageClip("ss"), true);
    closeInto("mov30");
    roomObjects.start("oc2");
    return;
  }
  if (c("puzzle32a") >= 1) return;
  openPrizeCase();
}

void Vgamecontainer4::openPrizeCase() {
  enablefalse();
  GlowVisFalseFun();
  setCounter("puzzle32a", 1);
  toScene("main5");
  // The case's set-up puts its clip on its first step, which plays on by itself once unlocked.
  roomsPart().showPanelFrame(32);
  panelSetup(32);
}

void Vgamecontainer4::pairCheck(int panel) {
  if (c("puzzle24") < 1 || c("puzzle25") < 1) return;
  setCounter("puzzle47", 1);
  closeInto(numbered("mov", panel));
  show(stageClip("ss"), true);
  roomObjects.start("oc1");
  if (auto own = stageClip(numbered("mc", panel))) own->gotoAndStop("a3");
}

void Vgamecontainer4::passageCheck(int panel) {
  if (c("puzzle29") < 1 || c("puzzle28") < 2 || c("puzzle28a") >= 1) return;
  closeInto(numbered("mov", panel));
  // The panel closes with no refresh of the room, which shows the panel just finished at once:
  // else the workshop would show the hatch (or the machine) as it was until the next refresh.
  roomsPart().applyRoomView();
  show(stageClip("ss"), true);
  roomObjects.start("mc30");
}

}  // namespace quorlin::level4
