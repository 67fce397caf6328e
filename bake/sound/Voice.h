#pragma once

#include <string>
#include <string_view>

#include "bake/core/Blob.h"
#include "bake/core/Yaml.h"
#include "bake/sound/SpokenText.h"

namespace bake {

/// How one person sounds, the same in every line.
struct Voice {
  bool female = false;
  int pitch = 0;
  int speed = 0;
  int timbre = 0;

  /// Reads `{gender: female|male, pitch: -3..3, speed: -3..3, timbre: 0..3}`.
  static Voice Read(const Yaml& yaml);

  /// The MP3 of a dialogue line, given as it is shown (tags and `{PlayerName}` included).
  Blob Speak(std::string_view line, SpokenLanguage language, const Location& where) const;
};

}  // namespace bake
