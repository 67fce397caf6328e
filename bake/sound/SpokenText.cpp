/*
 * Turns a line of written dialogue into text for a speech synthesiser. SpokenText strips tags,
 * respells symbols, resolves the player's name and finally tidies the punctuation. The order
 * matters: each step cleans up what the one before leaves behind, such as the comma and full stop
 * that meet once a name has gone.
 */
#include "bake/sound/SpokenText.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <span>

#include "bake/core/Strings.h"

namespace bake {
namespace {

constexpr std::string_view kPlayerName = "{PlayerName}";

/// Marks that end a sentence or part of one, and the commas, which give way to them.
constexpr std::string_view kStops[] = {".", "!", "?", ":", ";", "。", "！", "？", "：", "；"};
constexpr std::string_view kCommas[] = {",", "，", "、"};

/// What the synthesisers would skip, stumble over or read out by name.
constexpr std::pair<std::string_view, std::string_view> kEnglishSpellings[] = {
    {"’", "'"},  {"‘", "'"}, {"“", ""},  {"”", ""},  {"\"", ""}, {"…", ", "}, {"...", ", "},
    {"—", ", "}, {"–", " "}, {"é", "e"}, {"è", "e"}, {"ï", "i"}, {"*", ""},   {"\n", " "}};
// Rows run from the top, so the double marks come before the single ones they contain; …… becomes
// one comma, not two.
constexpr std::pair<std::string_view, std::string_view> kMandarinSpellings[] = {
    {"……", "，"}, {"…", "，"},  {"——", "，"}, {"—", "，"}, {"“", ""},   {"”", ""},
    {"‘", ""},    {"’", ""},    {"「", ""},   {"」", ""},  {"《", ""},  {"》", ""},
    {"（", "，"}, {"）", "，"}, {"·", ""},    {"*", ""},   {"\n", "，"}};

// A '<' that no '>' follows is kept as text: "<b>x</b> < y" becomes "x < y".
std::string WithoutTags(std::string_view line) {
  std::string text;
  for (size_t at = 0; at < line.size(); ++at) {
    if (const size_t close = line[at] == '<' ? line.find('>', at) : line.npos; close != line.npos) {
      at = close;
    } else {
      text += line[at];
    }
  }
  return text;
}

/// Where the name is spoken to, it just goes; where the sentence needs it, the player's title stands in.
std::string WithoutPlayerName(std::string text, SpokenLanguage language) {
  // Accepts the null that GLib returns when there is no previous character, and the end of a
  // string counts as no word. Hanzi count as letters here.
  const auto isWord = [](const char* character) {
    return character && g_unichar_isalnum(g_utf8_get_char(character));
  };
  // Searching from the start again is fine, as no replacement contains the name's placeholder.
  for (size_t at = text.find(kPlayerName); at != text.npos; at = text.find(kPlayerName)) {
    std::string before = text.substr(0, at);
    const std::string after = text.substr(at + kPlayerName.size());
    const std::string next = after.substr(std::min(after.find_first_not_of(' '), after.size()));
    const std::string previous = before.substr(0, before.find_last_not_of(' ') + 1);
    const bool english = language == SpokenLanguage::English;
    // English titles lack their first letter so that both "Detective" and "detective" match. In
    // Mandarin the title may stand on either side of the name.
    const bool titled =
        english ? std::ranges::any_of(std::array{"etective", "nspector", "fficer"},
                                      [&](const char* title) { return previous.ends_with(title); })
                : std::ranges::any_of(std::array{"侦探", "探长", "警官", "探员"}, [&](const char* title) {
                    return next.starts_with(title) || previous.ends_with(title);
                  });
    const bool needed = isWord(next.c_str()) || next.starts_with('\'') ||
                        isWord(g_utf8_find_prev_char(previous.c_str(), previous.c_str() + previous.size()));
    // Tested before `needed`, because a title is itself a word and would bring in a second one.
    // "Detective {PlayerName}, come" loses the space too and becomes "Detective, come".
    if (titled) {
      before = previous;
    } else if (needed) {
      before += english ? "the detective" : "侦探";
    }
    text = before + after;
  }
  return text;
}

/// The mark of `marks` that `text` begins with, or nothing.
std::string_view LeadingMark(std::string_view text, std::span<const std::string_view> marks) {
  const auto found =
      std::ranges::find_if(marks, [&](std::string_view mark) { return text.starts_with(mark); });
  return found != marks.end() ? *found : "";
}

/// Keeps one mark of each run of punctuation (its first stop, or else a comma), and none before the first
/// word.
std::string WithTidyPunctuation(std::string_view text) {
  // Marks and spaces are held back until the next ordinary byte shows that the text goes on.
  // Copying byte by byte keeps UTF-8 whole, since a mark cannot match in the middle of a
  // character.
  std::string result;
  std::string_view stop, comma;
  bool space = false;
  while (!text.empty()) {
    size_t length = 1;
    if (const auto mark = LeadingMark(text, kStops); !mark.empty()) {
      if (stop.empty()) stop = mark;
      length = mark.size();
    } else if (const auto pause = LeadingMark(text, kCommas); !pause.empty()) {
      comma = pause;
      length = pause.size();
    } else if (text.front() == ' ') {
      space = true;
    } else {
      // "Wait, !? Go" becomes "Wait! Go": the first stop wins over the comma and the later stop,
      // and the spaces shrink to one after the mark. While the result is empty, what was held back
      // is dropped.
      if (!result.empty()) result.append(stop.empty() ? comma : stop).append(space ? " " : "");
      result += text.front();
      stop = comma = "";
      space = false;
    }
    text.remove_prefix(length);
  }
  // At the end just a stop survives, so "So, " becomes "So"; a line of nothing but marks gives an
  // empty string.
  return result.empty() ? result : result.append(stop);
}

}  // namespace

std::string SpokenText(std::string_view line, SpokenLanguage language) {
  using Spellings = std::span<const std::pair<std::string_view, std::string_view>>;
  std::string text = WithoutTags(line);
  for (const auto& [written, spoken] :
       language == SpokenLanguage::English ? Spellings(kEnglishSpellings) : Spellings(kMandarinSpellings)) {
    text = ReplaceAll(std::move(text), written, spoken);
  }
  // The name comes after the respelling, so that in English a curly apostrophe after it is already
  // the straight one that the test for a needed name looks for.
  return WithTidyPunctuation(WithoutPlayerName(std::move(text), language));
}

}  // namespace bake
