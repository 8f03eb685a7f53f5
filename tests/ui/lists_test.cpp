/*
 * Exercises tabbed modals, dragging, page dots, the grid and the safe area with small widgets and
 * templates of its own. The modal's cells write their number and selection into their node's name,
 * so a test finds, taps and checks them by name. Input and layout take effect as the scene steps,
 * so checks follow a settled or stepped scene.
 */
#include "engine/ui/ui_components.h"
#include "shell_fixture.h"
#include "ui/lists/item_drag.h"
#include "ui/lists/modal_multi_tabs.h"
#include "ui/lists/page_dot_view.h"
#include "ui/lists/scroll_drag_checker.h"
#include "ui/lists/scroll_helpers.h"

namespace Game::Scripts {
namespace {

using Hearth::Testing::Heard;

class NumberCell : public PrefabItemView<int> {
 public:
  // The name is the test's handle on the cell: 20 unselected is "20", and selected it is "20*". A
  // selection that changes without a refresh would leave the old name and fail the lookup.
  void RefreshCellView() override { GetNode().Name = fmt::format("{}{}", data, IsSelected() ? "*" : ""); }
};

class NumberTab : public ItemsTab<NumberCell> {
 public:
  NumberTab(IScrollController& modal, std::vector<int> numbers) : ItemsTab(modal, "number_cell") {
    _items = std::move(numbers);
  }

  // The cells are loaded first, from the start of the list, and then the given index is selected
  // through the modal.
  void ShowTab(int selectDataIndex) override {
    ReloadScroll(0);
    Controller().OnSelect(selectDataIndex, nullptr);
  }
};

class NumberModal : public ModalMultiTabs {
 public:
  void Initialize(const Arguments& args) override {
    // Tab 0 has no rows, to bring up the notice, and number 1 is left out, so its button must be
    // hidden. Both tabs are added before the base class initializes, which opens one of them from
    // the arguments.
    AddTab<NumberTab>(this, 0, std::vector<int>());
    AddTab<NumberTab>(this, 2, std::vector{10, 20, 30});
    ModalMultiTabs::Initialize(args);
  }
};

// Three cells of 100 fit into the list's 400, so that all of them have a node to be found at once.
constexpr char Source[] = R"(<templates>
  <template address="number_cell"><Button with="NumberCell" size="100"/></template>
  <template address="modal_numbers">
    <modal with="NumberModal" plate="false">
      <tabs><tab name="tab_0"/><tab name="tab_1"/><tab name="tab_2"/></tabs>
      <RecyclingList name="scroller" size="400" with="ScrollDragChecker"/>
      <Label name="text_notify"/>
      <Image name="dragged" with="ItemDragEventTrigger" size="50" active="false"/>
    </modal>
  </template>
  <template address="grid"><OptimizedGridScroll size="700" columns="3" gap="20"/></template>
  <template address="tile"><Rect size="200"/></template>
  <template address="safe"><SafeArea/></template>
</templates>)";

class ListsTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // The templates name these classes in their "with" attributes, so they are registered before
    // any template is built.
    RegisterWidgets<NumberCell, NumberModal>();
    Templates::AddSource("numbers.xml", Source);
  }

  static GameModal& Open(Arguments args) {
    Ui().Modals().Push("modal_numbers", std::move(args));
    Settle();
    // The cast to a reference throws if the modal on top is of another kind, rather than handing a
    // test a null.
    return dynamic_cast<GameModal&>(*Ui().Modals().Top());
  }
};

TEST_F(ListsTest, ATabbedModalOpensAtItsArgumentsAndSelectsByTap) {
  // The arguments are the tab and the index in it: tab 2 and index 1 select 20.
  Open({2, 1});
  EXPECT_FALSE(Find("tab_1").IsActive());
  EXPECT_FALSE(Find("text_notify").IsActive());
  EXPECT_TRUE(Find("20*").IsActive());
  Tap("30");
  // Tapping the tab that is already open keeps the selection at 30 instead of starting over.
  Tap("tab_2");
  EXPECT_TRUE(Find("20").IsActive() && Find("30*").IsActive());

  Tap("tab_0");
  EXPECT_TRUE(Find("text_notify").IsActive());
  EXPECT_TRUE(Find("tab_0/selected").IsActive());
  EXPECT_FALSE(Find("tab_2/selected").IsActive());
}

// A category's button is found by its name wherever it stands in the row, and a category without rows has none.
TEST_F(ListsTest, ATabIsFoundByItsNameWhereverItStands) {
  Templates::AddSource("numbers_reordered.xml", R"(<templates><template address="modal_numbers_reordered">
    <modal with="NumberModal" plate="false">
      <tabs><tab name="tab_2"/><tab name="tab_0"/></tabs>
      <RecyclingList name="scroller" size="400"/>
      <Label name="text_notify"/>
    </modal></template></templates>)");
  // Opens at tab 0, which stands second in this row. A lookup by position would take the button of
  // tab 2 for it.
  Ui().Modals().Push("modal_numbers_reordered", {0});
  Settle();
  EXPECT_TRUE(Find("text_notify").IsActive());
  Tap("tab_2");
  EXPECT_TRUE(Find("20").IsActive());
  EXPECT_TRUE(Find("tab_2/selected").IsActive());
  EXPECT_FALSE(Find("tab_0/selected").IsActive());
}

TEST_F(ListsTest, APopWithArgumentsLeavesTheMainScreenHidden) {
  // Listens through both closings: none after the one with arguments, so the single signal at the
  // end comes from the close button.
  const Heard shown(Signals::ShowUIGamePlay);
  Open({1}).Close({true});
  Settle();
  EXPECT_TRUE(shown.empty());
  Open({});
  Tap("button_close");
  EXPECT_EQ(shown.size(), 1);
}

TEST_F(ListsTest, ADraggedItemStaysUnderTheFingerOnAWideScreenAndGoesWithItsModal) {
  // Wider than 1920, so that the finger can end at x = 2300, where a position held to a narrower
  // screen would fall short.
  Screen::SetPixelSize(2400, 1080);
  GameModal& modal = Open({2});
  const Ref item = Find("dragged").Get<ItemDragEventTrigger>();
  // The list sees the touch first and, through this callback, hands the drag to the item.
  Find("scroller").Get<ScrollDragChecker>()->InitCallback({}, [&](const Touch&) { item->TakeOver(); }, {});
  Input::Queue(PointerEvent{PointerPhase::Down, Find("10").Position()});
  Input::Queue(PointerEvent{PointerPhase::Move, {1500, 500}});
  Input::Queue(PointerEvent{PointerPhase::Move, {2300, 100}});
  // One step handles all three events, so the item must take over and reach the last position
  // within the same frame.
  Scene::Step();
  EXPECT_EQ(item->GetNode().Position(), Vec2(2300, 100));
  modal.Close();
  Settle();
  // The reference turns empty once the item is destroyed with its modal.
  EXPECT_FALSE(item);
}

TEST_F(ListsTest, TheCurrentPageDotStaysInView) {
  for (const int count : {3, 6, 10}) {
    auto& dots = *Add("page_dots").Get<PageDotView>();
    const auto expectInView = [&](int page) {
      // Gives the dots time to finish moving before their place is judged.
      Scene::Run(0.4);
      const Node& dot = dots.GetNode().Find("dots")->Child(page);
      EXPECT_TRUE(dot.Find("highlight")->IsActive());
      EXPECT_TRUE(dots.GetRect().ScreenBounds().Contains(dot.Position())) << page << " of " << count;
    };
    dots.SetupData(count, 0);
    // Goes once round and wraps: with 3 pages it visits 1, 2, 0. The way back then starts by
    // wrapping from 0 to the last page: 2, 1, 0.
    for (int step = 1; step <= count; ++step) {
      dots.MoveToNextDot(step % count);
      expectInView(step % count);
    }
    for (int page = count - 1; page >= 0; --page) {
      dots.MoveToPrevDot(page);
      expectInView(page);
    }
  }
}

TEST_F(ListsTest, AGridActivatesOnlyTheRowsInView) {
  auto& grid = *Add("grid").Get<OptimizedGridScroll>();
  std::vector<Ref<Rect>> tiles;
  for (int index = 0; index < 30; ++index) tiles.emplace_back(Add("tile").Get<Rect>());
  grid.Initialize(tiles);
  // Rows start every 220, a tile of 200 and a gap of 20. Position 500 falls in row 2, which begins
  // with tile 6, and the view ends at 1200 in row 5. The active range also takes in row 6, from
  // 1320, whose last tile is 20.
  grid.SetPosition(500);
  for (int index = 0; index < 30; ++index)
    EXPECT_EQ(tiles[index]->IsActiveAndEnabled(), index >= 6 && index <= 20) << index;
}

TEST_F(ListsTest, TheSafeAreaIsFollowedOnlySideways) {
  const Rect& panel = *Add("safe").Get<Rect>();
  // Only the 80 at the left moves an edge of the panel; both insets of 30 are ignored, so it keeps
  // the full height of 1080.
  Screen::SetSafeInsets({80, 30}, {0, 30});
  Scene::Step();
  EXPECT_EQ(panel.ScreenBounds(), (Bounds{{80, 0}, {1920, 1080}}));
  // The insets belong to the screen and not to the panel, so they are cleared by hand.
  Screen::SetSafeInsets({}, {});
}

}  // namespace
}  // namespace Game::Scripts
