/*
 * Lays out rects, rows, grids and labels from markup and compares the resulting boxes, given as
 * left, bottom, width and height. Many checks change something first, such as the screen, a child
 * or a text, and read the box straight after, so a layout has to be brought up to date when it is
 * asked for.
 */
#include "canvas_fixture.h"
#include "engine/ui/label.h"

namespace Hearth::Engine {
namespace {

using testing::ElementsAre;
using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, AnchoredRectsFollowTheScreenAndKeepTheirOffsets) {
  Given(R"(<Rect name="corner" size="100 50" anchor="top-right" margin="10" x="-5"/>
           <Rect name="pinned" size="100" anchor="bottom" pivot="center"/>
           <Rect name="all" margin="1 2 3 4"/>)");
  // Left is 1920 - 10 - 100 - 5 = 1805 and bottom is 1080 - 10 - 50 = 1020.
  EXPECT_THAT(Box("corner"), ElementsAre(1805, 1020, 100, 50));
  EXPECT_THAT(Box("pinned"), ElementsAre(910, -50, 100, 100));
  // Margins run left, top, right, bottom: the width is 1920 - 1 - 3 and the height 1080 - 2 - 4.
  EXPECT_THAT(Box("all"), ElementsAre(1, 4, 1916, 1074));

  The("corner").SetOffset({-100, 0});
  Screen::SetPixelSize(1024, 768);
  // The canvas stays 1920 wide and grows to 1920 * 768 / 1024 = 1440 high. The new offset replaces
  // the old -5, giving 1920 - 10 - 100 - 100 = 1710.
  EXPECT_THAT(Box("corner"), ElementsAre(1710, 1380, 100, 50));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndFollowsChangesToItsChildren) {
  Given(R"(<Rect name="row" layout="row" w="500" gap="10" padding="20" anchor="bottom-left">
             <Rect name="a" size="100 60"/><Rect name="b"/><Rect name="c" size="50 20"/>
             <Rect size="900" float="true"/>
           </Rect>)");
  EXPECT_THAT(Box("row"), ElementsAre(0, 0, 500, 100));
  // "b" gets what is left: 500 less 40 padding, 20 gaps, 100 and 50 is 290. The floating rect
  // takes no share.
  EXPECT_THAT(Box("b"), ElementsAre(130, 20, 290, 60));
  EXPECT_THAT(Box("c"), ElementsAre(430, 40, 50, 20));

  canvas->Find("a")->SetActive(false);
  // With "a" hidden its gap goes too, so 460 - 50 - 10 = 400, and "c" now sets the height of 20.
  EXPECT_THAT(Box("b"), ElementsAre(20, 20, 400, 20));
  canvas->Find("c")->SetAsFirstSibling();
  EXPECT_THAT(Box("c"), ElementsAre(20, 20, 50, 20));
}

TEST_F(LayoutTest, AGridFitsItsRows) {
  Given(R"(<Rect name="grid" layout="grid" columns="2" gap="10 20" anchor="bottom-left">
             <Rect size="100"/><Rect size="100"/><Rect name="third" size="50"/>
           </Rect>)");
  EXPECT_THAT(Box("grid"), ElementsAre(0, 0, 210, 220));
  // The cell is 100 wide and high, and the smaller rect is centred in it.
  EXPECT_THAT(Box("third"), ElementsAre(25, 25, 50, 50));
}

TEST_F(LayoutTest, WrappedTextGrowsItsColumnAndBoxedTextShrinks) {
  Given(R"(<Rect name="column" layout="column" w="300"><Label name="wrapped" w="fill" text="One"/></Rect>
           <Label name="boxed" size="200 40" font-size="36" text="Rather too long"/>)");
  const float oneLine = The("column").Size().y;
  The<Label>("wrapped").SetText("One two three four five six seven eight");
  // The column has no height of its own and follows the wrapped label, which keeps its font size;
  // the label with a fixed box shrinks its font instead.
  EXPECT_GT(The("column").Size().y, 2 * oneLine);
  EXPECT_EQ(The<Label>("wrapped").Layout().FontSize(), 36);
  EXPECT_LT(The<Label>("boxed").Layout().FontSize(), 36);
}

TEST_F(LayoutTest, AMovedRectTakesItsPlaceInTheNewParent) {
  Given(R"(<Rect layout="row" anchor="left"><Rect size="300"/><Rect name="item" size="100"/></Rect>
           <Rect name="other" size="200" anchor="bottom-left"/>)");
  // Lets the row place the item first, so a position left over from the old parent would show
  // after the move.
  Scene::Step();
  canvas->Find("item")->SetParent(*canvas->Find("other"));
  EXPECT_THAT(Box("item"), ElementsAre(50, 50, 100, 100));
}

}  // namespace
}  // namespace Hearth::Engine
