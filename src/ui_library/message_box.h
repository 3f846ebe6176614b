// The level's message box `gameMc.Mtxt`: one frame per message number, each with the language
// layouts `lang_box` (frames 1 and 2 with the text field `Txtbox1`, 3 and 4 drawn arabic and
// hebrew texts). `MFuntxt` shows a message for 3000 ms.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display_object.h"
#include "runtime/scheduler.h"
#include "runtime/text_field.h"
#include "ui_library/level_text_host.h"

namespace quorlin {

class MessageBox {
 public:
  static constexpr double kShowMs = 3000;
  // The level's mapping of message numbers to text keys; "" for a number it does not map.
  using MessageKeys = std::function<std::string(int message)>;

  MessageBox(std::shared_ptr<DisplayObjectContainer> gameMc, const LevelTextHost& level,
             Scheduler& scheduler, MessageKeys keys);

  // Shows message n; hidden 3000 ms later by this call's own timeout, whatever shows then. A
  // number the mapping or the box lacks shows nothing.
  void MFuntxt(int n);
  // `bit`: a message is showing and its text position is remembered.
  bool bit() const { return bit_; }

 private:
  std::weak_ptr<DisplayObjectContainer> gameMc_;
  const LevelTextHost& level_;
  MessageKeys keys_;
  TimerScope timers_;  // the timeouts end with the level
  std::weak_ptr<TextField> textField1_;
  bool bit_ = false;
  double textField1staryy_ = 0;
};

}  // namespace quorlin
