/*
 * Turns the parent clip a page on or back: the script of frame 1 stops both clips and adds one
 * mouse listener, and each turn ends in `setButtons`, which reads the parent's frame afresh.
 */
#include "level_engine/pager.h"

namespace quorlin {

MovieClip* Pager::pages() const { return dynamic_cast<MovieClip*>(parent()); }

void Pager::setup() {
  addFrameScript(1, [this] {
    stop();
    if (MovieClip* p = pages()) p->gotoAndStop(p->currentFrame());
    addEventListener(EventType::MouseDown, this, "pager", [this](Event& e) {
      const DisplayObjectPtr left = getChildByName("btnLeft"), right = getChildByName("btnRight");
      for (auto* o = dynamic_cast<DisplayObject*>(e.target); o && o != this; o = o->parent()) {
        if (o == left.get()) return turn(-1);
        if (o == right.get()) return turn(1);
      }
    });
    setButtons();
  });
}

void Pager::turn(int by) {
  MovieClip* p = pages();
  if (!p) return;
  if (by > 0) p->nextFrame();
  else p->prevFrame();
  setButtons();
}

void Pager::setButtons() {
  const DisplayObjectPtr left = getChildByName("btnLeft"), right = getChildByName("btnRight");
  // Both buttons show again first, so turning from page 1 to page 2 of 3 brings `btnLeft` back.
  if (left) left->setVisible(true);
  if (right) right->setVisible(true);
  MovieClip* p = pages();
  if (!p) return;
  if (p->currentFrame() == 1) {
    if (left) left->setVisible(false);
  } else if (p->currentFrame() == p->totalFrames()) {
    if (right) right->setVisible(false);
  }
}

}  // namespace quorlin
