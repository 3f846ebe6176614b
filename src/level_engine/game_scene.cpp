// The game scene "game": the shared in-level clips from the shell's clip cache, mounted into the
// stage clip's holders, the stage's overlays at rest, the level text table, the difficulty check,
// and the level start `startgame` with its clock, press dispatcher and resume scene.
#include <algorithm>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"

namespace quorlin {

namespace {

// The owner of the press handlers on shared clips: one for every level script, so that a later
// level's handler replaces the one an earlier level registered under the same name.
const int kSharedClipOwner = 0;

struct SharedClip {
  const char* property;  // the shell's cache property `Pellimor_<clip>`
  const char* className;
  MovieClipPtr Vgamecontainer::*field;
  int bounce;  // 0: taken as it is
};

using V = Vgamecontainer;

// The clips of the game scene, in the order they are taken; the sparkles follow.
const SharedClip kSharedClips[] = {
    {"Pellimor_tweenbox", "invtweenbox", &V::tweenbox, 6},
    {"Pellimor_newinv", "newinv", &V::newinv1, 0},
    {"Pellimor_invUI_mc", "MinvUI", &V::invUI_mc, 2},
    {"Pellimor_taskpan", "taskpan", &V::taskpan, 2},
    {"Pellimor_zoomUI1", "zoomUI", &V::zoomUI1, 0},
    {"Pellimor_solveUI1", "solveUI", &V::solveUI1, 0},
    {"Pellimor_settingMc", "setting_mc", &V::settingMc, 2},
    {"Pellimor_Hand_mc1", "Hand_mc", &V::Hand_mc1, 0},
    {"Pellimor_hintGlow", "MHintani_mc1", &V::hintGlow, 0},
    {"Pellimor_hintGlow1", "MHintani_mc1", &V::hintGlow1, 0},
    {"Pellimor_hintGlow2", "MHintani_mc2", &V::hintGlow2, 0},
    {"Pellimor_puzzle_design", "puzzle_design", &V::puzzle_design, 2},
    {"Pellimor_mcGamePlayUI", "MqGamePlayUI", &V::mcGamePlayUI, 2},
    {"Pellimor_GlowObjMc", "MGlow_mc", &V::GlowObjMc, 0},
    {"Pellimor_level_comps", "level_comp1", &V::level_comps, 0},
    {"Pellimor_pauseMc", "MPauseUI", &V::pauseMc, 0},
    {"Pellimor_hintpanel", "MHintpanel", &V::hintpanel, 0},
};
constexpr int kSparks = 7;

void noInput(const DisplayObjectPtr& o) {
  if (o) o->setMouseEnabled(false);
}

void toFrame(const MovieClipPtr& c, int frame) {
  if (c) c->gotoAndStop(frame);
}

void mount(const MovieClipPtr& holder, const MovieClipPtr& clip) {
  if (holder && clip) holder->addChild(clip);
}

DisplayObjectPtr at(const MovieClipPtr& parent, std::string_view path) {
  return parent ? parent->find(path) : nullptr;
}

std::shared_ptr<TextField> textAt(const MovieClipPtr& parent, std::string_view path) {
  return parent ? parent->findAs<TextField>(path) : nullptr;
}

}  // namespace

void Vgamecontainer::takeSharedClips() {
  ShellInterface& shell = *parentContainer;
  auto take = [&](const std::string& property, std::string_view className, int bounce) {
    MovieClipPtr& cached = shell.sharedClip(property);
    if (!cached) {
      // Named after its cache property, so that it can be found by name on the stage.
      if ((cached = getClass(className))) cached->setName(property.substr(std::string_view("Pellimor_").size()));
    } else if (bounce) {
      cached->gotoAndStop(bounce);
      cached->gotoAndStop(1);
    }
    return cached;
  };
  for (const SharedClip& c : kSharedClips) this->*c.field = take(c.property, c.className, c.bounce);
  for (int k = 1; k <= kSparks; ++k)
    spark[static_cast<std::size_t>(k)] = take("Pellimor_spark" + std::to_string(k), "hitspark", 0);
  gamezoom1 = take("Pellimor_gamezoom1", "MgameZoom", 0);
}

void Vgamecontainer::mountSharedClips() {
  auto taskcompl = stageClip("taskcompl");
  mount(clipAt(taskcompl, "mpan"), taskpan);
  mount(stageClip("hiddenbox.hb"), newinv1);
  noInput(zoomUI1);
  toFrame(taskcompl, 1);
  noInput(taskcompl);
  show(taskcompl, false);
  show(stageClip("ss"), false);
  noInput(stageClip("Mtxt"));
  noInput(stageClip("p_mc"));
  mount(stageClip("S_mc"), settingMc);
  show(settingMc, false);
  show(GlowObjMc, false);
  mount(stageClip("mcContent.mcContainer.inventoryUI"), invUI_mc);
  auto down = stageClip("DownHintpath_mc");
  noInput(down);
  show(down, false);
  toFrame(down, 1);
  auto inven = stageClip("InvenHintpath_mc");
  show(inven, false);
  noInput(inven);
  for (int k = 1; k <= kInventorySlots; ++k) {
    auto cell = clipAt(invUI_mc, "cell" + std::to_string(k));
    if (!cell) continue;
    cell->gotoAndStop(1);
    cell->setMouseEnabled(false);
    toFrame(clipAt(cell, "txt_mc"), 1);
    auto plate = clipAt(cell, "txt_mc.txt_mc1.txtmc");
    show(plate, false);
    noInput(plate);
    noInput(textAt(cell, "txt_mc.txt_mc1.txtObject"));
  }
  tweenanimation(hintGlow, 1);
  tweenanimation(hintGlow2, 1);
  mount(stageClip("level_comp"), level_comps);
  if (level_comps) {
    level_comps->stop();
    level_comps->setVisible(false);
  }
  show(stageClip("BGHintpath_mc"), false);
  auto freeZoom = stageClip("FreeZoomHintpath_mc");
  show(freeZoom, false);
  toFrame(freeZoom, 1);
}

void Vgamecontainer::armShared(const MovieClipPtr& clip, std::string_view button, std::string_view name,
                               std::function<void()> fn) {
  auto target = clipAt(clip, button);
  if (!target) return;
  target->removeEventListener(EventType::MouseDown, &kSharedClipOwner, name);
  std::weak_ptr<DisplayObject> alive = self();
  target->addEventListener(EventType::MouseDown, &kSharedClipOwner, name, [alive, fn](Event&) {
    if (!alive.expired()) fn();
  });
}

void Vgamecontainer::disarmShared(const MovieClipPtr& clip, std::string_view button, std::string_view name) {
  if (auto target = clipAt(clip, button)) target->removeEventListener(EventType::MouseDown, &kSharedClipOwner, name);
}

void Vgamecontainer::wireSharedClips() {
  // Puzzle HUD.
  armShared(puzzle_design, "Menu", "onclickMenuSET", [this] { menu().onclickMenuSET(); });
  armShared(puzzle_design, "Earn_btn", "Earn_btnfun", [this] { Earn_btnfun(); });
  armShared(puzzle_design, "hint_btn", "BghintFun", [this] { hints().BghintFun(); });
  for (const char* price : {"hint_btn.txt", "skipbtn.txt"}) show(at(puzzle_design, price), true);
  mount(stageClip("puzzlebtn"), puzzle_design);
  show(puzzle_design, false);
  // Game HUD.
  mount(stageClip("gamebtn"), mcGamePlayUI);
  // The HUDs lie over the scenes; only their buttons take taps.
  noInput(mcGamePlayUI);
  noInput(puzzle_design);
  // The hint marks show where to tap; they take no taps themselves.
  for (const char* mark : {"BGHintpath_mc", "InvenHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc"})
    if (auto clip = stageClip(mark)) {
      noInput(clip);
      clip->setMouseChildren(false);
    }
  mount(stageClip("pausebtn"), pauseMc);
  toFrame(pauseMc, 1);
  hintDisplay().mcHintAdd();
  toFrame(clipAt(mcGamePlayUI, "taskl"), 1);
  armShared(mcGamePlayUI, "taskl", "tasknewfun", [this] { tasknewfun(); });
  // The bag button opens the hidden box of a level that has one; elsewhere it has nothing to
  // open, and a press on it is answered by the level's click rather than by silence.
  toFrame(clipAt(mcGamePlayUI, "bag"), 1);
  for (const char* earlier : {"hiddenboxfun", "bagclick"}) disarmShared(mcGamePlayUI, "bag", earlier);
  if (hiddenBox())
    armShared(mcGamePlayUI, "bag", "hiddenboxfun", [this] {
      playsound("Marrowsnd");
      drawer_.hiddenboxfun();
    });
  else
    armShared(mcGamePlayUI, "bag", "bagclick", [this] { playsound("Marrowsnd"); });
  const std::string language = parentContainer->state().Language();
  for (const char* text : {"Ltxt1", "Ltxt2"})
    if (auto c = clipAt(mcGamePlayUI, text)) c->gotoAndStop(std::string_view(language));
  show(at(mcGamePlayUI, "txtobject_mc"), false);
  menu().walkCountFun();
  if (auto menu = clipAt(mcGamePlayUI, "Menu")) menu->setButtonMode(true);
  armShared(mcGamePlayUI, "Menu", "onclickMenu", [this] { onclickMenu(); });
  show(at(mcGamePlayUI, "hint_btn.txt"), false);
  armShared(mcGamePlayUI, "hint_btn", "BghintFun", [this] { hints().BghintFun(); });
  armShared(mcGamePlayUI, "prevbtn", "bagBack", [this] { bag().scrollBag(-1); });
  armShared(mcGamePlayUI, "nextbtn", "bagOn", [this] { bag().scrollBag(1); });
}

void Vgamecontainer::gameHandler() {
  if (!parentContainer) return;
  ShellInterface& shell = *parentContainer;
  takeSharedClips();
  tweenanimation(tweenbox, 1);
  mountSharedClips();
  wireSharedClips();
  noInput(stageClip("pobjMc"));
  noInput(stageClip("pobjMc1"));
  for (int k = 1; auto mark = stageClip("mcContent.Hhit" + std::to_string(k)); ++k) noInput(mark);
  _mcScrollbar = stageClip("_mcScrollbar");
  _tween = stageClip("_tween");
  toFrame(stageClip("Invbox"), LastFNo());
  show(stageClip("Mtxt"), false);
  texts_.readTextTable();
  texts_.makeTextBoxes(shell.stage().scheduler());
  if (shell.isChanged(_Hardmode, _Mediummode)) {
    record_.resets();
    sharedobj.clear();
  }
  if (shell.state().Hardmode()) {
    _Hardmode = true;
    _Mediummode = false;
  } else if (shell.state().Mediummode()) {
    _Hardmode = false;
    _Mediummode = true;
  }
  if (shell.state().Hardmode() || shell.state().Mediummode()) {
    record().writeRecord("_Hardmode", Value(_Hardmode));
    record().writeRecord("_Mediummode", Value(_Mediummode));
  }
  writeWalkthroughLink();
  updateCoins();
  clock().NProgresscheck1();
  initStopMcs();
  startgame();
}

void Vgamecontainer::initStopMcs() {
  for (const char* path : {"_tween12", "InvenHintpath_mc", "BGHintpath_mc", "FreeZoomHintpath_mc",
                           "taskcompl.txt", "taskcompl.txt.txt"})
    toFrame(stageClip(path), 1);
  toFrame(taskpan, 1);
  toFrame(clipAt(taskpan, "tpan"), 1);
  if (!parentContainer) return;
  const std::string& language = parentContainer->state().Language();
  for (const char* path : {"txt", "tpan.txt"})
    if (auto c = clipAt(taskpan, path)) c->gotoAndStop(std::string_view(language));
}

void Vgamecontainer::tweenanimation(const MovieClipPtr& clip, int mode) {
  if (!clip) return;
  if (clip == tweenbox) {
    if (auto sparkle = clipAt(clip, "mcSparkAnimation")) mode == 1 ? sparkle->stop() : sparkle->play();
  } else if (clip == hintGlow || clip == hintGlow2) {
    clip->gotoAndStop(mode == 1 ? 2 : 1);
  }
}

std::string Vgamecontainer::walkthroughLink() const {
  const VideoLinks* links = levelVideos();
  if (!links) return "";
  if (_Mediummode) return std::string(links->medium);
  return std::string(dynamicgame || links->hardOtherWay.empty() ? links->hard : links->hardOtherWay);
}

std::vector<std::string> Vgamecontainer::skipVideoRow() const {
  const VideoLinks* links = levelVideos();
  if (!links) return {};
  const auto& row = _Mediummode ? links->mediumPuzzles : links->hardPuzzles;
  return {row.begin(), row.end()};
}

void Vgamecontainer::writeWalkthroughLink() {
  if (!parentContainer) return;
  ShellFields& s = parentContainer->state();
  ArrayPtr& links = s.arrWalkthroughUrl();
  if (!links) links = std::make_shared<Array>();
  if (s.ssst() >= 1 && s.ssst() <= ShellFields::kLevels) links->set(static_cast<std::size_t>(s.ssst()), Value(walkthroughLink()));
}

void Vgamecontainer::OncompleteFunctionend() {
  if (reomvFin) hintDisplay().InventoryDisplay();
}

void Vgamecontainer::startgame() {
  bag().ScrollbarContentExampleView();
  backFrame.clear();
  lastFrame.clear();
  lastobj.clear();
  hints().hintfuncom();
  pausevar = false;
  effctsound = parentContainer->state().effctsound();
  bgsoundon = parentContainer->state().bgsoundon();
  gamesound();
  interaction();
  inventaryitemcount = kInventorySlots;
  bag().hideinventary();
  armZoomFun();
  const std::string intro = introScene();
  toScene(intro.empty() ? resumeScene() : intro);
  if (_Mediummode) viewSteps().applyMediumPresets();
  startRule();
  // The first room was entered before the presets and the level's start rule (level 1's medium
  // route among them): its refresh shows what they leave, hotspots of steps they count as done
  // hidden and those of the route they choose shown.
  if (_Mediummode && roomsPart().roomOf(sceneLabel())) roomsPart().updatecheckFun();
  tasks().resumeTasks();
  if (gameMc) gameMc->setButtonMode(false);
  clock().NProgresscheck1();
  if (!_Mediummode)
    for (int k : {1, 2}) show(spark[static_cast<std::size_t>(k)], false);
}

std::string Vgamecontainer::resumeScene() {
  // A record without a usable resume scene (none, a flow scene, or no scene of this level)
  // resumes in the first room; its progress stays.
  static const std::string_view kFlowScenes[] = {"empty", "start", "game", "reset"};
  bool flow = std::find(std::begin(kFlowScenes), std::end(kFlowScenes), currentlabel) != std::end(kFlowScenes);
  if (currentlabel.empty() || flow || !gameMc || !gameMc->frameOf(currentlabel)) {
    if (!currentlabel.empty()) trace("level: no scene '" + currentlabel + "' to resume in; the first room instead");
    currentlabel = "main1";
  }
  return currentlabel;
}

void Vgamecontainer::interaction() {
  clock_.startClock();
  updateCoins();
}

void Vgamecontainer::resetHandler() { toScene(currentlabel); }

}  // namespace quorlin
