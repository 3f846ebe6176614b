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
//
// Its tables (run by the engine's step machine) hold the rooms, the item window and room "main5"
// (panels 8 and 9). Panel "a8" (hotspot `mov8`, counter `puzzle14`) has the nested step clip
// `mc8.mc8a`: click steps "a1" and "a2", the own step "c1" (it goes on to "a4" once `puzzle15` is
// 1) and the pick-up of `obj5` (kind 5) at "a4"; its further step clip `hole` gives its `pin`
// (kind 7, slot 2) on its own counter `puzzle16`; and "a2" waits for kind 3 with message 2. Panel
// "a9" has no steps: its set-up arms the pick-up `obj9` (kind 6) while `puzzle17` is below 2, and
// shows its hint slide `slide2` while `puzzle17` is below 1. The room lays out the pick-up `gemB`
// (kind 5, slot 5, `puzzle13`) and two toys: `toyA` rewinds and sounds its cue "fixx", `toyB`
// sounds "lock" when pressed at rest and stays at its end. The medium presets: `puzzle1` and
// `puzzle20` (2) in memory, `puzzle23` (1) saved. Its room view moves the progress clip `mc5` on
// to "a2" and "a3" as `puzzle24` reaches 1 and 2 and hides it at 3, and shows `mov9` while
// `puzzle24` is below 2.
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
  // The level's progress rates, and the scene its start enters in place of the resume scene.
  ProgressRate rates;
  std::string intro;
  // The rooms whose music plays at full volume (none: every room).
  std::vector<std::string> loud;
  // The room each entry's last step found, with the door's visibility then.
  std::vector<std::pair<std::string, bool>> entered;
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
            {"puzzle21", 0}, {"puzzle22", 0}, {"puzzle13", 0}, {"puzzle14", 0}, {"puzzle15", 0}, {"puzzle16", 0},
            {"puzzle17", 0}, {"puzzle20", 0}, {"puzzle23", 0}, {"puzzle24", 0}};
  }
  std::vector<TaskGoal> taskGoals() const override { return {{"puzzle21", 1}, {"puzzle22", 1}}; }
  tables::LevelTables levelTables() const override;
  ProgressRate progressRate() const override { return rates; }
  std::string introScene() const override { return intro; }
  void roomEntered(std::string_view room) override {
    auto door = gameMc->find("door");
    entered.emplace_back(room, door && door->visible());
  }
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
    if (room == "main3") return {{"door", roomsPart().atLeast("puzzle51", 1)}};
    using Rule = Shown::Rule;
    if (room == "main5")
      return {{"mc5", roomsPart().atLeast("puzzle24", 1), Rule::Stage, "a2"},
              {"mc5", roomsPart().atLeast("puzzle24", 2), Rule::Stage, "a3"},
              {"mc5", roomsPart().atLeast("puzzle24", 3), Rule::Hide},
              {"mov9", roomsPart().below("puzzle24", 2)}};
    return {};
  }
  std::map<std::string, std::string, std::less<>> soundCues() const override { return {{"fixx", "door"}}; }
  std::vector<std::string> main2Arr() const override { return {"zoom3", "zoom1"}; }
  bool barFull() const override { return tasvar[2] >= 1; }
  int LastFNo() const override { return 49; }
  void congHandler() override {
    ++entries["cong"];
    Vgamecontainer::congHandler();
  }
  void taskEndRule() override;
  const VideoLinks* levelVideos() const override;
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
  // The rooms play "MsoundBg1", the cutscene "zoom2" "MsoundBg1a".
  std::string sceneMusic(std::string_view scene) const override {
    if (scene == "main1" || scene == "main2") return "MsoundBg1";
    return scene == "zoom2" ? "MsoundBg1a" : "";
  }
  std::vector<std::string> cutscenes() const override { return {"zoom2"}; }
  std::vector<std::string> loudRooms() const override { return loud; }
  PuzzleCompleteForm puzzleCompleteForm() const override { return form; }
  std::vector<DropRow> dropTable() const override {
    std::vector<DropRow> rows = {{"main1", "", "chest", "a1", 1, "puzzle4", "fix", {}, {}},
                                 {"main2", "", "clue", "a3", 4, "puzzle2", "", {}, {}}};
    for (DropRow& row : Vgamecontainer::dropTable()) rows.push_back(std::move(row));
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
  void clueSteps();
  void lockPanel();
  void tilePanel();
};

}  // namespace quorlin::testing
