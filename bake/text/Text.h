#pragma once

#include <string>

#include "bake/core/Yaml.h"

namespace bake {

/// One text as it is authored: English and Simplified Chinese, and Traditional where converting won't do.
struct Text {
  std::string en, zh, tw;
  Location where;

  /// Reads `{en: …, zh: …}` (with an optional `tw`) or `[English, 中文]`.
  static Text Read(const Yaml& yaml);
};

}  // namespace bake
