#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bake/core/ContentFolder.h"

namespace opencc {
class SimpleConverter;
}

namespace bake {

/// Turns Simplified Chinese into Taiwan's Traditional, except for the phrases that text/traditional.yaml
/// fixes.
class TraditionalConverter {
 public:
  static constexpr const char* kFile = "text/traditional.yaml";

  explicit TraditionalConverter(const ContentFolder& content);

  std::string Convert(std::string_view simplified) const;

 private:
  std::shared_ptr<const opencc::SimpleConverter> _converter;
  /// Longest first.
  std::vector<std::pair<std::string, std::string>> _phrases;
};

}  // namespace bake
