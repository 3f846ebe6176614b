// The texts a banner hides: every visible, non-empty text field of a tree (the banner's own
// aside) whose letters, not its whole field, meet the banner's bounds on the stage.
#pragma once

#include <string>
#include <vector>

#include "runtime/display_object.h"
#include "runtime/text_field.h"

namespace quorlin::testing {

struct TextsUnder {
  int looked = 0;                   // the texts looked at
  std::vector<std::string> hidden;  // each hidden one: name, text and where its letters start
};

inline TextsUnder textsUnder(DisplayObject& root, DisplayObject& banner, const DisplayObject& stage) {
  const Rect cover = banner.getBounds(&stage);
  std::vector<DisplayObjectPtr> all;
  collectSubtree(root, all);
  TextsUnder out;
  for (const auto& o : all) {
    auto field = std::dynamic_pointer_cast<TextField>(o);
    if (!field || field->text().empty() || !field->visibleOnStage() || banner.asContainer()->contains(*field))
      continue;
    ++out.looked;
    const double w = field->textWidth(), fw = field->fieldWidth();
    const double left = field->align() == TextAlign::Center ? (fw - w) / 2
                        : field->align() == TextAlign::Right ? fw - TextField::Gutter - w
                                                             : TextField::Gutter;
    const Point a = field->localToGlobal({left, TextField::Gutter});
    const Point b = field->localToGlobal({left + w, TextField::Gutter + field->textHeight()});
    if (Rect{a.x, a.y, b.x - a.x, b.y - a.y}.intersects(cover))
      out.hidden.push_back(field->name() + " \"" + field->text() + "\" from " + std::to_string(a.x) + "," +
                           std::to_string(a.y) + " to " + std::to_string(b.x) + "," + std::to_string(b.y));
  }
  return out;
}

}  // namespace quorlin::testing
