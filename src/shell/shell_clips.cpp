// The shell's clips that carry a first-frame script of their own: they stop, take themselves
// out of pointer input, show the current language, hide themselves or wire their buttons.
#include "shell/shell_clips.h"

#include "runtime/text_field.h"
#include "shell/common_code.h"
#include "shell/scrollbar_clip.h"
#include "shell/shell.h"
#include "ui_library/library_clip.h"

namespace quorlin {

void registerLanguagePanel(ClassSpace& classes);
void registerUpdatePanel(ClassSpace& classes);

Shell* findShell(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (auto* shell = dynamic_cast<const Shell*>(p)) return const_cast<Shell*>(shell);
  return nullptr;
}

void LanguageTextClip::setup() {
  addFrameScript(1, [this] {
    stop();
    setMouseEnabled(false);
    setMouseChildren(false);
    if (Shell* shell = findShell(*this)) gotoAndStop(std::string_view(shell->state().Language));
  });
}

namespace {

// A clip whose first frame runs fn with the shell it stands under.
template <class Fn>
class FirstFrameClip : public MovieClip {
 public:
  explicit FirstFrameClip(Fn fn) : fn_(std::move(fn)) {}

 protected:
  void setup() override {
    addFrameScript(1, [this] {
      if (Shell* shell = findShell(*this)) fn_(*this, *shell);
    });
  }

 private:
  Fn fn_;
};

template <class Fn>
void registerFirstFrame(ClassSpace& classes, const std::string& name, Fn fn) {
  classes.registerClass(name, [fn] { return std::make_shared<FirstFrameClip<Fn>>(fn); });
}

void onPress(MovieClip& clip, std::string_view path, std::string_view name,
             std::function<void()> fn) {
  if (auto o = clip.find(path))
    o->addEventListener(EventType::MouseDown, &clip, name, [fn](Event&) { fn(); });
}

// The logo animation: its last frame leads to the declaration frame.
class OrvLogo : public MovieClip {
 protected:
  void setup() override {
    addFrameScript(120, [this] {
      stop();
      if (Shell* shell = findShell(*this)) shell->logoEndFromClip();
    });
  }
};

// The start-up clip on the declaration frame: it moves the shell on and plays its sounds.
class StartupClip : public MovieClip {
 protected:
  void setup() override {
    addFrameScript(1, [this] {
      if (Shell* shell = findShell(*this)) shell->gotoAndStop("purchase");
    });
    const std::pair<int, const char*> sounds[] = {{10, "skyswoosh"}, {30, "kidslaugh"}, {61, "buttonspopup"}};
    for (const auto& [frame, sound] : sounds)
      addFrameScript(frame, [this, sound = sound] {
        if (Shell* shell = findShell(*this)) shell->Playsound(sound);
      });
    addFrameScript(74, [this] { stop(); });
  }
};

// The exit panel: frame 1 wires its buttons; frame 2 goes back to frame 1 at once, so moving
// the panel to frame 2 runs the set-up again.
class ExitPanelClip : public MovieClip {
 protected:
  void setup() override {
    addFrameScript(1, [this] {
      stop();
      Shell* shell = findShell(*this);
      if (!shell) return;
      onPress(*this, "mv2.exit_btn", "quitFun", [shell] { shell->quitFun(); });
      onPress(*this, "mv2.enter_inside", "Enter_in", [shell] { shell->Enter_in(); });
    });
    addFrameScript(2, [this] { gotoAndStop(1); });
  }
};

// The spinner of the consent reminder: it waits on frame 1; played, it hides the reminder at
// frame 118, whether the consent form has loaded or not.
class ConsentSpinner : public MovieClip {
 protected:
  void setup() override {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(118, [this] {
      gotoAndStop(1);
      if (Shell* shell = findShell(*this)) shell->consentReminderDone();
    });
  }
};

// What a small clip does on its first frame.
enum Behaviour : unsigned {
  Stop = 1u << 0,
  NoInput = 1u << 1,    // neither the clip nor its children take input
  NoOwnInput = 1u << 2, // the clip does not, its children still do
  LanguageFrame = 1u << 3,
  Hide = 1u << 4,
};

// What an animation does on its last frame: nothing (it loops), stop there, or go back to its
// first frame, whose script then runs again.
enum class AtEnd { Loop, Stop, Rewind };

class SmallClip : public MovieClip {
 public:
  explicit SmallClip(unsigned behaviour, int lastFrame = 0, AtEnd atEnd = AtEnd::Loop)
      : behaviour_(behaviour), lastFrame_(lastFrame), atEnd_(atEnd) {}

 protected:
  void setup() override {
    addFrameScript(1, [this] {
      if (behaviour_ & Stop) stop();
      if (behaviour_ & (NoInput | NoOwnInput)) setMouseEnabled(false);
      if (behaviour_ & NoInput) setMouseChildren(false);
      if (behaviour_ & Hide) setVisible(false);
      if (behaviour_ & LanguageFrame)
        if (Shell* shell = findShell(*this)) gotoAndStop(std::string_view(shell->state().Language));
      // A looping clip whose script only turns its input off needs it once: without it, its
      // frames only count, and a still screen can sleep through them.
      if (atEnd_ == AtEnd::Loop && (behaviour_ & ~(NoInput | NoOwnInput)) == 0) addFrameScript(1, nullptr);
    });
    if (atEnd_ != AtEnd::Loop)
      addFrameScript(lastFrame_, [this] {
        if (atEnd_ == AtEnd::Stop)
          stop();
        else
          gotoAndStop(1);
      });
  }

 private:
  unsigned behaviour_;
  int lastFrame_;
  AtEnd atEnd_;
};

struct SmallClipSpec {
  const char* name;
  unsigned behaviour;
  int lastFrame = 0;
  AtEnd atEnd = AtEnd::Loop;
};

void registerSmallClips(ClassSpace& classes, std::initializer_list<SmallClipSpec> specs) {
  for (const SmallClipSpec& c : specs)
    classes.registerClass(c.name, [c] { return std::make_shared<SmallClip>(c.behaviour, c.lastFrame, c.atEnd); });
}

}  // namespace

void registerShellClips(ClassSpace& classes, const Movie& movie) {
  for (const auto& [name, symbol] : movie.symbols())
    if (name.rfind("Txt_", 0) == 0) classes.registerClass<LanguageTextClip>(name);
  if (movie.name == "PM_UI") {
    registerLanguagePanel(classes);
    classes.registerClass<Scrollbar>("Scrollbar");
    // The shared in-level clips and their small clips reach the shell through the one bridge.
    registerUiLibraryClips(classes, CommonCode::provider());
    return;
  }
  if (movie.name == "DesignPanel") {
    // The design's second language clip still takes pointer input; its first is a "Txt_" clip.
    registerSmallClips(classes, {{"designSubtitle", Stop | LanguageFrame}});
    return;
  }
  if (movie.name != "shell") return;
  classes.registerClass<OrvLogo>("Orv");
  classes.registerClass<StartupClip>("startupClip");
  classes.registerClass<ExitPanelClip>("Symbol6copy5_204");
  classes.registerClass<ConsentSpinner>("Symbol1copy37_202");
  registerSmallClips(classes, {
      {"Symbol13_88", Stop | NoInput | LanguageFrame},
      {"Symbol38copy2_1535", Stop | NoOwnInput | LanguageFrame},
      {"Symbol46copy_330", LanguageFrame},
      {"Symbol11copy16_75", Stop | NoInput},
      {"Symbol13copy6_81", Stop | NoInput},
      {"Symbol8copy68_158", Stop | NoOwnInput},
      {"Symbol14copy17_1604", NoInput},
      {"Symbol163copy2_1559", NoInput},
      {"Tween1_189", Hide},
      {"Symbol1copy50_1661", Stop | NoInput, 119, AtEnd::Stop},
      {"Symbol42copy4_1650", Stop | NoInput, 18, AtEnd::Rewind},
      {"Symbol72copy_1642", Stop, 28, AtEnd::Stop}});
  // The consent reminder: hidden until the consent button shows it.
  registerFirstFrame(classes, "Symbol1copy60_201", [](MovieClip& popup, Shell&) {
    popup.setVisible(false);
    if (auto spinner = popup.findAs<MovieClip>("pros")) spinner->gotoAndStop(1);
    if (auto close = popup.find("btnClose"))
      close->addEventListener(EventType::Click, &popup, "close", [&popup](Event&) { popup.setVisible(false); });
  });
  registerUpdatePanel(classes);
  // The ask panel.
  registerFirstFrame(classes, "Symbol18copy8_34", [](MovieClip& panel, Shell& shell) {
    onPress(panel, "no", "close", [&panel, &shell] {
      shell.ClickSound();
      panel.setVisible(false);
      shell.state().idvalue = 0;
    });
  });
  // The pause panel hides itself; the splash frame wires its continue button.
  registerFirstFrame(classes, "Symbol9copy6_16", [](MovieClip& panel, Shell&) { panel.setVisible(false); });
  // The advert-unavailable panel.
  registerFirstFrame(classes, "Symbol31copy2_193", [](MovieClip& panel, Shell& shell) {
    shell.toLanguageFrame(panel, {"txt77", "txt78", "txt79"});
    if (auto close = panel.find("btnClose"))
      close->addEventListener(EventType::Click, &panel, "close", [&panel, &shell](Event&) {
        shell.btnSoundFun();
        panel.setVisible(false);
      });
  });
  // A notice popup with one text.
  registerFirstFrame(classes, "Symbol6copy32_271", [](MovieClip& panel, Shell& shell) {
    panel.setVisible(false);
    panel.stop();
    shell.toLanguageFrame(panel, {"txt"});
    onPress(panel, "btnClose", "close", [&panel, &shell] {
      shell.ClickSound();
      panel.setVisible(false);
    });
  });
  // The games-service sign-in popup.
  registerFirstFrame(classes, "loginpopup_mc", [](MovieClip& popup, Shell& shell) {
    popup.stop();
    popup.setVisible(false);
    onPress(popup, "loginBtn", "login", [&shell] { shell.login(); });
    onPress(popup, "clbtn", "close", [&popup, &shell] {
      shell.ClickSound();
      popup.setVisible(false);
    });
  });
  // The cloud sync popup: its confirmation starts hidden.
  registerFirstFrame(classes, "SYNC_POP_mc", [](MovieClip& popup, Shell& shell) {
    popup.stop();
    if (auto alert = popup.find("alert")) alert->setVisible(false);
    onPress(popup, "btnClose", "close", [&popup, &shell] {
      shell.ClickSound();
      popup.setVisible(false);
    });
  });
  // The cloud retrieving popup.
  registerFirstFrame(classes, "Symbol1copy18_25", [](MovieClip& popup, Shell& shell) {
    popup.setVisible(false);
    if (auto spinner = popup.findAs<MovieClip>("pros")) spinner->gotoAndStop(1);
    if (auto close = popup.find("btnClose"))
      close->addEventListener(EventType::Click, &popup, "close", [&popup, &shell](Event&) {
        shell.ClickSound();
        popup.setVisible(false);
      });
  });
  // The continue label of the title.
  registerFirstFrame(classes, "Tween10copy2_281", [](MovieClip& label, Shell& shell) {
    label.stop();
    label.gotoAndStop(std::string_view(shell.state().Language));
    if (auto t = label.findAs<TextField>("vTxt2")) t->setText(std::to_string(shell.continueLevel()));
  });
}

}  // namespace quorlin
