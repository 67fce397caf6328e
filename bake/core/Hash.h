#pragma once

#include <string>
#include <string_view>

namespace bake {

/// The SHA-256 of `bytes` in lower-case hex.
std::string Sha256(std::string_view bytes);

/// Everything a job's result depends on, to be hashed into its name in the cache.
///
/// The cache outlives builds of the baker, so begin with the kind of work and a revision, and raise the
/// revision whenever the code behind it changes its output: `Recipe("blur 2", svg.text, radius)`.
class Recipe {
 public:
  template <typename... Inputs>
  explicit Recipe(std::string_view kind, const Inputs&... inputs) {
    Add(kind);
    (Add(inputs), ...);
  }

  Recipe& Add(std::string_view input);
  Recipe& Add(double input);

  std::string Key() const { return Sha256(_inputs); }

 private:
  std::string _inputs;
};

}  // namespace bake
