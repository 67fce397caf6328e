/*
 * A prefix tree over characters. The constructor lays one path for each word, and Finds follows
 * the paths from each position of the text. Both put letters in lower case, so that they meet.
 */
#include "core/ui/settings/WordTree.h"

#include "platform/base/Strings.h"

WordTree::WordTree(std::string_view words) {
  constexpr const char* kBlanks = " \r\n";
  for (const std::string& entry : Strings::Split(Strings::ToLower(words), '|')) {
    const auto first = entry.find_first_not_of(kBlanks);
    // An entry of blanks has no first character, and substr would throw on npos.
    if (first == std::string::npos) continue;
    Branch* branch = &_root;
    for (const char32_t character :
         Strings::Decode(entry.substr(first, entry.find_last_not_of(kBlanks) - first + 1))) {
      // Creates a missing branch or reuses one, so "bad" and "bat" share "ba".
      branch = &branch->children[character];
    }
    branch->isEnd = true;
  }
}

bool WordTree::Finds(std::string_view text) const {
  const std::u32string characters = Strings::Decode(Strings::ToLower(text));
  for (std::size_t start = 0; start < characters.size(); ++start) {
    const Branch* branch = &_root;
    for (const char32_t character : std::u32string_view(characters).substr(start)) {
      const auto next = branch->children.find(character);
      if (next == branch->children.end()) break;
      branch = &next->second;
      // The shortest word decides: with "ab" and "abcd" listed, "xabc" is found at "ab".
      if (branch->isEnd) return true;
    }
  }
  return false;
}
