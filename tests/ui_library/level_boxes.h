// A level stage clip with the message box `Mtxt` (34 messages), the story box `stxt` (26 pages)
// and the fail panel `failpanel` (5 texts), each frame with its own language layouts `lang_box`:
// frames 1 and 2 with the text fields, 3 and 4 a drawn text.
#pragma once

#include <string>

#include "runtime/movie.h"

namespace quorlin::testing {

// Top edge and height of `Txtbox1` on frames 1 and 2, kept as constants so tests can work out
// where a resized field lands: one 28 px line centred in the 40 px field starts (40 - 28) / 2 = 6
// px lower, at 106.
inline constexpr double kFieldY = 100;
inline constexpr double kFieldHeight = 40;

inline std::string levelBoxesJson() {
  // Gives each frame its own `lang_box` instance, listed for that frame alone; they share one
  // name, so a lookup by path meets the one on the current frame. Children in `extra` carry no
  // frame list and stand on every frame.
  auto perFrame = [](int frames, const std::string& extra) {
    std::string kids;
    for (int f = 1; f <= frames; ++f)
      kids += std::string(f > 1 ? "," : "") + R"({"symbol":"LangBox","name":"lang_box","frames":)" +
              std::to_string(f) + "}";
    return extra.empty() ? kids : kids + "," + extra;
  };
  // Labels count from 1 in the order of `ids`, english 1 to korean 5, so a sixth language also
  // needs a sixth frame on SkipLabel.
  std::string languages;
  const char* ids[] = {"english", "arabic", "french", "hebrew", "korean"};
  for (int k = 0; k < 5; ++k) languages += std::string(k ? "," : "") + "\"" + ids[k] + "\":" + std::to_string(k + 1);
  std::string buttons;
  // Each entry starts with its comma because the buttons are appended after other children; placed
  // first in a list they would break the JSON.
  for (const char* b : {"nextbtn", "prevbtn", "closetextbtn"})
    buttons += R"(,{"symbol":"Button","name":")" + std::string(b) + R"(","y":300})";
  return R"({"symbols":[
    {"class":"LangBox","bounds":[0,0,300,200],"frames":4,"stops":true,"children":[
      {"text":"","name":"Txtbox1","frames":[1,2],"y":)" + std::to_string(kFieldY) + R"(,"width":300,"height":)" +
         std::to_string(kFieldHeight) + R"(,"size":20},
      {"text":"","name":"Txtbox2","frames":[1,2],"y":10,"width":300,"height":30,"size":20},
      {"text":"drawn","name":"art","frames":[3,4]}]},
    {"class":"Button","bounds":[0,0,60,40],"children":[{"text":"go","name":"caption"}]},
    {"class":"SkipLabel","bounds":[0,0,60,40],"frames":5,"stops":true,"labels":{)" + languages + R"(}},
    {"class":"SkipButton","bounds":[0,0,60,40],"children":[{"symbol":"SkipLabel","name":"txt"}]},
    {"class":"Mtxt","bounds":[0,0,300,200],"frames":34,"stops":true,"children":[)" + perFrame(34, "") + R"(]},
    {"class":"stxt","bounds":[0,0,300,400],"frames":26,"stops":true,"children":[)" +
         perFrame(26, R"({"symbol":"SkipButton","name":"skipbtn","y":300})") + buttons +
         R"(,{"text":"","name":"pagetxt","y":260,"width":300,"height":30,"size":16}]},
    {"class":"failpanel","bounds":[0,0,300,200],"frames":5,"stops":true,"children":[)" + perFrame(5, "") + R"(]},
    {"class":"gameMc","bounds":[0,0,1280,720],"children":[
      {"symbol":"Mtxt","name":"Mtxt","visible":false},
      {"symbol":"stxt","name":"stxt","visible":false},
      {"symbol":"failpanel","name":"failpanel","visible":false}]}]})";
}

}  // namespace quorlin::testing
