// The UI library's scroll bar clip as the shell's class lookup makes it: it knows the stage its
// drag follows (`stageIns`), which the lookup sets before handing it out.
#pragma once

#include "runtime/movie_clip.h"

namespace quorlin {

class Stage;

class Scrollbar : public MovieClip {
 public:
  Stage* stageIns = nullptr;
};

}  // namespace quorlin
