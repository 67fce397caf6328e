/*
 * Turns markup into characters that each carry their own look. Parse cuts the input at angle
 * brackets and feeds text and tags in order to a Composer, which holds the open bold, colour and
 * link state and stamps it on each character it adds.
 */
#include "platform/text/RichText.h"

#include "platform/base/Strings.h"

namespace {

/// The unquoted value of a tag such as `link="terms"`, when the tag has this name.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view name) {
  if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('=')) return std::nullopt;
  const std::string_view value = tag.substr(name.size() + 1);
  // The size check keeps a lone quote mark from counting as both the opening and the closing one.
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// Keeps track of the open tags while characters are added to a text.
class Composer {
 public:
  explicit Composer(RichText& text) : _text(text) {}

  void AddText(std::string_view utf8) {
    for (const char32_t code : Strings::Decode(utf8)) {
      if (code != U'\r') Add(code == U'\t' ? U' ' : code);
    }
  }

  /// False when it is no tag of ours.
  bool AddTag(std::string_view tag) {
    if (tag == "b") {
      ++_boldDepth;
    } else if (tag == "/b") {
      if (_boldDepth > 0) --_boldDepth;
    } else if (const auto color = Color::Parse(ValueOf(tag, "color").value_or(""))) {
      // Colours nest, so a closing tag brings back the one outside it. A link is a single value
      // instead: a second one replaces the first, and a closing tag leaves none.
      _colors.push_back(*color);
    } else if (tag == "/color") {
      if (!_colors.empty()) _colors.pop_back();
    } else if (const auto id = ValueOf(tag, "link")) {
      _link = static_cast<int>(_text.links.size());
      _text.links.emplace_back(*id);
    } else if (tag == "/link") {
      _link = RichText::kNone;
    } else if (const auto path = ValueOf(tag, "sprite")) {
      // The mark gets the position that the path takes on the next line, so both must stay in
      // step.
      Add(RichText::kSpriteMark).sprite = static_cast<int>(_text.sprites.size());
      _text.sprites.emplace_back(*path);
    } else {
      return false;
    }
    return true;
  }

 private:
  RichText::Character& Add(char32_t code) {
    const auto color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
    return _text.characters.emplace_back(RichText::Character{code, _boldDepth > 0, color, _link});
  }

  RichText& _text;
  int _boldDepth = 0;
  std::vector<Color> _colors;
  int _link = RichText::kNone;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
  RichText text;
  Composer composer(text);
  while (!markup.empty()) {
    const std::size_t open = markup.find('<');
    const std::size_t close = markup.find('>', open);
    // Without a '<' the search for '>' starts past the end and finds nothing, so this one test
    // covers both brackets; the rest is added as text below.
    if (close == std::string_view::npos) break;
    composer.AddText(markup.substr(0, open));
    const bool isTag = composer.AddTag(markup.substr(open + 1, close - open - 1));
    if (!isTag) composer.AddText("<");
    // After a bracket that opens no tag, only the '<' is skipped. In "1<2<b>x" the first try is
    // "2<b", which is no tag, and reading on from "2" still finds <b>.
    markup.remove_prefix((isTag ? close : open) + 1);
  }
  composer.AddText(markup);
  return text;
}

RichText RichText::Plain(std::string_view utf8) {
  RichText text;
  Composer(text).AddText(utf8);
  return text;
}
