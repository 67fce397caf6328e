/*
 * Treats library elements with a data-en attribute as props and builds each one on first use,
 * reading its name and size, composing its drawing and measuring its silhouette. Find keeps the
 * outcome, even a failure, so a faulty prop is loaded and reported once and is simply null
 * afterwards.
 */
#include "bake/scenes/PropLibrary.h"

#include <fmt/format.h>

#include "bake/core/Strings.h"

namespace bake {

bool PropLibrary::Has(const std::string& id) const {
  const SvgElement* element = _art.Find(id);
  return element && element->attributes.contains("data-en");
}

const Prop* PropLibrary::Find(const std::string& id, const Location& where) {
  if (!Has(id)) {
    _diagnostics.Error(where, fmt::format("there is no prop '{}'", id));
    return nullptr;
  }
  auto found = _props.find(id);
  // Map entries stay where they are as others are added, so pointers handed out earlier remain
  // valid.
  if (found == _props.end()) found = _props.emplace(id, Load(*_art.Find(id))).first;
  return found->second ? &*found->second : nullptr;
}

std::optional<Prop> PropLibrary::Load(const SvgElement& element) const {
  try {
    Text name{.en = element.Attribute("data-en"), .zh = element.Attribute("data-zh"), .where = element.where};
    // A missing or malformed size becomes 0 and is rejected below.
    const double size = ParseNumber(element.Attribute("data-size")).value_or(0);
    if (name.en.empty() || name.zh.empty() || size <= 0) {
      throw ContentError(element.where, "a prop needs data-en, data-zh and data-size");
    }
    // The shift makes room for parts that overhang the box on the left and top.
    const std::string markup = fmt::format(R"svg(<use href="{0}" transform="translate({1} {1})"/>)svg",
                                           SvgLibrary::Href(element.Id()), Silhouette::kOverhang);
    const Svg drawing = _art.Compose(markup, Silhouette::kExtent, Silhouette::kExtent, element.where);
    return Prop{element.Id(), std::move(name), size, drawing, Silhouette(drawing, _jobs)};
  } catch (const ContentError& error) {
    _diagnostics.Error(error.where, error.what());
    return std::nullopt;
  }
}

}  // namespace bake
