/*
 * Makes drawings self-contained: it scans markup for ids, puts those of library definitions under
 * a common prefix, and inserts the definitions that a document uses. A `Definition` does its
 * renaming once, when it is added, and records which others it needs. `Inline` and `Compose` both
 * end in `Link`, which follows these records from the document's own references. Definitions must
 * therefore be added before a document that uses them is linked.
 */
#include "bake/art/SvgLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <vector>

namespace bake {
namespace {

constexpr std::string_view kPrefix = "library.";
constexpr const char* kStylesheetFile = "art/style.css";

/// An id in markup, where it is declared or referred to.
struct Mention {
  std::string id;
  // Points at the id's first character, past the `#` or the quote, which is where a prefix goes
  // in.
  size_t offset = 0;
  bool declares = false;
};

// Scans the text without parsing it. A `#` counts only after `url(` or `href=`, so a colour like
// `#fff` does not, and `id=` only after a space or newline, which leaves out `data-id=`. The
// mentions come out in order of offset, as `PrefixIds` needs.
std::vector<Mention> FindMentions(std::string_view markup) {
  std::vector<Mention> mentions;
  const auto add = [&](size_t start, bool declares) {
    const size_t end = markup.find_first_of("\"')", start);
    mentions.push_back({std::string(markup.substr(start, end - start)), start, declares});
  };
  for (size_t at = 0; at < markup.size(); ++at) {
    const std::string_view before = markup.substr(0, at);
    if (markup[at] == '#') {
      if (before.ends_with("url(") || before.ends_with("href=\"") || before.ends_with("href='"))
        add(at + 1, false);
    } else if (markup[at] == '"' || markup[at] == '\'') {
      if (before.ends_with(" id=") || before.ends_with("\nid=")) add(at + 1, true);
    } else if (markup[at] == '!' && markup.substr(at).starts_with("!--") && before.ends_with('<')) {
      // Skips a comment. The cap matters for one that never closes: `npos` plus the loop's
      // increment would wrap to 0 and start the scan again.
      at = std::min(markup.find("-->", at), markup.size());
    }
  }
  return mentions;
}

std::set<std::string> DeclaredIds(const std::vector<Mention>& mentions) {
  std::set<std::string> ids;
  for (const Mention& mention : mentions) {
    if (mention.declares) ids.insert(mention.id);
  }
  return ids;
}

/// Where a mention is, in markup that begins at `start`.
Location Locate(Location start, std::string_view markup, const Mention& mention) {
  start.line += static_cast<int>(std::ranges::count(markup.substr(0, mention.offset), '\n'));
  return start;
}

/// `markup` with `prefixFor(mention)` put before each id.
std::string PrefixIds(std::string_view markup, const std::vector<Mention>& mentions, auto prefixFor) {
  std::string result;
  size_t copied = 0;
  for (const Mention& mention : mentions) {
    result.append(markup.substr(copied, mention.offset - copied)).append(prefixFor(mention));
    copied = mention.offset;
  }
  return result.append(markup.substr(copied));
}

}  // namespace

struct SvgLibrary::Definition {
  // In a definition `teapot`, its own id becomes `library.teapot`, an inner `clip` becomes
  // `library.teapot.clip`, and a reference to an outside `cup` becomes `library.cup` and is noted
  // in `uses`. This happens in the body, not the initializer list, because the callback fills
  // `uses`, which is constructed after `linkedMarkup`.
  explicit Definition(SvgElement source) : element(std::move(source)) {
    const auto mentions = FindMentions(element.markup);
    const auto own = DeclaredIds(mentions);
    const std::string id = element.Id();
    // Ids inside a drawing (its clip paths, say) are its own affair and must not meet another drawing's.
    linkedMarkup = PrefixIds(element.markup, mentions, [&](const Mention& mention) {
      if (!own.contains(mention.id))
        uses.emplace_back(mention.id, Locate(element.where, element.markup, mention));
      return own.contains(mention.id) && mention.id != id ? fmt::format("{}{}.", kPrefix, id)
                                                          : std::string(kPrefix);
    });
  }

  SvgElement element;
  /// The markup with its ids moved out of the way of any document's.
  std::string linkedMarkup;
  // Ids from outside this element that must be inlined along with it, and where they are referred
  // to.
  std::vector<std::pair<std::string, Location>> uses;
};

SvgLibrary::SvgLibrary(const ContentFolder& content, Diagnostics& diagnostics)
    : _content(&content), _diagnostics(&diagnostics) {
  if (content.Exists(kStylesheetFile)) _stylesheet = content.Read(kStylesheetFile);
}

void SvgLibrary::AddFolder(const std::string& folder) {
  for (const std::string& file : _content->Files(folder, ".svg")) Add(file, false);
}

void SvgLibrary::Override(const std::string& file) { Add(file, true); }

void SvgLibrary::Add(const std::string& file, bool overrides) {
  auto svg = SvgFile::Load(*_content, file, *_diagnostics);
  if (!svg) return;
  for (SvgElement& element : svg->definitions) {
    const std::string id = element.Id();
    if (id.empty()) continue;
    const SvgElement* earlier = Find(id);
    // An override silently replaces a definition from another file, but the same id twice in its
    // own file is still an error.
    if (earlier && (!overrides || earlier->where.file == file)) {
      _diagnostics->Error(element.where,
                          fmt::format("duplicate id '{}' (also at {})", id, earlier->where.ToString()));
    } else {
      // Shared and constant, so copies of the library can hold the same definition; replacing an
      // entry in one copy leaves the others alone.
      _definitions[id] = std::make_shared<const Definition>(std::move(element));
    }
  }
}

const SvgElement* SvgLibrary::Find(const std::string& id) const {
  const auto found = _definitions.find(id);
  return found != _definitions.end() ? &found->second->element : nullptr;
}

std::string SvgLibrary::Href(std::string_view id) { return fmt::format("#{}{}", kPrefix, id); }

Svg SvgLibrary::Inline(const SvgFile& file) const {
  // The markup is the whole file, so lines count from 1 and not from the root tag.
  return {Link(file.root.markup, {file.root.where.file, 1}, true), file.width, file.height, file.root.where};
}

Svg SvgLibrary::Compose(std::string_view markup, double width, double height, const Location& where) const {
  // Declares `xlink` because markup taken from another file may use that prefix without declaring
  // it. The view box equals the size, so the markup is not rescaled.
  const std::string document =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                  R"(width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
                  width, height, markup);
  return {Link(document, where, false), width, height, where};
}

std::string SvgLibrary::Link(std::string_view document, const Location& where, bool isWholeFile) const {
  const auto mentions = FindMentions(document);
  const auto own = DeclaredIds(mentions);
  std::vector<std::pair<std::string, Location>> wanted;
  // An id that the document declares stays as it is. `library.teapot` already has its final form
  // and is only noted as `teapot`, while a bare `teapot` is noted and gains the prefix.
  std::string linked = PrefixIds(document, mentions, [&](const Mention& mention) {
    if (own.contains(mention.id)) return std::string_view();
    const bool prefixed = mention.id.starts_with(kPrefix);
    wanted.emplace_back(mention.id.substr(prefixed ? kPrefix.size() : 0),
                        isWholeFile ? Locate(where, document, mention) : where);
    return prefixed ? std::string_view() : kPrefix;
  });

  // Only what is used goes in, so that redrawing one prop rebakes only the pictures that show it.
  std::string definitions;
  std::set<std::string> inlined;
  // A definition puts its own uses on the stack in turn. `inlined` lets it in once, which also
  // ends the loop when two definitions refer to each other.
  while (!wanted.empty()) {
    const auto [id, usedAt] = std::move(wanted.back());
    wanted.pop_back();
    const auto found = _definitions.find(id);
    if (found == _definitions.end()) {
      _diagnostics->Error(usedAt, fmt::format("unknown reference '#{}'", id));
    } else if (inlined.insert(id).second) {
      definitions += found->second->linkedMarkup;
      wanted.insert(wanted.end(), found->second->uses.begin(), found->second->uses.end());
    }
  }

  // The last closing tag is the root's own, so an `svg` nested inside it is left alone.
  if (const size_t end = linked.rfind("</svg>"); end != std::string::npos) {
    linked.insert(end, fmt::format("<style>{}</style><defs>{}</defs>", _stylesheet, definitions));
  }
  return linked;
}

}  // namespace bake
