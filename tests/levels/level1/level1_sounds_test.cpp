// Every sound the game names is carried: the UI library and each installed level package carry
// a WAV for every sound they list; every sound name the code plays (UI sounds, level effects
// `<name>_<n>`, scene music, voice lines) and every one level 1's tables name is among them; and
// playing level 1 and the shell's screens asks for no sound that is not there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/played_game.h"
#include "levels/level1/level1_tables.h"
#include "runtime/movie.h"
#include "runtime/trace.h"

namespace quorlin {
namespace {

namespace fs = std::filesystem;
const fs::path kSource = QUORLIN_SOURCE_DIR;

// The sounds a movie carries, by class name.
std::map<std::string, SoundDataPtr> soundsOf(const fs::path& movieFile) {
  MovieLoad load = loadMovieFile(movieFile);
  EXPECT_TRUE(load) << movieFile << ": " << load.error;
  if (!load) return {};
  return {load.movie->sounds().begin(), load.movie->sounds().end()};
}

const std::map<std::string, SoundDataPtr>& uiSounds() {
  static const auto sounds = soundsOf(kSource / "content/PM_UI.json");
  return sounds;
}

// The installed level packages' sounds, by level number.
const std::map<int, std::map<std::string, SoundDataPtr>>& levelSounds() {
  static const auto sounds = [] {
    std::map<int, std::map<std::string, SoundDataPtr>> out;
    for (const auto& dir : fs::directory_iterator(kSource / "content/levels")) {
      std::smatch m;
      const std::string name = dir.path().filename().string();
      if (std::regex_match(name, m, std::regex("Pellimor_([0-9]+)")))
        out[std::stoi(m[1])] = soundsOf(dir.path() / "movie.json");
    }
    return out;
  }();
  return sounds;
}

bool carries(const std::map<std::string, SoundDataPtr>& sounds, const std::string& name) {
  return sounds.count(name) != 0;
}

// A WAV a mixer can play: a RIFF WAVE with a format and some sound data.
bool playableWav(const SoundData& sound) {
  const auto& b = sound.bytes;
  if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return false;
  const std::string text(b.begin(), b.end());
  return text.find("fmt ") != std::string::npos && soundDurationMs(sound) > 0;
}

TEST(GameSounds, EverySoundOfTheLibraryAndThePackagesIsAPlayableWav) {
  ASSERT_FALSE(uiSounds().empty());
  ASSERT_TRUE(levelSounds().count(1));
  auto check = [](const std::map<std::string, SoundDataPtr>& sounds, const std::string& movie) {
    for (const auto& [name, sound] : sounds) EXPECT_TRUE(playableWav(*sound)) << movie << ": " << name;
  };
  check(uiSounds(), "PM_UI");
  for (const auto& [level, sounds] : levelSounds()) check(sounds, "Pellimor_" + std::to_string(level));
}

// A placeholder's kind shows in its length: the name decides which a player hears.
TEST(GameSounds, EachPlaceholderHasTheShapeOfItsKind) {
  struct Case {
    const char* name;
    int level;  // 0: the UI library
    double ms;
  };
  const Case cases[] = {
      {"Marrowsnd", 0, 60},   {"Mclosebtn", 0, 60},     // clicks ("close" is no lock)
      {"Mitemcollect", 0, 220}, {"Minventory", 0, 220}, // pick-ups
      {"fix_1", 1, 250},      {"keyfall_1", 1, 250},     // drops ("key" is no lock)
      {"dooropen_1", 1, 450}, {"keyunlock_1", 1, 450},  // a lock opening
      {"evil_1", 1, 420},                                // a wrong try
      {"taskopen", 0, 600},   {"tasktick", 0, 600},      // a task done ("open" is the banner's)
      {"congg", 0, 1400},     {"puzzlecompletesound", 0, 1400},  // a level or puzzle done
      {"bgSnd", 0, 4000},     {"MsoundBg1", 1, 4000},    // music loops
      {"text1_1", 1, 1000},   {"text26_1", 1, 1000},     // voice lines
      {"meow_1", 1, 300},                                // any other effect
  };
  for (const Case& c : cases) {
    const auto& sounds = c.level ? levelSounds().at(c.level) : uiSounds();
    ASSERT_TRUE(carries(sounds, c.name)) << c.name;
    EXPECT_NEAR(soundDurationMs(*sounds.at(c.name)), c.ms, 1) << c.name;
  }
}

// No two sounds that play together sound the same (the UI library's and one level's; two levels
// may carry a music class of the same name), and a music loop's end runs on into its start no more
// steeply than it moves anywhere inside, so it repeats without a click.
TEST(GameSounds, EveryPlaceholderIsItsOwnAndMusicLoopsSmoothly) {
  using Seen = std::map<std::vector<std::uint8_t>, std::string>;
  auto check = [](Seen& seen, const std::map<std::string, SoundDataPtr>& sounds) {
    for (const auto& [name, sound] : sounds) {
      auto [at, fresh] = seen.emplace(sound->bytes, name);
      EXPECT_TRUE(fresh) << name << " is the same as " << at->second;
    }
  };
  Seen ui;
  check(ui, uiSounds());
  for (const auto& [level, sounds] : levelSounds()) {
    Seen withUi = ui;
    check(withUi, sounds);
  }
  for (const SoundDataPtr& music : {uiSounds().at("bgSnd"), levelSounds().at(1).at("MsoundBg1")}) {
    const auto& b = music->bytes;  // 8-bit samples after a 44-byte header, 128 the middle
    const std::size_t samples = b[40] | b[41] << 8 | b[42] << 16 | std::size_t(b[43]) << 24;
    ASSERT_EQ(b.size(), 44 + samples + samples % 2);
    int largestStep = 0;
    for (std::size_t i = 45; i < 44 + samples; ++i) largestStep = std::max(largestStep, std::abs(b[i] - b[i - 1]));
    EXPECT_LE(std::abs(b[44 + samples - 1] - b[44]), largestStep) << music->className;
  }
}

// The sound names written whole in the game's code, by the call that plays them.
struct NamedInCode {
  std::set<std::string> ui;                         // playsound, Playsound, uiSound, create
  std::map<std::string, std::set<std::string>> effects;  // playsoundk, by source folder
};

NamedInCode namedInCode() {
  NamedInCode out;
  const std::regex ui(R"re(\b(?:playsound|Playsound|uiSound|sounds(?:\(\))?\.create)\("([^"]+)"\))re");
  const std::regex effect(R"re(\bplaysoundk\("([^"]+)"\))re");
  for (const auto& f : fs::recursive_directory_iterator(kSource / "src")) {
    if (f.path().extension() != ".cpp" && f.path().extension() != ".h") continue;
    std::ifstream in(f.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string code = text.str();
    const std::string folder = f.path().parent_path().filename().string();
    for (std::sregex_iterator m(code.begin(), code.end(), ui), end; m != end; ++m) out.ui.insert((*m)[1]);
    for (std::sregex_iterator m(code.begin(), code.end(), effect), end; m != end; ++m)
      out.effects[folder].insert((*m)[1]);
  }
  return out;
}

TEST(GameSounds, EveryNameTheCodePlaysIsCarried) {
  const NamedInCode named = namedInCode();
  EXPECT_TRUE(named.ui.count("Marrowsnd") && named.ui.count("congg")) << "the code scan found too little";
  ASSERT_TRUE(named.effects.count("level1"));
  for (const std::string& name : named.ui) {
    if (name == "heldLevel") continue;  // a clip the level hand-over makes, not a sound
    EXPECT_TRUE(carries(uiSounds(), name)) << "the UI library lacks " << name;
  }
  for (const auto& [level, sounds] : levelSounds()) {
    const std::string own = "level" + std::to_string(level), suffix = "_" + std::to_string(level);
    for (const auto& [folder, names] : named.effects) {
      if (folder != "level_engine" && folder != own) continue;
      for (const std::string& name : names)
        EXPECT_TRUE(carries(sounds, name + suffix)) << "Pellimor_" << level << " lacks " << name << suffix;
    }
  }
}

TEST(GameSounds, EverySoundLevel1sTablesNameIsCarried) {
  const auto& sounds = levelSounds().at(1);
  std::set<std::string> effects;
  for (const level1::View& v : level1::views()) {
    for (const level1::Step& s : v.steps)
      if (!s.sound.empty()) effects.insert(std::string(s.sound));
    for (const level1::Cue& c : v.cues) effects.insert(std::string(c.sound));
  }
  for (const level1::Cue& c : level1::introCues()) effects.insert(std::string(c.sound));
  ASSERT_FALSE(effects.empty());
  for (const std::string& e : effects) EXPECT_TRUE(carries(sounds, e + "_1")) << e;
  // The package writer's list: effects, the scene music, a voice line for every story page.
  for (const std::string& name : level1::sounds().classes()) EXPECT_TRUE(carries(sounds, name)) << name;
  for (const auto& name : {"MsoundBg1", "MsoundBg1a", "text1_1", "text26_1"})
    EXPECT_TRUE(carries(sounds, name)) << name;
}

// Plays a script under tests/play/ headless, its drawn-screen commands left out; returns the
// sound classes it played, and adds each one the game asked for and did not find to `missing`.
std::set<std::string> playedBy(const std::string& playScript, std::set<std::string>& missing) {
  ParsedScript script = readPlayScript(playScript);
  auto dir = fs::temp_directory_path() / ("sounds-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::set<std::string> played;
  setTraceSink([&missing](std::string_view m) {
    constexpr std::string_view kMissing = "sound: no sound class \"";
    if (m.rfind(kMissing, 0) == 0) missing.insert(std::string(m.substr(kMissing.size(), m.size() - kMissing.size() - 1)));
  });
  {
    PlayedGame game(dir);
    EXPECT_NE(game.audio, nullptr);
    for (const PlayCommand& c : script.commands) {
      if (c.kind == PlayCommand::Kind::Screenshot || (c.kind == PlayCommand::Kind::Dump && c.args[0] == "screen"))
        continue;
      EXPECT_EQ(game.runner->run({c}), "") << playScript << " line " << c.line;
      for (const std::string& line : game.audio->log())
        if (line.rfind("play ", 0) == 0) played.insert(line.substr(5, line.find(' ', 5) - 5));
      game.audio->clearLog();
    }
  }
  setTraceSink(nullptr);
  fs::remove_all(dir);
  return played;
}

TEST(GameSounds, PlayingLevel1AndTheShellAsksForNoSoundThatIsNotThere) {
  std::set<std::string> missing, played;
  for (const char* script : {"level1/intro.play", "level1/hard_yes.play", "level1/medium.play",
                             "screens/shell_screens.play"})
    played.merge(playedBy(script, missing));
  EXPECT_EQ(missing, std::set<std::string>{});
  // What was heard: UI sounds, level effects, the menu and scene music and the voice lines.
  for (const char* name : {"Marrowsnd", "Mitemcollect", "bgSnd", "congg", "fix_1", "dooropen_1", "MsoundBg1",
                           "MsoundBg1a", "text1_1"})
    EXPECT_TRUE(played.count(name)) << name << " was not played";
}

}  // namespace
}  // namespace quorlin
