#pragma once

#include <string_view>

namespace Sablecrest {

/// The name that an editor would show for a field. It has no effect in the game.
struct NameAttribute {
  std::string_view name;
};

}  // namespace Sablecrest
