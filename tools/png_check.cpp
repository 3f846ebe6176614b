// Checks that a screenshot of the game is neither empty nor one flat colour: png_check FILE.
#include <cstdio>
#include <string>

#include "platform/desktop/screenshot_check.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: png_check FILE\n");
    return 2;
  }
  std::string problem = quorlin::checkScreenshot(argv[1]);
  if (!problem.empty()) {
    std::fprintf(stderr, "png_check: %s\n", problem.c_str());
    return 1;
  }
  std::printf("png_check: %s looks drawn\n", argv[1]);
  return 0;
}
