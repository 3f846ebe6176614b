// The pager of a clip with several pages: a clip of a level's art, placed on every page of its
// parent, with the buttons `btnLeft` and `btnRight`. It holds its parent on the page shown, and
// its buttons turn the parent a page back or on; `btnLeft` hides on the first page, `btnRight` on
// the last (a one-page parent shows only `btnRight`, which changes nothing).
#pragma once

#include "runtime/movie_clip.h"

namespace quorlin {

class Pager : public MovieClip {
 public:
  // The class name the level's art gives it.
  static constexpr const char* kClass = "mcNavigationparentcopy25_15";

 protected:
  void setup() override;

 private:
  MovieClip* pages() const;
  void setButtons();
  void turn(int by);
};

}  // namespace quorlin
