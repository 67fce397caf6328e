#include "bake/text/Text.h"

namespace bake {

Text Text::Read(const Yaml& yaml) {
  if (yaml.IsList() && yaml.Size() == 2)
    return {yaml[size_t{0}].String(), yaml[1].String(), "", yaml.Where()};
  if (yaml.IsMap()) {
    yaml.AllowKeys({"en", "zh", "tw"});
    return {yaml["en"].String(""), yaml["zh"].String(""), yaml["tw"].String(""), yaml.Where()};
  }
  const std::string name = yaml.Key().empty() ? "a text" : "'" + yaml.Key() + "'";
  yaml.Error(name + (yaml ? " must be {en: …, zh: …} or [English, 中文]" : " is missing"));
  // Stands in for the text, so that the one fault is not reported again as two missing translations.
  return {"?", "?", "", yaml.Where()};
}

}  // namespace bake
