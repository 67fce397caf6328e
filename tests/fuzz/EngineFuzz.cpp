// Readers that need only the engine: rich text as a label sets and paints it, and bundles as they come in a
// pack.

#include "fuzz/FuzzApp.h"
#include "fuzz/FuzzTarget.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Localization.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Template.h"
#include "platform/ui/Label.h"

namespace {

/// Sets the text in one of two labels, as its length is even or odd: one that wraps and shrinks it, painted
/// half revealed, or one that keeps it on one line, painted whole; and looks for a link in it. The label goes
/// at the next input's frame.
class RichTextReader final : public FuzzTarget {
 public:
  void Feed(std::string_view bytes) override {
    Node& root = _app.rig().root();
    root.DestroyChildren();
    const bool wraps = bytes.size() % 2 == 0;
    Label& label = app().assets().Load<Template>(wraps ? "Wrapped" : "OneLine")->Instantiate<Label>(root);
    label.SetText(std::string(bytes));
    label.SetRevealed(wraps ? 0.5f : 1.0f);
    _app.Settle(1);
    app().Draw();
    label.LinkAt(Vec2(0));
  }

 private:
  FuzzApp _app{{.firstScene = "",
                .bundle = {{"Wrapped.json",
                            R"({"size": [300, 120], "components": [{"type": "Label", "fontSize": 28}]})"},
                           {"OneLine.json", R"({"size": [200, 40], "components": [{"type": "Label",
                               "fontSize": 24, "fit": "Width", "wrap": false}]})"}}}};
};

/// Reads a bundle as a delivered pack gives it: every configuration and template it lists, every picture
/// of its sprite index, down to the pixels, and its texts in each language.
class BundleReader final : public FuzzTarget {
 public:
  void Feed(std::string_view bytes) override {
    try {
      Bundle bundle("fuzzed", std::string(bytes));
      for (const std::string& path : bundle.List("")) bundle.Load<Asset>(path);
      for (const std::string_view language :
           {Language::kChineseSimplified, Language::kChineseTraditional, Language::kEnglish}) {
        bundle.Texts(std::string(language));
      }
      ReadPictures(bundle);
      bundle.ReadJson("manifest.json");
    } catch (const DataError&) {
      // What a damaged bundle is meant to give.
    }
  }

 private:
  static void ReadPictures(Bundle& bundle) {
    const Json index = bundle.ReadJson("sprites.json");
    for (const auto& [path, entry] : index.AsObject()) {
      if (const Ref<Sprite> sprite = bundle.Load<Sprite>(path)) sprite->AlphaAt(Vec2(0.5f));
    }
  }

  FuzzApp _app;
};

}  // namespace

FUZZ_TARGET(RichText, RichTextReader);
FUZZ_TARGET(Bundle, BundleReader);
