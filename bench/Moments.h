#pragma once

#include <array>
#include <optional>
#include <string_view>

/// The moments of play whose frames the benchmark times: each is a screen in use, with the cover open.
enum class Moment { CrimeScene, Pile, Hub, TypingDialogue, Result, Difference, Jigsaw };

inline constexpr std::array kMoments{Moment::CrimeScene,     Moment::Pile,   Moment::Hub,
                                     Moment::TypingDialogue, Moment::Result, Moment::Difference,
                                     Moment::Jigsaw};

/// As the table names it.
std::string_view Describe(Moment moment);
/// A short name for the command line, such as "pile".
std::string_view KeyOf(Moment moment);
/// The moment of that short name.
std::optional<Moment> MomentNamed(std::string_view key);
/// The moment that the running game is in, if it is in one of them.
std::optional<Moment> MomentNow();
/// Whether the cover is shut, doors met or title card in, so that any pause is hidden behind it.
bool CoverClosed();
