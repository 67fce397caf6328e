// Readers that need only the engine: rich text as a label lays it out, and bundles.

#include <fmt/core.h>

#include "fuzz/FuzzTarget.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Template.h"
#include "platform/ui/Label.h"
#include "rig/Rig.h"

namespace {

/// One run of the engine for the whole process, with a label to write into.
Rig& EngineRig() {
  static Rig rig{
      {.firstScene = "",
       .bundle = {
           {"Sample.json", R"({"size": [300, 120], "components": [{"type": "Label", "fontSize": 28}]})"}}}};
  if (!rig.running()) rig.Launch();
  return rig;
}

}  // namespace

FUZZ_TARGET(RichText) {
  Rig& rig = EngineRig();
  static Label& label = app().assets().Load<Template>("Sample")->Instantiate<Label>(rig.root());
  label.SetText(std::string(bytes));
  label.SetRevealed(0.5f);
  rig.Frame();
  label.SetRevealed(1);
  rig.Frame();
}

FUZZ_TARGET(Bundle) {
  EngineRig();
  try {
    Bundle bundle("fuzzed", std::string(bytes));
    for (const std::string& path : bundle.List("")) bundle.Load<Asset>(path);
    bundle.Texts("English");
    bundle.ReadJson("manifest.json");
  } catch (const DataError&) {
    // What a damaged bundle is meant to give.
  }
}
