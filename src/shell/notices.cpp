#include "shell/notices.h"

#include "persistence/save_files.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {

// The notice fades in and out where it rests (y 80): sliding down from above the stage, it
// passed over the balances and their buttons along the top of the screens.
constexpr double kIn = 1, kOut = 0;

}  // namespace

Notices::Notices(Stage& stage, std::function<DisplayObjectPtr()> banner)
    : stage_(stage), banner_(std::move(banner)), timers_(stage.scheduler()) {}

void Notices::show(std::string_view caption) {
  queue_.emplace_back(caption);
  if (queue_.size() == 1) showNext();
}

void Notices::showNext() {
  DisplayObjectPtr notice = banner_();
  if (!notice) return queue_.clear();
  // The banner's one text says what the games-service notices share; another notice names itself
  // for its showing, and the next one without a caption says the banner's own again.
  if (auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(notice))
    for (const DisplayObjectPtr& child : holder->children())
      if (auto text = std::dynamic_pointer_cast<TextField>(child)) {
        if (!ownCaption_) ownCaption_ = text->text();
        text->setText(queue_.front().empty() ? *ownCaption_ : queue_.front());
        break;
      }
  std::weak_ptr<DisplayObject> weak = notice;
  auto gone = [this] {
    if (!queue_.empty()) queue_.pop_front();
    if (!queue_.empty()) showNext();
  };
  stage_.tweens().to(notice, 0.5, {{TweenProperty::Alpha, kIn}},
                     TweenOptions().onComplete([this, weak, gone] {
                       timers_.timeout(kRestMs, [this, weak, gone] {
                         auto n = weak.lock();
                         if (!n) return queue_.clear();
                         stage_.tweens().to(n, 0.5, {{TweenProperty::Alpha, kOut}}, TweenOptions().onComplete(gone));
                       });
                     }));
}

void Notices::watchSaving(SaveFiles& files, std::function<void()> retry) {
  if (files_) return;
  files_ = &files;
  retry_ = std::move(retry);
  timers_.interval(kRetryMs, [this] { checkSaving(); });
}

bool Notices::tellIfFailing() {
  if (!files_ || !files_->failing()) return false;
  if (!toldFailing_) show(kCannotSave);
  toldFailing_ = true;
  return true;
}

void Notices::checkSaving() {
  // Writes made in place land at the retry; a writer thread's by the next check.
  if (tellIfFailing()) retry_();
  if (toldFailing_ && !files_->failing()) {
    toldFailing_ = false;
    show(kSavingAgain);
  }
}

}  // namespace quorlin
