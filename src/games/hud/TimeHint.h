#pragma once

#include <string_view>

class Node;

/// The note that points out the countdown, the first time a kind of game is timed.
namespace TimeHint {

/// Shows it under `layer` until a touch or for a few seconds, and stores 1 under `shownKey`.
Node& Show(Node& layer, std::string_view shownKey);

}  // namespace TimeHint
