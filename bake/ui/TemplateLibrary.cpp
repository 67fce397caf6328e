/*
 * Sorts the YAML under ui/ into palette, styles, configurations and templates, and bakes the
 * templates and configurations to JSON. Build merges a template with what it uses into a tree of
 * nodes, and BakeNode turns that tree into JSON. In a merge the later source wins: first the used
 * template, then the styles in order, then the node's own keys. Baking also gathers the names of
 * assets and texts, which WriteTo checks once everything is added.
 */
#include "bake/ui/TemplateLibrary.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "bake/package/Bundle.h"
#include "bake/text/TranslationTable.h"
#include "bake/ui/TemplateNode.h"

namespace bake {
namespace {

constexpr std::string_view kStyleFolder = "ui/styles/";
constexpr std::string_view kPaletteFile = "ui/styles/palette.yaml";
constexpr std::string_view kNodeKeys[] = {"name", "active", "tag", "children", "style", "use", "with"};

std::string LastSegment(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// For an empty key, key[0] is the terminating null, which is not upper case. The cast matters
// because isupper is undefined for negative values, which the bytes of non-ASCII text can be.
bool IsComponent(const std::string& key) { return std::isupper(static_cast<unsigned char>(key[0])); }

// A lone "$" or a price such as "$5" is left as ordinary text.
bool IsPaletteName(const std::string& text) {
  return text.starts_with('$') && std::isalpha(static_cast<unsigned char>(text[1]));
}

}  // namespace

TemplateLibrary::TemplateLibrary(const ContentFolder& content) {
  for (const std::string& file : content.Files("ui", ".yaml")) {
    const Yaml yaml = content.ReadYaml(file);
    // Tested before the style folder, which the palette lies in; otherwise its colours would be
    // added as styles.
    if (file == kPaletteFile) {
      _palette = yaml;
    } else if (file.starts_with(kStyleFolder)) {
      AddStyles(yaml);
    } else if (const Yaml configs = yaml["configs"]) {
      yaml.AllowKeys({"configs"});
      for (const Yaml& config : configs.Entries())
        _configs.emplace(AssetPath(file, "ui") + "/" + config.Key(), config);
    } else {
      _templates.emplace(AssetPath(file, "ui"), yaml);
    }
  }
}

void TemplateLibrary::AddStyles(const Yaml& styles) {
  for (const Yaml& style : styles.Entries()) {
    // emplace leaves an existing entry alone, so the first style of a name stays and 'earlier'
    // points to it.
    if (const auto [earlier, added] = _styles.emplace(style.Key(), style); !added) {
      style.Error(
          fmt::format("duplicate style '{}' (also at {})", style.Key(), earlier->second.Where().ToString()));
    }
  }
}

nlohmann::json TemplateLibrary::Flatten(const std::string& path) const {
  // Gathered only because baking needs somewhere to put them; WriteTo checks the names when it
  // bakes the same template.
  References unchecked;
  return BakeNode(Build(path), unchecked);
}

void TemplateLibrary::WriteTo(Bundle& resources, const TranslationTable& texts) const {
  References references;
  for (const auto& [path, yaml] : _templates) resources.AddJson(path, BakeNode(Build(path), references));
  for (const auto& [path, config] : _configs) {
    // A configuration that shares a template's path is reported and not written, so it cannot
    // clash with the template added above.
    if (Has(path)) {
      config.Error(fmt::format("'{}' is also the path of a template", path));
    } else if (!config["type"].String().empty()) {
      resources.AddJson(path, BakeValue(config, references));
    }
  }
  // Art and sounds must be in the bundle before WriteTo is called, or their names are reported
  // here.
  for (const Yaml& asset : references.assets) {
    if (!resources.Has(asset.String())) asset.Error(fmt::format("there is no asset '{}'", asset.String()));
  }
  for (const Yaml& key : references.texts) {
    const std::string name = key.String();
    if (!name.empty() && !texts.Find(name)) key.Error(fmt::format("there is no text '{}'", name));
  }
}

TemplateNode TemplateLibrary::Build(const std::string& path) const {
  const Yaml& source = _templates.at(path);
  TemplateNode root;
  // Starts with the template itself, so that a use leading back to it is noticed.
  Trail trail = {&source};
  Merge(root, source, trail);
  root.where = source.Where();
  // Replaces a name taken over from a used template: without a name of its own, "Kit/Dialog" is
  // called "Dialog" whatever it uses.
  root.name = source["name"].String(LastSegment(path));
  return root;
}

void TemplateLibrary::Merge(TemplateNode& node, const Yaml& source, Trail& trail) const {
  if (const Yaml used = source["use"]) {
    // Merging the used template can set its own root's name, so the name from before is put back.
    // A node that had none is called after the template: using "Kit/Button" gives "Button". The
    // node's own 'name' still wins further down.
    const std::string name = node.name;
    MergeNamed(node, used, false, trail);
    node.name = name.empty() ? LastSegment(used.String()) : name;
  }
  // Merged after the used template, so a style overrides it, and a later style overrides an
  // earlier one.
  for (const Yaml& style : source["style"].OneOrMany()) MergeNamed(node, style, true, trail);

  node.name = source["name"].String(node.name);
  if (source["active"]) node.active = source["active"];
  if (source["tag"]) node.tag = source["tag"];
  node.layout.Merge(source);
  for (const Yaml& entry : source.Entries()) {
    if (IsComponent(entry.Key())) {
      node.MergeComponent(entry);
    } else if (!Layout::IsKey(entry.Key()) && std::ranges::count(kNodeKeys, entry.Key()) == 0) {
      entry.Error(fmt::format("unknown key '{}'", entry.Key()));
    }
  }

  // Before the node's own children are added, so that their names cannot get in the way.
  for (const Yaml& entry : source["with"].Entries()) {
    if (TemplateNode* descendant = node.FindDescendant(entry)) {
      descendant->where = entry.Where();
      // An override is merged like any other source, so it can bring styles, a template and
      // children of its own.
      Merge(*descendant, entry, trail);
    }
  }
  for (const Yaml& child : source["children"].Items()) {
    // The reference stays good through the call, which adds only to the new child's own children.
    Merge(node.children.emplace_back(TemplateNode{.where = child.Where()}), child, trail);
  }
}

void TemplateLibrary::MergeNamed(TemplateNode& node, const Yaml& name, bool isStyle, Trail& trail) const {
  const auto& known = isStyle ? _styles : _templates;
  const char* kind = isStyle ? "style" : "template";
  const auto found = known.find(name.String());
  if (found == known.end()) return name.Error(fmt::format("unknown {} '{}'", kind, name.String()));
  // Compares addresses, not names, so a style and a template of the same name are not confused. If
  // A uses B and B uses A, the trail is A, B when A comes up again, and merging stops there. Using
  // one style twice side by side is allowed, because it is off the trail once merged.
  if (std::ranges::count(trail, &found->second) > 0) {
    return name.Error(fmt::format("the {} '{}' ends up using itself", kind, name.String()));
  }
  trail.push_back(&found->second);
  Merge(node, found->second, trail);
  trail.pop_back();
}

nlohmann::json TemplateLibrary::BakeNode(const TemplateNode& node, References& references) const {
  nlohmann::json json = {{"@", node.where.ToString()}};
  // An empty name, an active state of true and a missing tag are left out of the JSON.
  if (!node.name.empty()) json["name"] = node.name;
  if (!node.active.Bool(true)) json["active"] = false;
  if (node.tag) json["tag"] = node.tag.String();
  node.layout.WriteTo(json);
  for (const auto& [type, fields] : node.components) {
    nlohmann::json component = {{"type", type}};
    for (const Yaml& field : fields) {
      component[field.Key()] = BakeValue(field, references);
      // A Label's 'key' names a text, so it is kept for WriteTo to look up; a field called 'key'
      // in another component is not.
      if (type == "Label" && field.Key() == "key") references.texts.push_back(field);
    }
    // push_back turns the missing entry into an array, so a node without components gets no
    // "components" at all. The children below work the same way.
    json["components"].push_back(std::move(component));
  }
  for (const TemplateNode& child : node.children) json["children"].push_back(BakeNode(child, references));
  return json;
}

nlohmann::json TemplateLibrary::BakeValue(const Yaml& value, References& references) const {
  if (value.IsList()) {
    auto list = nlohmann::json::array();
    for (const Yaml& item : value.Items()) list.push_back(BakeValue(item, references));
    return list;
  }
  if (value.IsMap()) {
    auto map = nlohmann::json::object();
    for (const Yaml& entry : value.Entries()) map[entry.Key()] = BakeValue(entry, references);
    return map;
  }
  const std::string text = value.IsScalar() ? value.String() : "";
  if (IsPaletteName(text)) {
    // The entry goes out as it stands in the palette, so a "$" name inside the palette is not
    // looked up in turn.
    const Yaml entry = _palette[text.substr(1)];
    if (!entry) value.Error(fmt::format("'{}' is not in the palette", text));
    return entry.ToJson();
  }
  // Found by prefix alone, at whatever depth of lists and maps. The YAML value is kept, not just
  // its text, so that an error can be reported on it later.
  if (text.starts_with("UI/") || text.starts_with("Audio/")) references.assets.push_back(value);
  return value.ToJson();
}

}  // namespace bake
