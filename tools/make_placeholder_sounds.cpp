// Writes the placeholder sounds of movies: every sound a movie names by the file
// `sounds/<class>.wav` gets a short generated WAV beside the movie, shaped by the kind of sound
// its class name says (a click, a pick-up, a drop, a lock opening, a wrong code, a task done, a
// level end, a quiet music loop, a voice line, else a swish), and pitched by the name so that no
// two sounds are the same. The output is the same on every run. A recorded sound is named by any
// other file and is left alone.
//
//   make_placeholder_sounds MOVIE...           writes the placeholders
//   make_placeholder_sounds --check MOVIE...   exits 1, naming each placeholder that is missing
//                                              or differs, and each stray sounds/*.wav no movie
//                                              names
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <numbers>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// 8-bit mono at 11025 Hz: small files, and enough for tones and noise up to 5 kHz.
constexpr int kRate = 11025;
constexpr double kPi = std::numbers::pi;
const std::string kFolder = "sounds/";

enum class Kind { Click, Pickup, Drop, LockOpen, Wrong, TaskDone, LevelEnd, Music, Voice, Swish };

// The kind of a sound by its class name, the first row whose word the name holds (ignoring
// case), so an earlier row wins: "taskopen" is the task banner's, not a lock's. Voice lines are
// `text<p>_<level>` and are told apart first; a name no row holds is an effect, a swish.
struct KindRow {
  const char* word;
  Kind kind;
};
const KindRow kKinds[] = {
    {"bgsnd", Kind::Music},    {"msoundbg", Kind::Music},   // menu and scene music
    {"cong", Kind::LevelEnd},  {"complete", Kind::LevelEnd}, {"win", Kind::LevelEnd},
    {"task", Kind::TaskDone},                                // the task banner and its tick
    {"wrong", Kind::Wrong},    {"error", Kind::Wrong},      {"evil", Kind::Wrong},
    {"shock", Kind::Wrong},
    {"unlock", Kind::LockOpen}, {"open", Kind::LockOpen},   {"lock", Kind::LockOpen},
    {"knob", Kind::LockOpen},
    {"collect", Kind::Pickup}, {"pick", Kind::Pickup},      {"invent", Kind::Pickup},
    {"coin", Kind::Pickup},
    {"drop", Kind::Drop},      {"place", Kind::Drop},       {"fix", Kind::Drop},
    {"fall", Kind::Drop},      {"attach", Kind::Drop},
    {"click", Kind::Click},    {"btn", Kind::Click},        {"arrow", Kind::Click},
    {"pop", Kind::Click},      {"panel", Kind::Click},      {"boot", Kind::Click},
};

Kind kindOf(const std::string& className) {
  static const std::regex voice("text[0-9]+_[0-9]+");
  if (std::regex_match(className, voice)) return Kind::Voice;
  std::string lower = className;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const KindRow& row : kKinds)
    if (lower.find(row.word) != std::string::npos) return row.kind;
  return Kind::Swish;
}

std::uint32_t hashOf(const std::string& s) {  // FNV-1a
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// A sound being made: samples -1..1 at kRate, mixed in by the shapes below.
class Shape {
 public:
  Shape(double seconds, std::uint32_t seed) : samples_(static_cast<std::size_t>(seconds * kRate)), noise_(seed | 1) {}

  std::size_t size() const { return samples_.size(); }
  double& at(std::size_t i) { return samples_[i]; }

  // A tone from `start` for `length` seconds gliding from f0 to f1 Hz, with harmonics
  // 1..`harmonics` falling off as 1/k, fading in over 5 ms and decaying with time constant `decay`.
  void tone(double start, double length, double f0, double f1, double amp, double decay, int harmonics = 1) {
    double phase = 0;
    forSpan(start, length, [&](std::size_t i, double t) {
      double f = f0 + (f1 - f0) * t / length;
      phase += 2 * kPi * f / kRate;
      double v = 0;
      for (int k = 1; k <= harmonics && k * f < kRate / 2.0; ++k) v += std::sin(k * phase) / k;
      samples_[i] += amp * v * fadeIn(t) * std::exp(-t / decay);
    });
  }

  // Noise from `start` for `length` seconds, low-passed (0..1: duller to brighter) and brought
  // back to full strength, rising over `attack` seconds and then decaying with time constant
  // `decay`.
  void noise(double start, double length, double brightness, double amp, double attack, double decay) {
    const double strength = std::sqrt(brightness / (2 - brightness));
    double low = 0;
    forSpan(start, length, [&](std::size_t i, double t) {
      low += brightness * (random() - low);
      double env = t < attack ? t / attack : std::exp(-(t - attack) / decay);
      samples_[i] += amp * low / strength * env;
    });
  }

  // The samples as unsigned 8-bit PCM, clipped.
  std::vector<std::uint8_t> pcm() const {
    std::vector<std::uint8_t> out;
    out.reserve(samples_.size());
    for (double s : samples_) out.push_back(static_cast<std::uint8_t>(std::lround(128 + 127 * std::clamp(s, -1.0, 1.0))));
    return out;
  }

 private:
  template <class Fn>
  void forSpan(double start, double length, Fn fn) {
    auto first = static_cast<std::size_t>(start * kRate);
    auto end = std::min(samples_.size(), static_cast<std::size_t>((start + length) * kRate));
    for (std::size_t i = first; i < end; ++i) fn(i, static_cast<double>(i - first) / kRate);
  }
  static double fadeIn(double t) { return std::min(1.0, t / 0.005); }
  double random() {  // xorshift32, -1..1
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<double>(noise_) / 2147483647.5 - 1;
  }

  std::vector<double> samples_;
  std::uint32_t noise_;
};

// A spoken-sounding line: syllables of a buzzing voice whose harmonics are weighted by the two
// formants of a vowel, each syllable swelling and fading.
void voice(Shape& s, std::uint32_t h) {
  struct Vowel {
    double f1, f2;
  };
  static const Vowel vowels[] = {{730, 1090}, {530, 1840}, {300, 2200}, {570, 840}, {440, 1020}};
  const double pitch = 150 + (h % 60);
  const int syllables = 3 + static_cast<int>(h >> 8) % 3;
  const double step = 0.9 / syllables;
  for (int n = 0; n < syllables; ++n) {
    const Vowel& v = vowels[(h >> (3 * n + 12)) % 5];
    const double start = 0.05 + n * step, length = step * 0.8;
    const double f0 = pitch * (n + 1 == syllables ? 0.9 : 1.0 + 0.05 * (n % 2));
    auto gain = [&](double f) {
      auto peak = [f](double centre, double width) { return std::exp(-std::pow((f - centre) / width, 2)); };
      return peak(v.f1, 150) + 0.6 * peak(v.f2, 200);
    };
    double phase = 0;
    auto first = static_cast<std::size_t>(start * kRate);
    auto count = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < count && first + i < s.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      phase += 2 * kPi * f0 / kRate;
      double sample = 0;
      for (int k = 1; k * f0 < kRate / 2.0; ++k) sample += gain(k * f0) * std::sin(k * phase) / std::sqrt(k);
      s.at(first + i) += 0.4 * sample * std::pow(std::sin(kPi * t / length), 2);
    }
  }
}

// A loop of a soft major or minor chord with a slow swell, root, chord and swell chosen by the
// name. Every frequency makes whole cycles in the loop's four seconds, so it repeats without a
// click.
void music(Shape& s, std::uint32_t h) {
  static const double roots[] = {180, 200, 220, 240};
  const double root = roots[h % 4];
  const double third = (h >> 4) % 2 ? 5.0 / 4 : 6.0 / 5;
  const double swell = 0.25 * (1 + (h >> 8) % 3);
  const double chord[] = {root / 2, root, root * third, root * 3 / 2};
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (double f : chord) v += std::sin(2 * kPi * f * t);
    s.at(i) += 0.045 * v * (0.75 + 0.25 * std::sin(2 * kPi * swell * t));
  }
}

// `seed` tells sounds of one name apart (see main); `className` gives the kind.
std::vector<std::uint8_t> placeholder(const std::string& className, const std::string& seed) {
  const std::uint32_t h = hashOf(seed);
  // Each sound's own pitch: 0.8 .. 1.25 times its kind's.
  const double p = 0.8 + 0.45 * static_cast<double>(h % 1000) / 1000;
  const Kind kind = kindOf(className);
  double seconds = 0.3;
  switch (kind) {
    case Kind::Click: seconds = 0.06; break;
    case Kind::Pickup: seconds = 0.22; break;
    case Kind::Drop: seconds = 0.25; break;
    case Kind::LockOpen: seconds = 0.45; break;
    case Kind::Wrong: seconds = 0.42; break;
    case Kind::TaskDone: seconds = 0.6; break;
    case Kind::LevelEnd: seconds = 1.4; break;
    case Kind::Music: seconds = 4; break;
    case Kind::Voice: seconds = 1; break;
    case Kind::Swish: seconds = 0.3; break;
  }
  Shape s(seconds, h);
  switch (kind) {
    case Kind::Click:
      s.noise(0, 0.004, 0.9, 0.4, 0.001, 0.002);
      s.tone(0, 0.06, 1500 * p, 1500 * p, 0.6, 0.01);
      break;
    case Kind::Pickup:
      s.tone(0, 0.22, 600 * p, 1400 * p, 0.5, 0.12, 2);
      break;
    case Kind::Drop:
      s.noise(0, 0.05, 0.3, 0.5, 0.003, 0.02);
      s.tone(0, 0.25, 500 * p, 140 * p, 0.45, 0.08, 2);
      break;
    case Kind::LockOpen:
      s.noise(0, 0.02, 0.8, 0.5, 0.001, 0.005);
      s.noise(0.12, 0.02, 0.8, 0.5, 0.001, 0.005);
      s.tone(0.2, 0.25, 400 * p, 800 * p, 0.45, 0.15, 2);
      break;
    case Kind::Wrong:
      s.tone(0, 0.15, 200 * p, 200 * p, 0.4, 1, 5);
      s.tone(0.22, 0.18, 160 * p, 150 * p, 0.4, 1, 5);
      break;
    case Kind::TaskDone:
      s.tone(0, 0.6, 660 * p, 660 * p, 0.35, 0.15, 3);
      s.tone(0.15, 0.45, 825 * p, 825 * p, 0.35, 0.15, 3);
      break;
    case Kind::LevelEnd:
      for (int n = 0; n < 4; ++n) {
        const double ratio[] = {1, 1.25, 1.5, 2};
        s.tone(0.18 * n, 1.4 - 0.18 * n, 440 * p * ratio[n], 440 * p * ratio[n], 0.25, 0.35, 3);
      }
      break;
    case Kind::Music: music(s, h); break;
    case Kind::Voice: voice(s, h); break;
    case Kind::Swish: s.noise(0, 0.3, 0.05 + 0.3 * (p - 0.8), 0.35, 0.08, 0.07); break;
  }
  std::vector<std::uint8_t> pcm = s.pcm();
  std::vector<std::uint8_t> wav;
  auto le = [&wav](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&wav](const char* t) { wav.insert(wav.end(), t, t + 4); };
  const auto size = static_cast<std::uint32_t>(pcm.size());
  tag("RIFF");
  le(36 + size + (size & 1), 4);
  tag("WAVE");
  tag("fmt ");
  le(16, 4);
  le(1, 2);      // PCM
  le(1, 2);      // mono
  le(kRate, 4);
  le(kRate, 4);  // bytes a second
  le(1, 2);      // bytes a frame
  le(8, 2);      // bits a sample
  tag("data");
  le(size, 4);
  wav.insert(wav.end(), pcm.begin(), pcm.end());
  if (size & 1) wav.push_back(0);  // chunks are padded to even sizes
  return wav;
}

std::vector<std::uint8_t> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  bool check = argc > 1 && std::string(argv[1]) == "--check";
  if (argc < 2 + (check ? 1 : 0)) {
    std::cerr << "usage: make_placeholder_sounds [--check] MOVIE...\n";
    return 2;
  }
  int problems = 0;
  std::set<fs::path> named, folders;
  for (int a = check ? 2 : 1; a < argc; ++a) {
    fs::path moviePath = argv[a];
    std::ifstream in(moviePath);
    json movie = json::parse(in, nullptr, false);
    if (movie.is_discarded() || !movie.is_object()) {
      std::cerr << moviePath.string() << ": not a movie\n";
      return 2;
    }
    const fs::path dir = moviePath.parent_path();
    const json sounds = movie.value("sounds", json::object());
    // Every level names its music alike ("MsoundBg1"): a level package's class without the
    // level's suffix "_<n>" is told apart by the package's name.
    const std::string name = movie.value("movie", "");
    const std::string level = name.starts_with("Pellimor_") ? name.substr(9) : "";
    for (const auto& [className, entry] : sounds.items()) {
      if (!entry.is_string() || entry.get<std::string>() != kFolder + className + ".wav") continue;
      const fs::path file = dir / entry.get<std::string>();
      named.insert(file);
      folders.insert(file.parent_path());
      const bool shared = !level.empty() && !className.ends_with("_" + level);
      std::vector<std::uint8_t> wav = placeholder(className, shared ? className + " of " + name : className);
      if (check) {
        if (!fs::exists(file) || readFile(file) != wav) {
          std::cerr << file.string() << ": " << (fs::exists(file) ? "differs from" : "missing, unlike")
                    << " its placeholder\n";
          ++problems;
        }
        continue;
      }
      fs::create_directories(file.parent_path());
      std::ofstream out(file, std::ios::binary);
      out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
      if (!out) {
        std::cerr << "cannot write " << file.string() << "\n";
        return 1;
      }
    }
  }
  if (check) {
    for (const fs::path& folder : folders)
      for (const auto& f : fs::directory_iterator(folder))
        if (f.path().extension() == ".wav" && !named.count(f.path())) {
          std::cerr << f.path().string() << ": no movie names it\n";
          ++problems;
        }
  }
  if (problems) std::cerr << "run: build/tools/make_placeholder_sounds MOVIE... (" << problems << " to write)\n";
  return problems ? 1 : 0;
}
