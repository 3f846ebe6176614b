// The shell's clips with a first-frame behaviour of their own, registered by class name.
#pragma once

#include "runtime/class_space.h"
#include "runtime/movie_clip.h"

namespace quorlin {

class Shell;

// The shell a clip stands under; null while the clip is off the shell.
Shell* findShell(const DisplayObject& o);

// A language text clip: on its first frame it stops, takes no pointer input and shows the frame
// named by the shell's language.
class LanguageTextClip : public MovieClip {
 protected:
  void setup() override;
};

// Registers the shell's own clip classes, and every language text clip (a symbol named
// "Txt_...") of the movie.
void registerShellClips(ClassSpace& classes, const Movie& movie);

}  // namespace quorlin
