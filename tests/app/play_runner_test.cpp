// The runner plays scripts on the tiny test movie through the stage's input path.
#include "app/play_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "runtime/audio_backend.h"
#include "runtime/class_space.h"
#include "runtime/movie.h"
#include "runtime/movie_clip.h"
#include "runtime/scheduler.h"
#include "runtime/sound.h"
#include "runtime/stage.h"

namespace quorlin {
namespace {

// The room opens its door when the play button is pressed, and counts presses on the door. The
// play button clicks, each press on the door knocks on the effect channel (and asks for a creak
// the room has no sound for).
class TinyRoom : public MovieClip {
 public:
  int doorPresses = 0;
  SoundSystem* sounds = nullptr;
  void setup() override {
    addFrameScript("start", [this] {
      if (auto play = find("playbt"))
        play->addEventListener(EventType::MouseDown, this, "playFun", [this](Event&) {
          if (sounds) sounds->create("click").play();
          gotoAndStop("main1");
        });
    });
    addFrameScript("main1", [this] {
      if (auto door = find("door"))
        door->addEventListener(EventType::MouseDown, this, "doorFun", [this](Event&) {
          if (sounds) {
            sounds->create("knock").play(0, 1, "effect");
            sounds->create("creak").play(0, 1, "effect");
          }
          if (++doorPresses == 2) gotoAndStop("cong");
        });
    });
  }
};

class TinyHost : public PlayHost {
 public:
  TinyHost() {
    stage_ = std::make_shared<Stage>(scheduler_, 800, 480);
    classes_ = std::make_shared<ClassSpace>();
    auto loaded = loadMovieFile(std::string(QUORLIN_TEST_DATA) + "/tiny_movie/movie.json");
    EXPECT_TRUE(loaded.movie) << loaded.error;
    classes_->addMovie(loaded.movie);
    classes_->registerClass<TinyRoom>("TinyRoom");
    room_ = classes_->createAs<TinyRoom>("TinyRoom").value();
    room_->setName("room");
    for (const char* name : {"click", "knock"})
      soundLibrary_.add(std::make_shared<SoundData>(SoundData{name, {}}));
    sounds_.watchStarts([this](std::string_view channel, std::string_view name) {
      played_.push_back({scheduler_.now(), std::string(channel), std::string(name)});
    });
    room_->sounds = &sounds_;
    stage_->addChild(room_);
    room_->gotoAndStop("start");
  }
  Stage& stage() override { return *stage_; }
  DisplayObjectPtr shellRoot() override { return room_; }
  DisplayObjectPtr levelRoot() override { return nullptr; }
  void pass(double ms) override { scheduler_.advance(ms); }
  void backKey() override { stage_->keyDown(KeyCode::Back); }
  void deactivate() override { stage_->deactivate(); }
  void activate() override { stage_->activate(); }
  Result<Value> shellField(const std::string& name) override {
    if (name != "doorPresses") return Error{"unknown shell field '" + name + "'"};
    return Value(room_->doorPresses);
  }
  Status setShellField(const std::string& name, const std::string& value) override {
    if (name != "doorPresses") return Error{"unknown shell field '" + name + "'"};
    room_->doorPresses = Value(value).toInt();
    return {};
  }
  Status setStandIn(const std::string& name, bool on) override {
    if (name != "adverts.noFill") return Error{"unknown stand-in switch '" + name + "'"};
    noFill = on;
    return {};
  }
  Result<Value> saveFileKey(const std::string& file, const std::string& key) override {
    if (file != "Quorlin.conf" || key != "tcoin")
      return Error{"save file '" + file + "' does not exist"};
    return Value(40);
  }
  Result<Value> recordKey(const std::string&) override { return Error{"no level is running"}; }
  void setDate(int, int, int) override {}
  std::string dump(const std::string& what) override { return "{\"" + what + "\":{}}"; }
  std::string drawStage(const std::string& pngFile, std::vector<DrawnText>& texts) override {
    if (!pngFile.empty()) return "no renderer here";
    texts.push_back({{10, 20.25, 30, 12}, "room.door", "Say \"hi\""});
    return "";
  }
  bool exited() const override { return ended; }
  const std::vector<PlayedSound>& playedSounds() override { return played_; }

  std::shared_ptr<TinyRoom> room_;
  bool noFill = false;
  bool ended = false;

 private:
  Scheduler scheduler_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<ClassSpace> classes_;
  RecordingAudioBackend audio_{scheduler_};
  SoundLibrary soundLibrary_;
  SoundSystem sounds_{audio_, soundLibrary_};
  std::vector<PlayedSound> played_;
};

std::string play(TinyHost& host, const std::string& script, std::string* output = nullptr) {
  auto parsed = parsePlayScript(script);
  if (!parsed.error.empty()) return parsed.error;
  std::ostringstream out;
  PlayRunner runner(host, out);
  auto result = runner.run(parsed.commands);
  if (output) *output = out.str();
  return result;
}

TEST(PlayRunner, PlaysTheTinyMovieThroughItsInputHandlers) {
  TinyHost host;
  EXPECT_EQ(play(host,
                 "expect @shell frame 2\n"
                 "expect @shell label start\n"
                 "tap playbt\n"
                 "expect @shell label main1\n"
                 "expect door visible true\n"
                 "tap door\n"
                 "expect shell doorPresses 1\n"
                 "wait 500\n"
                 "tap @shell.door\n"
                 "expect @shell label cong\n"
                 "expect msg text Well done\n"),
            "");
}

TEST(PlayRunner, PressAndReleaseAreHalvesOfATapAndAPressThatSlidesOffTapsNothing) {
  TinyHost host;
  EXPECT_EQ(play(host, "press playbt\nexpect @shell label start\nrelease playbt\nexpect @shell label main1\n"), "");
  // Pressed on the door and slid off onto the room: no tap; pressed and released on it: one.
  EXPECT_EQ(play(host, "press door\nrelease @shell\nexpect shell doorPresses 0\n"
                       "press door\nrelease door\nexpect shell doorPresses 1\n"),
            "");
}

// A finger that moves, held down or not, presses nothing on its way; it moves only over what
// shows.
TEST(PlayRunner, AMoveSlidesTheFingerAndPressesNothing) {
  TinyHost host;
  EXPECT_EQ(play(host, "tap playbt\nmove door\nmove @shell\nmove door\nexpect shell doorPresses 0\n"), "");
  EXPECT_NE(play(host, "move @shell.nowhere\n"), "");
}

// Where a player's finger cannot be, no tap, press, release or drag goes: off the stage (the
// door's centre at exactly the stage's edge is off it, a pixel inside is on it), or at a drop
// point that another object covers.
TEST(PlayRunner, PointsOffTheStageOrCoveredAreRefused) {
  struct Case {
    double x, y;  // the door's centre
    bool on;
  };
  for (Case c : {Case{0, 240, true}, Case{-1, 240, false}, Case{799, 240, true}, Case{800, 240, false},
                 Case{400, 0, true}, Case{400, -1, false}, Case{400, 479, true}, Case{400, 480, false}}) {
    TinyHost host;
    // Far from the second press that ends the room.
    ASSERT_EQ(play(host, "tap playbt\nset shell doorPresses -9\n"), "");
    host.room_->find("door")->setPosition(c.x - 20, c.y - 40);  // the door is 40 by 80
    for (const char* command : {"tap door", "press door", "release door", "drag door @shell"}) {
      auto result = play(host, std::string(command) + "\n");
      SCOPED_TRACE(std::string(command) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
      if (c.on)
        EXPECT_EQ(result, "");
      else
        EXPECT_NE(result.find("door lies off the stage at"), std::string::npos) << result;
    }
  }
  // The drop point: off the stage, or under another object that takes the press, as much as the
  // point the drag starts from.
  TinyHost host;
  ASSERT_EQ(play(host, "tap playbt\n"), "");
  auto loaded = loadMovieFile(std::string(QUORLIN_TEST_DATA) + "/tiny_movie/movie.json");
  auto classes = std::make_shared<ClassSpace>();
  classes->addMovie(loaded.movie);
  auto made = [&](const char* name, double x, double y) {
    auto button = classes->create("TinyButton").value();
    button->setName(name);
    button->setPosition(x, y);
    host.room_->addChild(button);
    return button;
  };
  made("knob", 100, 400);
  host.room_->find("door")->setPosition(600, 100);  // its centre at (620, 140)
  auto cover = made("cover", 620, 140);
  EXPECT_EQ(play(host, "drag knob door\n"),
            "line 1: drag knob door: door is covered at (620, 140) by room.cover");
  cover->setVisible(false);
  EXPECT_EQ(play(host, "drag knob door\n"), "");
  host.room_->find("door")->setPosition(780, 100);
  EXPECT_EQ(play(host, "drag knob door\n"), "line 1: drag knob door: door lies off the stage at (800, 140)");
}

// A drag goes at a hand's pace, as a hand that rests on an item a moment and then moves shows a
// fault that a drag done within one frame hides: the press is held over frames before the first
// move, the moves lie a frame apart, and the hand rests over the drop point before it lifts.
TEST(PlayRunner, ADragHoldsThePressMovesAFrameApartAndRestsBeforeTheRelease) {
  struct HandHost : TinyHost {
    std::vector<std::pair<char, double>> hand;  // 'd', 'm' or 'u', at a time of the clock
    void pointerDown(double x, double y) override {
      hand.push_back({'d', stage().scheduler().now()});
      TinyHost::pointerDown(x, y);
    }
    void pointerMove(double x, double y) override {
      hand.push_back({'m', stage().scheduler().now()});
      TinyHost::pointerMove(x, y);
    }
    void pointerUp(double x, double y) override {
      hand.push_back({'u', stage().scheduler().now()});
      TinyHost::pointerUp(x, y);
    }
  } host;
  ASSERT_EQ(play(host, "tap playbt\n"), "");
  host.hand.clear();
  ASSERT_EQ(play(host, "drag door @shell\n"), "");
  std::string kinds;
  for (const auto& [kind, at] : host.hand) kinds += kind;
  ASSERT_EQ(kinds, "dmmmmu");
  const double frame = 1000.0 / 24;
  EXPECT_GE(host.hand[1].second - host.hand[0].second, 200);
  for (std::size_t i = 2; i < 5; ++i) EXPECT_NEAR(host.hand[i].second - host.hand[i - 1].second, frame, 1e-9);
  EXPECT_GE(host.hand[5].second - host.hand[4].second, frame - 1e-9);
}

TEST(PlayRunner, SetShellAndDump) {
  TinyHost host;
  std::string output;
  EXPECT_EQ(play(host, "set shell doorPresses 1\ntap playbt\ntap door\nexpect @shell label cong\ndump shell\n",
                 &output),
            "");
  EXPECT_EQ(output, "{\"shell\":{}}\n");
}

TEST(PlayRunner, DumpOfAPathPrintsTheObjectAsItIsNow) {
  TinyHost host;
  std::string output;
  EXPECT_EQ(play(host, "dump @shell\ntap playbt\ndump @shell\ndump @shell.door\n", &output), "");
  EXPECT_EQ(output,
            "{\"path\":\"@shell\",\"visible\":true,\"x\":0.0,\"y\":0.0,\"alpha\":1.0,"
            "\"bounds\":[0.0,0.0,800.0,480.0],\"label\":\"start\",\"frame\":2}\n"
            "{\"path\":\"@shell\",\"visible\":true,\"x\":0.0,\"y\":0.0,\"alpha\":1.0,"
            "\"bounds\":[0.0,0.0,800.0,480.0],\"label\":\"main1\",\"frame\":3}\n"
            "{\"path\":\"@shell.door\",\"visible\":true,\"x\":100.0,\"y\":50.0,\"alpha\":1.0,"
            "\"bounds\":[100.0,50.0,40.0,80.0],\"label\":\"shut\",\"frame\":1}\n");
  // A text field gives its text; a path that names nothing stops the run.
  EXPECT_EQ(play(host, "tap door\ntap door\ndump @shell.msg\n", &output), "");
  EXPECT_EQ(output,
            "{\"path\":\"@shell.msg\",\"visible\":true,\"x\":10.0,\"y\":10.0,\"alpha\":1.0,"
            "\"bounds\":[10.0,10.0,200.0,16.0],\"text\":\"Well done\"}\n");
  EXPECT_EQ(play(host, "dump @shell.window\n"), "line 1: dump @shell.window: no object at '@shell.window'");
}

TEST(PlayRunner, ASoundCheckLooksAtTheSoundsStartedSinceTheChecksBefore) {
  TinyHost host;
  // The sounds of a tap are seen after a wait, by every check of the run that follows it, each
  // by its name, by its channel, or by any sound at all.
  EXPECT_EQ(play(host,
                 "expect sound * false\n"
                 "tap playbt\n"
                 "wait 200\n"
                 "expect sound click\n"
                 "expect sound click ui\n"
                 "expect sound knock false\n"
                 "tap door\n"
                 "expect sound knock effect\n"
                 "expect sound * true\n"
                 "expect sound click false\n"
                 "wait 100\n"
                 "expect sound * false\n"),
            "");
  struct Case {
    const char* script;
    const char* failure;
  } cases[] = {
      // Started, but on another channel.
      {"tap door\nexpect sound knock ui\n",
       "line 4: expect sound knock ui: it did not start on ui; started: knock on effect at 0"},
      // A sound the game has no class for never starts, and is not listed.
      {"tap door\nexpect sound creak\n",
       "line 4: expect sound creak true: it did not start; started: knock on effect at 0"},
      {"tap door\nexpect sound knock false\n",
       "line 4: expect sound knock false: it started on effect at 0"},
      // Once another command has run, the sounds before it are not looked at again.
      {"tap door\nexpect sound knock\nwait 10\nexpect sound knock\n",
       "line 6: expect sound knock true: it did not start; started: none"},
  };
  for (const auto& c : cases) {
    TinyHost fresh;
    EXPECT_EQ(play(fresh, std::string("tap playbt\nexpect sound click\n") + c.script), c.failure);
  }
}

TEST(PlayRunner, DumpSoundsListsEverySoundStartedWithItsTimeAndChannel) {
  TinyHost host;
  std::string output;
  EXPECT_EQ(play(host, "dump sounds\ntap playbt\nwait 500\ntap door\ndump sounds\n", &output), "");
  EXPECT_EQ(output,
            "[]\n"
            "[{\"at\":0,\"channel\":\"ui\",\"name\":\"click\"},"
            "{\"at\":500,\"channel\":\"effect\",\"name\":\"knock\"}]\n");
}

TEST(PlayRunner, DumpScreenPrintsEachDrawnTextAndAScreenshotFailureStopsTheRun) {
  TinyHost host;
  std::string output;
  EXPECT_EQ(play(host, "dump screen\n", &output), "");
  EXPECT_EQ(output, "text 10 20.3 30 12 room.door \"Say \\\"hi\\\"\"\n");
  EXPECT_EQ(play(host, "wait 1\nscreenshot room.png\n"),
            "line 2: screenshot room.png: no renderer here");
}

TEST(PlayRunner, StandInSwitchesGoToTheHost) {
  TinyHost host;
  EXPECT_EQ(play(host, "set standin adverts.noFill on\n"), "");
  EXPECT_TRUE(host.noFill);
  EXPECT_EQ(play(host, "set standin adverts.noFill off\n"), "");
  EXPECT_FALSE(host.noFill);
  EXPECT_EQ(play(host, "wait 1\nset standin adverts.noLuck on\n"),
            "line 2: set standin adverts.noLuck on: unknown stand-in switch 'adverts.noLuck'");
}

TEST(PlayRunner, StopsAtTheFirstFailureWithTheLineAndWhatWasFound) {
  struct Case {
    const char* script;
    const char* failure;
  } cases[] = {
      {"expect @shell label main1\ntap playbt\n",
       "line 1: expect @shell label main1: expected main1, found start"},
      {"tap msg\n", "line 1: tap msg: no visible object named 'msg'"},
      {"tap @shell.nothing\n", "line 1: tap @shell.nothing: no object at '@shell.nothing'"},
      {"expect @level label x\n", "line 1: expect @level label x: no level is running"},
      {"expect shell Nope 1\n", "line 1: expect shell Nope 1: unknown shell field 'Nope'"},
      {"expect @shell colour red\n",
       "line 1: expect @shell colour red: unknown property 'colour'"},
      {"expect playbt text Play\n", "line 1: expect playbt text Play: it is no text field"},
      {"wait 10\nbogus\n", "line 2: unknown command 'bogus': bogus"},
      {"expect file Quorlin.conf tcoin 40\nexpect file Quorlin.conf tcoin 41\n",
       "line 2: expect file Quorlin.conf tcoin 41: expected 41, found 40"},
      {"expect file File1to10.conf @count 0\n",
       "line 1: expect file File1to10.conf @count 0: save file 'File1to10.conf' does not exist"},
  };
  for (const auto& c : cases) {
    TinyHost host;
    EXPECT_EQ(play(host, c.script), c.failure);
  }
}

TEST(PlayRunner, OnlyTheEndCheckFollowsTheEndOfTheGame) {
  TinyHost host;
  EXPECT_EQ(play(host, "expect game ended false\n"), "");
  EXPECT_EQ(play(host, "expect game ended true\n"),
            "line 1: expect game ended true: expected true, found false");
  EXPECT_EQ(play(host, "expect game over true\n"),
            "line 1: expect game over true: the game has one property, ended");
  host.ended = true;
  EXPECT_EQ(play(host, "expect game ended true\n"), "");
  EXPECT_EQ(play(host, "expect game ended true\nwait 10\n"),
            "line 2: wait 10: the game has already ended");
}

TEST(PlayRunner, ATapOnACoveredObjectFails) {
  TinyHost host;
  auto cover = std::make_shared<MovieClip>();
  cover->setName("cover");
  host.room_->addChild(cover);
  // A cover with a graphic of its own, over the whole room.
  auto loaded = loadMovieFile(std::string(QUORLIN_TEST_DATA) + "/tiny_movie/movie.json");
  auto classes = std::make_shared<ClassSpace>();
  classes->addMovie(loaded.movie);
  auto box = classes->create("TinyRoom").value();
  box->setName("box");
  cover->addChild(box);
  auto failure = play(host, "tap @shell.playbt\n");
  EXPECT_NE(failure.find("line 1: tap @shell.playbt: @shell.playbt is covered at"), std::string::npos)
      << failure;
  EXPECT_EQ(play(host, "expect @shell.playbt tappable false\n"), "");
  EXPECT_EQ(play(host, "expect @shell.cover.box tappable true\n"), "");
  box->setVisible(false);
  EXPECT_EQ(play(host, "expect @shell.playbt tappable true\n"), "");
}

// Input switched off on a clip (no presses for it or its children, as a level does while a step
// runs) leaves its objects untappable, also where a holder around it still takes the press: a
// finger may tap there, and nothing below the clip hears it.
TEST(PlayRunner, ObjectsBelowAClipWithInputOffAreNotTappable) {
  TinyHost host;
  auto holder = std::make_shared<MovieClip>();
  holder->setName("holder");
  host.stage().addChild(holder);
  holder->addChild(host.room_);
  host.room_->setMouseEnabled(false);
  host.room_->setMouseChildren(false);
  EXPECT_EQ(play(host, "expect @shell.playbt tappable false\n"), "");
  EXPECT_EQ(play(host, "tap @shell.playbt\nexpect @shell label start\n"), "");
  host.room_->setMouseEnabled(true);
  host.room_->setMouseChildren(true);
  EXPECT_EQ(play(host, "expect @shell.playbt tappable true\ntap @shell.playbt\nexpect @shell label main1\n"), "");
}

TEST(PlayRunner, BareNamesMustBeUnique) {
  TinyHost host;
  auto twin = std::make_shared<MovieClip>();
  twin->setName("playbt");
  host.room_->addChild(twin);
  auto failure = play(host, "tap playbt\n");
  EXPECT_EQ(failure,
            "line 1: tap playbt: 'playbt' names 2 visible objects; write a longer path, e.g. "
            "@shell.room.playbt");
}

}  // namespace
}  // namespace quorlin
