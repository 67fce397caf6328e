#pragma once

#include <functional>
#include <memory>
#include <string>

#include "bake/core/Diagnostics.h"
#include "bake/core/Hash.h"

namespace bake {

/// Bytes known by a key: either at hand, or the result of a job that runs only when they are needed and not
/// in the cache. Declaring a job costs one hash, which is what makes an unchanged bake quick.
class Blob {
 public:
  Blob() : Blob(std::string()) {}
  explicit Blob(std::string bytes);
  /// `make` runs later, on any thread, so it captures by value. What it throws is reported at `where`, unless
  /// it is a `ContentError`. It may `JobRunner::Read` other blobs, whose keys then belong in the recipe.
  Blob(const Recipe& recipe, Location where, std::function<std::string()> make);

  const std::string& Key() const { return _source->key; }

 private:
  friend class JobRunner;

  struct Source {
    std::string key;
    std::string bytes;
    Location where;
    std::function<std::string()> make;
  };

  std::shared_ptr<const Source> _source;
};

}  // namespace bake
