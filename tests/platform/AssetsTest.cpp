/*
 * Loads small JSON assets through the engine and checks how their references are wired and how
 * mistakes are reported. Two sample types note, in the hooks the loader calls, what was already in
 * place at that moment. Samples supplies both good and faulty assets to the fixture, which hands
 * them to the engine test it derives from. The tests then build templates under the rig's root,
 * load configurations that refer to each other in circles, damage a bundle byte by byte, and step
 * a clip frame by frame.
 */
#include "platform/EngineTest.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Assets.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct SampleConfig final : Config {
  int number = 1;
  Ref<SampleConfig> next;
  int nextNumberWhenLoaded = 0;

  // Keeps what could be seen of the neighbour at this moment: 0 without one, 1 if its number was
  // still the default, and the loaded number if it had been read by then.
  void OnLoaded() override { nextNumberWhenLoaded = next ? next->number : 0; }

  FIELDS(Config, next, number)
};
REGISTER_TYPE(SampleConfig);

struct SampleCard final : Component {
  // The page sample gives no value for this field, yet it is wired, to the child node that bears
  // the field's name. A card without such a child is a mistake, while the optional reference below
  // may stay empty.
  Ref<Image> picture;
  Ref<Node> outside;
  OptionalRef<Node> extra;
  bool wiredWhenCreated = false;

  void OnCreate() override { wiredWhenCreated = picture && outside; }

  FIELDS(Component, picture, outside, extra)
};
REGISTER_TYPE(SampleCard);

namespace {

// Wraps a component in a child node whose "@" names a source line, which error messages must
// repeat. The doubled braces are fmt's way to write single ones.
std::string NodeWith(std::string_view component) {
  return fmt::format(R"({{"children": [{{"@": "ui/Bad.yaml:7", "components": [{}]}}]}})", component);
}

ZipEntries Samples() {
  return {
      {"a.json", R"({"type": "SampleConfig", "number": 5, "next": "b"})"},
      {"b.json", R"({"type": "SampleConfig", "next": {"type": "SampleConfig", "next": "a"}})"},
      {"head.json", R"({"type": "SampleConfig", "next": "tail"})"},
      {"tail.json", R"({"type": "SampleConfig", "next": "head", "number": "many"})"},
      {"cut.json", R"({"children": [{"name": )"},
      {"Page.json", R"({"children": [{"name": "footer"}, {"name": "card", "active": false,
          "components": [{"type": "SampleCard", "outside": "footer"}],
          "children": [{"name": "picture", "components": [{"type": "Image", "fillAmount": 0.5}]}]}]})"},
      {"Clip.json",
       R"({"components": [{"type": "Animator", "autoPlay": "In", "clips": [{"name": "In", "length": 0.3,
          "tracks": [{"target": ".", "property": "X", "keys": [[0.1, 50], [0.2, 100]], "ease": "Linear"}],
          "events": [{"time": 0.3, "name": "Arrived"}]}]}]})"},
      {"unknown class.json", NodeWith(R"({"type": "Imag"})")},
      {"unknown field.json", NodeWith(R"({"type": "Image", "colour": "#ffffff"})")},
      {"wrong kind.json", NodeWith(R"({"type": "Image", "color": 3})")},
      {"missing asset.json", NodeWith(R"({"type": "Image", "sprite": "UI/nothing"})")},
      {"wrong asset.json", NodeWith(R"({"type": "Image", "sprite": "a"})")},
      {"missing node.json", NodeWith(R"({"type": "SampleCard"})")},
  };
}

class AssetsTest : public EngineTest {
 protected:
  AssetsTest() : EngineTest(Samples()) {}

  // Dereferences the loaded template, so it is for samples that load. The one that is cut short
  // gives null and is loaded directly instead.
  Node& Build(std::string_view path) { return app().assets().Load<Template>(path)->Instantiate(rig.root()); }
};

TEST_F(AssetsTest, ATemplateIsWiredBeforeItsComponentsAreCreatedAndACloneIsWiredToItself) {
  Node& page = Build("Page");
  // The card is inactive in the sample, so the search has to reach inactive nodes.
  const auto* card = page.GetComponentInChildren<SampleCard>(true);
  EXPECT_TRUE(card->wiredWhenCreated);
  EXPECT_FALSE(card->extra);

  const auto* copy = card->node().Clone(page).GetComponent<SampleCard>();
  // A reference to a node inside the cloned subtree must lead to the copy's own child, while one
  // that leads out of it, to the footer, keeps its target.
  EXPECT_EQ(copy->picture->node().parent(), &copy->node());
  EXPECT_EQ(copy->picture->fillAmount(), 0.5f);
  EXPECT_EQ(copy->outside.get(), page.Find("footer"));
}

TEST_F(AssetsTest, AMistakeInATemplateNamesItsPlaceAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"unknown class", "Imag"},       {"unknown field", "Image.colour"}, {"wrong kind", "Image.color"},
      {"missing asset", "UI/nothing"}, {"wrong asset", "Sprite"},         {"missing node", "picture"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT([&] { Build(mistake.first); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("ui/Bad.yaml:7"), HasSubstr(mistake.second))));
  }
  // The mistake sits in a child node, so a failed build has to take back any parent it had already
  // made.
  EXPECT_EQ(rig.root().childCount(), 0);

  EXPECT_FALSE(app().assets().Load<Template>("cut"));
  EXPECT_THAT(rig.Errors(), ElementsAre(HasSubstr("cut")));
}

TEST_F(AssetsTest, ConfigurationsLoadInCirclesWholeOrNotAtAll) {
  const auto a = app().assets().Load<SampleConfig>("a");
  ASSERT_TRUE(a);
  // The circle runs from a to b, to the unnamed configuration written inside b, and back to a.
  EXPECT_EQ(a->next->next->next, a);
  // The innermost one saw 5, so a's number had been read before that hook ran, although a was
  // still being loaded when the circle reached it.
  EXPECT_EQ(a->next->next->nextNumberWhenLoaded, 5);
  // Copying is shallow: the copy refers to the same neighbour.
  EXPECT_EQ(Copy(*a)->next, a->next);

  // The number in "tail" is text, so it fails. "head" has no mistake of its own but refers to
  // "tail".
  EXPECT_FALSE(app().assets().Load<SampleConfig>("tail"));
  EXPECT_FALSE(app().assets().Load<SampleConfig>("head")) << "it was half made on the way to the broken one";

  app().assets().Unload(*app().assets().bundles().back(), true);
  // The reference notices that its asset is gone and does not keep it alive.
  EXPECT_FALSE(a);
}

TEST_F(AssetsTest, ACutOrScrambledBundleGivesAnErrorAndNeverWrongData) {
  const std::string whole = MakeZip({{"a.json", R"({"type": "SampleConfig", "number": 12345})"}});
  for (std::size_t i = 0; i < whole.size(); ++i) {
    EXPECT_THROW(Bundle("cut", whole.substr(0, i)), DataError) << i;
    std::string scrambled = whole;
    scrambled[i] ^= 1;
    // Three outcomes are right: the bundle refuses to open, the asset does not load, or the
    // flipped bit was harmless and the number is intact. A flip in the last digit, stored plainly,
    // would turn 12345 into 12344, which is valid JSON, so parsing alone cannot notice it.
    try {
      Bundle bundle("scrambled", scrambled);
      const auto config = bundle.Load<SampleConfig>("a");
      EXPECT_TRUE(!config || config->number == 12345) << i;
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), HasSubstr("scrambled"));
    }
  }
  // The brackets balance, so depth is the sole reason to refuse; without a limit a recursive
  // parser would run out of stack.
  EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), DataError);
}

TEST_F(AssetsTest, AClipShowsItsFirstKeyAtOnceAndRaisesItsEvents) {
  auto& animator = *Build("Clip").GetComponent<Animator>();
  animator.onEvent.Connect(&animator, [this](const std::string& event) { journal.push_back(event); });
  // The first key lies at 0.1 s, but its value already holds at the start.
  EXPECT_THAT(animator.node().anchoredPosition(), IsNear(50, 0));
  rig.Frame(8);
  // A frame is 0.02 s, so eight reach 0.16 s, which is 0.6 of the way from 50 to 100: 50 + 30 =
  // 80.
  EXPECT_THAT(animator.node().anchoredPosition(), IsNear(80, 0));
  rig.Frame(7);
  // Fifteen frames make 0.3 s, the clip's full length, so an event at the very end must still be
  // raised before the animator stops.
  EXPECT_THAT(journal, ElementsAre("Arrived"));
  EXPECT_FALSE(animator.playing());
}

}  // namespace
