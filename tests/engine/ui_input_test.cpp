/*
 * Builds small canvases from markup, plays touches, keys and text into them, and checks what the
 * controls did. A touch goes to the topmost element that takes input, and that element keeps the
 * gesture until release unless a drag or a handover passes it to another. Typed input goes to the
 * focused text field. Tests that loop over cases build a canvas for each and destroy it at the
 * end, so no control or focus carries over. Positions are compared as boxes of left, bottom, width
 * and height.
 */
#include "canvas_fixture.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/pager.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text_input.h"

namespace Hearth::Engine {
namespace {

using testing::ElementsAre;

class UiInputTest : public CanvasFixture {
 protected:
  void CountClicks(std::string_view name) {
    The<Button>(name).Clicked.Add([this] { ++clicks; });
  }
  // Gives an empty string when nothing is hit, so a miss can be compared like a name.
  static std::string HitAt(Vec2 point) {
    const Node* hit = EventSystem::Current().HitTest(point);
    return hit ? hit->Name : "";
  }

  int clicks = 0;
};

TEST_F(UiInputTest, ATouchFindsTheTopmostHandlerThatShows) {
  // The elements come after "under" and so lie above it. An image without a handler lets the touch
  // through, while a blocking rect stops it. Disabled, fully transparent and clipped-away buttons
  // are passed over. A raised button wins over a later sibling, and is hit even though its parent
  // has input off.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Image color="red"/>)", "under"},
      {R"(<Rect name="cover" blocks="true"/>)", "cover"},
      {R"(<Rect input="false"><Button name="over"/></Rect>)", "under"},
      {R"(<Rect alpha="0"><Button name="over"/></Rect>)", "under"},
      {R"(<Rect size="10" x="90" clip="true"><Button name="over" size="900"/></Rect>)", "under"},
      {R"(<Rect input="false"><Button name="raised" raise="1"/></Rect><Button name="over"/>)", "raised"},
  };
  for (const auto& [elements, expected] : cases) {
    Given(std::string(R"(<Button name="under"/>)") + elements);
    EXPECT_EQ(HitAt(Middle), expected) << elements;
    canvas->Destroy();
  }
}

TEST_F(UiInputTest, ACanvasInTheWorldIsTouchedWhereTheCameraShowsIt) {
  canvas = Make(R"(<Canvas world="true" x="2" size="0"><Button name="bubble" size="128"/></Canvas>)");
  const ViewCamera& camera = ViewCamera::Main();
  // The canvas stands at x = 2: a point 0.4 units from its centre is on the button, one 0.6 away
  // is not.
  EXPECT_EQ(HitAt(camera.WorldToScreen({2.4f, 0.4f})), "bubble");
  EXPECT_EQ(HitAt(camera.WorldToScreen({2.6f, 0})), "");
}

TEST_F(UiInputTest, AButtonClicksOnlyWhenReleasedOverItAndMayDestroyItself) {
  Given(R"(<Button name="button" size="100"/>)");
  CountClicks("button");
  // The button reaches 50 units from the middle, so this release at 200 is off it. A cancelled
  // touch and a button that is not interactable give no click either.
  Drag(Middle, Middle + 200.0f);
  Touch(PointerPhase::Down, Middle);
  Touch(PointerPhase::Cancel, Middle);
  The<Button>("button").SetInteractable(false);
  Tap(Middle);
  EXPECT_EQ(clicks, 0);

  The<Button>("button").SetInteractable(true);
  // Destroys the button while its own click is still being delivered. The second tap then finds
  // nothing to press, so the count stays at 1.
  The<Button>("button").Clicked.Add([this] { canvas->Destroy(); });
  Tap(Middle);
  Tap(Middle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, AFingerThatLiftsWithinTheDragDistanceTapsWhatItPressedAtItsVeryEdge) {
  // The button's right edge is at 1010, and a finger drags once it has strayed 24.
  const std::pair<Vec2, int> cases[] = {
      {{1019, 540}, 1}, {{1009, 555}, 1}, {{1040, 540}, 0}, {{1009, 700}, 0}, {{911, 540}, 1}};
  for (const auto& [lift, expected] : cases) {
    Given(R"(<Button name="under" size="600"/><Button name="button" size="100"/>)");
    clicks = 0;
    CountClicks("button");
    // From (1009, 540), lifting at x = 1019 is 10 units away and off the button, yet still a tap
    // on what was pressed. At x = 1040 it has strayed 31 and is off the button, so no click. At x
    // = 911 it has strayed 98 but is still inside the left edge at 910, so it clicks.
    Drag({1009, 540}, lift, 3);
    EXPECT_EQ(clicks, expected) << lift.x << " " << lift.y;
    canvas->Destroy();
  }
}

TEST_F(UiInputTest, AGroupKeepsExactlyOneToggleOn) {
  Given(R"(<ToggleGroup><Toggle name="a" size="50" x="-99" on="true"/><Toggle name="b" size="50"/></ToggleGroup>)");
  // The first tap turns "b" on and "a" off; the second must not turn "b" off, or the group would
  // have none on.
  Tap(Middle);
  Tap(Middle);
  EXPECT_FALSE(The<Toggle>("a").IsOn());
  EXPECT_TRUE(The<Toggle>("b").IsOn());
}

// As a rule on names counts: a character beyond the first 65536 takes two units, and is taken whole or not at all.
TEST_F(UiInputTest, TypingCountsUtf16UnitsAndStopsWithTheFocus) {
  Given(R"(<TextInput name="field" size="300 80" max-length="3"><Label name="text"/></TextInput>)");
  Tap(Middle);
  // The line break is dropped, and "a家" uses two of three units. The emoji needs two more and is
  // refused whole. The "b" after it would fit, but typing stops at the first character that does
  // not.
  Input::Queue(TextEvent{"a\n家😀b"});
  Scene::Step();
  EXPECT_EQ(The<TextInput>("field").Text(), "a家");
  // Removing "家" leaves one unit used, so the emoji now fits exactly: 1 + 2 = 3.
  Input::Queue(Key::Backspace);
  Input::Queue(TextEvent{"😀"});
  // Lands outside the field and takes its focus. The backspace and emoji queued before it are
  // still handled first.
  Tap({5, 5});
  Input::Queue(TextEvent{"c"});
  Scene::Step();
  EXPECT_EQ(The<TextInput>("field").Text(), "a😀");
}

TEST_F(UiInputTest, AFieldTooShortForItsTextScrollsToKeepTheCaretInSight) {
  Given(R"(
    <TextInput name="field" size="200 80">
      <Label name="text" size="fill" align="left" wrap="false"><Image name="caret" size="3 40" pivot="left"/></Label>
    </TextInput>)");
  // Compares the caret's left edge with the field's left edge and its left plus width.
  const auto caretInSight = [this] {
    const auto field = Box("field");
    const int caret = Box("caret")[0];
    return caret >= field[0] && caret <= field[0] + field[2];
  };
  Tap(Middle);
  Input::Queue(TextEvent{std::string(40, 'W')});
  Scene::Step();
  EXPECT_TRUE(caretInSight()) << "after the last letter";
  EXPECT_LT(Box("text")[0], Box("field")[0]);
  Input::Queue(Key::Home);
  Scene::Step();
  EXPECT_TRUE(caretInSight()) << "before the first";
  EXPECT_EQ(Box("text")[0], Box("field")[0]);
  Input::Queue(Key::End);
  // The new letter replaces the whole selection. The scroll made for 40 letters must go back to
  // zero, or the single one would be out of sight.
  Input::Queue(Key::SelectAll);
  Input::Queue(TextEvent{"W"});
  Scene::Step();
  EXPECT_EQ(Box("text")[0], Box("field")[0]) << "a short text again";
}

constexpr char Field[] = R"(
  <TextInput name="field" size="600 80" max-length="6">
    <Label name="text"><Image name="selection" size="0 40" pivot="left"/><Image name="caret" size="3 40"/></Label>
  </TextInput>)";

// Brings the key names into scope, so the cases can mix them with text events.
TEST_F(UiInputTest, TheFieldEditsAtTheCaretWithTheDesktopKeys) {
  using enum Key;
  // Typing over a selection frees its room first: "abcde" less "de" leaves 3 of 6 units, so "WXYZ"
  // goes in as "WXY". Left with a selection drops it and puts the caret at its start, hence
  // "Xabc". In the last case the backspace comes during a composition and must not eat into "ab".
  const std::pair<std::vector<InputEvent>, std::string> cases[] = {
      {{TextEvent{"abc"}, Left, Left, TextEvent{"X"}}, "aXbc"},
      {{TextEvent{"abc"}, Home, Delete, End, Delete}, "bc"},
      {{TextEvent{"a家b"}, Left, Backspace, Right, TextEvent{"c"}}, "abc"},
      {{TextEvent{"abc"}, SelectAll, TextEvent{"z"}}, "z"},
      {{TextEvent{"abc"}, SelectAll, Left, TextEvent{"X"}}, "Xabc"},
      {{TextEvent{"abcd"}, Home, SelectRight, SelectRight, Cut, End, Paste}, "cdab"},
      {{TextEvent{"abc"}, SelectHome, Copy, End, Paste}, "abcabc"},
      {{TextEvent{"abcde"}, SelectLeft, SelectLeft, TextEvent{"WXYZ"}}, "abcWXY"},
      {{TextEvent{"abc"}, SelectLeft, Backspace, Home, SelectEnd, Delete}, ""},
      {{TextEvent{"ab"}, CompositionEvent{"にほ"}, Backspace, CompositionEvent{""}, TextEvent{"日本"}}, "ab日本"},
  };
  for (const auto& [events, expected] : cases) {
    Given(Field);
    // The clipboard does not belong to the canvas, so text cut or copied in one case could
    // otherwise reach the next.
    Clipboard::SetText("");
    Tap(Middle);
    // The whole case is queued for one step, so the field has to apply the events in order within
    // a frame.
    for (const InputEvent& event : events) Input::Queue(event);
    Scene::Step();
    EXPECT_EQ(The<TextInput>("field").Text(), expected) << testing::PrintToString(expected);
    canvas->Destroy();
  }
}

TEST_F(UiInputTest, TheFieldShowsACompositionAndEnterSubmitsButEscapeOnlyLeavesIt) {
  Given(Field);
  auto& field = The<TextInput>("field");
  int submits = 0;
  field.Submitted.Add([&] { ++submits; });
  Tap(Middle);
  Input::Queue(TextEvent{"ab"});
  Input::Queue(Key::Left);
  Input::Queue(CompositionEvent{"ใจ"});
  Scene::Step();
  // The composition is drawn at the caret, between "a" and "b", but is not part of the field's own
  // text until it is committed.
  EXPECT_EQ(The<Label>("text").Text(), "aใจb");
  EXPECT_EQ(field.Text(), "ab");
  const float caretAfterComposition = The("caret").GetNode().LocalPosition().x;
  Input::Queue(CompositionEvent{""});
  Scene::Step();
  EXPECT_EQ(The<Label>("text").Text(), "ab");
  EXPECT_LT(The("caret").GetNode().LocalPosition().x, caretAfterComposition);

  Input::Queue(Key::Back);
  Scene::Step();
  EXPECT_FALSE(field.IsFocused());
  // The focused field uses up this press, so other readers of the key do not see it. The next
  // press, with no field in focus, gets through.
  EXPECT_FALSE(Input::WasKeyPressed(Key::Back)) << "the window stays open";
  EXPECT_EQ(field.Text(), "ab");
  Input::Queue(Key::Back);
  Scene::Step();
  EXPECT_TRUE(Input::WasKeyPressed(Key::Back));

  Tap(Middle);
  Input::Queue(Key::Enter);
  Scene::Step();
  EXPECT_FALSE(field.IsFocused());
  // Leaving with Back did not submit, so the one count is from Enter.
  EXPECT_EQ(submits, 1);
}

// The content is 1000 high in a view of 400, which leaves 600 to scroll. The icon has no size, so
// it cannot be touched directly and gets a gesture only by handover.
constexpr char ScrollingButton[] = R"(
  <ScrollView name="scroll" size="400"><Rect name="content" h="1000"><Button name="button"/></Rect></ScrollView>
  <PointerArea name="icon" size="0"/>)";

TEST_F(UiInputTest, ADragScrollsInsteadOfClickingThenCoastsAndSpringsBack) {
  Given(ScrollingButton);
  CountClicks("button");
  const auto& scroll = The<ScrollView>("scroll");
  Drag(Middle, Middle + Vec2(0, 100), 5);
  const float released = scroll.Position();
  Scene::Run(0.2);
  EXPECT_GT(released, 80);
  EXPECT_GT(scroll.Position(), released + 50);

  // Goes well past the end of the content; after the spring back the list must rest at exactly
  // 1000 - 400 = 600.
  Drag(Middle, Middle + Vec2(0, 500), 3);
  Scene::Run(2);
  EXPECT_EQ(scroll.Position(), 600);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiInputTest, AFingerThatTremblesOnAButtonInAListClicksItAndLeavesTheListStill) {
  Given(ScrollingButton);
  CountClicks("button");
  Touch(PointerPhase::Down, Middle);
  // These points lie about 14, 15 and 20 units from the press, within the 24 a finger may stray
  // before it drags.
  for (const Vec2 tremble : {Vec2(12, 8), Vec2(-6, 14), Vec2(0, 20)}) Touch(PointerPhase::Move, Middle + tremble);
  Touch(PointerPhase::Up, Middle + Vec2(0, 20));
  Scene::Run(0.5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(The<ScrollView>("scroll").Position(), 0);
}

TEST_F(UiInputTest, AFlungListGoesOnOnlyWhereTheFingerLiftsOnTheMove) {
  // A pause of up to two frames before lifting still counts as a fling; from five frames on the
  // list must stay put.
  for (const auto& [restingFrames, isFlung] : {std::pair{0, true}, {2, true}, {5, false}, {30, false}}) {
    Given(R"(<ScrollView name="scroll" size="400"><Rect name="content" h="9000"/></ScrollView>)");
    Touch(PointerPhase::Down, Middle);
    for (int frame = 1; frame <= 3; ++frame) Touch(PointerPhase::Move, Middle + Vec2(0, 100 * frame));
    // A finger at rest still trembles a little.
    for (int frame = 0; frame < restingFrames; ++frame) Touch(PointerPhase::Move, Middle + Vec2(frame % 2, 300));
    Touch(PointerPhase::Up, Middle + Vec2(0, 300));
    const float released = The<ScrollView>("scroll").Position();
    Scene::Run(1);
    // Coasting means more than 20 units beyond the release, so a small settling movement is not
    // taken for a fling.
    EXPECT_EQ(The<ScrollView>("scroll").Position() > released + 20, isFlung) << restingFrames;
    canvas->Destroy();
  }
}

TEST_F(UiInputTest, ATapThatStopsAFlungListClicksNothingButOneOnAStillListDoes) {
  Given(
      R"(<ScrollView name="scroll" size="400"><Rect name="content" h="9000"><Button name="button"/></Rect></ScrollView>)");
  CountClicks("button");
  Drag(Middle, Middle + Vec2(0, 300), 3);
  // Short enough that the list is still coasting when the tap comes.
  Scene::Run(0.1);
  const float caught = The<ScrollView>("scroll").Position();
  Tap(Middle);
  Scene::Run(0.5);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(The<ScrollView>("scroll").Position(), caught, 40) << "the tap stopped it";
  // The list is at rest now, so the same tap reaches the button.
  Tap(Middle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, AGestureCanBeHandedOverInMidDrag) {
  Given(ScrollingButton);
  std::string events;
  auto& icon = The<PointerArea>("icon");
  icon.Dragged.Add([&](const auto&) { events += "drag "; });
  icon.Released.Add([&](const auto&) { events += "up"; });
  Touch(PointerPhase::Down, Middle);
  // 30 units is past the drag distance, so the scroll view has taken the gesture from the button
  // by the time it is handed over.
  Touch(PointerPhase::Move, Middle + Vec2(0, 30));
  EventSystem::Current().HandOver(icon.GetNode());
  EXPECT_FALSE(The<ScrollView>("scroll").IsDragging());
  // The icon gets this move and the release without being under the finger. The move before the
  // handover is not repeated to it, so "drag" appears once.
  Touch(PointerPhase::Move, Middle + Vec2(0, 300));
  Touch(PointerPhase::Up, Middle + Vec2(0, 300));
  EXPECT_EQ(events, "drag up");
}

TEST_F(UiInputTest, AListOfAThousandRowsKeepsOnlyThoseInView) {
  Templates::AddSource("row.xml",
                       R"(<templates><template address="row"><ListCell size="100 90"/></template></templates>)");
  Given(R"(<RecyclingList name="list" size="400" gap="10" columns="2" anchor="bottom-left"/>)");
  auto& list = The<RecyclingList>("list");
  list.Show<ListCell>("row", 2001, [](ListCell& cell, int index) { cell.GetNode().Name = std::to_string(index); });
  // Index 3 is row 1, column 1. Two columns and a gap take 210 of the 400 units, so they start at
  // 95 and the second at 95 + 110 = 205. Rows are 100 apart, so this one spans 300 down to 210.
  EXPECT_THAT(Box("3"), ElementsAre(205, 210, 100, 90));

  for (int index = 0; index < 2001; index += 7) list.JumpTo(index, 0.5f);
  list.JumpTo(2000);
  // Index 2000 is alone in the last row, which rests on the bottom edge of the list.
  EXPECT_THAT(Box("2000"), ElementsAre(95, 0, 100, 90));
  EXPECT_EQ(list.GetCellViewAtDataIndex(3), nullptr);
  // A view of 400 can show parts of five rows, so ten cells of two columns are enough however far
  // the list has jumped.
  EXPECT_LE(list.Content().GetNode().ChildCount(), 10);

  // An empty list must release its cells without asking for any to be filled.
  list.Show<ListCell>("row", 0, [](ListCell&, int) { ADD_FAILURE(); });
  EXPECT_TRUE(list.VisibleCells().empty());
}

TEST_F(UiInputTest, APagerTurnsOnePageForAFlingAndNoneForANudge) {
  Given(R"(<Pager name="pager" size="800 400" direction="horizontal">
             <Rect name="content"><Rect size="100"/><Rect name="second" size="100"/><Rect size="100"/></Rect>
           </Pager>)");
  Scene::Step();
  Drag(Middle, Middle - Vec2(60, 0), 30);
  Scene::Run(1);
  EXPECT_EQ(The<Pager>("pager").Page(), 0);
  // 380 is less than half of the 800-unit page, so it is the speed of the fling that turns it, and
  // by one page only.
  Drag(Middle, Middle - Vec2(380, 0), 3);
  Scene::Run(1);
  EXPECT_EQ(The<Pager>("pager").Page(), 1);
  EXPECT_THAT(Box("second"), ElementsAre(910, 490, 100, 100));
}

}  // namespace
}  // namespace Hearth::Engine
