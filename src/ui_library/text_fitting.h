// Filling a level text field at run time: the field grows to its text (several lines, word
// wrap), and a field kept centred is moved by half the change of its height.
#pragma once

#include <string>

#include "runtime/text_field.h"

namespace quorlin {

// Sets the text with automatic size; returns the field's height before (`textField1startheight`).
double fillGrowing(TextField& field, std::string text, AutoSize anchor);
// Moves the field down by half of (start height - its height now), so the text stays centred
// on the field's former centre line.
void keepCentred(TextField& field, double startHeight);

}  // namespace quorlin
