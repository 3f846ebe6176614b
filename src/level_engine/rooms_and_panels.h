// Rooms and close-up panels: entering a room, its refresh from the progress counters, opening a
// close-up panel from the room's hotspot `mov<k>` and closing it back into the room. A panel is
// frame k of the overlay `panell` (clip `n<k>`, animation clip `n<k>.mc<k>`); each belongs to
// the one room whose panel range holds k. The part keeps the open panel's number; it reaches
// the room table, the level's room hooks and the other parts' steps through the engine.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "level_engine/vgamecontainer.h"

namespace quorlin {

class RoomsAndPanels {
 public:
  explicit RoomsAndPanels(Vgamecontainer& level) : level_(level) {}
  RoomsAndPanels(const RoomsAndPanels&) = delete;
  RoomsAndPanels& operator=(const RoomsAndPanels&) = delete;

  // Room entry, run by every room's handler (the engine registers "<room>Handler" for each room
  // of the table; a level's own handler of that name takes its place): the resume scene
  // recorded, the overlay, banner, message box, fail panel and route prompt hidden, `labclose`,
  // the music, the used-up items, the HUD back, the story box reset, the room's own step, the
  // panel the hidden overlay rests on set up, the room refresh and the progress bar.
  void enterRoom(std::string_view room);
  // The room refresh (`updatecheckFun`): the room's hotspots `mov<k>` armed to open their panels,
  // the room's view from the counters (`roomView`), the room's pick-ups and toys of the level's
  // tables, the hint label undimmed, then the room's own refresh.
  void updatecheckFun();
  // The room's view alone (`roomView`), applied rule by rule: what a step that closes its panel
  // without the whole refresh shows of the room at once.
  void applyRoomView();
  // Opens close-up panel k over the room (`phitfun`, then `paneltweenend`): the hint label
  // dimmed, the hint marks cleared, "panel", the overlay on frame k with `str` = k, its close
  // button `but` to `closezoom`, the panel set up, input on.
  void phitfun(int k);
  // The overlay shown on panel k (`str` := k) with its close button armed, as a step or a puzzle
  // exit shows it: no sound, no set-up (the caller runs it once).
  void showPanelFrame(int k);
  // The panel dispatch (`moviefun`): the set-up of the panel the overlay stands on, when the
  // current room owns it.
  void moviefun();
  // Closes the overlay (the close button `but`, or a finished step): back into the room, which
  // is refreshed, when the room owns the panel; otherwise only hidden and reset.
  void closezoom();
  // The overlay `panell` of the panels and item windows hidden and back on its first frame.
  void closeOverlay();
  // The HUD's hint label `s_hint` at `alpha` (dimmed while a view is open).
  void hintLabelAlpha(double alpha);
  // The panel frame overlay `zoomUI` put into the slot `zoomUI2` of a view's holder; the slot
  // takes no input either way.
  void mountPanelFrame(const MovieClipPtr& holder, bool withOverlay);
  // Panel k's clip `panell.n<k>` and its animation clip `panell.n<k>.mc<k>`.
  MovieClipPtr panelClip(int k) const;
  MovieClipPtr panelContent(int k) const;
  // The room of that label in the room table.
  std::optional<Vgamecontainer::Room> roomOf(std::string_view label) const;
  // Conditions on a counter for a room view.
  std::function<bool()> atLeast(std::string counter, int value) const;
  std::function<bool()> below(std::string counter, int value) const;

  std::string str;  // the open panel's number

 private:
  Vgamecontainer& level_;
};

}  // namespace quorlin
