#pragma once

#include <string>
#include <string_view>

/// A line of dialogue, apart from the expression tag that it may begin with: "<img=angry/> Get out!".
struct SpokenLine {
  std::string expression;
  std::string words;

  static SpokenLine Parse(std::string_view text);
  /// How long it takes to type out.
  float Seconds(std::string_view language) const;
};
