/*
 * Shows a numbered message in the level's box, fits its text to the language's layout and hides it
 * by timer. The parent clip is held weakly and the box looked up per call, while the level host is
 * held by reference and must outlive this object.
 */
#include "ui_library/message_box.h"

#include "runtime/movie_clip.h"
#include "runtime/trace.h"
#include "ui_library/language_layouts.h"
#include "ui_library/text_fitting.h"

namespace quorlin {

MessageBox::MessageBox(std::shared_ptr<DisplayObjectContainer> gameMc, const LevelTextHost& level,
                       Scheduler& scheduler, MessageKeys keys)
    : gameMc_(gameMc), level_(level), keys_(std::move(keys)), timers_(scheduler) {}

void MessageBox::MFuntxt(int n) {
  auto gameMc = gameMc_.lock();
  auto box = gameMc ? gameMc->findAs<MovieClip>("Mtxt") : nullptr;
  std::string key = keys_ ? keys_(n) : std::string();
  if (!box || key.empty() || n < 1 || n > box->totalFrames()) {
    trace("message " + std::to_string(n) + " has no text in this level");
    return;
  }
  box->setVisible(true);
  box->gotoAndStop(n);
  std::string language = level_.shellLanguage();
  // Looked up after the frame change, since each message frame carries its own layouts.
  auto layouts = box->findAs<MovieClip>("lang_box");
  if (layouts) layouts->gotoAndStop(langBoxFrame(language));
  auto field = layouts ? layouts->findAs<TextField>("Txtbox1") : nullptr;
  if (!drawnTextLanguage(language) && field) {
    textField1_ = field;
    double start = fillGrowing(*field, level_.levelText(key), AutoSize::Center);
    // The first text placed while bit_ is clear is centred and has its y recorded; one arriving
    // while bit_ is set reuses that y.
    if (!bit_) {
      bit_ = true;
      keepCentred(*field, start);
      textField1staryy_ = field->y();
    } else {
      field->setY(textField1staryy_);
    }
  }
  // Each message starts its own wait, never cancelled: the first to end hides the box, whatever
  // message it shows then.
  timers_.timeout(kShowMs, [this, weakBox = std::weak_ptr<MovieClip>(box)] {
    bit_ = false;
    if (!drawnTextLanguage(level_.shellLanguage()))
      if (auto field = textField1_.lock()) field->setY(textField1staryy_);
    if (auto box = weakBox.lock()) box->setVisible(false);
  });
}

}  // namespace quorlin
