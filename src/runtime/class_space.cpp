/*
 * Turns a class name into a clip from a registered factory, a movie symbol or both. create and
 * timeline children meet in instantiate, which picks the symbol, makes the object, attaches the
 * symbol and then runs setup. Movies stay in load order and are searched from the back, so a later
 * one hides an earlier one's symbol of the same name.
 */
#include "runtime/class_space.h"

#include <algorithm>
#include <set>

#include "runtime/trace.h"

namespace quorlin {

void ClassSpace::registerClass(const std::string& name, Factory factory) {
  classes_[name] = std::move(factory);
}

void ClassSpace::addMovie(MoviePtr movie) {
  if (movie && std::find(movies_.begin(), movies_.end(), movie) == movies_.end())
    movies_.push_back(std::move(movie));
}

bool ClassSpace::removeMovie(const Movie& movie) {
  return std::erase_if(movies_, [&](const MoviePtr& m) { return m.get() == &movie; }) != 0;
}

bool ClassSpace::hasClass(std::string_view name) const {
  if (classes_.count(std::string(name))) return true;
  return std::any_of(movies_.begin(), movies_.end(),
                     [&](const MoviePtr& m) { return m->symbol(name) != nullptr; });
}

std::vector<std::string> ClassSpace::unresolved(const Movie& movie) const {
  std::set<std::string> missing;
  // A child whose symbol is already linked needs no lookup; the set drops repeated names.
  for (const auto& [name, symbol] : movie.symbols())
    for (const Placement& child : symbol->children)
      if (!child.className.empty() && !child.symbol && !hasClass(child.className)) missing.insert(child.className);
  return {missing.begin(), missing.end()};
}

Result<MovieClipPtr> ClassSpace::create(std::string_view name) const { return instantiate(name, nullptr, nullptr); }

SoundDataPtr ClassSpace::findSound(std::string_view name) const {
  for (auto it = movies_.rbegin(); it != movies_.rend(); ++it)
    if (auto s = (*it)->sound(name)) return s;
  return nullptr;
}

Result<MovieClipPtr> ClassSpace::instantiate(std::string_view name, const MoviePtr& movie,
                                             const Symbol* symbol) const {
  MoviePtr from = movie;
  if (!symbol) {
    // from changes together with symbol, as attachSymbol needs the movie that holds the symbol.
    for (auto it = movies_.rbegin(); it != movies_.rend() && !symbol; ++it)
      if ((symbol = (*it)->symbol(name))) from = *it;
  }
  auto factory = classes_.find(std::string(name));
  if (!symbol && factory == classes_.end()) return Error{"unknown class '" + std::string(name) + "'", ErrorKind::NotFound};
  // The empty clip skips both the factory and setup, which could instantiate again and keep the
  // recursion going.
  if (depth_ >= kMaxNestingDepth) {
    trace("class '" + std::string(name) + "' nests more than " +
          std::to_string(kMaxNestingDepth) + " clips deep: made empty");
    auto empty = std::make_shared<MovieClip>();
    empty->className_ = std::string(name);
    return MovieClipPtr(std::move(empty));
  }
  // Lowers the count on every way out, the error return below and exceptions included.
  struct Depth {
    int& d;
    explicit Depth(int& d) : d(d) { ++d; }
    ~Depth() { --d; }
  } depth(depth_);
  MovieClipPtr clip = factory != classes_.end() ? factory->second() : std::make_shared<MovieClip>();
  if (!clip) return Error{"class '" + std::string(name) + "' made no object"};
  if (symbol)
    clip->attachSymbol(from, symbol, weak_from_this());
  else
    clip->classes_ = weak_from_this();
  clip->className_ = std::string(name);
  clip->setup();
  return clip;
}

}  // namespace quorlin
