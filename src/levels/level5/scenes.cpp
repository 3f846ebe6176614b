// Level 5's two cutscenes: "zoom1", the opening scene again, whose end leads into the hall and
// the girl's first stage, and "zoom2", whose end raises the last task. Each plays once and rests
// at its end afterwards; its skip button does what its end does.
#include "level_engine/clip_helpers.h"
#include "levels/level5/vgamecontainer5.h"

namespace quorlin::level5 {

namespace {

// The cutscene scene's common entry: recorded, its music, the hall as the way back, the overlay
// closed and the skip button on the language's caption.
void enterScene(Vgamecontainer& level, const std::string& scene, const std::string& clip,
                std::function<void()> skip) {
  level.record().recordScene(scene);
  level.gamesound();
  level.backFrame = "main1";
  if (scene == "zoom2") show(level.stageClip("taskcompl"), false);
  level.roomsPart().closeOverlay();
  if (auto label = level.stageClip(clip + ".skipbtn.txt")) label->gotoAndStop(std::string_view(level.shellLanguage()));
  if (auto button = level.stageClip(clip + ".skipbtn"))
    button->addEventListener(EventType::MouseDown, &level, clip + "skipfun", [skip](Event&) { skip(); });
}

}  // namespace

void Vgamecontainer5::zoom1Handler() {
  auto end = [this] {
    setCounter("puzzle58", 1);
    toScene("main1");
    girlfun1();
  };
  enterScene(*this, "zoom1", "zm1", end);
  bindStages("zm1",
             {{"a1", [this](const MovieClipPtr& m) {
                 if (c("puzzle58") >= 1) return void(m->gotoAndStop("a2"));
                 m->play();
               }},
              {"a2", [this, end](const MovieClipPtr& m) {
                 enabletrue();
                 if (c("puzzle58") == 0 && m->currentLabel() == "a2") end();
               }}},
             {{"s1", "sound35"}, {"s2", "sound33"}, {"s3", "sound36"}, {"s4", "sound31"}});
}

void Vgamecontainer5::zoom2Handler() {
  auto end = [this] {
    setCounter("puzzle37a", 1);
    tasks().raiseTask(3);
  };
  enterScene(*this, "zoom2", "zm2", end);
  bindStages("zm2",
             {{"a1", [this](const MovieClipPtr& m) {
                 enabletrue();
                 if (c("puzzle37a") >= 1) return void(m->gotoAndStop("a2"));
                 m->play();
               }},
              {"a2", [this, end](const MovieClipPtr&) {
                 enabletrue();
                 end();
               }}},
             {{"s1", "sound31"}, {"s2", "sound35"}, {"s3", "sound34"}});
}

}  // namespace quorlin::level5
