// The level's texts: the text host of its text boxes, and the message and story boxes made on
// the game scene's stage clip.
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"

namespace quorlin {

std::string Vgamecontainer::shellLanguage() const {
  return parentContainer ? parentContainer->state().Language() : Language;
}

std::string Vgamecontainer::levelText(std::string_view key) const {
  return Textxml ? Textxml->childText(key) : std::string();
}

void Vgamecontainer::makeTextBoxes() {
  messages_.reset();
  story_.reset();
  if (!gameMc || !parentContainer) return;
  messages_ = std::make_unique<MessageBox>(gameMc, *this, parentContainer->stage().scheduler(),
                                           [this](int n) { return messageKey(n); });
  story_ = std::make_unique<StoryBox>(gameMc, *this, storyData());
}

void Vgamecontainer::MFuntxt(int n) {
  if (messages_) messages_->MFuntxt(n);
}

void Vgamecontainer::needobjtext() {
  auto panell = stageClip("panell");
  if (!panell) return;
  auto value = [this](std::string_view c) { return counter(c); };
  // A room target tapped with no view open is looked up by the scene first.
  std::optional<int> message;
  if (!panell->visible()) message = lockedTargetMessage(lockedTargets(), sceneLabel(), value);
  if (!message) message = lockedTargetMessage(lockedTargets(), panell->currentLabel(), value);
  if (message && *message > 0) MFuntxt(*message);
}

}  // namespace quorlin
