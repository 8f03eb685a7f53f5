#include "engine/host/window.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "engine/time/clocks.h"
#include "scene_support/scene_fixture.h"

namespace Hearth::Engine {
namespace {

using WindowTest = Testing::SceneFixture;

TEST_F(WindowTest, DrawsAPictureOnlyWhenItChangedAndGivesBackPagesLongUnseen) {
  Window window("", Window::Mode::OffScreen);
  const Sprite& avatar = Sprites::Get("atlas_avatar/avatar_1");
  const Sprite& cloud = Sprites::Get("kit/cloud");
  ASSERT_NE(avatar.Page, cloud.Page);
  auto& renderer = *Make(R"(<SpriteRenderer sprite="atlas_avatar/avatar_1"/>)").Get<SpriteRenderer>();

  EXPECT_TRUE(window.Show());
  EXPECT_FALSE(window.Show());
  const size_t avatarPage = window.TextureBytes();
  EXPECT_GT(avatarPage, 0);
  renderer.GetNode().SetLocalPosition({3, 0});
  EXPECT_TRUE(window.Show()) << "it moved";
  EXPECT_FALSE(window.Show());
  renderer.SetColor(renderer.GetColor().WithAlpha(0.5f));
  EXPECT_TRUE(window.Show()) << "it faded";
  ViewCamera::Main().Background = Color::White();
  EXPECT_TRUE(window.Show()) << "the background changed";
  EXPECT_FALSE(window.Show());

  // The page of pixels that text is drawn from changes without a move.
  auto& white = const_cast<Texture&>(*Sprites::White().Page);
  renderer.SetSprite(&Sprites::White());
  EXPECT_TRUE(window.Show());
  const size_t whitePage = window.TextureBytes() - avatarPage;
  EXPECT_EQ(whitePage, 0) << "shapes of a plain colour are drawn with no texture";
  ++white.Version;
  EXPECT_TRUE(window.Show()) << "its page changed";
  EXPECT_FALSE(window.Show());

  renderer.SetSprite(&cloud);
  EXPECT_TRUE(window.Show());
  const size_t allPages = window.TextureBytes();
  for (int step = 0; step < 29 * FrameClock::StepsPerSecond; ++step) Scene::Step();
  renderer.GetNode().SetLocalPosition({4, 0});
  EXPECT_TRUE(window.Show());
  EXPECT_EQ(window.TextureBytes(), allPages) << "not yet unseen for long enough";
  for (int step = 0; step < 2 * FrameClock::StepsPerSecond; ++step) Scene::Step();
  renderer.GetNode().SetLocalPosition({5, 0});
  EXPECT_TRUE(window.Show());
  EXPECT_EQ(window.TextureBytes(), allPages - avatarPage - whitePage) << "the pages unseen have been given back";
  renderer.SetSprite(&avatar);
  EXPECT_EQ(window.Capture().Width, RoundToInt(Screen::PixelSize().x));
  EXPECT_EQ(window.TextureBytes(), allPages - whitePage) << "and one is loaded again when it is drawn";
}

TEST_F(WindowTest, DrawsShapesOfAPlainColourWithTheirTintBlendedOverWhatLiesBelow) {
  Window window("", Window::Mode::OffScreen);
  ViewCamera::Main().Background = Color::Rgb(0x204060);
  auto& renderer = *Make(R"(<SpriteRenderer sprite="white"/>)").Get<SpriteRenderer>();
  const auto middle = [&] {
    const Bitmap picture = window.Capture();
    return picture.At(picture.Width / 2, picture.Height / 2);
  };
  const auto expectNear = [](const Pixel& pixel, std::array<int, 3> expected) {
    EXPECT_NEAR(pixel.R, expected[0], 1);
    EXPECT_NEAR(pixel.G, expected[1], 1);
    EXPECT_NEAR(pixel.B, expected[2], 1);
  };
  renderer.SetColor(Color::Rgb(0xff8040));
  expectNear(middle(), {0xff, 0x80, 0x40});
  renderer.SetColor(Color::Rgb(0xff8040).WithAlpha(0.5f));
  expectNear(middle(), {(0xff + 0x20) / 2, (0x80 + 0x40) / 2, (0x40 + 0x60) / 2});
}

// A shape lights the pixels whose centres it holds: one as thin as a hair between two rows of centres draws nothing,
// and one that holds a row by a hair draws that row whole, however few of its triangles are handed to the renderer.
TEST_F(WindowTest, AShapeThinnerThanAPixelLightsTheRowsOfCentresThatItHolds) {
  Window window("", Window::Mode::OffScreen);
  ViewCamera::Main().Background = Color::Black();
  // A world unit to a pixel, the origin at the screen's middle.
  ViewCamera::Main().HalfHeight = 540;
  // Rows counted from the top, each bar 100 pixels wide about the middle.
  const auto bar = [&](float top, float bottom) {
    return &Make(fmt::format(R"(<SpriteRenderer sprite="white" x="0" y="{}" scale="100 {}"/>)",
                             540 - (top + bottom) / 2, bottom - top));
  };
  bar(10.55f, 10.95f);
  bar(20.45f, 20.9f);
  const Bitmap picture = window.Capture();
  const auto isLit = [&](int row) { return picture.At(960, row).R > 128; };
  EXPECT_FALSE(isLit(10) || isLit(11)) << "no centre within the bar";
  EXPECT_TRUE(isLit(20)) << "the centre of row 20 lies 0.05 of a pixel within it";
  EXPECT_FALSE(isLit(19) || isLit(21));
}

// Text places each glyph on a shared page when it is first needed, also on a page that a texture was already made of:
// the glyph shows, as in a window that makes its texture of the page afresh.
TEST_F(WindowTest, AGlyphPlacedOnAPageAlreadyDrawnFromShows) {
  Window window("", Window::Mode::OffScreen);
  ViewCamera::Main().Background = Color::Rgb(0x204060);
  // At a size that no other text is drawn at, so that the glyphs are new to the page.
  auto& text = *Make(R"(<TextRenderer text="H" font-size="93"/>)").Get<TextRenderer>();
  const Bitmap first = window.Capture();
  const Pixel clear = first.At(0, 0);
  EXPECT_TRUE(std::ranges::any_of(first.Pixels, [&](const Pixel& pixel) { return pixel != clear; })) << "it shows";

  text.Text = "H&";
  const Bitmap second = window.Capture();
  Window afresh("", Window::Mode::OffScreen);
  EXPECT_TRUE(second.Pixels == afresh.Capture().Pixels);

  // Larger, on shelves of their own below those held so far.
  Make(R"(<TextRenderer text="ABCDEFG" font-size="171" y="-1.5"/>)");
  Make(R"(<TextRenderer text="KMQRW@%" font-size="171" y="-3.5"/>)");
  const Bitmap third = window.Capture();
  Window another("", Window::Mode::OffScreen);
  // The rows held differ, and the texture coordinates round with them.
  const Bitmap drawnAfresh = another.Capture();
  int most = 0;
  for (size_t i = 0; i < third.Pixels.size(); ++i) {
    const Pixel a = third.Pixels[i], b = drawnAfresh.Pixels[i];
    most = std::max({most, std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
  }
  EXPECT_LE(most, 2) << "the rows held grow with the glyphs";
}

// Drawn again only where it changed, into the picture kept from before, or whole, each picture is the one that is drawn
// whole.
// Of the channels of two pixels, the largest difference.
int Difference(const Pixel& a, const Pixel& b) {
  return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B), std::abs(a.A - b.A)});
}

// A part is drawn from the triangles cut to it, whose texture coordinates the rasteriser interpolates from other
// corners, so a pixel may round to a level or two away from the whole picture's; a pixel left out or drawn twice would
// be much further off.
constexpr int MostDifference = 2;

// The parts that `kept` handed to the window's own pixels, which it shows over what it showed before, and the picture
// that it keeps, each against the picture drawn whole.
// Shows three pictures of the avatar fading: the first is drawn straight, the next whole into the picture kept, and the
// one after that in parts.
void ShowStraightWholeAndInParts(Window& window, SpriteRenderer& avatar, const std::string& name) {
  for (const float alpha : {1.0f, 0.8f, 0.6f}) {
    avatar.SetColor(avatar.GetColor().WithAlpha(alpha));
    Scene::Step();
    ASSERT_TRUE(window.Show()) << name;
  }
}

void ExpectTheSame(Window& kept, const Bitmap& picture, const std::string& name) {
  const Bitmap shown = kept.Shown();
  if (!shown.Pixels.empty()) {
    for (const PixelRect& part : kept.LastShownParts()) {
      for (int y = part.Y; y < part.Y + part.Height; ++y) {
        for (int x = part.X; x < part.X + part.Width; ++x) {
          ASSERT_LE(Difference(shown.At(x, y), picture.At(x, y)), MostDifference) << name << ", at " << x << ", " << y;
        }
      }
    }
  }
  const Bitmap captured = kept.Capture();
  for (size_t i = 0; i < picture.Pixels.size(); ++i) {
    ASSERT_LE(Difference(captured.Pixels[i], picture.Pixels[i]), MostDifference) << name << ", pixel " << i;
  }
}

TEST_F(WindowTest, APictureDrawnAgainWhereItChangedIsThePictureDrawnWhole) {
  Window kept("", Window::Mode::OffScreen), whole("", Window::Mode::OffScreen);
  kept.KeepPicture(true);
  // Where the rasteriser draws on the processor, the changed parts are read back and handed to the window's pixels.
  kept.ShowInParts(true);
  auto& backdrop = *Make(R"(<SpriteRenderer sprite="splash/background"/>)").Get<SpriteRenderer>();
  auto& avatar = *Make(R"(<SpriteRenderer sprite="atlas_avatar/avatar_1"/>)").Get<SpriteRenderer>();
  backdrop.GetNode().SetLocalScale(4);
  // A shape of a plain colour, drawn with no texture, is blended over what lies below in either way.
  auto& shade = *Make(R"(<SpriteRenderer sprite="white"/>)").Get<SpriteRenderer>();
  shade.GetNode().SetLocalPosition({-0.5f, 0.2f});
  shade.GetNode().SetLocalScale(0.3f);
  shade.SetColor(Color::Rgb(0x102040).WithAlpha(0.5f));
  std::vector<SpriteRenderer*> dots;
  struct Step {
    std::string Name;
    std::function<void()> Change;
    // Only in part into the kept picture, whole into it, or whole and straight to the window, which leaves the kept
    // picture behind; or not at all, since what changed lies under an opaque panel.
    enum { Part, Whole, Straight, Hidden } Drawn;
  };
  SpriteRenderer* under = nullptr;
  SpriteRenderer* panel = nullptr;
  SpriteRenderer* bar = nullptr;
  const Step steps[] = {
      {"the first picture", [] {}, Step::Straight},
      {"one moved", [&] { avatar.GetNode().SetLocalPosition({0.4f, -0.1f}); }, Step::Whole},
      {"one faded", [&] { avatar.SetColor(avatar.GetColor().WithAlpha(0.5f)); }, Step::Part},
      {"the shade darkened", [&] { shade.SetColor(Color::Rgb(0x102040).WithAlpha(0.7f)); }, Step::Part},
      {"one more",
       [&] { Make(R"(<SpriteRenderer sprite="atlas_avatar/avatar_1"/>)").SetLocalPosition({-0.9f, -0.3f}); },
       Step::Part},
      {"its page's pixels changed", [&] { ++const_cast<Texture&>(*avatar.GetSprite()->Page).Version; }, Step::Part},
      // Many parts apart, each drawn from the pieces of the triangles under it.
      {"many small ones apart",
       [&] {
         for (int i = 0; i < 200; ++i) {
           auto& dot = *Make(R"(<SpriteRenderer sprite="white"/>)").Get<SpriteRenderer>();
           dot.GetNode().SetLocalPosition({0.4f * (i % 20) - 4, 0.4f * (i / 20) - 2});
           dot.GetNode().SetLocalScale(0.04f);
           dot.SetColor(Color::Rgb(0x40c080).WithAlpha(0.6f));
           dots.push_back(&dot);
         }
       },
       Step::Part},
      {"they all faded",
       [&] {
         for (SpriteRenderer* dot : dots) dot->SetColor(dot->GetColor().WithAlpha(0.3f));
       },
       Step::Part},
      // Its box is most of the screen, but it is drawn again only along its length.
      {"a long thin bar across the screen's axes",
       [&] {
         bar = Make(R"(<SpriteRenderer sprite="atlas_avatar/avatar_1"/>)").Get<SpriteRenderer>();
         bar->GetNode().SetLocalScale({11, 0.02f});
         bar->GetNode().SetLocalRotation(23);
       },
       Step::Part},
      {"it turned a little", [&] { bar->GetNode().SetLocalRotation(23.5f); }, Step::Part},
      {"it faded", [&] { bar->SetColor(bar->GetColor().WithAlpha(0.5f)); }, Step::Part},
      {"all of it moved", [&] { backdrop.GetNode().SetLocalPosition({0.3f, 0}); }, Step::Straight},
      {"one moved after that", [&] { avatar.GetNode().SetLocalPosition({0.6f, -0.1f}); }, Step::Whole},
      {"one moved again", [&] { avatar.GetNode().SetLocalPosition({0.8f, -0.2f}); }, Step::Part},
      {"one fewer", [&] { avatar.GetNode().SetActive(false); }, Step::Part},
      {"one under an opaque panel",
       [&] {
         under = Make(R"(<SpriteRenderer sprite="atlas_avatar/avatar_1"/>)").Get<SpriteRenderer>();
         under->GetNode().SetLocalPosition({0.5f, 0.5f});
         panel = Make(R"(<SpriteRenderer sprite="white" color="#406080"/>)").Get<SpriteRenderer>();
         panel->GetNode().SetLocalPosition({0.5f, 0.5f});
         panel->GetNode().SetLocalScale(3);
       },
       Step::Part},
      {"it faded under the panel", [&] { under->SetColor(under->GetColor().WithAlpha(0.5f)); }, Step::Hidden},
      {"it moved under the panel", [&] { under->GetNode().SetLocalPosition({0.6f, 0.4f}); }, Step::Hidden},
      {"it moved out from under the panel", [&] { under->GetNode().SetLocalPosition({1.8f, 0.4f}); }, Step::Part},
      {"the panel moved away", [&] { panel->GetNode().SetLocalPosition({-2, -1}); }, Step::Part},
      {"the background", [&] { ViewCamera::Main().Background = Color::White(); }, Step::Straight},
  };
  for (const Step& step : steps) {
    step.Change();
    Scene::Step();
    EXPECT_EQ(kept.Show(), step.Drawn != Step::Hidden) << step.Name;
    if (step.Drawn == Step::Hidden) {
      EXPECT_EQ(kept.LastDrawnShare(), 0) << step.Name;
    } else if (step.Drawn == Step::Part) {
      EXPECT_GT(kept.LastDrawnShare(), 0) << step.Name;
      EXPECT_LT(kept.LastDrawnShare(), 0.3) << step.Name;
    } else {
      EXPECT_EQ(kept.LastDrawnShare(), 1) << step.Name;
    }
    // Reading the picture back would bring the kept picture up to date.
    if (step.Drawn == Step::Straight) continue;
    // Its kept picture given up, the other draws the whole picture into a new one.
    whole.KeepPicture(false);
    whole.KeepPicture(true);
    if (!kept.Shown().Pixels.empty()) {
      EXPECT_EQ(kept.LastShownParts().empty(), step.Drawn != Step::Part) << step.Name;
    }
    ExpectTheSame(kept, whole.Capture(), step.Name);
  }
  EXPECT_FALSE(kept.Show()) << "nothing changed";
}

// What the screen draws lies over the world, and the window keeps a picture of the world under it: a part where only
// the screen changed is that picture copied in with the screen drawn over it, and one where the world changed has the
// picture brought up to date there first. Either is the picture drawn whole.
TEST_F(WindowTest, APictureDrawnOverThePictureKeptOfTheWorldIsThePictureDrawnWhole) {
  Window kept("", Window::Mode::OffScreen), whole("", Window::Mode::OffScreen);
  kept.KeepPicture(true);
  kept.ShowInParts(true);
  const Vec2 screen = Screen::Size();
  auto& backdrop = *Make(R"(<SpriteRenderer sprite="splash/background"/>)").Get<SpriteRenderer>();
  backdrop.GetNode().SetLocalScale(4);
  auto& figure = *Make(R"(<SpriteRenderer sprite="atlas_avatar/avatar_1"/>)").Get<SpriteRenderer>();
  const auto onScreen = [&](const std::string& element, Vec2 at, Vec2 scale) -> SpriteRenderer& {
    auto& renderer = *Make(element).Get<SpriteRenderer>();
    renderer.SetOnScreen(true);
    renderer.GetNode().SetLocalPosition(at * screen);
    renderer.GetNode().SetLocalScale(scale * screen.y);
    return renderer;
  };
  // Blended over the world, with a texture and without one.
  auto& drop =
      onScreen(R"(<SpriteRenderer sprite="atlas_avatar/avatar_1" color="#ffffffa0"/>)", {0.3f, 0.6f}, {0.3f, 0.004f});
  auto& dot = onScreen(R"(<SpriteRenderer sprite="white" color="#40c08099"/>)", {0.7f, 0.3f}, {0.03f, 0.03f});
  // Opaque, so that what lies under it does not show.
  auto& panel = onScreen(R"(<SpriteRenderer sprite="white" color="#406080"/>)", {0.25f, 0.3f}, {0.2f, 0.2f});
  drop.GetNode().SetLocalRotation(-20);
  // From a page of its own, so that it is a batch over the world's that comes and goes.
  auto& mark = onScreen(R"(<SpriteRenderer sprite="kit/cloud"/>)", {0.8f, 0.2f}, {0.1f, 0.1f});
  mark.GetNode().SetActive(false);
  struct Step {
    std::string Name;
    std::function<void()> Change;
    enum { Part, Whole, Straight, Hidden } Drawn;
    // Whether the picture kept of the world was copied where nothing under it changed, left behind where something
    // did (its cells then drawn whole in the parts that meet them, and nothing copied), or brought up to date.
    enum { Copied, LeftBehind, Brought } World = Copied;
  };
  const Step steps[] = {
      {"the first picture", [] {}, Step::Straight, Step::LeftBehind},
      {"a drop fell", [&] { drop.GetNode().SetLocalPosition({0.32f * screen.x, 0.55f * screen.y}); }, Step::Whole,
       Step::Brought},
      {"it fell again", [&] { drop.GetNode().SetLocalPosition({0.34f * screen.x, 0.5f * screen.y}); }, Step::Part},
      {"a dot faded", [&] { dot.SetColor(dot.GetColor().WithAlpha(0.3f)); }, Step::Part},
      {"the figure moved under the drop",
       [&] {
         figure.GetNode().SetLocalPosition({0.3f, 0.2f});
         drop.GetNode().SetLocalPosition({0.36f * screen.x, 0.45f * screen.y});
       },
       Step::Part},
      {"the figure faded", [&] { figure.SetColor(figure.GetColor().WithAlpha(0.6f)); }, Step::Part, Step::LeftBehind},
      {"a picture of another page came over the world as the figure moved",
       [&] {
         mark.GetNode().SetActive(true);
         figure.GetNode().SetLocalPosition({0.4f, 0.2f});
       },
       Step::Part},
      {"and went as it moved back",
       [&] {
         mark.GetNode().SetActive(false);
         figure.GetNode().SetLocalPosition({0.3f, 0.2f});
       },
       Step::Part},
      {"its page's pixels changed", [&] { ++const_cast<Texture&>(*figure.GetSprite()->Page).Version; }, Step::Part},
      {"the figure went under the panel",
       [&] { figure.GetNode().SetLocalPosition(ViewCamera::Main().ScreenToWorld(Vec2(0.25f, 0.3f) * screen)); },
       Step::Part, Step::Brought},
      {"it moved under the panel",
       [&] { figure.GetNode().SetLocalPosition(ViewCamera::Main().ScreenToWorld(Vec2(0.26f, 0.31f) * screen)); },
       Step::Hidden, Step::LeftBehind},
      {"the panel moved away", [&] { panel.GetNode().SetLocalPosition({0.8f * screen.x, 0.8f * screen.y}); },
       Step::Part, Step::Brought},
      {"the camera moved", [&] { ViewCamera::Main().Position += Vec2(0.2f, 0); }, Step::Straight, Step::LeftBehind},
      {"a drop fell after that", [&] { drop.GetNode().SetLocalPosition({0.38f * screen.x, 0.4f * screen.y}); },
       Step::Whole, Step::Brought},
      {"and another", [&] { drop.GetNode().SetLocalPosition({0.4f * screen.x, 0.35f * screen.y}); }, Step::Part},
  };
  for (const Step& step : steps) {
    const size_t underlaid = kept.Drawn().Underlaid;
    const double underScreens = kept.Drawn().UnderScreens;
    step.Change();
    Scene::Step();
    EXPECT_EQ(kept.Show(), step.Drawn != Step::Hidden) << step.Name;
    if (step.Drawn == Step::Part) {
      EXPECT_GT(kept.LastDrawnShare(), 0) << step.Name;
      EXPECT_LT(kept.LastDrawnShare(), 0.3) << step.Name;
    }
    const double underDrawn = kept.Drawn().UnderScreens - underScreens;
    EXPECT_EQ(underDrawn > 0, step.World == Step::Brought) << step.Name;
    // A part copies the picture of the world unless it meets a cell of it left behind, which it draws whole.
    EXPECT_EQ(kept.Drawn().Underlaid > underlaid, step.World != Step::LeftBehind) << step.Name;
    if (step.Drawn == Step::Straight) continue;
    whole.KeepPicture(false);
    whole.KeepPicture(true);
    ExpectTheSame(kept, whole.Capture(), step.Name);
  }
}

// Rain: thin slanted drops of the screen's own drawing fall over a textured world picture after picture, drawn each
// time only where they were and are, and leave no trail behind them.
TEST_F(WindowTest, DropsFallingOverManyPicturesLeaveNoTrail) {
  Window kept("", Window::Mode::OffScreen), portable("", Window::Mode::OffScreen), whole("", Window::Mode::OffScreen);
  // The other copies and reads back its parts as a driver without the calls that this one has would.
  portable.UseDriverShortcuts(false);
  const std::pair<Window*, const char*> drawingInParts[] = {{&kept, "with the driver's calls"},
                                                            {&portable, "with the renderer's"}};
  for (const auto& [window, way] : drawingInParts) {
    window->KeepPicture(true);
    window->ShowInParts(true);
  }
  const Vec2 screen = Screen::Size();
  auto& backdrop = *Make(R"(<SpriteRenderer sprite="splash/background"/>)").Get<SpriteRenderer>();
  backdrop.GetNode().SetLocalScale(4);
  constexpr int Drops = 12;
  std::vector<SpriteRenderer*> drops;
  const auto placeDrop = [&](int drop, int picture) {
    // Each falls a little further and sideways, not on whole pixels, and starts again from the top.
    const float fallen = std::fmod(0.13f * drop + 0.0173f * picture, 1.2f);
    drops[drop]->GetNode().SetLocalPosition(Vec2(0.07f * drop + 0.3f * fallen, 1.1f - fallen) * screen);
  };
  for (int drop = 0; drop < Drops; ++drop) {
    auto& renderer = *Make(R"(<SpriteRenderer sprite="white" color="#d8e8ffa0"/>)").Get<SpriteRenderer>();
    renderer.SetOnScreen(true);
    renderer.GetNode().SetLocalScale(Vec2(0.002f, 0.03f + 0.002f * drop) * screen.y);
    renderer.GetNode().SetLocalRotation(-15.0f - drop);
    drops.push_back(&renderer);
    placeDrop(drop, 0);
  }
  Scene::Step();
  kept.Show();
  portable.Show();
  constexpr int Pictures = 80, Remade = 40;
  for (int picture = 1; picture <= Pictures; ++picture) {
    // Midway the window's pictures are given up and made anew, and the parts after that are copied between the new
    // ones.
    for (const auto& [window, way] : drawingInParts) {
      if (picture != Remade) continue;
      window->KeepPicture(false);
      window->KeepPicture(true);
      window->ShowInParts(true);
    }
    for (int drop = 0; drop < Drops; ++drop) placeDrop(drop, picture);
    Scene::Step();
    for (const auto& [window, way] : drawingInParts) {
      EXPECT_TRUE(window->Show()) << "picture " << picture << ", " << way;
      // The first one after the first, and after the pictures were made anew, is drawn whole into the picture kept.
      if (picture > 1 && picture != Remade) {
        EXPECT_LT(window->LastDrawnShare(), 0.3) << "picture " << picture << ", " << way;
      }
    }
  }
  whole.KeepPicture(true);
  const Bitmap drawn = whole.Capture();
  for (const auto& [window, way] : drawingInParts)
    ExpectTheSame(*window, drawn, fmt::format("after the rain, {}", way));
}

// A picture presented whole reaches the window past its own pixels, and the first picture shown in parts after it
// brings all of them up to date, through the driver's calls or the renderer's.
TEST_F(WindowTest, TheWindowsOwnPixelsHoldThePictureOnTheScreenOnceItShowsInPartsAgain) {
  auto& backdrop = *Make(R"(<SpriteRenderer sprite="splash/background"/>)").Get<SpriteRenderer>();
  backdrop.GetNode().SetLocalScale(4);
  auto& avatar = *Make(R"(<SpriteRenderer sprite="atlas_avatar/avatar_1"/>)").Get<SpriteRenderer>();
  for (const bool isShortcut : {true, false}) {
    const std::string name = isShortcut ? "with the driver's calls" : "with the renderer's";
    Window kept("", Window::Mode::OffScreen), whole("", Window::Mode::OffScreen);
    kept.UseDriverShortcuts(isShortcut);
    kept.KeepPicture(true);
    kept.ShowInParts(true);
    ASSERT_NO_FATAL_FAILURE(ShowStraightWholeAndInParts(kept, avatar, name));
    const Bitmap shown = kept.Shown();
    if (shown.Pixels.empty()) GTEST_SKIP() << "the rasteriser does not draw on the processor";
    ASSERT_FALSE(kept.LastShownParts().empty()) << name;
    whole.KeepPicture(true);
    const Bitmap picture = whole.Capture();
    for (size_t i = 0; i < picture.Pixels.size(); ++i) {
      ASSERT_LE(Difference(shown.Pixels[i], picture.Pixels[i]), MostDifference) << name << ", pixel " << i;
    }
  }
}

// The driver's library is let go of with the last window that draws through it, and loaded again for the next one,
// which may find it elsewhere: each window hands its parts to its own pixels as the first one did.
TEST_F(WindowTest, AWindowOpenedAfterTheLastOneClosedShowsItsPartsAsTheFirstDid) {
  auto& avatar = *Make(R"(<SpriteRenderer sprite="atlas_avatar/avatar_1"/>)").Get<SpriteRenderer>();
  for (int opened = 1; opened <= 2; ++opened) {
    const std::string name = fmt::format("window {}", opened);
    Window kept("", Window::Mode::OffScreen), whole("", Window::Mode::OffScreen);
    kept.KeepPicture(true);
    kept.ShowInParts(true);
    ASSERT_NO_FATAL_FAILURE(ShowStraightWholeAndInParts(kept, avatar, name));
    if (kept.Shown().Pixels.empty()) GTEST_SKIP() << "the rasteriser does not draw on the processor";
    ASSERT_FALSE(kept.LastShownParts().empty()) << name;
    whole.KeepPicture(true);
    ExpectTheSame(kept, whole.Capture(), name);
  }
}

TEST_F(WindowTest, GivesBackAPagesCopyAtOneSizeBeforeUploadingTheOther) {
  Window window("", Window::Mode::OffScreen);
  Make(R"(<SpriteRenderer sprite="atlas_avatar/avatar_1"/>)");
  EXPECT_TRUE(window.Show());
  const size_t near = window.TextureBytes();
  ASSERT_GT(near, 0);
  const float halfHeight = ViewCamera::Main().HalfHeight;
  ViewCamera::Main().HalfHeight = halfHeight * 4;
  EXPECT_TRUE(window.Show());
  EXPECT_LT(window.TextureBytes(), near) << "the copy at half the size in place of the whole, not beside it";
  ViewCamera::Main().HalfHeight = halfHeight;
  EXPECT_TRUE(window.Show());
  EXPECT_EQ(window.TextureBytes(), near) << "and the whole again in place of the half";
}

TEST_F(WindowTest, GivesBackThePageOfTheSplashSoonAfterItIsLastDrawn) {
  Window window("", Window::Mode::OffScreen);
  const Sprite& splash = Sprites::Get("splash/background");
  ASSERT_LT(splash.Page->UnseenLife, 30);
  auto& renderer = *Make(R"(<SpriteRenderer sprite="splash/background"/>)").Get<SpriteRenderer>();
  EXPECT_TRUE(window.Show());
  const size_t splashPage = window.TextureBytes();

  renderer.SetSprite(&Sprites::Get("kit/cloud"));
  const auto showFor = [&](float seconds) {
    for (int step = 0; step < seconds * FrameClock::StepsPerSecond; ++step) {
      Scene::Step();
      renderer.GetNode().SetLocalPosition({step % 2, 0});
      window.Show();
    }
  };
  showFor(splash.Page->UnseenLife / 2);
  const size_t both = window.TextureBytes();
  EXPECT_GT(both, splashPage) << "still kept a moment after";
  showFor(splash.Page->UnseenLife + 1.5f);
  EXPECT_EQ(window.TextureBytes(), both - splashPage) << "then given back, long before the pages of play";
}

// A page of which a few pictures are drawn holds only those, packed in a texture of their own, and adds each picture
// drawn later; where they are many it holds the page as it is, or its grey copy the part that they take. Either way
// the pictures are the same, but for the rounding of the texture coordinates that the rasteriser interpolates, which
// moved with the pictures.
TEST_F(WindowTest, HoldsOnlyThePicturesDrawnOfAPageWhereTheyAreFewAndDrawsThemAsThePageItself) {
  const std::vector<const Sprite*> avatars = Sprites::InAtlas("atlas_avatar");
  const Texture& page = *avatars.front()->Page;
  const size_t pageBytes = static_cast<size_t>(page.Width) * page.Height * sizeof(Pixel);
  std::vector<SpriteRenderer*> renderers;
  for (size_t i = 0; i < avatars.size(); ++i) {
    renderers.push_back(
        Make(fmt::format(R"(<SpriteRenderer sprite="{}" x="{}" y="{}" scale="{}"/>)", avatars[i]->Address,
                         -6.3 + 1.7 * static_cast<double>(i % 8), -2.1 + 2.3 * static_cast<double>(i / 8),
                         0.8 + 0.1 * static_cast<double>(i % 3)))
            .Get<SpriteRenderer>());
  }
  ASSERT_GE(avatars.size(), 8);
  for (const bool isGrey : {false, true}) {
    const std::string colour = isGrey ? "grey: " : "";
    Window few("", Window::Mode::OffScreen), all("", Window::Mode::OffScreen);
    for (SpriteRenderer* renderer : renderers) {
      renderer->SetGrey(isGrey);
      renderer->GetNode().SetActive(true);
    }
    EXPECT_TRUE(all.Show());
    EXPECT_LE(all.TextureBytes(), pageBytes) << colour << "all of them: the page as it is, or the part they take";
    EXPECT_GT(all.TextureBytes(), pageBytes / 2) << colour;
    const size_t allBytes = all.TextureBytes();

    const auto expectTheSame = [&](const std::string& name) {
      const Bitmap held = few.Capture(), whole = all.Capture();
      for (size_t i = 0; i < held.Pixels.size(); ++i) {
        ASSERT_LE(Difference(held.Pixels[i], whole.Pixels[i]), MostDifference) << colour << name << ", pixel " << i;
      }
    };
    // The first and the last, far apart on the page.
    for (size_t i = 1; i + 1 < renderers.size(); ++i) renderers[i]->GetNode().SetActive(false);
    expectTheSame("two pictures");
    const size_t two = few.TextureBytes();
    EXPECT_LT(two, pageBytes / 2) << colour;
    renderers[5]->GetNode().SetActive(true);
    expectTheSame("a third added");
    EXPECT_GE(few.TextureBytes(), two) << colour;
    const float halfHeight = ViewCamera::Main().HalfHeight;
    ViewCamera::Main().HalfHeight = halfHeight * 4;
    expectTheSame("from the copy at half the size");
    ViewCamera::Main().HalfHeight = halfHeight;
    for (SpriteRenderer* renderer : renderers) renderer->GetNode().SetActive(true);
    expectTheSame("all of them");
    EXPECT_EQ(few.TextureBytes(), allBytes) << colour << "held as the page is, once they are many";
  }
}

// At half the size a held picture's box of texels begins on the edge that its place shares with the place before it,
// and its own texels are what say whether it hides what lies under it.
TEST_F(WindowTest, AHeldPictureBesideAnotherHidesWhatLiesUnderItAtHalfTheSize) {
  Window kept("", Window::Mode::OffScreen);
  kept.KeepPicture(true);
  kept.ShowInParts(true);
  const float halfHeight = ViewCamera::Main().HalfHeight;
  ViewCamera::Main().HalfHeight = halfHeight * 4;
  auto& under = *Make(R"(<SpriteRenderer sprite="atlas_avatar/avatar_1"/>)").Get<SpriteRenderer>();
  Node& path = Make(R"(<SpriteRenderer sprite="ground/autumn_path" x="-9"/>)");
  Make(R"(<SpriteRenderer sprite="ground/autumn_sand" scale="3"/>)");
  // The first picture is drawn whole, and so is the one after it.
  for (const float x : {-9.5f, -10.0f}) {
    Scene::Step();
    ASSERT_TRUE(kept.Show());
    path.SetLocalPosition({x, 0});
  }
  Scene::Step();
  ASSERT_TRUE(kept.Show());
  ASSERT_LT(kept.LastDrawnShare(), 0.3) << "only where the picture beside it moved";
  under.SetColor(under.GetColor().WithAlpha(0.5f));
  Scene::Step();
  EXPECT_FALSE(kept.Show());
  EXPECT_EQ(kept.LastDrawnShare(), 0);
  ViewCamera::Main().HalfHeight = halfHeight;
}

// Draws an opaque picture of the ground with the list's state as it is set, and a shape half clear over it; beside
// them, a picture with clear texels that is said to be opaque too.
class OpaqueUnderClear : public Drawable {
 public:
  bool IsOpaque = false;

  void Draw(DrawList& list) override {
    list.Current.IsOpaque = IsOpaque;
    list.DrawSprite(Sprites::Get("ground/autumn_sand"), {{-300, -200}, {300, 200}});
    list.DrawSprite(Sprites::Get("props/cell"), {{-700, 250}, {-444, 378}});
    list.Current.IsOpaque = false;
    list.DrawBox({{-100, -100}, {100, 100}}, Color::Rgb(0xff8040).WithAlpha(0.5f));
    list.DrawSprite(Sprites::Get("ground/autumn_path"), {{150, -50}, {250, 50}}, Color::White().WithAlpha(0.5f));
  }
};

// An opaque picture drawn unblended gives the pixels that it gives blended, and what is drawn after it is blended
// again, a shape of a plain colour and a picture of the same page. A picture whose page has clear texels where it is
// drawn stays blended, whatever the list says of it.
TEST_F(WindowTest, AnOpaqueBatchDrawnUnblendedGivesThePixelsOfItBlended) {
  Window window("", Window::Mode::OffScreen);
  ViewCamera::Main().Background = Color::Rgb(0x204060);
  const float halfHeight = ViewCamera::Main().HalfHeight;
  ViewCamera::Main().HalfHeight = 540;
  auto& drawn = Scene::Root().AddChild().Add<OpaqueUnderClear>();
  const Bitmap blended = window.Capture();
  drawn.IsOpaque = true;
  const Bitmap unblended = window.Capture();
  ASSERT_EQ(blended.Pixels.size(), unblended.Pixels.size());
  for (size_t i = 0; i < blended.Pixels.size(); ++i) {
    const Pixel& a = blended.Pixels[i];
    const Pixel& b = unblended.Pixels[i];
    ASSERT_TRUE(a.R == b.R && a.G == b.G && a.B == b.B) << "pixel " << i;
  }
  const Pixel sand = blended.At(960 - 200, 540), box = blended.At(960, 540), path = blended.At(960 + 200, 540);
  EXPECT_NE(box.R, sand.R) << "the half clear shape shows over the sand";
  EXPECT_NEAR(box.R, (0xff + sand.R) / 2, 2) << "blended";
  EXPECT_NE(path.B, sand.B) << "the half clear picture shows over the sand";
  const Pixel cell = blended.At(960 - 572, 540 - 314);
  EXPECT_FALSE(cell.R == 0x20 && cell.G == 0x40 && cell.B == 0x60) << "the picture with clear texels shows";
  ViewCamera::Main().HalfHeight = halfHeight;
}

// What window.txt asks for is fitted to the screen that the window opens on, whatever the file holds: sizes that the
// display server refuses or that no screen shows, and places off the edge of the screen.
// A content without the icon, or with its page damaged, still plays: the window goes without an icon.
TEST_F(WindowTest, AnIconThatIsNotThereLeavesTheWindowWithoutOne) {
  Window window("", Window::Mode::OffScreen);
  EXPECT_NO_THROW(window.SetIcon("atlas_ui/no_such_icon"));
  EXPECT_NO_THROW(window.SetIcon("atlas_ui/icon_journal"));
  EXPECT_TRUE(window.Show());
}

TEST(WindowPlacementFitTest, FitsTheWindowToTheScreenThatItOpensOn) {
  const ScreenArea left{{-1280, 0}, {1280, 1024}}, wide{{0, 0}, {1920, 1050}};
  const std::vector<ScreenArea> screens{wide, left};
  const WindowFrame frame{{4, 30}, {4, 4}};
  struct Case {
    const char* name;
    WindowPlacement asked;
    glm::ivec2 position, size;
  } cases[] = {
      {"fits as it is", {.Position = glm::ivec2(100, 50), .Size = {1100, 600}}, {100, 50}, {1100, 600}},
      {"larger than the screen, opening off its top",
       {.Position = glm::ivec2(-500, -500), .Size = {3000, 2000}},
       {0, 0},
       {1912, 1016}},
      {"beyond what the display server takes", {.Size = {100000, 100000}}, {0, 0}, {1912, 1016}},
      {"the largest number", {.Position = glm::ivec2(10, 10), .Size = {2147483647, 2147483647}}, {0, 0}, {1912, 1016}},
      {"a size made small", {.Position = glm::ivec2(10, 10), .Size = {1, 1}}, {10, 10}, {1024, 576}},
      {"hanging over the right and bottom edges",
       {.Position = glm::ivec2(1000, 600), .Size = {1100, 600}},
       {812, 416},
       {1100, 600}},
      {"on the second screen, left of the first",
       {.Position = glm::ivec2(-1200, -100), .Size = {2000, 1500}},
       {-1280, 0},
       {1272, 954}},
      {"taller than 4:3, as one stood on end",
       {.Position = glm::ivec2(100, 50), .Size = {1100, 1000}},
       {100, 50},
       {1100, 825}},
      {"on no screen any more", {.Position = glm::ivec2(5000, 5000), .Size = {1100, 600}}, {406, 208}, {1100, 600}},
      {"a place far off, of the largest number",
       {.Position = glm::ivec2(2147483647, -2147483647 - 1), .Size = {2147483647, 2147483647}},
       {0, 0},
       {1912, 1016}},
      {"first start, with no place", {}, {316, 148}, {1280, 720}},
  };
  for (const auto& [name, asked, position, size] : cases) {
    const WindowPlacement fitted = FitToScreens(asked, screens, frame);
    EXPECT_EQ(fitted.Position, position) << name;
    EXPECT_EQ(fitted.Size, size) << name;
  }
  // A screen smaller than the least window still gets the least one, from the screen's corner.
  const ScreenArea tiny{{0, 0}, {320, 200}};
  const WindowPlacement fitted = FitToScreens({.Size = {800, 600}, .IsFullscreen = true}, {&tiny, 1});
  EXPECT_EQ(fitted.Position, glm::ivec2(0, 0));
  EXPECT_EQ(fitted.Size, glm::ivec2(Window::LeastWidth, Window::LeastHeight));
  EXPECT_TRUE(fitted.IsFullscreen);
}

}  // namespace
}  // namespace Hearth::Engine
