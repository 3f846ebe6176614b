// The level script's frame and record: scene dispatch, the hand-over, the start scene's Play and
// Continue, and the record's fresh start, restore and clearing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "level_engine/level_game.h"
#include "runtime/class_space.h"
#include "runtime/movie.h"
#include "runtime/trace.h"

namespace quorlin::testing {
namespace {

// The level script made from its package's art, outside any shell.
std::shared_ptr<TestLevel> bareLevel(std::shared_ptr<ClassSpace>& classes) {
  MovieLoad load = loadMovieFile(fs::path(QUORLIN_SOURCE_DIR) / "tests/level_engine/test_level/Pellimor_1/movie.json");
  EXPECT_TRUE(load) << load.error;
  classes = std::make_shared<ClassSpace>();
  classes->registerClass<TestLevel>("Vgamecontainer1");
  classes->addMovie(load.movie);
  auto made = classes->createAs<TestLevel>("Vgamecontainer1");
  EXPECT_TRUE(made) << (made ? "" : made.error());
  return made ? made.value() : nullptr;
}

TEST(SceneDispatch, EveryLabelWithAHandlerRunsItOnEntryAndARepeatedRequestRunsNothing) {
  std::shared_ptr<ClassSpace> classes;
  auto level = bareLevel(classes);
  ASSERT_TRUE(level && level->gameMc);
  EXPECT_EQ(level->gameMc->currentFrame(), 1);
  level->toScene("main1");
  level->toScene("main1");
  EXPECT_EQ(level->entries["main1"], 1);
  level->toScene("main2");
  level->toScene("main1");
  EXPECT_EQ(level->entries["main1"], 2);
  EXPECT_EQ(level->entries["main2"], 1);
  // "zoom2" has no handler: entering it runs nothing and fails nothing.
  level->toScene("zoom2");
  EXPECT_EQ(level->sceneLabel(), "zoom2");
  EXPECT_EQ(level->entries.count("zoom2"), 0u);
}

struct LevelStart : ::testing::Test {
  LevelGame g;
};

TEST_F(LevelStart, AFreshLevelStartsInItsFirstRoomWithAnEmptyRecordFiledAndTheSameObjectAsTheShells) {
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(level->btnContinue->alpha(), 0.5);
  EXPECT_FALSE(level->btnContinue->hasListener(EventType::MouseDown, level, "btnContinueclickfun"));
  // The record is the shell's Game1, filed empty and then written by the first room.
  ObjectPtr record = level->sharedobj.data;
  EXPECT_EQ(record, g.shell->state().record(1));
  EXPECT_EQ(record->get("saved").toString(), "saved");
  EXPECT_EQ(record->get("labelname").toString(), "main1");
  EXPECT_TRUE(record->get("_Hardmode").toBoolean());
  EXPECT_FALSE(record->get("_Mediummode").toBoolean());
  EXPECT_TRUE(g.files.content("File1to10.conf").get("Game1").isObject());
  // The start screen's holders were moved out of view.
  level->toScene("start");
  EXPECT_EQ(level->gameMc->find("playbt")->y(), 950);
}

TEST_F(LevelStart, AResumedLevelGoesBackToItsRecordedSceneWithItsState) {
  auto list = std::make_shared<Array>(Array{Value(4), Value(7)});
  g.putRecord(savedRecord({{"labelname", Value("main2")}, {"timeCount", Value(125)},
                           {"puzzle2", Value(3)}, {"tasvar3", Value(2)}, {"procount", Value(12)},
                           {"invFrameHint", Value(list)}, {"_Hardmode", Value(true)}}));
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_EQ(level->entries["main2"], 1);
  EXPECT_EQ(level->timeCount, 125);
  EXPECT_EQ(level->counter("puzzle2"), 3);
  EXPECT_EQ(level->counter("puzzle1"), 0);
  EXPECT_EQ(level->tasvar[3], 2);
  EXPECT_EQ(level->procount, 12);
  // The list is the record's own until the next write.
  EXPECT_EQ(level->invFrameHint, level->sharedobj.data->get("invFrameHint").asArray());
  EXPECT_EQ(level->btnContinue->alpha(), 1);
  EXPECT_TRUE(level->btnContinue->hasListener(EventType::MouseDown, level, "btnContinueclickfun"));
}

TEST_F(LevelStart, ARecordWithOnlyItsSceneAndModeRestoresZerosAndFalseAndKeepsTheFreshLists) {
  g.putRecord(savedRecord({{"labelname", Value("main2")}, {"_Hardmode", Value(true)}}));
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_EQ(level->timeCount, 0);
  EXPECT_FALSE(level->dynamicgame);
  EXPECT_EQ(level->counter("puzzle2"), 0);
  ASSERT_TRUE(level->invFrameHint);
  EXPECT_EQ(level->invFrameHint->length(), 0u);
}

TEST(LevelResume, ASavedRecordWithoutAUsableResumeSceneResumesInTheFirstRoomWithItsProgress) {
  const Value labels[] = {Value(), Value(""), Value("start"), Value("game"), Value("reset"),
                          Value("empty"), Value("main9"), Value(7)};
  for (const Value& label : labels) {
    SCOPED_TRACE(label.toString());
    LevelGame g;
    auto record = savedRecord({{"puzzle2", Value(3)}, {"_Hardmode", Value(true)}});
    if (!label.isUndefined()) record->set("labelname", label);
    g.putRecord(record);
    g.boot();
    TestLevel* level = g.startLevel();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->sceneLabel(), "main1");
    EXPECT_EQ(level->counter("puzzle2"), 3);
  }
}

// Saved values that no field of the record can hold are refused one by one, each traced, and the
// rest of the record is restored: a bag item is a kind of the level (1 to 48 here, 49 being the
// empty frame), a count a whole number from 0 up.
TEST(LevelResume, SavedValuesNoFieldCanHoldAreRefusedAndTheRestRestored) {
  std::vector<std::string> traces;
  setTraceSink([&traces](std::string_view m) { traces.emplace_back(m); });
  LevelGame g;
  auto bag = std::make_shared<Array>();
  for (double kind : {6.0, 9999.0, 0.0, -1.0, 1.0, 48.0, 49.0, 2.5, 7.0}) bag->push(Value(kind));
  g.putRecord(savedRecord({{"labelname", Value("main2")}, {"_Hardmode", Value(true)}, {"puzzle2", Value(3)},
                           {"puzzle1", Value(1e308)}, {"puzzle3", Value(-7)}, {"procount", Value(-2.5)},
                           {"task1", Value("x")}, {"timeCount", Value(2147483647.0)}, {"invFrameHint", Value(bag)}}));
  g.boot();
  TestLevel* level = g.startLevel();
  setTraceSink(nullptr);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_EQ(level->counter("puzzle2"), 3) << "kept";
  EXPECT_EQ(level->timeCount, 2147483647) << "the largest count is one";
  EXPECT_EQ(level->counter("puzzle1"), 0);
  EXPECT_EQ(level->counter("puzzle3"), 0);
  EXPECT_EQ(level->procount, 0);
  EXPECT_EQ(level->task1, 0);
  EXPECT_EQ(level->sharedobj.data->get("puzzle3").toInt(), 0) << "the record no longer holds what was refused";
  std::vector<int> held;
  for (const Value& v : level->invFrameHint->dense) held.push_back(v.toInt());
  EXPECT_EQ(held, (std::vector<int>{6, 1, 48, 7}));
  EXPECT_EQ(level->sharedobj.data->get("invFrameHint").toString(), "6,1,48,7");
  const auto refused = std::count_if(traces.begin(), traces.end(),
                                     [](const std::string& t) { return t.find("refused") != std::string::npos; });
  EXPECT_EQ(refused, 9) << "four counts and five bag items";
}

TEST_F(LevelStart, ARecordOfTheOtherDifficultyStartsTheLevelAfresh) {
  g.putRecord(savedRecord({{"labelname", Value("main2")}, {"timeCount", Value(300)},
                           {"puzzle2", Value(3)}, {"_Mediummode", Value(true)}}));
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(level->timeCount, 0);
  EXPECT_EQ(level->counter("puzzle2"), 0);
  ObjectPtr record = g.shell->state().record(1);
  EXPECT_EQ(record, level->sharedobj.data);
  EXPECT_TRUE(record->get("_Hardmode").toBoolean());
  EXPECT_TRUE(record->get("puzzle2").isUndefined());
}

TEST_F(LevelStart, PlayWithASavedRecordAsksAndStartAnewEmptiesTheRecord) {
  g.putRecord(savedRecord({{"labelname", Value("main2")}, {"puzzle2", Value(3)}, {"_Hardmode", Value(true)}}));
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  // A second hand-over (the language screen's continue) leaves the level on its start screen.
  g.shell->handOverAgain();
  EXPECT_EQ(level->sceneLabel(), "start");
  EXPECT_EQ(level->counter("puzzle2"), 3);
  // The title page's Play asks; the page goes, so that the question can be answered.
  g.tap(level->titilepage->find("btnplay"));
  EXPECT_FALSE(level->titilepage->visible());
  ASSERT_TRUE(level->MSharepopup);
  EXPECT_TRUE(level->MSharepopup->visible());
  EXPECT_EQ(level->sceneLabel(), "start");
  g.tap(level->MSharepopup->find("btnPlay"));
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(level->counter("puzzle2"), 0);
  EXPECT_TRUE(g.filedRecordKey("puzzle2").isUndefined());
  EXPECT_EQ(g.shell->state().record(1), level->sharedobj.data);
  EXPECT_NE(level->bbj, level->sharedobj.data);  // bbj keeps the record bound at the hand-over
}

TEST_F(LevelStart, ContinueOnTheTitlePageKeepsTheProgress) {
  g.putRecord(savedRecord({{"labelname", Value("main2")}, {"puzzle2", Value(3)}, {"_Hardmode", Value(true)}}));
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  auto start = level->btnContinue;
  g.shell->handOverAgain();
  EXPECT_NE(level->btnContinue, start);  // every entry of "start" makes new clips
  MovieClipPtr hud = level->mcGamePlayUI;
  EXPECT_TRUE(level->titilepage->visible());  // the level waits for the title page
  g.tap(level->titilepage->find("btncontinue"));
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_EQ(level->counter("puzzle2"), 3);
  // The game scene ran again on the same shared clips.
  EXPECT_EQ(level->mcGamePlayUI, hud);
  EXPECT_TRUE(level->gameMc->contains(*hud));
  EXPECT_EQ(level->entries["main2"], 2);
}

TEST_F(LevelStart, PlayWithoutASavedRecordStartsAtOnceAndContinueDoesNothing) {
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  level->sharedobj.clear();  // the record is empty again
  g.shell->handOverAgain();
  EXPECT_EQ(level->sceneLabel(), "start");
  EXPECT_TRUE(level->titilepage->visible());  // the level waits for the title page
  EXPECT_EQ(level->titilepage->find("btncontinue")->alpha(), 0.4);
  g.tap(level->titilepage->find("btncontinue"));
  EXPECT_EQ(level->sceneLabel(), "start");
  g.tap(level->titilepage->find("btnplay"));
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_FALSE(level->MSharepopup->visible());
}

// A folder of installed levels, removed with the test.
struct TempLevels {
  fs::path dir = fs::temp_directory_path() / ("quorlin-levels-" + std::to_string(::getpid()));
  ~TempLevels() { fs::remove_all(dir); }
};

TEST(LevelArt, AStageClipWhoseFirstFrameIsEmptyPassesThroughItAtTheHandOver) {
  // The test level's art with "empty" on the stage clip's first frame.
  TempLevels levels;
  fs::create_directories(levels.dir / "Pellimor_1");
  std::ifstream in(fs::path(QUORLIN_SOURCE_DIR) / "tests/level_engine/test_level/Pellimor_1/movie.json");
  std::string art((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string label = "\"empty\": 2";
  auto at = art.find(label);
  ASSERT_NE(at, std::string::npos);
  art.replace(at, label.size(), "\"empty\": 1");
  std::ofstream(levels.dir / "Pellimor_1/movie.json") << art;
  LevelGame g;
  g.services.levelsDir = levels.dir;
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(level->entries["main1"], 1);
  g.wait(1000);
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(level->entries["main1"], 1);
}

TEST(LevelArt, APackageThatCannotBeLoadedOrHoldsNoLevelScriptLeavesTheLoadingPageWithItsHomeButton) {
  const std::pair<const char*, const char*> cases[] = {
      {"broken data", "{\"symbols\": ["},
      {"no level script", R"({"movie": "Pellimor_1", "symbols": [
           {"class": "Pellimor_1", "children": [{"symbol": "Vgamecontainer9", "name": "gamecontainer"}]},
           {"class": "Vgamecontainer9", "bounds": [0, 0, 10, 10]}]})"}};
  for (const auto& [what, art] : cases) {
    SCOPED_TRACE(what);
    TempLevels levels;
    fs::create_directories(levels.dir / "Pellimor_1");
    std::ofstream(levels.dir / "Pellimor_1/movie.json") << art;
    LevelGame g;
    g.services.levelsDir = levels.dir;
    g.boot();
    EXPECT_FALSE(g.startLevel());
    EXPECT_FALSE(g.shell->levelLoaded());
    EXPECT_EQ(g.shell->currentLabel(), "game page");
    EXPECT_TRUE(g.shell->errorText().empty());
    for (const char* shown : {"txtInfo1", "refresBtn", "LHomebtn"})
      EXPECT_TRUE(g.shell->find(shown)->visible()) << shown;
    EXPECT_FALSE(g.shell->classes()->hasClass("Vgamecontainer9"));
  }
}

}  // namespace
}  // namespace quorlin::testing
