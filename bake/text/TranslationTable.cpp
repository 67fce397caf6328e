/*
 * Collects texts under unique keys, checks each as it is added and writes one JSON object per
 * language. A faulty text is reported but still stored, except under a taken key, where the
 * earlier text stays.
 */
#include "bake/text/TranslationTable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace bake {
namespace {

/// Each "{0}" or "{PlayerName}" in a text.
std::set<std::string_view> Placeholders(std::string_view text) {
  // A set ignores order and repeats, so a translation may move "{1}" before "{0}". The views point
  // into the text, which must outlive them.
  std::set<std::string_view> found;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    if (close != std::string_view::npos) found.insert(text.substr(open, close - open + 1));
  }
  return found;
}

}  // namespace

void TranslationTable::Add(const std::string& key, Text text) {
  // Reads text.where by reference, so it must not be called after the text is moved into the map.
  const auto error = [&](const std::string& message) { _diagnostics->Error(text.where, message); };
  if (const Text* earlier = Find(key)) {
    return error(fmt::format("duplicate text '{}' (also at {})", key, earlier->where.ToString()));
  }
  if (text.en.empty() || text.zh.empty()) {
    error(fmt::format("'{}' has no {} text", key, text.en.empty() ? "English" : "Chinese"));
  } else {
    const auto english = Placeholders(text.en);
    for (const std::string* chinese : {&text.zh, &text.tw}) {
      // An empty Traditional text is passed over because WriteTo converts it from the Simplified
      // one, which is compared here.
      if (chinese->empty() || Placeholders(*chinese) == english) continue;
      error(fmt::format("placeholders differ: [{}] in English, [{}] in Chinese", fmt::join(english, " "),
                        fmt::join(Placeholders(*chinese), " ")));
    }
  }
  _texts.emplace(key, std::move(text));
}

// The pointer stays good while more texts are added, as a std::map does not move its entries.
const Text* TranslationTable::Find(const std::string& key) const {
  const auto found = _texts.find(key);
  return found != _texts.end() ? &found->second : nullptr;
}

void TranslationTable::WriteTo(Bundle& bundle, const TraditionalConverter& traditional) const {
  // Starting from object() makes an empty table come out as {} and not null.
  auto en = nlohmann::json::object(), zh = en, tw = en;
  for (const auto& [key, text] : _texts) {
    en[key] = text.en;
    zh[key] = text.zh;
    tw[key] = text.tw.empty() ? traditional.Convert(text.zh) : text.tw;
  }
  bundle.AddJson("Text/English", en);
  bundle.AddJson("Text/ChineseSimplified", zh);
  bundle.AddJson("Text/ChineseTraditional", tw);
}

}  // namespace bake
