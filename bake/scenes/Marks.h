#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// The side of the square in which a mark is drawn.
constexpr double kMarkSide = 200;

/// SVG markup of a "fingerprint", "shoeprint" or "signature" on a paper card; nothing for any other kind.
/// Six seeds in a row give six that a player can tell apart.
std::optional<std::string> DrawMark(std::string_view kind, int seed);

}  // namespace bake
