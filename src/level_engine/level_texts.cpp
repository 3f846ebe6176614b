// The level's texts: the text table, and the message and story boxes made on the game scene's
// stage clip.
#include "level_engine/level_texts.h"

#include "level_engine/vgamecontainer.h"
#include "runtime/text_field.h"
#include "ui_library/item_name_box.h"

namespace quorlin {

LevelTexts::LevelTexts(Vgamecontainer& level) : level_(level) {}

std::string LevelTexts::shellLanguage() const {
  return level_.parentContainer ? level_.parentContainer->state().Language() : level_.Language;
}

std::string LevelTexts::levelText(std::string_view key) const {
  return Textxml ? Textxml->childText(key) : std::string();
}

std::string LevelTexts::itemName(int kind) const { return levelText(itemNameKey(kind)); }

void LevelTexts::readTextTable() {
  auto languageMc = level_.stageClip("LanguageMC");
  if (!languageMc) return;
  languageMc->gotoAndStop(std::string_view(shellLanguage()));
  Textxml.reset();
  if (auto txt = languageMc->findAs<TextField>("txt")) {
    auto parsed = parseXml(txt->text());
    if (parsed) Textxml = std::move(parsed).value();
  }
}

void LevelTexts::makeTextBoxes(Scheduler& scheduler) {
  messages_.reset();
  story_.reset();
  if (!level_.gameMc) return;
  messages_ = std::make_unique<MessageBox>(level_.gameMc, level_, scheduler,
                                           [this](int n) { return level_.messageKey(n); });
  story_ = std::make_unique<StoryBox>(level_.gameMc, level_, level_.storyData());
}

void LevelTexts::MFuntxt(int n) {
  if (messages_) messages_->MFuntxt(n);
}

void LevelTexts::needobjtext() {
  auto panell = level_.stageClip("panell");
  if (!panell) return;
  auto value = [this](std::string_view c) { return level_.counter(c); };
  // A room target tapped with no view open is looked up by the scene first.
  std::optional<int> message;
  if (!panell->visible()) message = lockedTargetMessage(level_.lockedTargets(), level_.sceneLabel(), value);
  if (!message) message = lockedTargetMessage(level_.lockedTargets(), panell->currentLabel(), value);
  if (message && *message > 0) MFuntxt(*message);
}

}  // namespace quorlin
