#pragma once

#include <map>
#include <string_view>

/// Finds listed words anywhere in a text, whatever their letter case.
class WordTree {
 public:
  WordTree() = default;
  /// The words are separated by "|". Blanks and line ends around them, and empty entries, are ignored.
  explicit WordTree(std::string_view words);

  bool Finds(std::string_view text) const;
  int rootCount() const { return static_cast<int>(_root.children.size()); }

 private:
  struct Branch {
    std::map<char32_t, Branch> children;
    bool isEnd = false;
  };

  Branch _root;
};
