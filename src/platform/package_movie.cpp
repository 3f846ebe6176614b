/*
 * Finds the movie's JSON among the package's entries and passes it to loadMovieBytes with a
 * callback that looks up each further file by name in the same package.
 */
#include "platform/package_movie.h"

namespace quorlin {

MovieLoad loadPackageMovie(const Package& package) {
  const PackageEntry* document = package.find("movie.json");
  if (!document) return {nullptr, "the package holds no movie.json"};
  std::string_view json(reinterpret_cast<const char*>(document->data.data()), document->data.size());
  return loadMovieBytes(json, [&package](const std::string& name) -> std::optional<Bytes> {
    if (const PackageEntry* e = package.find(name)) return e->data;
    return std::nullopt;
  });
}

}  // namespace quorlin
