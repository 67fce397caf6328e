/*
 * Checks the library beneath the game: delayed work, logging, bundles, events, motion sensors,
 * singletons, state machines, serialization and two interface helpers. Most tests let callbacks
 * write short words into a shared journal, step the rig by frames or seconds and compare the order
 * of the entries. Small helper types stand for a loader, a listener and two singletons, and they
 * record how they are used.
 */
#include <thread>

#include "platform/EngineTest.h"
#include "platform/assets/Assets.h"
#include "tools/Delay.h"
#include "tools/DelayGame.h"
#include "tools/Logger.h"
#include "tools/Serialization.h"
#include "tools/Single.h"
#include "tools/StateManager.h"
#include "tools/bundles/ABManager.h"
#include "tools/events/NativeEventHandler.h"
#include "tools/ui/ScrollViewExtension.h"
#include "tools/ui/ToggleState.h"

using namespace Sablecrest;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class ToolsTest : public EngineTest {
 protected:
  // Leaves the journal empty, so the next expectation sees only what has been added since.
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
  ABManager::Callback NoteAnswer(std::string name) {
    return [this, name](bool loaded) { journal.push_back(name + (loaded ? " loaded" : " failed")); };
  }
};

TEST_F(ToolsTest, DelayedWorkRunsNewestFirstAndSurvivesAnException) {
  // One of the callbacks throws on purpose, and the rig would otherwise count that as a failure of
  // the test.
  rig.TolerateFaults();
  DelayGame::Add(&app(), Note("first"), 0);
  DelayGame::Add(
      &app(), [] { throw std::runtime_error("broken"); }, 0);
  DelayGame::Add(
      &app(), [this] { DelayGame::Add(&app(), Note("nested"), 0); }, 0);
  // Joining at once makes sure that the work is registered before the first frame.
  std::thread([this] { DelayGame::Add(&app(), Note("threaded"), 0); }).join();
  // The owner is destroyed at the end of this statement, before any frame has run, so its work
  // must be dropped.
  DelayGame::Add(std::make_unique<Object>().get(), Note("ownerless"), 0);
  DelayGame::Add(&app(), Note("late"), 1);
  DelayGame::Inst();
  rig.Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("threaded"));
  rig.Frame();
  // "nested" was added from inside a callback, later than "first", and so runs before it. The
  // exception between them costs neither its turn.
  EXPECT_THAT(TakeJournal(), ElementsAre("nested", "first"));
  rig.Wait(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("late"));
}

TEST_F(ToolsTest, SustainedWorkCountsDownAndWallClockWorkIgnoresGameTime) {
  DelayGame::Inst();
  rig.Frame();
  std::vector<float> left;
  DelayGame::Add(
      &app(), [&](float seconds) { left.push_back(seconds); }, 0.05);
  Delay::Add(Note("due"), 60);
  rig.Wait(1);
  // The callback gets the time that remains. Frames of 0.02 s take 0.05 down to 0.03 and 0.01, and
  // the next step would pass zero, so there are two calls.
  EXPECT_THAT(left, ElementsAre(testing::FloatNear(0.03f, 1e-4f), testing::FloatNear(0.01f, 1e-4f)));
  EXPECT_THAT(journal, IsEmpty());
  // Only the wall clock moves on while the player is away, and that is the clock which "due" goes
  // by.
  rig.Away(60);
  rig.Wait(0.5);
  EXPECT_THAT(journal, ElementsAre("due"));
}

TEST_F(ToolsTest, TheLoggerFiltersJoinsAndTraces) {
  Logger::AddListener(&app(), [this](Logger::Level, const std::string& line) { journal.push_back(line); });
  Logger::Info("unheard");
  Logger::Warn("a", 1);
  Logger::SetTrace(true);
  Logger::Error("b", 2);
  // Information is filtered out by default. Arguments are joined by commas, and tracing puts the
  // calling class and method in front.
  EXPECT_THAT(journal, ElementsAre("a,1", "[ToolsTest_TheLoggerFiltersJoinsAndTraces_Test#TestBody] [b,2]"));
}

/// Serves empty bundles at once, and notes what it was asked for.
struct NotingLoader final : ABLoader {
  BundleTask Load(const std::string& abName) override {
    // Noted before the throw, so that a failing request is recorded too.
    asked.push_back(abName);
    if (abName == "throws") throw std::runtime_error("broken");
    BundleTask task;
    task.Finish(std::make_unique<Bundle>(
        abName, MakeZip({{"manifest.json", R"({"a": ["b", "c"], "b": ["d"], "d": ["a"]})"}})));
    return task;
  }

  std::vector<std::string> asked;
};

TEST_F(ToolsTest, BundlesAreReadOnceUnderTheirLowerCaseName) {
  ABManager& registry = ABManager::Inst();
  registry.LoadAssetBundleFormLocal(&app(), "Case_XiaoShiDeTa", NoteAnswer("first"));
  registry.LoadAssetBundleFormLocal(&app(), "case_xiaoshideta", NoteAnswer("second"));
  registry.LoadAssetBundleFormLocal(&app(), "missing", NoteAnswer("missing"));
  // A name that leads out of the bundle folder is answered with a failure, like a missing one.
  registry.LoadAssetBundleFormLocal(&app(), "../resources", NoteAnswer("outside"));
  rig.Frame(3);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("first loaded", "second loaded", "missing failed", "outside failed"));
  EXPECT_THAT(rig.Errors(), Contains(HasSubstr("Android/missing -> Result: ")));
  // Two spellings of one name share an entry, and the failed loads leave none behind.
  EXPECT_EQ(app().assets().bundles().size(), 2u);

  registry.UnloadAssetBundle("Case_XiaoShiDeTa", true);
  // The bundle can still be had after this one unload, under yet another spelling. UnloadAll
  // destroys it, and the Ref then turns empty by itself.
  const Ref<Bundle> bundle = registry.GetAssetBundle("CASE_XIAOSHIDETA");
  EXPECT_TRUE(bundle);
  registry.UnloadAll(true);
  EXPECT_FALSE(bundle);
}

TEST_F(ToolsTest, DependenciesAreStartedFirstAndALoadThatThrowsAnswersFalse) {
  Node& node = Template(Json::Parse(R"({"components": [{"type": "NotingLoader"},
                                                       {"type": "ABManager", "localLoader": "."}]})"),
                        app().assets().resources())
                   .Instantiate(rig.root());
  for (const char* name : {"a", "b", "throws"}) {
    ABManager::Inst().LoadAssetBundleFormLocal(&app(), name, NoteAnswer(name));
  }
  // The manifest comes first and the dependencies before the bundle itself. The circle ends
  // because "a" is not asked for twice, and the later request for "b" uses what is already loaded.
  EXPECT_THAT(node.GetComponent<NotingLoader>()->asked, ElementsAre("Android", "b", "c", "d", "a", "throws"));
  EXPECT_THAT(journal, ElementsAre("a loaded", "b loaded", "throws failed"));
}

struct Knock : Event {};
// Exists to show that a handler for the base class is not called for a derived event.
struct LoudKnock final : Knock {};

struct Porter final : IListener {
  void OnKnock(Knock&) { ++knocks; }
  void OnTwo(Knock&, int) {}
  std::vector<EventHandler> Handlers() const override {
    // The order matters to the test: OnKnock is registered before OnTwo is refused for its two
    // parameters.
    return {EVENT_HANDLER(Porter::OnKnock), EVENT_HANDLER(Porter::OnTwo)};
  }

  int knocks = 0;
};

TEST_F(ToolsTest, EventsGoToTheirExactClassAndARefusalKeepsEarlierHandlers) {
  EventManager& bus = EventManager::Inst();
  Porter porter;
  EXPECT_THAT([&] { bus.AddListener(porter); },
              testing::ThrowsMessage<std::invalid_argument>(HasSubstr("方法: OnTwo 的参数数量不为1!")));
  Knock knock;
  LoudKnock loud;
  bus.Call(knock);
  bus.Call(loud);
  bus.RemoveListener(porter);
  bus.Call(knock);
  // The first call counts although AddListener threw. The derived event and the call after removal
  // do not.
  EXPECT_EQ(porter.knocks, 1);
}

TEST_F(ToolsTest, MotionIsPublishedEightTimesASecond) {
  rig.sensors().present = true;
  // This vector has length 0.5, which GetSpeed reports as 15.
  rig.sensors().acceleration = {0.3f, 0.4f, 0};
  rig.sensors().gravity = {1, 0, 0};
  std::vector<int> rotations;
  EventManager::Inst().AddListener<NativeOrientationChangedEvent>(
      &app(), [&](const NativeOrientationChangedEvent& event) { rotations.push_back(event.Rotation); });
  EXPECT_EQ(NativeEventHandler::Inst().GetSpeed(), 15);
  // Events come every 0.125 s, so each wait of 0.16 s covers one. Gravity along x gives 90
  // degrees. Gravity along z alone has no direction within the screen and gives -1.
  rig.Wait(0.16);
  rig.sensors().gravity = {0, 0, -1};
  rig.Wait(0.16);
  EXPECT_THAT(rotations, ElementsAre(90, -1));
}

/// Counts how often each library singleton comes into being.
struct Births {
  int plain = 0;
  int component = 0;
};

class Counted final : public Single<Counted> {
 protected:
  // The counter is kept by the app rather than in a C++ static, so it belongs to the app of this
  // test.
  void Initialization() override { ++app().Static<Births>().plain; }
};

class CountedComponent final : public ComponentSingle<CountedComponent> {
 protected:
  void Initialization() override { ++app().Static<Births>().component; }
};

TEST_F(ToolsTest, ALibrarySingletonIsMadeAndInitialisedOnceAndASecondOneTakesItsNodeAlong) {
  EXPECT_EQ(&Counted::Inst(), &Counted::Inst());
  CountedComponent& first = CountedComponent::Inst();
  EXPECT_EQ(&CountedComponent::Inst(), &first);
  EXPECT_EQ(app().Static<Births>().plain, 1);
  EXPECT_EQ(app().Static<Births>().component, 1);
  EXPECT_EQ(std::ranges::count_if(rig.root().children(),
                                  [](const Ref<Node>& child) { return child->name == "Singletons"; }),
            1);

  const Ref<Node> elsewhere = &rig.root().AddChild("elsewhere");
  // A second component while one exists is not initialised. It is removed within a frame together
  // with its node, which empties the Ref.
  elsewhere->AddComponent<CountedComponent>();
  rig.Frame();
  EXPECT_FALSE(elsewhere);
  EXPECT_EQ(&CountedComponent::Inst(), &first);
  EXPECT_EQ(app().Static<Births>().component, 1);
}

TEST_F(ToolsTest, GlobalTransitionsComeFirstButNeverLeadToTheCurrentState) {
  StateManager machine;
  machine.AddStatus("idle", State().OnExit(Note("leave idle")).AddCondition("walk", [] { return true; }));
  machine.AddStatus("walk", State().OnEnter(Note("enter walk")).OnStay(Note("walking")));
  // This global rule always holds, but while "idle" is current it would lead nowhere new. It is
  // skipped there, and the state's own rule to "walk" gets its turn.
  machine.AddCondition("idle", [] { return true; });
  // No state has been named yet, so this tick adds nothing to the journal.
  machine.Tick();
  machine.SetName("idle");
  machine.Tick();
  // "walking" is noted for the current state, and then the global rule leads back to "idle".
  machine.Tick();
  EXPECT_THAT(journal, ElementsAre("leave idle", "enter walk", "walking"));
  EXPECT_EQ(machine.Name(), "idle");
}

TEST_F(ToolsTest, AValueIsWrappedAndReadBack) {
  EXPECT_EQ(Serialization::ToJson(5), R"({"value":5})");
  const std::vector<std::string> words{"a", "灯"};
  EXPECT_EQ(Serialization::FromJson<std::vector<std::string>>(Serialization::ToJson(words)), words);
}

TEST_F(ToolsTest, AStateShowsOnlyItsOwnNodes) {
  Node &a = rig.root().AddChild("a"), &shared = rig.root().AddChild("shared"), &b = rig.root().AddChild("b");
  ToggleState toggle;
  toggle.states = {{"one", {&a, &shared}}, {"two", {&shared, &b}}};
  toggle.Toggle("two");
  // An unknown state changes nothing. "shared" belongs to both states and stays visible, although
  // "one" is switched off.
  toggle.Toggle("unknown");
  EXPECT_THAT((std::vector{a.active(), shared.active(), b.active()}), ElementsAre(false, true, true));
}

TEST_F(ToolsTest, ScrollingCentresATargetAsFarAsTheEdgesAllow) {
  Node& viewport = AddBox(rig.root(), "viewport", {40, 70}, 200);
  Node& content = AddBox(viewport, "content");
  content.SetSizeDelta({200, 1000});
  auto& view = viewport.AddComponent<ScrollView>();
  view.content = &content;
  const Node& card = AddBox(content, "card", {0, -200});
  view.SetNormalizedPosition(ScrollViewExtension::CenterPoint(view, card));
  EXPECT_THAT(card.worldPosition(), IsNear(40, 70));
  // The content can travel 1000 - 200 = 800. Centring a box at 480 would need 0.5 + 480 / 800 =
  // 1.1, so the result is held at the upper edge, 1.
  EXPECT_EQ(ScrollViewExtension::CenterPoint(view, AddBox(content, "first", {0, 480})).y, 1);
}

}  // namespace

// Makes the class known by name, so that the template above can create it from its "type" entry.
REGISTER_TYPE(NotingLoader);
