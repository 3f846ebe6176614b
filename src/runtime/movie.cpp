/*
 * Turns a movie's JSON text into a Movie of images, sounds and symbols, and answers lookups by
 * name. loadMovieFile reads the file and passes its text to loadMovieBytes, along with a reader
 * for media in the same folder; loadMovieBytes runs a MovieParser. Images are parsed before
 * symbols, which take theirs by name; children are linked once all symbols exist, and the nesting
 * check follows those links. A failed check throws BadMovie, which loadMovieBytes turns into a
 * null movie and an error text, so a half-built movie is not handed out.
 */
#include "runtime/movie.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "runtime/whole_file.h"

namespace quorlin {

using nlohmann::json;

// Both ends of a span count: {4, 6} covers frames 4, 5 and 6. No spans at all means every frame.
bool Placement::onFrame(int frame) const {
  if (spans.empty()) return true;
  for (const FrameSpan& s : spans)
    if (frame >= s.first && frame <= s.last) return true;
  return false;
}

// Frames count from 1, so 0 can stand for an unknown label.
int Symbol::frameOf(std::string_view label) const {
  for (const auto& [name, frame] : labels)
    if (name == label) return frame;
  return 0;
}

// The pointer does not own the symbol, so the movie has to outlive its use; sounds and images are
// shared and may outlive the movie.
const Symbol* Movie::symbol(std::string_view className) const {
  auto it = symbols_.find(std::string(className));
  return it == symbols_.end() ? nullptr : it->second.get();
}

SoundDataPtr Movie::sound(std::string_view className) const {
  auto it = sounds_.find(std::string(className));
  return it == sounds_.end() ? nullptr : it->second;
}

ImageDataPtr Movie::image(std::string_view name) const {
  auto it = images_.find(std::string(name));
  return it == images_.end() ? nullptr : it->second;
}

namespace {

// A type of its own lets loadMovieBytes catch a rejected movie without swallowing other runtime
// errors.
struct BadMovie : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& what) { throw BadMovie(what); }

// Gathers six bits per character and emits a byte whenever eight are there. "TWE=" gives 19, 22
// and 4: after 22 there are 12 bits and the top eight make 77, after 4 there are 10 and the next
// eight make 97; the last two bits are dropped. Padding is not counted, and an empty text gives no
// bytes.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
  auto digit = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::vector<std::uint8_t> out;
  std::uint32_t acc = 0;
  int bits = 0;
  bool padding = false;
  for (char c : text) {
    if (c == '\n' || c == '\r' || c == ' ') continue;
    if (c == '=') {
      padding = true;
      continue;
    }
    int d = digit(c);
    // Once a '=' was seen, only more '=', spaces and line breaks may follow.
    if (d < 0 || padding) return std::nullopt;
    // Old bits fall off the top of the unsigned word, which does no harm: at most the low 14 bits
    // are still needed.
    acc = (acc << 6) | static_cast<std::uint32_t>(d);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
    }
  }
  return out;
}

// The largest image side a movie may declare or carry.
constexpr int kMaxImageSide = 65536;

// Width and height from a PNG header, when the bytes are one.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(const std::vector<std::uint8_t>& b) {
  static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The width is at bytes 16 to 19 and the height at 20 to 23, so 24 bytes are the least that can
  // be read.
  if (b.size() < 24 || !std::equal(sig, sig + 8, b.begin())) return std::nullopt;
  // PNG stores numbers with the high byte first: 0, 0, 1, 64 is 1 * 256 + 64 = 320.
  auto be32 = [&](std::size_t i) {
    return (std::uint32_t(b[i]) << 24) | (std::uint32_t(b[i + 1]) << 16) |
           (std::uint32_t(b[i + 2]) << 8) | std::uint32_t(b[i + 3]);
  };
  return std::make_pair(be32(16), be32(20));
}

// A name from the movie may only point inside the movie's own folder.
bool safeRelativeName(const std::string& name) {
  // A backslash separates folders on Windows but is an ordinary character elsewhere, so it is
  // refused everywhere.
  if (name.empty() || name.find('\\') != std::string::npos) return false;
  std::filesystem::path p(name);
  // On Windows "C:x" has a root name and "/x" a root directory though neither is absolute, hence
  // three tests.
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  // Whole path parts are compared: "img/../x" is refused, "a..b" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// Only a missing key gives the fallback; a value of the wrong type, null included, fails the load.
// The boolean reader below works the same way.
double number(const json& o, const char* key, double fallback, const std::string& where) {
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  if (!it->is_number()) fail(where + ": \"" + key + "\" must be a number");
  return it->get<double>();
}

bool boolean(const json& o, const char* key, bool fallback, const std::string& where) {
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  if (!it->is_boolean()) fail(where + ": \"" + key + "\" must be true or false");
  return it->get<bool>();
}

// An optional rectangle [x, y, width, height] of a non-negative size.
std::optional<Rect> rectangle(const json& o, const char* key, const std::string& where) {
  auto it = o.find(key);
  if (it == o.end()) return std::nullopt;
  if (!it->is_array() || it->size() != 4 ||
      !std::all_of(it->begin(), it->end(), [](const json& n) { return n.is_number(); }))
    fail(where + ": \"" + key + "\" must be [x, y, width, height]");
  Rect r{(*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>(), (*it)[3].get<double>()};
  // A zero width or height is accepted.
  if (!(r.width >= 0) || !(r.height >= 0)) fail(where + ": \"" + key + "\" has a negative size");
  return r;
}

// Both limits are allowed. The value is compared as a long long before it is narrowed, so
// 5000000000 is refused rather than wrapped, and 3.0 is refused because the JSON library holds it
// as a floating-point number.
int wholeNumber(const json& v, int lo, int hi, const std::string& what) {
  if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
    fail(what + " must be a whole number from " + std::to_string(lo) + " to " +
         std::to_string(hi));
  return static_cast<int>(v.get<long long>());
}

}  // namespace

// Makes one movie per instance, since nesting_ is keyed by the addresses of that movie's symbols.
// The reader is held by reference and must outlive the parser.
class MovieParser {
 public:
  explicit MovieParser(const MovieFileReader& read) : read_(read) {}

  MoviePtr parse(std::string_view text) {
    // The last argument turns off exceptions for syntax errors; bad text comes back as a discarded
    // value instead.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) fail("not valid JSON");
    if (!root.is_object()) fail("the movie must be a JSON object");
    auto movie = std::make_shared<Movie>();
    if (auto it = root.find("movie"); it != root.end()) {
      if (!it->is_string()) fail("\"movie\" must be a text");
      movie->name = it->get<std::string>();
    }
    if (auto it = root.find("images"); it != root.end()) {
      if (!it->is_object()) fail("\"images\" must be an object");
      for (const auto& [name, entry] : it->items()) {
        auto img = std::make_shared<ImageData>();
        img->name = name;
        std::string where = "image '" + name + "'";
        img->bytes = media(entry, where);
        // Bytes that are not a PNG, such as a JPEG, leave the size at 0 by 0 unless the entry
        // declares one.
        if (auto size = pngSize(img->bytes)) {
          // The limit is tested while the sides are still unsigned; after the cast a huge one
          // could turn negative and slip under it.
          if (size->first > kMaxImageSide || size->second > kMaxImageSide)
            fail(where + ": the PNG is larger than " + std::to_string(kMaxImageSide) + " pixels");
          img->width = static_cast<int>(size->first);
          img->height = static_cast<int>(size->second);
        }
        // A declared side replaces the one from the header, each on its own: a 200 by 100 PNG with
        // "width": 50 becomes 50 by 100.
        if (entry.is_object()) {
          if (auto w = entry.find("width"); w != entry.end())
            img->width = wholeNumber(*w, 0, kMaxImageSide, where + ": \"width\"");
          if (auto h = entry.find("height"); h != entry.end())
            img->height = wholeNumber(*h, 0, kMaxImageSide, where + ": \"height\"");
        }
        movie->images_[name] = img;
      }
    }
    if (auto it = root.find("sounds"); it != root.end()) {
      if (!it->is_object()) fail("\"sounds\" must be an object");
      for (const auto& [name, entry] : it->items()) {
        auto snd = std::make_shared<SoundData>();
        snd->className = name;
        snd->bytes = media(entry, "sound '" + name + "'");
        movie->sounds_[name] = snd;
      }
    }
    if (auto it = root.find("symbols"); it != root.end()) {
      if (!it->is_array()) fail("\"symbols\" must be a list");
      for (const auto& s : *it) {
        auto sym = symbol(s, *movie);
        // The name is copied out because sym is moved from in the next statement, while the error
        // text still needs it.
        std::string cls = sym->className;
        if (!movie->symbols_.emplace(cls, std::move(sym)).second)
          fail("symbol '" + cls + "' is defined twice");
      }
    }
    // Children naming a class of this movie use its symbol; a symbol may not hold itself.
    for (auto& [cls, sym] : movie->symbols_)
      for (auto& p : sym->children)
        if (!p.text) p.symbol = movie->symbol(p.className);
    // Runs after the links above are set, as it follows them. Every symbol is a starting point,
    // since any may be an outermost one; results are kept, so later starts are cheap. A child
    // whose class is not in this movie keeps a null symbol.
    for (auto& [cls, sym] : movie->symbols_) checkNesting(*sym, 1);
    return movie;
  }

 private:
  // An entry is a plain file name or an object; in an object "base64" wins over "file", which is
  // then not read.
  std::vector<std::uint8_t> media(const json& entry, const std::string& where) {
    if (entry.is_object() && entry.contains("base64")) {
      const json& b = entry["base64"];
      if (!b.is_string()) fail(where + ": \"base64\" must be a text");
      auto bytes = decodeBase64(b.get<std::string>());
      if (!bytes) fail(where + ": \"base64\" is not valid base64");
      return *bytes;
    }
    const json* file = &entry;
    if (entry.is_object()) {
      auto it = entry.find("file");
      if (it == entry.end()) fail(where + ": needs \"file\" or \"base64\"");
      file = &*it;
    }
    if (!file->is_string()) fail(where + ": the file name must be a text");
    std::string name = file->get<std::string>();
    // The name is checked before the reader is called, so a refused name never reaches it.
    if (!safeRelativeName(name))
      fail(where + ": file name '" + name + "' must be relative and stay in the movie's folder");
    auto bytes = read_(name);
    if (!bytes) fail(where + ": file '" + name + "' not found");
    return std::move(*bytes);
  }

  std::vector<FrameSpan> spans(const json& v, int total, const std::string& where) {
    // A single frame f becomes the span {f, f}, so onFrame needs only one kind of test.
    auto span = [&](const json& s) -> FrameSpan {
      if (s.is_array()) {
        if (s.size() != 2) fail(where + ": a frame span is [first, last]");
        int a = wholeNumber(s[0], 1, total, where + ": a frame");
        // The first frame is the lower limit for the last, so [5, 3] is refused while [5, 5]
        // passes.
        int b = wholeNumber(s[1], a, total, where + ": the span's last frame");
        return {a, b};
      }
      int f = wholeNumber(s, 1, total, where + ": a frame");
      return {f, f};
    };
    // [2, 10] is one span; [1, [4, 6]] or [[1, 2]] a list.
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) return {span(v)};
    // A pair of plain numbers has been taken as one span by now. To show a child on frames 2 and
    // 10 alone, write [[2, 2], [10, 10]]; [2, 5, 10] has three entries and so is a list of single
    // frames.
    if (v.is_array()) {
      std::vector<FrameSpan> out;
      for (const auto& s : v) out.push_back(span(s));
      // An empty list must not get through: onFrame takes no spans as every frame, the opposite of
      // what the list says.
      if (out.empty()) fail(where + ": \"frames\" is empty");
      return out;
    }
    return {span(v)};
  }

  std::unique_ptr<Symbol> symbol(const json& s, const Movie& movie) {
    if (!s.is_object()) fail("a symbol must be an object");
    auto cls = s.find("class");
    if (cls == s.end() || !cls->is_string() || cls->get<std::string>().empty())
      fail("a symbol needs a \"class\" name");
    auto sym = std::make_unique<Symbol>();
    sym->className = cls->get<std::string>();
    std::string where = "symbol '" + sym->className + "'";
    // The frame count has to be known first: labels, stops and the children's spans below are
    // checked against it.
    if (auto it = s.find("frames"); it != s.end())
      sym->totalFrames = wholeNumber(*it, 1, 100000, where + ": \"frames\"");
    if (auto it = s.find("image"); it != s.end()) {
      if (!it->is_string()) fail(where + ": \"image\" must be a text");
      sym->image = movie.image(it->get<std::string>());
      if (!sym->image) fail(where + ": image '" + it->get<std::string>() + "' is not defined");
      // The image gives the bounds only by default; a "bounds" entry, read further down, replaces
      // them.
      sym->bounds = Rect{0, 0, double(sym->image->width), double(sym->image->height)};
    }
    // Each key is paired with the address of the member it fills, and a missing key leaves that
    // member as it was.
    for (auto [key, into] : {std::pair{"kind", &sym->kind}, std::pair{"caption", &sym->caption},
                             std::pair{"shape", &sym->shape}}) {
      if (auto it = s.find(key); it != s.end()) {
        if (!it->is_string()) fail(where + ": \"" + key + "\" must be a text");
        *into = it->get<std::string>();
      }
    }
    if (auto r = rectangle(s, "bounds", where)) sym->bounds = r;
    if (auto it = s.find("labels"); it != s.end()) {
      if (!it->is_object()) fail(where + ": \"labels\" must be an object");
      for (const auto& [label, frame] : it->items())
        sym->labels.emplace_back(
            label, wholeNumber(frame, 1, sym->totalFrames, where + ": label '" + label + "'"));
      // The JSON object yields its labels by name, so they are put in frame order here; labels on
      // the same frame stay sorted by name.
      std::stable_sort(sym->labels.begin(), sym->labels.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
    }
    if (auto it = s.find("stops"); it != s.end()) {
      // true puts a stop on every frame, false is the same as leaving the key out.
      if (it->is_boolean()) {
        if (it->get<bool>())
          for (int f = 1; f <= sym->totalFrames; ++f) sym->stops.insert(f);
      } else if (it->is_array()) {
        for (const auto& f : *it)
          sym->stops.insert(wholeNumber(f, 1, sym->totalFrames, where + ": a stop frame"));
      } else {
        fail(where + ": \"stops\" must be true or a list of frames");
      }
    }
    if (auto it = s.find("children"); it != s.end()) {
      if (!it->is_array()) fail(where + ": \"children\" must be a list");
      for (const auto& c : *it) sym->children.push_back(placement(c, *sym, where));
    }
    return sym;
  }

  Placement placement(const json& c, const Symbol& sym, const std::string& symWhere) {
    if (!c.is_object()) fail(symWhere + ": a child must be an object");
    Placement p;
    if (auto it = c.find("name"); it != c.end()) {
      if (!it->is_string()) fail(symWhere + ": a child's \"name\" must be a text");
      p.name = it->get<std::string>();
    }
    // Built only after the name is read, so later messages can carry it; an unnamed child shows as
    // ''.
    std::string where = symWhere + ", child '" + p.name + "'";
    bool isSymbol = c.contains("symbol"), isText = c.contains("text");
    // Equal flags mean that both keys are there or neither is, and both cases are refused.
    if (isSymbol == isText) fail(where + ": needs one of \"symbol\" or \"text\"");
    if (isSymbol) {
      if (!c["symbol"].is_string() || c["symbol"].get<std::string>().empty())
        fail(where + ": \"symbol\" must be a class name");
      p.className = c["symbol"].get<std::string>();
    } else {
      if (!c["text"].is_string()) fail(where + ": \"text\" must be a text");
      TextSpec t;
      t.text = c["text"].get<std::string>();
      t.width = number(c, "width", t.width, where);
      t.height = number(c, "height", t.height, where);
      t.size = number(c, "size", t.size, where);
      t.multiline = boolean(c, "multiline", false, where);
      t.wordWrap = boolean(c, "wordWrap", false, where);
      if (auto it = c.find("color"); it != c.end()) {
        // Only the low 24 bits of a number are kept: 0xFF112233 becomes 0x112233. A negative
        // number is not unsigned and ends in the error below.
        if (it->is_number_unsigned()) {
          t.color = static_cast<std::uint32_t>(it->get<std::uint64_t>() & 0xFFFFFF);
        } else if (it->is_string() && it->get<std::string>().size() == 7 &&
                   it->get<std::string>()[0] == '#') {
          // stoul reports bad or too large input with kinds of logic_error, which get this file's
          // message. It also stops quietly at the first character that is no hex digit: "12zz34"
          // gives used == 2, hence the test for 6. The BadMovie thrown there is a runtime_error,
          // so the catch lets it pass.
          try {
            std::size_t used = 0;
            t.color = static_cast<std::uint32_t>(std::stoul(it->get<std::string>().substr(1), &used, 16));
            if (used != 6) fail(where + ": \"color\" must be \"#rrggbb\"");
          } catch (const std::logic_error&) {
            fail(where + ": \"color\" must be \"#rrggbb\"");
          }
        } else {
          fail(where + ": \"color\" must be \"#rrggbb\" or a number");
        }
      }
      if (auto it = c.find("autoSize"); it != c.end()) {
        // A value that is not a text becomes "", which matches no choice and so fails; "align"
        // does the same.
        std::string a = it->is_string() ? it->get<std::string>() : "";
        if (a == "none") t.autoSize = AutoSize::None;
        else if (a == "left") t.autoSize = AutoSize::Left;
        else if (a == "center") t.autoSize = AutoSize::Center;
        else fail(where + ": \"autoSize\" must be \"none\", \"left\" or \"center\"");
      }
      if (auto it = c.find("align"); it != c.end()) {
        std::string a = it->is_string() ? it->get<std::string>() : "";
        if (a == "left") t.align = TextAlign::Left;
        else if (a == "center") t.align = TextAlign::Center;
        else if (a == "right") t.align = TextAlign::Right;
        else fail(where + ": \"align\" must be \"left\", \"center\" or \"right\"");
      }
      p.text = t;
    }
    // The frames are those of the symbol that holds the child, not of the child's own symbol.
    // Without the key the child is there on every frame.
    if (auto it = c.find("frames"); it != c.end()) p.spans = spans(*it, sym.totalFrames, where);
    p.x = number(c, "x", 0, where);
    p.y = number(c, "y", 0, where);
    p.scaleX = number(c, "scaleX", 1, where);
    p.scaleY = number(c, "scaleY", 1, where);
    p.rotation = number(c, "rotation", 0, where);
    p.alpha = number(c, "alpha", 1, where);
    p.visible = boolean(c, "visible", true, where);
    p.mouseEnabled = boolean(c, "mouseEnabled", true, where);
    p.clip = rectangle(c, "clip", where);
    return p;
  }

  // Each symbol is visited once (a symbol shared by many parents is not walked again): it may
  // not hold itself, nest deeper than kMaxNestingDepth or make more than kMaxSymbolObjects
  // objects. depth counts the symbols from the outermost one down to s.
  struct Nesting {
    // False while the walk is still below the symbol; meeting it again in that state means it
    // holds itself.
    bool done = false;
    int height = 1;           // s and the deepest chain of symbols below it
    std::size_t objects = 1;  // s and everything it makes, over all its frames
  };

  const Nesting& checkNesting(const Symbol& s, int depth) {
    auto [it, fresh] = nesting_.try_emplace(&s);
    // The reference stays valid through the recursive calls: an unordered_map does not move its
    // elements when it grows.
    Nesting& n = it->second;
    if (!fresh) {
      if (!n.done) fail("symbol '" + s.className + "' contains itself");
      // The stored height stands in for a new walk: a symbol met at depth 3 with height 4 reaches
      // down to level 3 - 1 + 4 = 6.
      if (depth - 1 + n.height > kMaxNestingDepth) tooDeep(s);
      return n;
    }
    if (depth > kMaxNestingDepth) tooDeep(s);
    for (const auto& p : s.children) {
      // A text, or a class without a symbol in this movie, counts as one object and adds no depth.
      if (!p.symbol) {
        ++n.objects;
        continue;
      }
      const Nesting& child = checkNesting(*p.symbol, depth + 1);
      n.height = std::max(n.height, child.height + 1);
      // The child's count includes the child itself: a symbol with two copies of a five-object
      // symbol makes 1 + 5 + 5 = 11.
      n.objects += child.objects;
      // Limiting depth is not enough: symbols that each hold two of the next one double the count
      // at every level.
      if (n.objects > kMaxSymbolObjects)
        fail("symbol '" + s.className + "' makes more than " +
             std::to_string(kMaxSymbolObjects) + " objects");
    }
    // Set only when all children are through; before that a second visit is reported as a loop.
    n.done = true;
    return n;
  }

  [[noreturn]] void tooDeep(const Symbol& s) {
    fail("symbol '" + s.className + "' nests more than " + std::to_string(kMaxNestingDepth) +
         " symbols deep");
  }

  const MovieFileReader& read_;
  std::unordered_map<const Symbol*, Nesting> nesting_;
};

MovieLoad loadMovieBytes(std::string_view json, const MovieFileReader& readFile) {
  try {
    return {MovieParser(readFile).parse(json), {}};
  } catch (const BadMovie& e) {
    return {nullptr, e.what()};
  } catch (const json::exception& e) {
    // The parameter json hides the alias of that name, but a name before :: is looked up among
    // types and namespaces only, so the catch still means the library's exception.
    return {nullptr, std::string("malformed movie: ") + e.what()};
  }
}

// beforeRead, when given, is called ahead of each read, so it also hears of files that then turn
// out to be unreadable.
MovieLoad loadMovieFile(const std::filesystem::path& path, const MovieFileWatcher& beforeRead) {
  if (beforeRead) beforeRead(path);
  auto bytes = readWholeFile(path, kMaxMovieFileBytes);
  if (!bytes) return {nullptr, "cannot read movie file " + bytes.error()};
  // Media names are resolved against the folder of the movie file, not the working directory.
  std::filesystem::path dir = path.parent_path();
  MovieLoad load = loadMovieBytes(
      std::string_view(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size()),
      [&](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (beforeRead) beforeRead(dir / name);
        auto file = readWholeFile(dir / name, kMaxMovieFileBytes);
        // The reason for the failed read is dropped here; the parser reports the file as not
        // found.
        if (!file) return std::nullopt;
        return std::move(file).value();
      });
  // The parser knows nothing of the path, so it is put in front of the message here.
  if (!load) load.error = path.string() + ": " + load.error;
  return load;
}

}  // namespace quorlin
