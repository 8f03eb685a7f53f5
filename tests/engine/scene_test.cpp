/*
 * Builds scene trees from XML templates and checks hook order, object lifetime, transforms,
 * template expansion, pooling, singletons and pointer phases. A probe component records its hooks
 * in a shared trace, and taking the trace empties it, so a later check sees only newer calls.
 * Several tests destroy an object, or return one to its pool, from inside a callback, then advance
 * the scene to see what still runs. Ref handles tell whether a node is alive: they test false, or
 * throw on use, once it is gone.
 */
#include "engine/core/content.h"
#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_pool.h"
#include "engine/scene/single_behaviour.h"
#include "engine/task/scheduler.h"
#include "engine/tween/tween.h"
#include "foundation/signals.h"
#include "scene_support/scene_fixture.h"

namespace Hearth::Engine {
namespace {

using namespace Com::Orvan::Vode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Trace {
  std::vector<std::string> Calls;

  static std::vector<std::string> Take() { return std::exchange(Singleton::Of<Trace>().Calls, {}); }
};

struct Probe : Component {
  void Note(const char* hook) { Singleton::Of<Trace>().Calls.push_back(GetNode().Name + " " + hook); }

  void Read(const Attributes& read) override {
    read(Wants, "wants");
    read(Number, "number");
  }
  // Wants holds a node path that Read took from an attribute, so reading has to come before
  // binding.
  void Bind(Binder& bind) override { bind(Bound, Wants); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override {
    Note("disable");
    // Lets a test run code in the middle of the teardown, such as returning a child to its pool.
    if (WhenDisabled) WhenDisabled();
  }
  void OnDestroy() override { Note("destroy"); }

  void Die() {
    GetNode().Destroy();
    // Still readable: the sanitizers watch these.
    Number += static_cast<int>(GetNode().Name.size());
  }
  // Progress is shared by value, so it outlives both the probe and the coroutine. For a node named
  // "probe", Die raises Number from 0 to 5, and that is the value the test expects to find.
  Task<> DieAndGoOn(Shared<int> progress) {
    co_await NextFrame();
    Die();
    co_await DelayFrames(3);
    *progress = Number;
    // This use throws and ends the task before -1 is written, so a final 5 shows that it stopped
    // exactly here.
    Bound->SetActive(false);
    *progress = -1;
  }

  std::string Wants;
  int Number = 0;
  Ref<Node> Bound;
  std::function<void()> WhenDisabled;
  SubscriptionBag Subscriptions;
};

class SceneTest : public Testing::SceneFixture {
 protected:
  // Without registration the element name Probe would be rejected as an unknown component.
  SceneTest() { ComponentRegistry::Add<Probe>(); }

  Probe& MakeProbe() { return *Make("<Probe name='probe'/>").Get<Probe>(); }
  // The source name t.xml turns up in error texts, as in "t.xml:1" for the loop template.
  static void Define(const std::string& body) { Templates::AddSource("t.xml", "<templates>" + body + "</templates>"); }
};

TEST_F(SceneTest, HooksRunInOrderAndReachTheChildren) {
  Node& node = Make("<Probe name='a'><Probe name='b'/><Probe name='hidden' active='false'/></Probe>");
  // Children are created before their parent but enabled after it. The inactive child is created
  // and never enabled, so its destruction further down comes without a disable.
  EXPECT_THAT(Trace::Take(), ElementsAre("b create", "hidden create", "a create", "a enable", "b enable"));
  Scene::Step();
  // An object's start directly precedes its own first update, while late updates wait until every
  // update is done.
  EXPECT_THAT(Trace::Take(), ElementsAre("a start", "a update", "b start", "b update", "a late", "b late"));

  node.SetActive(false);
  Scene::Step();
  node.SetActive(true);
  Scene::Step();
  // The step taken while inactive adds no calls, and enabling again does not repeat start.
  EXPECT_THAT(Trace::Take(), ElementsAre("a disable", "b disable", "a enable", "b enable", "a update", "b update",
                                         "a late", "b late"));

  const Ref<Node> child = node.Find("b");
  node.Destroy();
  EXPECT_THAT(Trace::Take(), ElementsAre("a disable", "b disable", "a destroy", "b destroy", "hidden destroy"));
  EXPECT_THROW(child->SetActive(true), MissingReference);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInItsOwnTask) {
  const auto progress = MakeShared<int>(0);
  // Nobody keeps the returned task; it runs by itself and needs one frame before Die and three
  // after.
  MakeProbe().DieAndGoOn(progress);
  Scene::Run(1);
  EXPECT_EQ(*progress, 5) << "the task goes on with its members, and ends quietly at the first dead reference";
  EXPECT_EQ(Scheduler::RunningTaskCount(), 0);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInItsOwnTweenListenerDelayedCallOrDelivery) {
  int calls = 0;
  Listeners<> event;
  const auto dying = [&calls](Probe& probe) {
    // Accepting any arguments lets one lambda serve the tween's value and completion, the event,
    // the delayed call and the signal.
    return [&calls, &probe](auto...) {
      ++calls;
      probe.Die();
    };
  };
  Probe& tweened = MakeProbe();
  Tween::Value(tweened, 0, 1, 1, dying(tweened)).OnComplete(dying(tweened));
  Probe& listening = MakeProbe();
  Probe& delayed = MakeProbe();
  // Everything is registered twice because the first call destroys the probe, and the second must
  // then be dropped.
  for (int twice = 0; twice < 2; ++twice) {
    event.Add(listening, dying(listening));
    delayed.After(0.1, dying(delayed));
  }
  Probe& subscribed = MakeProbe();
  subscribed.Subscriptions.On(Signals::ApplicationPause, dying(subscribed));

  for (int twice = 0; twice < 2; ++twice) {
    event.Invoke();
    VodeMessenger::Publish(Signals::ApplicationPause, true);
    Scene::Run(2);
  }
  // One call for each of the four probes: the tween's completion, the duplicate registrations and
  // the second round add none.
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

TEST_F(SceneTest, TransformsFollowParentsAndReparentingCanKeepThePlace) {
  Node& parent = Make("<Node x='10' scale='2' rotation='90'><Node name='child' x='1'/></Node>");
  Node& child = *parent.Find("child");
  // The child's x of 1 is scaled to 2, turned by 90 degrees to (0, 2) and shifted by the parent's
  // 10, giving (10, 2).
  EXPECT_LT(glm::distance(child.Position(), Vec2(10, 2)), 1e-4f);
  parent.SetLocalPosition({20, 0});
  // Passing true keeps the world placement: with the parent now at 20 the child stands at (20, 2),
  // and it takes over the parent's scale of 2 as its own.
  child.SetParent(Scene::Root(), true);
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec2(20, 2)), 1e-4f);
  EXPECT_NEAR(child.LocalScale().x, 2, 1e-4f);
  // The new parent would be the node's own child, which would close a cycle.
  EXPECT_THROW(parent.SetParent(parent.AddChild()), std::logic_error);
}

TEST_F(SceneTest, IncludesTakeParametersStylesSlotsAndOverrides) {
  // For the first box, x comes from the style (7 over the template's 1), while y="9" on the
  // element beats the style's 8. The include's children go into the Slot, and "with" adds a Probe
  // that reads number and wants. Only the second box passes extra, so only it gets that node.
  Define(R"(
    <style name="far" x="7" y="8"/>
    <template address="box" label="plain" extra="">
      <Node x="1" y="2"><Node name="{label}"><Slot/></Node><Node name="extra" if="{extra}"/></Node>
    </template>
    <template address="pair" id="0">
      <Node>
        <box name="first" label="L{id}" style="far" y="9" with="Probe" number="{id}" wants="inner"><Node name="inner" tag="{id}"/></box>
        <box name="second" extra="true"/>
      </Node>
    </template>)");
  // Turns "pair_42" into the template "pair" with id "42", as substr(5) cuts off the
  // five-character prefix. Returning nullopt declines an address.
  Templates::AddResolver([](std::string_view address) -> std::optional<Templates::Pattern> {
    if (!address.starts_with("pair_")) return std::nullopt;
    return Templates::Pattern{"pair", {{"id", std::string(address.substr(5))}}};
  });

  const Node& pair = Templates::Instantiate("pair_42", Scene::Root());
  const Node& first = *pair.Find("first");
  EXPECT_EQ(first.LocalPosition(), Vec2(7, 9));
  EXPECT_EQ(first.Get<Probe>()->Number, 42);
  // The instance is named after the requested address, not after the template, and "inner" is
  // found although it sits deeper, below the slot's node.
  EXPECT_EQ(first.Get<Probe>()->Bound->Path(), "pair_42/first/L42/inner");
  EXPECT_EQ(pair.FindWithTag("42"), first.Find("inner"));
  EXPECT_FALSE(first.Find("extra"));
  EXPECT_TRUE(pair.Find("second/plain") && pair.Find("second/extra"));
}

TEST_F(SceneTest, ABrokenTemplateNamesItsLineAndLeavesNothingBehind) {
  // Defining a template that includes itself is accepted; the error appears when it is
  // instantiated.
  Define("<template address='loop'><Node><loop/></Node></template>");
  const std::pair<std::string, std::string> cases[] = {
      {"<Nothing/>", "test.xml:2: unknown component \"Nothing\""},
      {"<nothing/>", "test.xml:2: unknown template \"nothing\""},
      {"<Probe wants='gone'/>", "test.xml:2: no Node at \"gone\""},
      {"<Probe number='1x'/>", "test.xml:2: number=\"1x\" is not a whole number"},
      {"<Node colour='red'/>", "test.xml:2: colour=\"red\" is read by no component"},
      {"<Node name='{id}'/>", "test.xml:2: unknown parameter {id}"},
      {"<Node style='odd'/>", "test.xml:2: unknown or circular style"},
      {"<SpriteRenderer sprite='kit/none'/>", "test.xml:2: sprite=\"kit/none\" is not a sprite"},
      {"<Node x=1/>", "test.xml:2: "},
      {"<loop/>", "t.xml:1: \"loop\" includes itself"}};
  for (const auto& [element, message] : cases) {
    const std::string xml = "<Node><Probe/>\n" + element + "</Node>";
    EXPECT_THAT([&] { Make(xml); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
  }
  EXPECT_EQ(Scene::Root().ChildCount(), 0);
  EXPECT_THAT(Trace::Take(), IsEmpty());
}

TEST_F(SceneTest, APoolReusesTheOldestOnceAndDropsItsDelayedCalls) {
  Define("<template address='cell'><Probe/></template>");
  ScenePool pool("cell", Scene::Root().AddChild());
  Node& a = pool.Rent();
  Node& b = pool.Rent();
  const uint32_t generation = a.Get<Probe>()->Generation();
  a.Get<Probe>()->After(0.1, [] { ADD_FAILURE() << "called after its object went back"; });
  // Returning a twice must queue it once. Going back also changes its generation and cancels the
  // pending call.
  for (Node* node : {&a, &b, &a}) pool.Return(node);
  Scene::Run(1);

  // Rentals reuse the node returned first, so a comes before b. With no parent given, it is handed
  // out still inactive.
  EXPECT_EQ(&pool.Rent(), &a);
  EXPECT_FALSE(a.IsActive());
  EXPECT_NE(a.Get<Probe>()->Generation(), generation);
  // The argument is how many idle nodes to keep, not how many to release: only b is idle, and it
  // stays.
  pool.ReleaseInstances(1);
  EXPECT_EQ(pool.IdleCount(), 1);
  const Ref<Node> idle = b;
  pool.ReleaseInstances();
  EXPECT_FALSE(idle);
  // The pool is empty and a is still rented out, so a new node has to be made.
  EXPECT_NE(&pool.Rent(), &a);
}

TEST_F(SceneTest, APoolHandsWhatItReleasesToACallbackInsteadOfDestroyingIt) {
  Define("<template address='cell'><Node/></template>");
  Node& home = Scene::Root().AddChild();
  ScenePool pool("cell", home);
  const Ref<Node> a = pool.Rent();
  const Ref<Node> b = pool.Rent();
  EXPECT_EQ(a->Parent(), &home);
  for (const Ref<Node>& node : {a, b}) pool.Return(node);

  std::vector<Node*> handed;
  const auto take = [&](Node& node) { handed.push_back(&node); };
  // Two are idle and two may stay, so nothing is handed over; keeping 0 passes on both, in the
  // order they were returned.
  pool.ReleaseInstances(2, take);
  EXPECT_THAT(handed, IsEmpty());
  pool.ReleaseInstances(0, take);
  Scene::Step();
  EXPECT_THAT(handed, ElementsAre(a.Get(), b.Get()));
  // The callback takes the nodes over alive; the pool no longer counts them.
  EXPECT_TRUE(a && b);
  EXPECT_EQ(pool.IdleCount(), 0);
}

TEST_F(SceneTest, WhatADyingViewReturnsToItsPoolSurvivesIt) {
  Define("<template address='cell'><Node/></template>");
  ScenePool pool("cell", Scene::Root());
  Probe& view = MakeProbe();
  const Ref<Node> cell = pool.Rent(view.GetNode());
  // Runs from OnDisable while the cell is still a child of the dying view. The return has to take
  // it out of that tree, or it would be destroyed along with the view.
  view.WhenDisabled = [&] { pool.Return(cell); };
  view.GetNode().Destroy();
  Scene::Step();
  ASSERT_TRUE(cell);
  EXPECT_EQ(&pool.Rent(Scene::Root()), cell.Get());
  EXPECT_TRUE(cell->IsActive());
}

TEST_F(SceneTest, ASingleBehaviourIsFoundOrMadeAgain) {
  const Ref<Probe> placed = MakeProbe();
  // Of adopts the probe already in the scene and renames its node, instead of creating a second
  // one.
  EXPECT_EQ(&SingleBehaviour::Of<Probe>(), placed.Get());
  EXPECT_EQ(placed->GetNode().Name, "[Singleton] Probe");
  placed->GetNode().Destroy();
  // Find only looks and reports nothing once the probe is destroyed, whereas Of creates a
  // replacement.
  EXPECT_FALSE(SingleBehaviour::Find<Probe>());
  EXPECT_TRUE(SingleBehaviour::Of<Probe>().IsActiveAndEnabled());
}

TEST_F(SceneTest, EachTouchIsOneDownItsMovesAndOneEnd) {
  using enum PointerPhase;
  std::vector<PointerPhase> seen;
  Input::Pointer().Add([&](const PointerEvent& event) { seen.push_back(event.Phase); });
  // Seven inputs leave three events: the Move and Up before any press, the repeated Down, and the
  // Up after Cancel has ended the touch are all dropped.
  for (const PointerPhase phase : {Move, Up, Down, Down, Move, Cancel, Up}) Touch(phase, {1, 1});
  EXPECT_THAT(seen, ElementsAre(Down, Move, Cancel));
}

}  // namespace
}  // namespace Hearth::Engine
