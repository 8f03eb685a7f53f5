/*
 * Exercises modal and screen stacks on a canvas by pushing templates, running the scene and
 * checking what shows, what is active and which taps arrive. The fixture registers a recording
 * modal and lays out one screen container and two modal containers. The modal appends its hooks to
 * a journal singleton, which the test compares as one string. Modal transitions need scene time,
 * so tests run the scene before judging how a push or close ended.
 */
#include "canvas_fixture.h"
#include "engine/core/singleton.h"
#include "engine/navigation/containers.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_components.h"

namespace Hearth::Engine {
namespace {

struct Journal {
  std::string Text;
};

class Probe : public Modal {
 public:
  void Initialize(const Arguments& args) override {
    Note("init");
    // With {true} the close is requested before either enter hook has run; a push without
    // arguments falls back to false and stays open.
    if (args.Get(0, false)) Container().Close(*this);
  }
  void WillPushEnter() override { Note("will-enter"); }
  void DidPushEnter() override { Note("did-enter"); }
  void WillPopExit(const Arguments&) override { Note("will-exit"); }
  void DidPopExit() override { Note("did-exit"); }

 private:
  static void Note(const std::string& hook) { Singleton::Of<Journal>().Text += hook + " "; }
};

class NavigationTest : public CanvasFixture {
 protected:
  NavigationTest() {
    RegisterWidgets<Probe>();
    Templates::AddSource("probe.xml", R"(<templates>
      <template address="probe"><Probe><Button name="button" size="100"/></Probe></template>
      <template address="light"><Modal backdrop-closes="true"/></template></templates>)");
    Given(R"(<ScreenContainer name="screens"/><ModalContainer name="modals"/><ModalContainer name="above"/>)");
  }

  ModalContainer& Modals() const { return The<ModalContainer>("modals"); }
  ModalContainer& Above() const { return The<ModalContainer>("above"); }
};

TEST_F(NavigationTest, HooksRunInOrderAndAModalMayCloseItselfAsItOpens) {
  std::string& journal = Singleton::Of<Journal>().Text;
  // Recording the count too makes the tail "probe0": Popped fires after did-exit, when the stack
  // has already let go of the modal.
  Modals().Popped.Add([&](const std::string& key) { journal += key + std::to_string(Modals().Count()); });
  Modals().Push("probe", {true});
  Scene::Run(1);
  EXPECT_EQ(journal, "init will-enter did-enter will-exit did-exit probe0");
  EXPECT_EQ(Modals().GetNode().ChildCount(), 0);
}

TEST_F(NavigationTest, NoTapPassesDuringATransition) {
  int clicks = 0;
  Modals().Push("probe");
  The<Button>("button").Clicked.Add([&] {
    ++clicks;
    Modals().Close(*Modals().Top());
  });
  Tap(Middle);
  EXPECT_TRUE(EventSystem::Current().IsOverUi({5, 5}));
  // The press falls inside the transition and the release after it, so the pair must not add up to
  // a click.
  Touch(PointerPhase::Down, Middle);
  Scene::Run(1);
  Touch(PointerPhase::Up, Middle);
  EXPECT_EQ(clicks, 0);

  for (int tap = 0; tap < 10; ++tap) Tap(Middle);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(EventSystem::Current().IsOverUi(Middle));
}

TEST_F(NavigationTest, PushesQueueAndABackdropCoversTheModalBeneath) {
  Modals().Push("probe");
  Modals().Push("light");
  // Asked for before the scene has run, this close removes nothing: both modals are still counted
  // below.
  Modals().Close(*Modals().Top());
  Scene::Run(1);
  ASSERT_EQ(Modals().Count(), 2);
  Tap(Middle);
  Scene::Run(1);
  // Two taps may close only the light modal. The probe's template does not set backdrop-closes, so
  // it has to be left on top.
  Tap({5, 5});
  Scene::Run(1);
  EXPECT_EQ(Modals().Top()->Key, "probe");
}

TEST_F(NavigationTest, OnlyTheTopModalShowsAndTheOneBeneathReturnsWhenItCloses) {
  Modals().Push("probe");
  Scene::Run(30);
  // Kept to compare addresses later: the modal that returns must be this same instance.
  Modal& beneath = *Modals().Top();
  Modals().Push("light");
  Scene::Run(30);
  EXPECT_EQ(beneath.GetRect().Alpha(), 0);
  EXPECT_EQ(Modals().Top()->GetRect().Alpha(), 1);

  Modals().Close(*Modals().Top());
  Scene::Run(30);
  ASSERT_EQ(Modals().Top(), &beneath);
  EXPECT_EQ(beneath.GetRect().Alpha(), 1);

  // So does the top one of a stack that another covers.
  Above().Covers = Modals();
  // Modals sees no push or close from here on; its top fades to 0 and back to 1 purely through the
  // Covers link.
  Above().Push("light");
  Scene::Run(30);
  EXPECT_EQ(beneath.GetRect().Alpha(), 0);
  Above().Close(*Above().Top());
  Scene::Run(30);
  EXPECT_EQ(beneath.GetRect().Alpha(), 1);
}

TEST_F(NavigationTest, AnUnknownKeyFailsAndLeavesInputOpen) {
  EXPECT_ANY_THROW(Modals().Push("nothing").Result());
  // A lock left behind by the failed push would keep input shut.
  EXPECT_FALSE(EventSystem::Current().IsLocked());
}

TEST_F(NavigationTest, OnlyTheTopScreenIsActive) {
  auto& screens = The<ScreenContainer>("screens");
  const Node& first = screens.Push("probe").GetNode();
  screens.Push("light");
  EXPECT_FALSE(first.IsActive());
  // No Scene::Run is needed here: screens switch activity at once, and the covered one was kept,
  // not destroyed.
  screens.Pop();
  EXPECT_TRUE(first.IsActive());
}

TEST(ArgumentsTest, NumbersAndTextsConvertAndOtherMismatchesThrow) {
  const Arguments args{Key::Enter, "text", true};
  EXPECT_EQ(args.Get<int>(0), static_cast<int>(Key::Enter));
  EXPECT_EQ(args.Get<std::string>(1), "text");
  // Three values fill indexes 0 to 2, so 3 is absent and yields the fallback. A present value of
  // the wrong kind, as at index 1 below, throws instead of falling back.
  EXPECT_EQ(args.Get(3, 7), 7);
  EXPECT_FALSE(args.Find<int>(2));
  EXPECT_THROW(args.Get(1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace Hearth::Engine
