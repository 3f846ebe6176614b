// The level's texts: the text table `Textxml` of the shell's language, read from the game scene's
// language clip `LanguageMC`, and the message and story boxes made on the game scene's stage clip.
// It reads the level's message mapping `messageKey`, its story data and its locked-target lines;
// the level is the story box's host.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formats/xml_bridge.h"
#include "runtime/scheduler.h"
#include "ui_library/message_box.h"
#include "ui_library/story_box.h"

namespace quorlin {

class Vgamecontainer;

class LevelTexts {
 public:
  explicit LevelTexts(Vgamecontainer& level);

  // The shell's `Language` (the level's own before the hand-over), and the text of key `txt<N>` in
  // the text table; "" when the table lacks the key or there is no table.
  std::string shellLanguage() const;
  std::string levelText(std::string_view key) const;
  // The name of item `kind`: text `txt<70 + kind>` of the text table.
  std::string itemName(int kind) const;
  // The language clip `LanguageMC` sent to the shell's language and its text `txt` read as the
  // text table; a text that does not parse leaves no table.
  void readTextTable();
  // The message and story boxes on the stage clip `gameMc`, their timeouts on `scheduler`; none
  // without a stage clip.
  void makeTextBoxes(Scheduler& scheduler);

  // The message box taken down with its timeout, as the level stops.
  void endMessages() { messages_.reset(); }
  // Shows message n in the message box `Mtxt` for 3000 ms, by the level's mapping `messageKey`;
  // nothing before the game scene has made the box.
  void MFuntxt(int n);
  // The locked-target message: the message of the level's `lockedTargets` line for the view
  // `panell` shows and that view's counter; nothing when no line matches.
  void needobjtext();
  // The text of the message a press on a locked target would show now, in the player's language
  // ("" when no line matches, or the language's texts are drawn art).
  std::string lockedTargetText() const;
  // The captions of the shown tap zones of waiting targets (`objtext`, `hit`) in the open view,
  // or in the room with none open, read that message, fitted to their fields; a zone with no
  // message for the moment keeps its caption. Run at every frame of the stage clip.
  void captionLockedTargets();
  // The story box `stxt`, made by the game scene from the level's `storyData`; null before.
  StoryBox* storyBox() const { return story_.get(); }

  std::optional<XmlElement> Textxml;

 private:
  std::optional<int> lockedTargetMessage() const;
  // Each zone's caption as the level drew it and the text it was last given, so that a frame
  // refits only what changed and a message too long for the zone leaves the drawn caption.
  struct Caption {
    std::weak_ptr<TextField> field;
    std::string drawn;
    double size = 0, height = 0;
    std::string given;
    bool fits = false;
  };
  std::map<const TextField*, Caption> captioned_;

  Vgamecontainer& level_;
  std::unique_ptr<MessageBox> messages_;
  std::unique_ptr<StoryBox> story_;
};

}  // namespace quorlin
