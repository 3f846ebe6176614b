// The stage drawn by the desktop renderer into a PNG, with no window: for play scripts and
// tests that look at a screen.
#pragma once

#include <string>

namespace quorlin {

class DisplayObject;

// Draws root at the stage size into the PNG at path; "" when saved, else what went wrong.
std::string saveStagePng(const DisplayObject& root, int width, int height, const std::string& path);

}  // namespace quorlin
