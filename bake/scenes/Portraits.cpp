/*
 * Builds people by expanding the layer patterns of layers.yaml with the options of a look,
 * stacking the layers found and filling in the colours. The public drawing methods share one path:
 * Stack makes the markup, the library composes it, and Paint replaces the colour placeholders in
 * the result. Whatever a look leaves out comes from the defaults in the rules. Only Portrait runs
 * Check on the look.
 */
#include "bake/scenes/Portraits.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "bake/core/Strings.h"
#include "bake/scenes/Geometry.h"

namespace bake {
namespace {

constexpr uint32_t kInk = 0x1c1620;
constexpr uint32_t kWhite = 0xffffff;
constexpr double kToneMix = 0.22;

uint32_t ReadColour(const Yaml& yaml) {
  const std::string text = yaml.String();
  const char* end = text.data() + text.size();
  uint32_t colour = 0;
  // The length is tested first, so from_chars runs only on six characters, and it must consume
  // them all: "#12g456" stops at the g and is reported. Work goes on with the digits read so far,
  // or with 0.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, colour, 16).ptr != end) {
    yaml.Error("expected a colour like \"#a8323a\"");
  }
  return colour;
}

// Blends each channel separately, 0 giving the first colour and 1 the other. Channel a8 mixed with
// white by 0.22 is 168 + 0.22 * 87 = 187.14, written as bb.
std::string Mixed(uint32_t colour, uint32_t other, double amount) {
  std::string text = "#";
  for (const int shift : {16, 8, 0}) {
    text += fmt::format("{:02x}", Round(std::lerp(colour >> shift & 0xff, other >> shift & 0xff, amount)));
  }
  return text;
}

std::string WithoutOptionalMark(const std::string& pattern) {
  // The bool counts as 1, so exactly the mark is cut off, if there is one.
  return pattern.substr(0, pattern.size() - pattern.ends_with('?'));
}

}  // namespace

Portraits::Portraits(const ContentFolder& content, Diagnostics& diagnostics)
    : _layers(content, diagnostics), _rules(content.ReadYaml("art/people/layers.yaml")) {
  _layers.AddFolder("art/people");
}

bool Portraits::HasExpression(const std::string& expression) const {
  return std::ranges::any_of(_rules["expressions"].Items(),
                             [&](const Yaml& known) { return known.String() == expression; });
}

Svg Portraits::Portrait(const Yaml& look) const {
  Check(look);
  return Paint(_layers.Compose(Stack(_rules["portrait"], look, ""), kWidth, kHeight, look.Where()), look);
}

Svg Portraits::Expression(const Yaml& look, const std::string& expression) const {
  return Paint(_layers.Compose(Stack(_rules["expression"], look, expression), kWidth, kHeight, look.Where()),
               look);
}

Svg Portraits::Bust(const Yaml& look) const {
  constexpr double kSide = 500;
  constexpr std::string_view kCard = R"(<rect x="5" y="5" width="490" height="490" rx="44")";
  // The card's element is left open so that one shape can serve as clip path, background and
  // outline. The outline comes last, to cover the clipped edge of the figure.
  const std::string markup =
      fmt::format(R"svg(<clipPath id="bust-card">{0}/></clipPath>{0} fill="#4f7480"/>)svg"
                  R"svg(<g clip-path="url(#bust-card)"><g transform="translate(-10 14)">{1}</g></g>)svg"
                  R"svg({0} fill="none" stroke="#1c1620" stroke-width="8"/>)svg",
                  kCard, Stack(_rules["portrait"], look, ""));
  return Paint(_layers.Compose(markup, kSide, kSide, look.Where()), look);
}

void Portraits::Check(const Yaml& look) const {
  const Yaml defaults = _rules["defaults"];
  for (const Yaml& option : look.Entries()) {
    // The defaults double as the list of permitted options, so a new option needs a default before
    // a look may use it.
    if (!defaults[option.Key()]) option.Error(fmt::format("a look has no '{}'", option.Key()));
    if (!option.IsList()) continue;
    // Every layer of a listed thing is optional, but one with none at all is misspelt.
    for (const Yaml& item : option.Items()) {
      // Puts this one item into each portrait pattern that names its option, expands the remaining
      // placeholders, and is satisfied by a single existing layer. The optional mark has to go
      // first, or the name would never match.
      const bool drawn = std::ranges::any_of(_rules["portrait"].Items(), [&](const Yaml& pattern) {
        std::string id = WithoutOptionalMark(pattern.String());
        const std::string placeholder = "{" + option.Key() + "}";
        if (id.find(placeholder) == std::string::npos) return false;
        id = ReplaceAll(std::move(id), placeholder, item.String());
        return std::ranges::any_of(Expand(id, look, ""),
                                   [&](const auto& layer) { return _layers.Find(layer); });
      });
      if (!drawn) item.Error(fmt::format("'{}' is not among the {}", item.String(), option.Key()));
    }
  }
  for (const Yaml& colour : look["colors"].Entries()) {
    if (!defaults["colors"][colour.Key()])
      colour.Error(fmt::format("a look has no colour '{}'", colour.Key()));
  }
}

Yaml Portraits::Option(const Yaml& look, const std::string& key) const {
  return look[key] ? look[key] : _rules["defaults"][key];
}

// Expands the first placeholder and recurses on the rest, giving every combination: "a-{x}-{y}"
// with x = [1, 2] and y = 3 yields a-1-3 and a-2-3. An option that supplies no values yields no
// names, so its layers are left out without a report.
std::vector<std::string> Portraits::Expand(std::string pattern, const Yaml& look,
                                           const std::string& expression) const {
  pattern = ReplaceAll(std::move(pattern), "{expression}", expression);
  const size_t open = pattern.find('{');
  const size_t close = pattern.find('}', open);
  if (close == std::string::npos) return {pattern};

  std::vector<std::string> ids;
  for (const Yaml& value : Option(look, pattern.substr(open + 1, close - open - 1)).OneOrMany()) {
    for (const std::string& rest : Expand(pattern.substr(close + 1), look, expression)) {
      ids.push_back(pattern.substr(0, open) + value.String() + rest);
    }
  }
  return ids;
}

// The order of the patterns is the order of painting, later layers on top. A missing layer is
// reported unless its pattern ends in a question mark.
std::string Portraits::Stack(const Yaml& patterns, const Yaml& look, const std::string& expression) const {
  std::string markup;
  for (const Yaml& item : patterns.Items()) {
    const std::string pattern = item.String();
    for (const std::string& id : Expand(WithoutOptionalMark(pattern), look, expression)) {
      if (_layers.Find(id)) {
        markup += fmt::format(R"(<use href="{}"/>)", SvgLibrary::Href(id));
      } else if (!pattern.ends_with('?')) {
        look.Error(fmt::format("there is no portrait layer '{}'", id));
      }
    }
  }
  return markup;
}

Svg Portraits::Paint(Svg svg, const Yaml& look) const {
  // Going through the defaults instead of the look fills in colours that the look does not
  // mention.
  for (const Yaml& fallback : _rules["defaults"]["colors"].Entries()) {
    const Yaml chosen = look["colors"][fallback.Key()];
    const uint32_t colour = ReadColour(chosen ? chosen : fallback);
    const std::string placeholder = "$" + fallback.Key();
    // The longer placeholders must be replaced before the bare one, which would otherwise turn
    // "$x.dark" into a colour followed by ".dark". Likewise, a colour whose name begins another's
    // must be handled after it.
    svg.text = ReplaceAll(std::move(svg.text), placeholder + ".dark", Mixed(colour, kInk, kToneMix));
    svg.text = ReplaceAll(std::move(svg.text), placeholder + ".light", Mixed(colour, kWhite, kToneMix));
    svg.text = ReplaceAll(std::move(svg.text), placeholder, Mixed(colour, colour, 0));
  }
  return svg;
}

}  // namespace bake
