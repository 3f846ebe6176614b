/*
 * Looks up the item kind's text and returns it even when the box has no field to show it.
 */
#include "ui_library/item_name_box.h"

#include "runtime/text_field.h"

namespace quorlin {

std::string showItemName(MovieClip& tweenbox, const LevelTextHost& level, int kind) {
  std::string langstr = level.levelText(itemNameKey(kind));
  if (auto field = tweenbox.findAs<TextField>("txtObject1")) field->setText(langstr);
  return langstr;
}

}  // namespace quorlin
