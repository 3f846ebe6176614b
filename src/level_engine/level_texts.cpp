// The level's texts: the text table, and the message and story boxes made on the game scene's
// stage clip.
#include "level_engine/level_texts.h"

#include "level_engine/vgamecontainer.h"
#include "runtime/text_field.h"
#include "ui_library/item_name_box.h"
#include "ui_library/language_layouts.h"

namespace quorlin {

// Until the level has its container the level's own `Language` decides, so `readTextTable` has to
// run again if the shell then brings another language.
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
  // The clip moves first because `txt` is looked up on the frame it then shows.
  languageMc->gotoAndStop(std::string_view(shellLanguage()));
  // The old table goes before the new one is read, so a clip without `txt` or a text that fails to
  // parse leaves `levelText` answering "" rather than the former language's texts.
  Textxml.reset();
  if (auto txt = languageMc->findAs<TextField>("txt")) {
    auto parsed = parseXml(txt->text());
    if (parsed) Textxml = std::move(parsed).value();
  }
}

void LevelTexts::makeTextBoxes(Scheduler& scheduler) {
  // Both boxes go before the stage clip is checked, so none outlives a call that finds no clip.
  messages_.reset();
  story_.reset();
  if (!level_.gameMc) return;
  messages_ = std::make_unique<MessageBox>(level_.gameMc, level_, scheduler,
                                           [this](int n) { return level_.messageKey(n); });
  story_ = std::make_unique<StoryBox>(level_.gameMc, level_, level_.storyData());
  captioned_.clear();
  level_.gameMc->addEventListener(EventType::EnterFrame, &level_, "lockedcaptions",
                                  [this](Event&) { captionLockedTargets(); });
}

void LevelTexts::MFuntxt(int n) {
  if (messages_) messages_->MFuntxt(n);
}

std::optional<int> LevelTexts::lockedTargetMessage() const {
  auto panell = level_.stageClip("panell");
  if (!panell) return std::nullopt;
  auto value = [this](std::string_view c) { return level_.counter(c); };
  // A room target tapped with no view open is looked up by the scene first.
  std::optional<int> message;
  if (!panell->visible()) message = quorlin::lockedTargetMessage(level_.lockedTargets(), level_.sceneLabel(), value);
  // An open view comes straight here; with none open this runs only when the scene gave no line. A
  // message of 0 or less counts as none, yet a 0 found for the scene would still keep the panel's
  // label from being tried.
  if (!message) message = quorlin::lockedTargetMessage(level_.lockedTargets(), panell->currentLabel(), value);
  if (message && *message > 0) return message;
  return std::nullopt;
}

void LevelTexts::needobjtext() {
  if (std::optional<int> message = lockedTargetMessage()) MFuntxt(*message);
}

namespace {

// The captions of the shown tap zones `objtext` and `hit` below `o`.
void zoneCaptions(const DisplayObject& o, std::vector<std::shared_ptr<TextField>>& out, int depth) {
  const DisplayObjectContainer* c = o.asContainer();
  // From a start at 0 the search goes seven levels down; the room search starts at 5, so it looks
  // only at a thing's children and grandchildren.
  if (!o.visible() || !c || depth > 6) return;
  for (const DisplayObjectPtr& child : c->children()) {
    if (!child->visible()) continue;
    if (child->name() == "objtext" || child->name() == "hit") {
      if (const DisplayObjectContainer* zone = child->asContainer())
        if (auto field = std::dynamic_pointer_cast<TextField>(zone->getChildByName("caption"))) out.push_back(field);
    } else {
      zoneCaptions(*child, out, depth + 1);
    }
  }
}

}  // namespace

void LevelTexts::captionLockedTargets() {
  auto panell = level_.stageClip("panell");
  if (!panell || !level_.gameMc) return;
  std::vector<std::shared_ptr<TextField>> fields;
  if (panell->visible()) {
    zoneCaptions(*panell, fields, 0);
  } else {
    for (const DisplayObjectPtr& thing : level_.gameMc->children())
      if (thing->visible() && thing != panell) zoneCaptions(*thing, fields, 5);
  }
  if (fields.empty()) return;
  const std::string text = lockedTargetText();
  if (text.empty()) return;
  constexpr double kSmallest = 8;
  for (const auto& field : fields) {
    Caption& c = captioned_[field.get()];
    // A field made anew where an old one stood starts as drawn.
    if (c.field.lock() != field) c = {field, field->text(), field->fontSize(), field->fieldHeight(), "", false};
    // Skips a field that still reads what the last pass left: the message if it fitted, the drawn
    // caption if not. Without the second case a message too long for its zone would be refitted at
    // every frame.
    if (c.given == text && field->text() == (c.fits ? text : c.drawn)) continue;
    c.given = text;
    // Fitting starts from the drawn size and height, not the current ones, so a short message
    // after a long one is not held to the shrunken size.
    field->fitText(text, c.height, c.size, kSmallest);
    c.fits = field->textHeight() + 2 * TextField::Gutter <= c.height && field->textWidth() <= field->fieldWidth();
    if (c.fits) continue;
    // Size and height go back along with the text, so the drawn caption does not stand in the
    // fitted form.
    field->setFontSize(c.size);
    field->setText(c.drawn);
    field->setFieldSize(field->fieldWidth(), c.height);
  }
}

std::string LevelTexts::lockedTargetText() const {
  const std::optional<int> message = lockedTargetMessage();
  const std::string language = level_.shellLanguage();
  if (!message || drawnTextLanguage(language)) return "";
  const std::string key = level_.messageKey(*message);
  return key.empty() ? "" : level_.levelText(key);
}

}  // namespace quorlin
