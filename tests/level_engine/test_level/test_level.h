// A small level on the level engine for the tests: rooms "main1", "main2" (both with music) and
// "main3", a close-up scene "zoom1" (listed in main2Arr) with its back button, a cutscene "zoom2"
// without a handler, two progress counters, three messages and a story of two pages. Its two
// tasks live in "main3": its first entry drops the task banner, and the goals "goal1" and
// "goal2" reach the tasks' goals (`puzzle21`, `puzzle22` at 1) and raise them; 1200 ms after the last task is acknowledged the level ends
// ("cong"). The puzzle screen "zoom51" (skip id 1, hint id 20067, rule text txt5 on the hint
// box's frame 13) closes to "main3"; its skip, like its solution, raises `puzzle51` and opens
// "main3"; it is solved by pressing its "wheels", which ends on the puzzle-complete screen
// "zoom58" 150 ms later; entered while that screen's animation flag is set, it goes on to its
// follow-up instead. Room "main3" also leads to the push board "zoom53", with the standard
// layout whose back button leads to "main2"; its exit button leads to room "main4" (with a way
// back to "main3"), and its follow-up opens item window "iner7" there. Its art is
// Pellimor_1/movie.json beside this file; the play scripts' build writes it again as levels 2, 4
// and 8, for which the level registers too.
//
// Its inventory: room "main1" offers a brass key (kind 1, `puzzle3`) and a pouch (kind 2,
// `puzzle5`); the key opens the chest (`puzzle4`, drop table). The pouch opens item window
// "iner1", which holds a gem (kind 3, `ipuzzle1`); taking it closes the window and uses the
// pouch up. Room "main2" offers two coins (kind 4, stacked in `Gobj1`, `puzzle9` and
// `puzzle10`), a clue with two click steps (`puzzle7`) and, behind the hotspot `mov6`,
// panel "a4" (overlay frame 6) with a three-dial lock (answer 2, 3, 4; clue `puzzle7`; counter `puzzle8`); the
// clue, once both its steps are done, takes coins one at a time (`puzzle2`).
#pragma once

#include <map>
#include <string>

#include "level_engine/vgamecontainer.h"
#include "minigames/push_board.h"
#include "minigames/puzzle_complete.h"

namespace quorlin::testing {

class TestLevel : public Vgamecontainer {
 public:
  // How often each scene handler of the level ran.
  std::map<std::string, int> entries;
  int menuPresses = 0;
  // Rows a test adds to the drop table.
  std::vector<DropRow> extraRows;
  int storyFollowUps = 0;
  // The form of the level's puzzle-complete screen: the one of the level number it is
  // registered for (levels 2 and 3 keep the clip, levels 4 on tell the puzzle by its counter,
  // which the wheels then raise before the screen).
  PuzzleCompleteForm form;
  // Which text hint pages follow the language (every page by default).
  TextHintLayout textLayout;
  // The push board, with the standard layout whose back button leads to "main2", and the
  // puzzle-complete screen.
  PushBoard pushBoard{*this, [] {
    board::Layout layout = board::standardLayout();
    layout.backFrame = "main2";
    return layout;
  }()};
  PuzzleCompleteScreen completion{*this};

 protected:
  void addSceneHandlers() override;
  std::vector<std::pair<std::string, int>> progressCounters() const override {
    return {{"puzzle1", 0}, {"puzzle2", 0}, {"puzzle3", 0}, {"puzzle4", 0}, {"puzzle5", 0},
            {"puzzle7", 0}, {"puzzle8", 0}, {"puzzle9", 0}, {"puzzle10", 0}, {"ipuzzle1", 0},
            {"puzzle11", 0}, {"puzzle12", 0}, {"puzzle19", 0}, {"puzzle62", 0}, {"puzzle51", 0}, {"puzzle71", 0}, {"puzzle72", 0}, {"puzzle73", 0},
            {"puzzle74", 0}, {"puzzle75", 0}, {"puzzle76", 0}, {"puzzle75a", 0}, {"puzzle78", 0}, {"ipuzzle7", 0},
            {"puzzle21", 0}, {"puzzle22", 0}};
  }
  std::vector<TaskGoal> taskGoals() const override { return {{"puzzle21", 1}, {"puzzle22", 1}}; }
  // Room "main1" owns the overlay frames 2 and 3 (panels "a2" and "a3"), "main2" frame 6 (the
  // lock panel "a4", behind the hotspot `mov6`).
  std::vector<Room> rooms() const override { return {{"main1", 1, 2, 3}, {"main2", 2, 6, 7}, {"main3", 3}, {"main4", 4}}; }
  // The hidden box serves panel "a7" of room "main2" (hotspot `mov7`) and is filled once the lock
  // is open; tile 5 solves the panel (`puzzle19`) and hides its box, a wrong tile is used up
  // (counter 2) when its animation ends. Messages 1 (empty drawer) and 2 (away from the panel).
  // Panel "a2" (hotspot `mov2` of room "main1") asks the route question in hard mode while
  // `puzzle62` is 0; "yes" takes the dynamic route and, 400 ms later, turns the panel into "a3".
  std::optional<RoutePrompt> routePrompt() const override { return RoutePrompt{"puzzle62", true, ""}; }
  void routeChosen(bool yes) override;
  std::optional<HiddenBox> hiddenBox() const override {
    return HiddenBox{"a7", "panell.n7.mc7", "panell.n7.mc7.handmc", 5, 1, 2, "panell.n7.mc7.box", true};
  }
  void roomStep(std::string_view room) override;
  void panelSetup(int k) override;
  // Room "main3": the door shows once the puzzle is done; the bell rings (click step, sound
  // "lock", `puzzle11`) and passes its cue "fixx", which plays the effect "door".
  std::vector<Shown> roomView(std::string_view room) const override {
    if (room == "main3") return {{"door", atLeast("puzzle51", 1)}};
    return {};
  }
  std::map<std::string, std::string, std::less<>> soundCues() const override { return {{"fixx", "door"}}; }
  std::vector<std::string> main2Arr() const override { return {"zoom3", "zoom1"}; }
  bool barFull() const override { return tasvar[2] >= 1; }
  int LastFNo() const override { return 49; }
  void startRule() override;
  void congHandler() override {
    ++entries["cong"];
    Vgamecontainer::congHandler();
  }
  void taskEndRule() override;
  std::vector<std::string> skipVideoRow() const override;
  void skipOutcome() override;
  std::string puzzleRoom() const override { return "main3"; }
  RuleText ruleText() const override;
  void solvedPuzzleExit(std::string_view puzzle) override;
  void onclickMenu() override {
    ++menuPresses;
    Vgamecontainer::onclickMenu();
  }
  // Messages 1 and 2 have texts, message 3 a key the table lacks.
  std::string messageKey(int n) const override { return n >= 1 && n <= 3 ? textKey(20 + n) : ""; }
  // Two story pages in one chunk, which raises puzzle2 when closed.
  StoryData storyData() const override { return {{{"txt31", ""}, {"txt32", ""}}, {{1, 2, "puzzle2"}}}; }
  void storyFollowUp(const StoryChunk&) override { ++storyFollowUps; }
  // Panel "a2" shows message 1 while puzzle1 is 0 and message 2 from 1 to 3; panel "a3" none.
  std::span<const LockedTarget> lockedTargets() const override {
    static const LockedTarget table[] = {{"a2", "puzzle1", 0, 0, 1}, {"a2", "puzzle1", 1, 3, 2}};
    return table;
  }
  // The rooms play "MsoundBg1", the cutscene "zoom2" "MsoundBg1a".
  std::string sceneMusic(std::string_view scene) const override {
    if (scene == "main1" || scene == "main2") return "MsoundBg1";
    return scene == "zoom2" ? "MsoundBg1a" : "";
  }
  std::vector<std::string> cutscenes() const override { return {"zoom2"}; }
  PuzzleCompleteForm puzzleCompleteForm() const override { return form; }
  std::vector<ItemWindow> itemWindows() const override { return {{2, "iner1", "ipuzzle1", 1, {}, 2}}; }
  std::vector<DropRow> dropTable() const override {
    std::vector<DropRow> rows = {{"main1", "", "chest", "a1", 1, "puzzle4", "fix", {}, {}},
                                 {"main2", "", "clue", "a3", 4, "puzzle2", "", {}, {}}};
    rows.insert(rows.end(), extraRows.begin(), extraRows.end());
    return rows;
  }
  std::vector<Stackable> stackables() const override { return {{4, &Vgamecontainer::Gobj1, "Gobj1"}}; }
  // Its hints. Room "main1": the key's hotspot 1 until it is taken, then a hand from the key to
  // the chest (charge id 101, path frame 9) until the chest is open, then the pouch's blink
  // (102) until the gem is taken, then the back mark. Room "main2": the free pointer on frame 3
  // until the lock is open. Panel "a4": text page 4 (charge id 801, text txt2), whose closing
  // leaves `slide1`; window "iner1": the hotspot 2 of room "main2". The puzzle "zoom51": text
  // page 14 (20067). Room "main3" gives no hint.
  std::vector<HintBranch> hintTree() const override;
  std::map<int, std::string> hintTexts() const override { return {{4, "txt2"}}; }
  std::vector<HintSlide> hintSlides() const override { return {{"a4", 4, 1, "n4.slide1"}}; }
  TextHintLayout textHintLayout() const override { return textLayout; }
  int wrongCodeMessage() const override { return 2; }
  std::string lockSound() const override { return "lock"; }

 private:
  // The puzzle's follow-up, skipped or solved: `puzzle51` raised and room "main3".
  void puzzleDone();
  // The room pick-ups: `clip` in pick-up slot n while `counter` is below 1, else hidden.
  void armPickup(int n, const char* clip, int kind, const char* counter);
  void clueSteps();
  void lockPanel();
  void tilePanel();
};

}  // namespace quorlin::testing
