// Class lookup by name. Loaded movies add their symbols; the app's own C++ classes are
// registered by name. create(name) makes the registered C++ class of that name (or a plain
// clip) and fills it with the art and timeline of the symbol of that name, searching the
// movies first (the latest loaded first); a name with no symbol gives the C++ class alone; a
// name that is neither is an error (not found, with its text), never a crash.
// Create the class space with std::make_shared: clips it makes keep a weak link to it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/media_data.h"
#include "runtime/movie.h"
#include "runtime/movie_clip.h"
#include "runtime/result.h"

namespace quorlin {

class ClassSpace : public std::enable_shared_from_this<ClassSpace> {
 public:
  using Factory = std::function<MovieClipPtr()>;

  // The app's own classes; a new registration of a name replaces the old.
  void registerClass(const std::string& name, Factory factory);
  template <class T>
  void registerClass(const std::string& name) {
    registerClass(name, [] { return std::make_shared<T>(); });
  }

  void addMovie(MoviePtr movie);
  // Its classes leave the class space (clips made from it keep working).
  bool removeMovie(const Movie& movie);
  const std::vector<MoviePtr>& movies() const { return movies_; }

  // A symbol of that name in the movies, or a registered class.
  bool hasClass(std::string_view name) const;
  // Whether the name is one of the app's own classes (its instances carry code).
  bool isRegistered(std::string_view name) const { return classes_.count(std::string(name)) > 0; }
  // The class names that children of the movie's symbols name but that neither the movie nor
  // this class space holds, sorted: what a damaged movie lacks (such a child would be made empty).
  std::vector<std::string> unresolved(const Movie& movie) const;
  // A new instance: never null.
  Result<MovieClipPtr> create(std::string_view name) const;
  // A new instance of class T; an error when the name's class is of another type.
  template <class T>
  Result<std::shared_ptr<T>> createAs(std::string_view name) const {
    auto made = create(name);
    if (!made) return Error{made.error(), made.errorKind()};
    auto clip = std::dynamic_pointer_cast<T>(std::move(made).value());
    if (!clip) return Error{"class '" + std::string(name) + "' has another type"};
    return clip;
  }
  // A sound carried by a loaded movie, by its class name (null when there is none).
  SoundDataPtr findSound(std::string_view name) const;

  // Makes name with the given symbol of movie (null: look it up); used for timeline children.
  // Clips nested deeper than kMaxNestingDepth (movies holding each other's symbols) are made
  // empty, with a trace.
  Result<MovieClipPtr> instantiate(std::string_view name, const MoviePtr& movie, const Symbol* symbol) const;

 private:
  mutable int depth_ = 0;  // instantiations under way, one inside the other
  std::vector<MoviePtr> movies_;
  std::unordered_map<std::string, Factory> classes_;
};

}  // namespace quorlin
