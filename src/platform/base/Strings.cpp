/*
 * Splits, joins, replaces and escapes text, and converts between UTF-8 and code points. Decoding
 * and UTF-16 counting share one function that takes a character at a time off the front, so
 * malformed bytes count the same in both.
 */
#include "platform/base/Strings.h"

#include <fmt/core.h>

#include <bit>
#include <charconv>

namespace Strings {
namespace {

constexpr char32_t kReplacement = 0xfffd;

// The text must not be empty. At least one byte is taken whatever it holds, so the loops that call
// this end.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // For the lead byte 0xE2 the length is 3 and the mask 0x0F, which leaves 2.
  char32_t character = lead & (0xff >> (length + 1));
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text and is read as the next lead.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  // Indexed by length: 0xC0 0x80 decodes to 0, which is below 0x80, and so is rejected as
  // overlong.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  return character < kSmallest[length] || character > 0x10ffff || surrogate ? kReplacement : character;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // What follows the last separator, so an empty text gives one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  // Continues behind the inserted text, so a replacement that contains `from` is not replaced
  // again.
  for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("-._~/").find(c) != std::string_view::npos;
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

std::optional<long long> ParseInteger(std::string_view text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::u32string Decode(std::string_view utf8) {
  std::u32string characters;
  while (!utf8.empty()) characters += TakeCharacter(utf8);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  constexpr char32_t kLeads[] = {0, 0xc0, 0xe0, 0xf0};
  std::string text;
  for (const char32_t c : characters) {
    // U+20AC passes two of these tests, so it becomes 0xE2 0x82 0xAC.
    const int trailing = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    text += static_cast<char>(kLeads[trailing] | c >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3f));
  }
  return text;
}

// Characters above U+FFFF take a surrogate pair, hence two units.
int Utf16Length(std::string_view utf8) {
  int length = 0;
  while (!utf8.empty()) length += TakeCharacter(utf8) >= 0x10000 ? 2 : 1;
  return length;
}

}  // namespace Strings
