#include "ui_library/text_fitting.h"

namespace quorlin {

double fillGrowing(TextField& field, std::string text, AutoSize anchor) {
  double start = field.height();
  // Wrapping first, so the field keeps its width and grows only in height.
  field.setMultiline(true);
  field.setWordWrap(true);
  field.setAutoSize(anchor);
  field.setText(std::move(text));
  return start;
}

void keepCentred(TextField& field, double startHeight) {
  field.setY(field.y() + (startHeight - field.height()) / 2);
}

}  // namespace quorlin
