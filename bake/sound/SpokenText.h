#pragma once

#include <string>
#include <string_view>

namespace bake {

enum class SpokenLanguage { English, Mandarin };

/// What is said aloud of a line: no tags, and the sentence closed up where the player's name stood.
std::string SpokenText(std::string_view line, SpokenLanguage language);

/// The synthesiser knows one reading of each hanzi. Where a word needs another, this swaps in a hanzi that
/// has it: 探长 becomes 探掌.
std::string RespellMandarin(std::string_view text);

}  // namespace bake
