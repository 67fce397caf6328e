#pragma once

#include <string>
#include <vector>

#include "bake/art/SvgLibrary.h"

namespace bake {

/// Composes people out of the layers of art/people/, as its layers.yaml says.
class Portraits {
 public:
  static constexpr double kWidth = 520;
  static constexpr double kHeight = 680;

  Portraits(const ContentFolder& content, Diagnostics& diagnostics);

  /// Adds a case's own layers.
  void AddLayers(const std::string& file) { _layers.Override(file); }

  bool HasExpression(const std::string& expression) const;

  Svg Portrait(const Yaml& look) const;
  /// What is laid over the portrait to change its face.
  Svg Expression(const Yaml& look, const std::string& expression) const;
  /// Head and shoulders on a square card.
  Svg Bust(const Yaml& look) const;

 private:
  void Check(const Yaml& look) const;
  Yaml Option(const Yaml& look, const std::string& key) const;
  std::vector<std::string> Expand(std::string pattern, const Yaml& look, const std::string& expression) const;
  std::string Stack(const Yaml& patterns, const Yaml& look, const std::string& expression) const;
  Svg Paint(Svg svg, const Yaml& look) const;

  SvgLibrary _layers;
  Yaml _rules;
};

}  // namespace bake
