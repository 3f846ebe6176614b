// The UI library's small clips inside its other clips: language texts, font-group texts, the
// level number, buttons that call the bridge or the shell, coin animations and the hard-mode
// badge.
#include "persistence/shell_state.h"
#include "ui_library/language_layouts.h"
#include "ui_library/library_clip.h"

namespace quorlin {

namespace {

// What a text clip's first frame does.
enum Behaviour : unsigned {
  Stop = 1u << 0,
  NoInput = 1u << 1,     // neither the clip nor its children take presses
  NoOwnInput = 1u << 2,  // the clip does not, its children still do
  LanguageFrame = 1u << 3,       // the frame named by the bridge's language
  ShellLanguageFrame = 1u << 4,  // the frame named by the shell's language
};

LibraryClip::Script firstFrame(unsigned behaviour) {
  return [behaviour](LibraryClip& c) {
    if (behaviour & Stop) c.stop();
    if (behaviour & (NoInput | NoOwnInput)) c.setMouseEnabled(false);
    if (behaviour & NoInput) c.setMouseChildren(false);
    if (behaviour & LanguageFrame) c.gotoAndStop(std::string_view(c.language()));
    if (behaviour & ShellLanguageFrame)
      if (ShellState* s = c.shell()) c.gotoAndStop(std::string_view(s->Language));
  };
}

LibraryClip::Script rewind() {
  return [](LibraryClip& c) { c.gotoAndStop(1); };
}

// The level number `ssst` in the text field at path.
LibraryClip::Script levelNumber(std::string field) {
  return [field](LibraryClip& c) {
    if (ShellState* s = c.shell()) c.setText(field, std::to_string(s->ssst));
  };
}

LibraryClip::Script pressCalls(std::string operation) {
  return [operation](LibraryClip& c) { c.wire("", operation); };
}

}  // namespace

void registerTextClips(ClassSpace& classes, const BridgeProvider& bridge) {
  const std::pair<const char*, unsigned> languageClips[] = {
      {"Symbol13copy11_153", Stop | NoInput | LanguageFrame},
      {"Symbol13copy12_117", LanguageFrame | NoInput},
      {"Symbol147copy_272", Stop | LanguageFrame},
      {"Symbol14copy_29", NoInput},
      {"Symbol22copy13_132", LanguageFrame},
      {"Symbol22copy3_140", LanguageFrame | NoOwnInput},
      {"Symbol29copy9_123", Stop | LanguageFrame | NoInput},
      {"Symbol2copy3_89", Stop | ShellLanguageFrame},
      {"Symbol35copy2_66", Stop | LanguageFrame}};
  for (const auto& [name, behaviour] : languageClips)
    registerLibraryClip(classes, name, bridge, {{1, firstFrame(behaviour)}});

  // The coin counter goes back to rest at its last frame. The shell offers no `newcoingetfun`
  // for it to call, so it calls nothing.
  registerLibraryClip(classes, "Symbol1copy35_297", bridge, {{1, stopFrame()}, {20, rewind()}});
  registerLibraryClip(classes, "Symbol1copy4_82", bridge, {{1, pressCalls("langbtnfun")}});
  registerLibraryClip(classes, "Symbol1copy5_90", bridge, {{1, levelNumber("txt")}});
  registerLibraryClip(classes, "Symbol20_311", bridge, {{1, pressCalls("GotoLevels")}});
  registerLibraryClip(classes, "Symbol23_242", bridge, {{1, [](LibraryClip& strip) {
                        const std::pair<const char*, const char*> links[] = {
                            {"mailorv", "EmailOrv"}, {"fborv", "FbOrv"}, {"instaorv", "InstaOrv"},
                            {"tweetorv", "TweetOrv"}, {"watsapporv", "WappFOrv1"}};
                        for (const auto& [button, operation] : links) strip.wire(button, operation, true);
                      }}});
  registerLibraryClip(classes, "Symbol27copy2_75", bridge,
                      {{1, [](LibraryClip& c) {
                          c.stop();
                          c.gotoAndStop(fontGroupFrame3(c.language()));
                        }},
                       {2, stopFrame()}, {3, stopFrame()}});
  registerLibraryClip(classes, "Symbol28copy_71", bridge, {{1, levelNumber("ltxt")}});
  registerLibraryClip(classes, "Symbol4copy3_275", bridge,
                      {{1, stopFrame()},
                       {3, [](LibraryClip& c) {
                          if (UiBridge* b = c.bridge()) b->operation("ballhit");
                        }},
                       {19, stopFrame()}});
  registerLibraryClip(classes, "Symbol4copy5_296", bridge,
                      {{1, stopFrame()},
                       {2, [](LibraryClip& c) {
                          if (UiBridge* b = c.bridge()) b->operation("coin");
                        }},
                       {20, rewind()}});
  registerLibraryClip(classes, "Symbol55copy2_13", bridge, {{1, [](LibraryClip& badge) {
                        badge.stop();
                        ShellState* s = badge.shell();
                        badge.gotoAndStop(s && s->Hardmode ? 2 : 1);
                      }}});
  registerLibraryClip(classes, "Symbol79_27", bridge, fontGroupScripts());
  registerLibraryClip(classes, "Symbol7copy2_241", bridge, {{1, pressCalls("gotostorefun")}});
}

}  // namespace quorlin
