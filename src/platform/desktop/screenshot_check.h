// Checks a saved screenshot: a PNG that opens, has pixels and shows more than one flat colour.
#pragma once

#include <string>

namespace quorlin {

// "" when the screenshot looks drawn, else what is wrong with it. Drawn means the most common
// colour covers less than 99 % of the picture.
std::string checkScreenshot(const std::string& path);

}  // namespace quorlin
