#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <set>

#include "engine/assets/texture.h"
#include "engine/core/content.h"
#include "engine/locale/locale.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/cover.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/view.h"
#include "engine/text/font_face.h"
#include "engine/text/fonts.h"
#include "engine/text/line_breaks.h"
#include "engine/text/text_layout.h"
#include "engine/time/clocks.h"
#include "engine/ui/idle_motion.h"
#include "scene_support/scene_fixture.h"

namespace Hearth::Engine {
namespace {

using testing::ElementsAre;

class DrawingTest : public Testing::SceneFixture {
 protected:
  // The red channel of each quad, in drawing order: the tests use it as a label.
  std::vector<int> Drawn() {
    DrawScene(_list);
    std::vector<int> labels;
    for (size_t i = 0; i < _list.Vertices().size(); i += 4) labels.push_back(_list.Vertices()[i].Tint[0]);
    return labels;
  }

  float CoveredArea() const {
    float area = 0;
    for (const DrawList::Batch& batch : _list.Batches()) {
      const auto corner = [&](size_t index) {
        return _list.Vertices()[batch.FirstVertex + _list.Indices()[batch.FirstIndex + index]].Position;
      };
      for (size_t i = 0; i < batch.IndexCount; i += 3) {
        area += std::abs(glm::determinant(glm::mat2(corner(i + 1) - corner(i), corner(i + 2) - corner(i)))) / 2;
      }
    }
    return area;
  }

  static std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines()) lines.push_back(line.Text);
    return lines;
  }

  DrawList _list;
};

TEST_F(DrawingTest, SortsByLayerOrderAndAgeWithGroupsAsOneAndSkipsWhatIsOutOfView) {
  Node& root = Make(R"(<Node>
    <SpriteRenderer sprite="white" color="#010000" layer="Hint" order="-9"/>
    <SpriteRenderer sprite="white" color="#020000" order="5"/>
    <SpriteRenderer sprite="white" color="#030000" order="5"/>
    <SpriteRenderer sprite="white" color="#040000" x="100"/>
    <SortingGroup name="group" order="-1">
      <SpriteRenderer sprite="white" color="#050000" order="99" name="member"/>
      <SpriteRenderer sprite="white" color="#060000" order="98"/>
    </SortingGroup></Node>)");
  EXPECT_THAT(Drawn(), ElementsAre(6, 5, 2, 3, 1));
  EXPECT_EQ(_list.Batches().size(), 1);

  root.Find("member")->SetParent(root);
  root.Child(1).SetActive(false);
  root.Child(1).SetActive(true);
  EXPECT_THAT(Drawn(), ElementsAre(6, 2, 3, 5, 1));
  root.Find("group")->Get<SortingGroup>()->SetEnabled(false);
  EXPECT_THAT(Drawn(), ElementsAre(2, 3, 6, 5, 1));
  ViewCamera::Main().Position.x = 100;
  EXPECT_THAT(Drawn(), ElementsAre(4));
}

TEST_F(DrawingTest, CullingFollowsMovesAndChangedPictures) {
  Node& root = Make(R"(<Node>
    <Node name="carrier" x="100"><SpriteRenderer sprite="white" color="#010000"/></Node>
    <SpriteRenderer name="edge" color="#020000"/></Node>)");
  Node& edge = *root.Find("edge");
  edge.SetLocalPosition({ViewCamera::Main().VisibleBounds().Max.x + 0.3f, 0});
  EXPECT_THAT(Drawn(), ElementsAre());
  edge.Get<SpriteRenderer>()->SetSprite(&Sprites::White());
  EXPECT_THAT(Drawn(), ElementsAre(2)) << "half of the new picture reaches into view";

  Node& carrier = *root.Find("carrier");
  carrier.SetLocalPosition({50, 0});
  carrier.SetLocalPosition({0, 0});
  EXPECT_THAT(Drawn(), ElementsAre(1, 2)) << "a move of the parent moves the picture";
  carrier.SetLocalScale(0.01f);
  carrier.SetLocalPosition({-100, 0});
  EXPECT_THAT(Drawn(), ElementsAre(2));
  Node& holder = root.AddChild();
  holder.SetLocalPosition({100, 0});
  carrier.SetParent(holder);
  EXPECT_THAT(Drawn(), ElementsAre(1, 2));
}

// The order and places of the last frame are kept; each change must still show in the next one.
TEST_F(DrawingTest, OrderAndPlacesKeptBetweenFramesFollowEveryChange) {
  Node& root = Make(R"(<Node>
    <SpriteRenderer sprite="white" color="#010000" order="1"/>
    <SpriteRenderer sprite="white" color="#020000" order="2"/>
    <SpriteRenderer sprite="white" color="#030000" order="3"/>
    <Node name="far" x="100"><SpriteRenderer sprite="white" color="#040000" order="4"/></Node></Node>)");
  EXPECT_THAT(Drawn(), ElementsAre(1, 2, 3));
  root.Child(0).Get<SpriteRenderer>()->SetSortingOrder(5);
  EXPECT_THAT(Drawn(), ElementsAre(2, 3, 1));
  root.Find("far")->GetInChildren<SpriteRenderer>()->SetSortingOrder(0);
  root.Find("far")->SetLocalPosition({0, 0});
  EXPECT_THAT(Drawn(), ElementsAre(4, 2, 3, 1)) << "an order changed out of view";
  for (int twice = 0; twice < 2; ++twice) {
    root.Child(1).SetActive(false);
    root.Child(1).SetActive(true);
  }
  EXPECT_THAT(Drawn(), ElementsAre(4, 2, 3, 1)) << "one that left and came back is drawn once, in its place";
  root.Child(0).Get<SpriteRenderer>()->SetColor(Color::Rgb(0x070000));
  EXPECT_THAT(Drawn(), ElementsAre(4, 2, 3, 7)) << "a new colour shows in the next frame";

  const auto leftOf = [this](int label) {
    Drawn();
    for (const auto& vertex : _list.Vertices()) {
      if (vertex.Tint[0] == label) return vertex.Position.x;
    }
    return std::numeric_limits<float>::quiet_NaN();
  };
  const float before = leftOf(3);
  root.Child(2).SetLocalPosition({0.5f, 0});
  EXPECT_GT(leftOf(3), before) << "a move shows in the next frame";

  // Far out of order: more than moving each one back would handle.
  std::string many = "<Node>";
  for (int i = 0; i < 300; ++i) {
    many += fmt::format(R"(<SpriteRenderer sprite="white" color="#{:02x}0000" order="{}"/>)", 10 + i % 200, -i);
  }
  Node& crowd = Make(many + "</Node>");
  root.SetActive(false);
  std::vector<int> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 300);
  for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i], 10 + (299 - i) % 200) << i;
  for (int i = 0; i < 300; ++i) crowd.Child(i).Get<SpriteRenderer>()->SetSortingOrder(i);
  drawn = Drawn();
  for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i], 10 + i % 200) << i;
}

// Runs of the kept order whose members all lay out of view are passed over in one step, until one of them changes,
// moves to another place in the order, or leaves.
TEST_F(DrawingTest, RunsOfTheOrderPassedOverOutOfViewFollowEveryChange) {
  std::string far = "<Node>";
  for (int i = 0; i < 100; ++i) {
    far += fmt::format(R"(<SpriteRenderer sprite="white" color="#{:02x}0000" order="{}" x="100"/>)", i + 1, i);
  }
  Node& root = Make(far + "</Node>");
  const auto place = [&](int i, float x) { root.Child(i).SetLocalPosition({x, 0}); };
  EXPECT_THAT(Drawn(), ElementsAre());
  EXPECT_THAT(Drawn(), ElementsAre());
  place(40, 0);
  EXPECT_THAT(Drawn(), ElementsAre(41)) << "a move into view";
  root.Child(70).Get<SpriteRenderer>()->SetSortingOrder(-1);
  EXPECT_THAT(Drawn(), ElementsAre(41));
  place(70, 0);
  EXPECT_THAT(Drawn(), ElementsAre(71, 41)) << "an order changed out of view";
  // Now first in the order: out of view and back again, from its new place.
  place(70, 100);
  EXPECT_THAT(Drawn(), ElementsAre(41));
  EXPECT_THAT(Drawn(), ElementsAre(41));
  place(70, 0);
  EXPECT_THAT(Drawn(), ElementsAre(71, 41)) << "a move from the place that sorting gave it";
  root.Child(90).Get<SpriteRenderer>()->SetColor(Color::Rgb(0xc80000));
  place(90, 0);
  EXPECT_THAT(Drawn(), ElementsAre(71, 41, 200)) << "a new colour and a move";

  // A slot given up and taken again, out of view, then brought in.
  root.Child(40).SetActive(false);
  EXPECT_THAT(Drawn(), ElementsAre(71, 200));
  Node& added = Make(R"(<SpriteRenderer sprite="white" color="#d20000" order="95" x="100"/>)", root);
  EXPECT_THAT(Drawn(), ElementsAre(71, 200));
  added.SetLocalPosition({0, 0});
  root.Child(40).SetActive(true);
  EXPECT_THAT(Drawn(), ElementsAre(71, 41, 200, 210)) << "one that came back and one in a slot given up";
  for (int i : {70, 40, 90}) place(i, 100);
  added.SetLocalPosition({100, 0});
  EXPECT_THAT(Drawn(), ElementsAre());
  root.SetLocalPosition({-100, 0});
  EXPECT_EQ(Drawn().size(), 101) << "a move of their parent";
}

TEST_F(DrawingTest, WhatACoverWhollyHidesBelowItsLayerIsLeftOut) {
  const std::vector<Vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Sprite slab{.Size = Vec2(PixelsPerUnit), .Pivot = Vec2(PixelsPerUnit / 2), .Outline = square, .Core = square};
  CoverGrid cover;
  cover.Add({&slab, {0, 0}, 3});
  Make(R"(<Node>
    <SpriteRenderer sprite="white" color="#010000"/>
    <SpriteRenderer sprite="white" color="#020000" x="1.2"/>
    <SpriteRenderer sprite="white" color="#030000" layer="Fog Top"/>
    <SpriteRenderer sprite="white" color="#040000" x="0.3" layer="Building + Obstacle + Character"/>
    <SpriteRenderer sprite="white" color="#050000" layer="UI"/></Node>)");
  EXPECT_THAT(Drawn(), ElementsAre(1, 2, 4, 3, 5));
  HideUnderCover(&cover, "Fog Top");
  EXPECT_THAT(Drawn(), ElementsAre(2, 3, 5)) << "the second reaches out from under it";
  const float withCover = CoveredArea();
  HideUnderCover(nullptr);
  EXPECT_THAT(Drawn(), ElementsAre(1, 2, 4, 3, 5));
  // Of the second only the squares of its grid that reach out from under the cover are drawn: a quarter of it.
  const float unit = CoveredArea() / 5, second = withCover - 2 * unit;
  EXPECT_NEAR(second / unit, 0.25f, 0.01f);
}

// A particle in the world is one member of many pictures, so it is left out on its own where it lies wholly under the
// upper clouds' cores or the screen's, and drawn where it reaches out or the panel over it is translucent.
TEST_F(DrawingTest, AParticleWhollyUnderACoverOrTheScreensOpaqueCoresIsLeftOut) {
  const Affine toWorld = ViewCamera::Main().View().Inverse();
  const auto at = [&](float x) { return toWorld.Apply(Vec2(x, 540)); };
  const std::vector<Vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Sprite slab{.Size = Vec2(PixelsPerUnit), .Pivot = Vec2(PixelsPerUnit / 2), .Outline = square, .Core = square};
  // Three units wide, round the middle of the screen's right half.
  const Vec2 covered = at(1440);
  CoverGrid cover;
  cover.Add({&slab, covered, 3});
  const auto emitter = [&](int label, Vec2 place) {
    return fmt::format(
        R"(<ParticleEmitter sprite="white" color="#{:02x}0000" burst="1" life="10" size="0.1" x="{}" y="{}"/>)", label,
        place.x, place.y);
  };
  Make(fmt::format("<Node>{}{}{}{}</Node>", emitter(1, at(480)), emitter(2, covered - Vec2(2.5f, 0)),
                   emitter(4, covered), emitter(6, covered + Vec2(1.45f, 0))));
  Make(R"(<Canvas><Image color="#030000" margin="0 0 960 0"/><Image color="#05000080" margin="960 0 0 0"/></Canvas>)");
  Scene::Run(0.1);
  EXPECT_THAT(Drawn(), ElementsAre(2, 4, 6, 3, 5)) << "the first lies under the opaque left half";
  HideUnderCover(&cover, "Fog Top");
  EXPECT_THAT(Drawn(), ElementsAre(2, 6, 3, 5))
      << "the third lies under the cover, the fourth reaches out from under it";
  HideUnderCover(nullptr);
}

// What lies wholly under an opaque core of what the screen draws over the world is left out; what reaches out from
// under one, or lies under a translucent panel, is drawn, and the screen is still drawn after the world.
TEST_F(DrawingTest, WhatTheScreensOpaqueCoresWhollyHideOfTheWorldIsLeftOut) {
  const Affine toWorld = ViewCamera::Main().View().Inverse();
  const auto at = [&](float x) { return toWorld.Apply(Vec2(x, 540)); };
  Make(fmt::format(R"(<Node>
    <SpriteRenderer sprite="white" color="#010000" x="{}" y="{}"/>
    <SpriteRenderer sprite="white" color="#020000" x="{}" y="{}"/>
    <SpriteRenderer sprite="white" color="#040000" x="{}" y="{}"/></Node>)",
                   at(480).x, at(480).y, at(960).x, at(960).y, at(1440).x, at(1440).y));
  Make(R"(<Canvas><Image color="#030000" margin="0 0 960 0"/><Image color="#05000080" margin="960 0 0 0"/></Canvas>)");
  EXPECT_THAT(Drawn(), ElementsAre(2, 4, 3, 5)) << "the first lies under the opaque left half";

  // Kept vertices leave out their triangles one at a time.
  ScreenCover cores;
  cores.Clear(Screen::Size());
  cores.Add(std::vector<Vec2>{{100, 100}, {300, 100}, {300, 300}, {100, 300}}, Screen::Area());
  const auto vertex = [](float x, float y) { return DrawList::Vertex{{x, y}, {255, 255, 255, 255}, {0, 0}}; };
  const std::vector<DrawList::Vertex> vertices = {vertex(110, 110), vertex(200, 110), vertex(200, 200),
                                                  vertex(110, 200), vertex(250, 290), vertex(350, 290)};
  const std::vector<int> indices = {0, 1, 2, 0, 2, 3, 2, 4, 5};
  Texture page;
  _list.Clear();
  _list.DrawVertices(page, vertices, indices, &cores);
  ASSERT_EQ(_list.Batches().size(), 1);
  EXPECT_THAT(_list.Indices(), ElementsAre(2, 4, 5)) << "only the third reaches out from under the core";
  EXPECT_EQ(_list.Batches()[0].IndexCount, 3);
  _list.DrawVertices(page, std::span(vertices).first(4), std::span(indices).first(6), &cores);
  EXPECT_EQ(_list.Vertices().size(), 6) << "nothing is kept of a call wholly under it";
  EXPECT_EQ(_list.Batches()[0].IndexCount, 3);
  Texture other;
  _list.DrawVertices(other, std::span(vertices).first(4), std::span(indices).first(6), &cores);
  EXPECT_EQ(_list.Batches().size(), 1) << "nor the batch that it alone would have made";
}

// A panel drawn in slices notes the core of each slice where it is stretched on the screen, within its clip, and only
// with an opaque tint.
TEST_F(DrawingTest, ASlicedPanelNotesItsCoreWhereItIsStretched) {
  const Sprite& panel = Sprites::Get("kit/panel");
  ASSERT_FALSE(panel.Core.empty());
  const Bounds box{{100, 100}, {1100, 700}};
  const auto noted = [&](Color color, std::optional<Bounds> clip) {
    ScreenCover cores;
    cores.Clear(Screen::Size());
    _list.Clear();
    _list.NoteCores = &cores;
    _list.Current.Clip = clip;
    _list.DrawSliced(panel, box, color);
    _list.NoteCores = nullptr;
    return cores;
  };
  const ScreenCover whole = noted({}, std::nullopt);
  EXPECT_TRUE(whole.Covers({{300, 250}, {900, 550}})) << "the stretched middle";
  EXPECT_FALSE(whole.Covers({{300, 250}, {1110, 550}})) << "past the panel's right edge";
  EXPECT_FALSE(whole.Covers({{90, 250}, {900, 550}})) << "past its left edge";
  EXPECT_FALSE(whole.Covers({{300, 250}, {900, 710}})) << "past its top";

  const ScreenCover clipped = noted({}, Bounds{{0, 0}, {600, 1080}});
  EXPECT_TRUE(clipped.Covers({{300, 250}, {590, 550}}));
  EXPECT_FALSE(clipped.Covers({{300, 250}, {610, 550}})) << "past the clip";
  EXPECT_TRUE(noted(Color{1, 1, 1, 0.9f}, std::nullopt).IsEmpty()) << "a translucent panel hides nothing";
}

// A still picture that the cover hides some of keeps its parts between frames; each change to it, or to the cover over
// it, must draw what cutting it afresh draws.
TEST_F(DrawingTest, KeptPartsUnderACoverFollowEveryChange) {
  const std::vector<Vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Sprite slab{.Size = Vec2(PixelsPerUnit), .Pivot = Vec2(PixelsPerUnit / 2), .Outline = square, .Core = square};
  Sprite diamond = Sprites::White();
  diamond.Uv = {Vec2(0), Vec2(1)};
  diamond.Size = Vec2(2 * PixelsPerUnit), diamond.Pivot = Vec2(PixelsPerUnit);
  diamond.Outline = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
  CoverGrid cover;
  cover.Add({&slab, {0, 0}, 3});
  Node& root = Make(R"(<Node><SpriteRenderer name="edge" sprite="white" color="#020000" x="1.2"/></Node>)");
  std::string crowd = "<Node>";
  for (int i = 0; i < 200; ++i) crowd += fmt::format(R"(<SpriteRenderer sprite="white" x="1.3" y="{}"/>)", i * 0.01f);
  Node& many = Make(crowd + "</Node>", root);
  Node& edge = *root.Find("edge");

  // Positions, page coordinates and tints of the vertices, then the indices.
  const auto drawing = [this] {
    DrawScene(_list);
    std::vector<float> drawn;
    for (const auto& vertex : _list.Vertices()) {
      drawn.insert(drawn.end(), {vertex.Position.x, vertex.Position.y, vertex.Uv.x, vertex.Uv.y});
      drawn.insert(drawn.end(), vertex.Tint.begin(), vertex.Tint.end());
    }
    drawn.insert(drawn.end(), _list.Indices().begin(), _list.Indices().end());
    return drawn;
  };
  // Another cover, even for a frame, drops every part kept.
  const auto afresh = [&] {
    HideUnderCover(nullptr);
    drawing();
    HideUnderCover(&cover, "Fog Top");
    return drawing();
  };
  HideUnderCover(&cover, "Fog Top");
  const struct {
    const char* Change;
    std::function<void()> Make;
  } changes[] = {
      {"a move", [&] { edge.SetLocalPosition({1.1f, 0.3f}); }},
      {"a new picture", [&] { edge.Get<SpriteRenderer>()->SetSprite(&diamond); }},
      {"a new colour", [&] { edge.Get<SpriteRenderer>()->SetColor(Color::Rgb(0x030000)); }},
      {"a move of its parent", [&] { root.SetLocalPosition({-0.25f, 0}); }},
      {"a cover lifted over it", [&] { cover.Uncover({{1, -0.5f}, {1.5f, 0.5f}}); }},
      {"a cover added over it",
       [&] {
         cover.Add({&slab, {1.5f, 0}, 1});
         cover.Add({&slab, {1.3f, 1.5f}, 1});
       }},
      // Half of it, so that the other half's parts are kept while those given up are dropped from among them.
      {"half a crowd that moved many times",
       [&] {
         for (int step = 1; step <= 30; ++step) {
           for (int i = 0; i < 200; i += 2) many.Child(i).SetLocalPosition({1.3f - 0.01f * step, 0.01f * (i + step)});
           drawing();
         }
       }},
      {"a crowd that left and came back in another order",
       [&] {
         many.SetActive(false);
         drawing();
         for (int i = 0; i < 200; ++i) many.Child(i).Get<SpriteRenderer>()->SetSortingOrder(-i);
         many.SetActive(true);
       }},
  };
  std::vector<float> before = drawing();
  for (const auto& [change, make] : changes) {
    make();
    drawing();
    const std::vector<float> kept = drawing();
    EXPECT_NE(kept, before) << change << " changed nothing";
    EXPECT_EQ(kept, afresh()) << "after " << change;
    before = kept;
  }
  HideUnderCover(nullptr);
}

TEST_F(DrawingTest, BatchesMergeOnlyPastWhatTheyDoNotOverlap) {
  Texture first, second;
  const auto quad = [this](const Texture& page, float x, int label) {
    _list.DrawQuad(page, {{x, 0}, {x + 10, 10}}, {}, Color::Rgb(label << 16));
  };
  quad(first, 0, 1);
  quad(second, 0, 2);
  quad(first, 100, 3);
  quad(second, 105, 4);
  quad(first, 5, 5);
  // Drawn unblended, a batch joins only another so drawn.
  _list.Current.IsOpaque = true;
  quad(first, 300, 7);
  _list.Current.IsOpaque = false;
  quad(first, 400, 8);
  _list.Current.Clip = Bounds{{0, 0}, {50, 50}};
  quad(second, 200, 6);
  _list.MergeBatches();

  std::vector<std::vector<int>> drawn;
  for (const DrawList::Batch& batch : _list.Batches()) {
    auto& labels = drawn.emplace_back();
    for (size_t i = 0; i < batch.IndexCount; i += 6) {
      labels.push_back(_list.Vertices()[batch.FirstVertex + _list.Indices()[batch.FirstIndex + i]].Tint[0]);
    }
  }
  EXPECT_THAT(drawn,
              ElementsAre(ElementsAre(1, 3), ElementsAre(2, 4), ElementsAre(5, 8), ElementsAre(7), ElementsAre(6)));
  EXPECT_TRUE(_list.Batches()[3].IsOpaque);
}

// What is drawn after the mark lies over all before it, so no batch moves or joins across it: not as it is drawn, not
// as batches merge, and not as another list is added.
TEST_F(DrawingTest, NothingDrawnAfterTheMarkJoinsABatchBeforeIt) {
  Texture first, second;
  const auto quad = [](DrawList& list, const Texture& page, float x, int label) {
    list.DrawQuad(page, {{x, 0}, {x + 10, 10}}, {}, Color::Rgb(label << 16));
  };
  const auto labels = [](const DrawList& list) {
    std::vector<std::vector<int>> drawn;
    for (const DrawList::Batch& batch : list.Batches()) {
      auto& those = drawn.emplace_back();
      for (size_t i = 0; i < batch.IndexCount; i += 6) {
        those.push_back(list.Vertices()[batch.FirstVertex + list.Indices()[batch.FirstIndex + i]].Tint[0]);
      }
    }
    return drawn;
  };
  EXPECT_EQ(_list.FirstOver(), std::nullopt);
  quad(_list, first, 0, 1);
  quad(_list, second, 0, 2);
  quad(_list, first, 100, 3);
  _list.MarkOver();
  quad(_list, first, 100, 4);
  quad(_list, second, 200, 5);
  quad(_list, first, 300, 6);
  _list.MergeBatches();
  EXPECT_THAT(labels(_list), ElementsAre(ElementsAre(1, 3), ElementsAre(2), ElementsAre(4, 6), ElementsAre(5)));
  EXPECT_EQ(_list.FirstOver(), 2u);

  // Added after a list's own, the other's mark is kept where the list has none.
  DrawList screen, world;
  quad(screen, first, 400, 7);
  screen.MarkOver();
  quad(screen, first, 500, 8);
  quad(world, first, 0, 9);
  world.Append(screen);
  EXPECT_THAT(labels(world), ElementsAre(ElementsAre(9, 7), ElementsAre(8)));
  EXPECT_EQ(world.FirstOver(), 1u);
  DrawList marked;
  quad(marked, first, 0, 10);
  marked.MarkOver();
  marked.Append(screen);
  EXPECT_THAT(labels(marked), ElementsAre(ElementsAre(10), ElementsAre(7), ElementsAre(8)));
  EXPECT_EQ(marked.FirstOver(), 1u);
  marked.Clear();
  EXPECT_EQ(marked.FirstOver(), std::nullopt);
}

// A cut's corners are kept with their places on the page; drawn, they must make the very vertices that the parts
// themselves make, as the pictures that a set draws from its records and those that draw themselves must match.
TEST_F(DrawingTest, PartsKeptWithTheirPagePlacesDrawTheSameVertices) {
  Sprite picture = Sprites::White();
  picture.Uv = {{0.1f, 0.3f}, {0.7f, 0.9f}};
  const std::vector<std::vector<Vec2>> parts = {{{0.1f, 0}, {0.9f, 0.2f}, {0.3f, 0.7f}},
                                                {{0, 0.75f}, {1, 0.75f}, {1, 1}, {0.5f, 1.3f / 3}}};
  std::vector<DrawList::PartCorner> corners;
  std::vector<uint8_t> sizes;
  for (const auto& part : parts) {
    for (const Vec2 at : part) corners.push_back({at, DrawList::PageAt(picture, at)});
    sizes.push_back(static_cast<uint8_t>(part.size()));
  }
  const Bounds box{{-0.3f, 0.2f}, {1.7f, 2.9f}};
  const auto drawn = [&](const std::function<void(DrawList&)>& draw) {
    DrawList list;
    list.SetTransform({{0.7f, 0.2f}, {-0.1f, 1.3f}, {3.3f, -1.1f}});
    draw(list);
    std::vector<float> made;
    for (const auto& vertex : list.Vertices())
      made.insert(made.end(), {vertex.Position.x, vertex.Position.y, vertex.Uv.x, vertex.Uv.y});
    made.insert(made.end(), list.Indices().begin(), list.Indices().end());
    return made;
  };
  EXPECT_EQ(drawn([&](DrawList& list) { list.DrawSpriteParts(picture, box, corners, sizes, Color::Rgb(0x336699)); }),
            drawn([&](DrawList& list) { list.DrawSpriteParts(picture, box, parts, Color::Rgb(0x336699)); }));
}

// A shade over the whole screen is no pass of its own: what was drawn before it takes the blend in its tints, and the
// background with it, while what is drawn after it, such as the interface, keeps its colours.
TEST_F(DrawingTest, AShadeBlendsIntoTheTintsOfWhatWasDrawnBeforeIt) {
  Texture page;
  const Color shade = Color::Rgb(0x10203c).WithAlpha(0.15f);
  const Color plain = Color::Rgb(0xc08040), tinted = Color::Rgb(0x80a0ff);
  const auto draw = [&](DrawList& list) {
    list.DrawBox({{0, 0}, {10, 10}}, plain);
    list.DrawQuad(page, {{0, 0}, {10, 10}}, {}, Color::White());
    list.DrawQuad(page, {{0, 0}, {10, 10}}, {}, tinted);
  };
  DrawList unshaded;
  draw(unshaded);
  draw(_list);
  _list.ShadeAll(shade.WithAlpha(0));
  EXPECT_TRUE(std::ranges::equal(_list.Vertices(), unshaded.Vertices(), [](const auto& a, const auto& b) {
    return a.Tint == b.Tint;
  })) << "a clear shade changes nothing";
  EXPECT_EQ(_list.BackgroundOf(Color::Black()), Color::Black());

  _list.ShadeAll(shade);
  _list.DrawBox({{0, 0}, {10, 10}}, plain);
  ASSERT_EQ(_list.Indices().size(), unshaded.Indices().size() + 6) << "the shade draws no triangle";
  const auto blended = [&](float level, size_t channel) {
    const std::array<float, 3> over{shade.R, shade.G, shade.B};
    return 255 * ((1 - shade.A) * level + shade.A * over[channel]);
  };
  const auto levels = [](Color color) { return std::array<float, 3>{color.R, color.G, color.B}; };
  const auto tintAt = [&](size_t quad) { return _list.Vertices()[4 * quad].Tint; };
  for (size_t vertex = 0; vertex < unshaded.Vertices().size(); ++vertex) {
    EXPECT_EQ(_list.Vertices()[vertex].Tint, tintAt(vertex / 4)) << "every corner alike, at " << vertex;
    EXPECT_EQ(_list.Vertices()[vertex].Tint[3], unshaded.Vertices()[vertex].Tint[3]) << "the alpha kept, at " << vertex;
  }
  for (size_t channel = 0; channel < 3; ++channel) {
    SCOPED_TRACE(channel);
    EXPECT_NEAR(tintAt(0)[channel], blended(levels(plain)[channel], channel), 0.5) << "a plain shape, exactly";
    EXPECT_EQ(tintAt(3)[channel], DrawList::TintOf(plain)[channel]) << "what is drawn after the shade";
    EXPECT_NEAR(levels(_list.BackgroundOf(Color::Black()))[channel] * 255, blended(0, channel), 1e-3);
    // A picture's colours at the average level take the blend to a level, the darkest and brightest to the shade's
    // own share.
    EXPECT_NEAR(tintAt(1)[channel] * 2.0f / 3, blended(2.0f / 3, channel), 1);
    for (const auto& [quad, tint] : {std::pair{1, Color::White()}, std::pair{2, tinted}}) {
      const float ownShare = 255 * shade.A * levels(shade)[channel];
      for (const float texel : {0.0f, 0.5f, 1.0f})
        EXPECT_NEAR(tintAt(quad)[channel] * texel, blended(texel * levels(tint)[channel], channel), ownShare + 1);
    }
  }
}

TEST_F(DrawingTest, FillsAndSlicesCoverExactlyTheirShare) {
  using enum FillFrom;
  const Bounds box{{0, 0}, {20, 10}};
  for (const auto& [from, amount] :
       {std::pair{Left, 0.3f}, {Top, 0.5f}, {Clockwise, 0.375f}, {Anticlockwise, 0.75f}, {Clockwise, 1.0f}}) {
    _list.Clear();
    _list.DrawFilled(Sprites::White(), box, from, amount);
    EXPECT_NEAR(CoveredArea(), 200 * amount, 1e-2f);
  }
  _list.Clear();
  _list.DrawSliced(Sprites::Get("kit/panel"), box);
  EXPECT_NEAR(CoveredArea(), 200, 1e-2f) << "borders larger than the box must shrink, not overlap";

  _list.Clear();
  Sprite corner{.Page = Sprites::White().Page, .Uv = {{0.2f, 0.8f}, {0.6f, 0.4f}}, .Outline = {{0, 0}, {1, 0}, {0, 1}}};
  _list.DrawSprite(corner, box);
  EXPECT_NEAR(CoveredArea(), 100, 1e-2f) << "an outline leaves out what it does not hold";
  EXPECT_EQ(_list.Vertices()[1].Position, Vec2(20, 0));
  EXPECT_EQ(_list.Vertices()[1].Uv, Vec2(0.6f, 0.8f));
}

// A glow behind a button, or a button behind its icon, leaves out what the opaque core of the picture drawn over it
// hides, and only where that picture is drawn after it, opaque, over it.
TEST_F(DrawingTest, APictureHiddenUnderAnotherLeavesOutWhatItsCoreCovers) {
  const Sprite& rays = Sprites::Get("kit/rays");
  const Sprite& medallion = Sprites::Get("kit/medallion");
  ASSERT_TRUE(rays.Core.empty());
  ASSERT_FALSE(medallion.Core.empty());
  const auto polygonArea = [](const std::vector<Vec2>& polygon) {
    float doubled = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
      doubled += glm::determinant(glm::mat2(polygon[i], polygon[(i + 1) % polygon.size()]));
    return std::abs(doubled) / 2;
  };
  const float glowArea = polygonArea(rays.Outline) * 190 * 190;
  const float scale = std::min(132 / medallion.Size.x, 136 / medallion.Size.y);
  const float coreArea = polygonArea(medallion.Core) * medallion.Size.x * medallion.Size.y * scale * scale;
  const float medallionArea = polygonArea(medallion.Outline) * medallion.Size.x * medallion.Size.y * scale * scale;
  enum class Place { After, Within, Before };
  struct Case {
    std::string_view Glow, Medallion;
    Place Where;
    bool IsCut;
    std::string_view Why;
  };
  for (const auto& [glow, over, where, isCut, why] : {
           Case{"", "", Place::After, true, "an opaque sibling drawn after it"},
           Case{R"(rotation="30")", "", Place::After, true, "turned, as it spins"},
           Case{"", "", Place::Within, true, "an opaque child"},
           Case{R"(clip="true")", "", Place::Within, false, "not a child where it clips, as the child may reach out"},
           Case{"", R"(color="#ffffff80")", Place::After, false, "a translucent sibling hides nothing"},
           Case{"", R"(alpha="0.5")", Place::Within, false, "nor a child that fades"},
           Case{"", R"(active="false")", Place::After, false, "nor one that is not drawn"},
           Case{"", "", Place::Before, false, "nor one drawn before it"},
       }) {
    SCOPED_TRACE(why);
    const std::string glowElement =
        fmt::format(R"(<Image name="glow" sprite="kit/rays" size="190" {} hidden-under="medallion">)", glow);
    const std::string overElement =
        fmt::format(R"(<Image name="medallion" sprite="kit/medallion" size="132 136" {}/>)", over);
    const std::string elements = where == Place::Within  ? glowElement + overElement + "</Image>"
                                 : where == Place::After ? glowElement + "</Image>" + overElement
                                                         : overElement + glowElement + "</Image>";
    Node& made = Make("<Canvas><Rect>" + elements + "</Rect></Canvas>");
    DrawScene(_list);
    const float shownOver = over.find("active") != std::string_view::npos ? 0 : medallionArea;
    EXPECT_NEAR(CoveredArea(), glowArea + shownOver - (isCut ? coreArea : 0), 1);
    made.Destroy();
  }

  // A picture drawn in parts still notes its whole core, for the world under the ring that its icon leaves.
  const Vec2 underRing = ViewCamera::Main().View().Inverse().Apply(Screen::Area().Center() + Vec2(45, 0));
  Make(fmt::format(R"(<SpriteRenderer sprite="white" color="#070000" x="{}" y="{}" scale="0.1"/>)", underRing.x,
                   underRing.y));
  for (const std::string_view hidden : {"", R"(hidden-under="icon")"}) {
    SCOPED_TRACE(hidden);
    Node& made = Make(fmt::format(R"(<Canvas><Image sprite="kit/medallion" size="132 136" {}>
      <Image name="icon" sprite="kit/medallion" size="40"/></Image></Canvas>)",
                                  hidden));
    DrawScene(_list);
    EXPECT_FALSE(std::ranges::any_of(_list.Vertices(), [](const auto& vertex) { return vertex.Tint[0] == 7; }));
    made.Destroy();
  }
}

// A button drawn in slices leaves out what its icon's core hides, and the rest of each slice keeps its place on the
// page.
TEST_F(DrawingTest, ASlicedPictureHiddenUnderItsIconLeavesOutWhatTheCoreCovers) {
  const Sprite& button = Sprites::Get("kit/button_orange");
  ASSERT_TRUE(button.IsSliced());
  const Bounds box{{0, 0}, {128, 128}};
  _list.DrawSliced(button, box);
  const std::vector<DrawList::Vertex> whole(_list.Vertices().begin(), _list.Vertices().end());
  // Across a border of the slices and within the middle one.
  for (const std::vector<Vec2>& hole : {std::vector<Vec2>{{0.2f, 0.5f}, {0.5f, 0.1f}, {0.8f, 0.5f}, {0.5f, 0.9f}},
                                        std::vector<Vec2>{{0.45f, 0.45f}, {0.5f, 0.55f}, {0.55f, 0.45f}}}) {
    _list.Clear();
    _list.DrawSliced(button, box, {}, 1, hole);
    float doubled = 0;
    for (size_t i = 0; i < hole.size(); ++i)
      doubled += glm::determinant(glm::mat2(hole[i], hole[(i + 1) % hole.size()]));
    EXPECT_NEAR(CoveredArea(), 128 * 128 * (1 - std::abs(doubled) / 2), 0.5f);
    for (const DrawList::Vertex& vertex : _list.Vertices()) {
      // The whole picture's slice that holds the corner, which lies on the page as that slice put it.
      for (size_t quad = 0; quad < whole.size(); quad += 4) {
        const Bounds place{whole[quad].Position, whole[quad + 2].Position};
        if (!place.Contains(vertex.Position)) continue;
        const Vec2 uv = Bounds{whole[quad].Uv, whole[quad + 2].Uv}.At((vertex.Position - place.Min) / place.Size());
        EXPECT_NEAR(glm::distance(vertex.Uv, uv), 0, 1e-5f) << vertex.Position.x << " " << vertex.Position.y;
      }
    }
  }

  // As an icon button draws it: only where the button is drawn whole.
  const auto areaOf = [&](std::string_view button) {
    Node& made = Make(fmt::format(R"(<Canvas>{}<Image name="icon" sprite="kit/medallion" size="fill" margin="24"/>
      </Image></Canvas>)",
                                  button));
    _list.Clear();
    DrawScene(_list);
    made.Destroy();
    return CoveredArea();
  };
  const float plain = areaOf(R"(<Image sprite="kit/button_orange" size="128">)");
  EXPECT_LT(areaOf(R"(<Image sprite="kit/button_orange" size="128" hidden-under="icon">)"), plain - 2000);
  EXPECT_NEAR(areaOf(R"(<Image sprite="kit/button_orange" size="128" fill="0.999" hidden-under="icon">)"), plain, 20)
      << "a bar that shortens is not cut";
}

TEST_F(DrawingTest, TheCanvasGrowsOneWayOnOtherShapesOfWindow) {
  Screen::SetPixelSize(1024, 768);
  EXPECT_LT(glm::distance(Screen::Size(), Vec2(1920, 1440)), 0.01f);
  Screen::SetPixelSize(1200, 540);
  EXPECT_EQ(Screen::Size(), Vec2(2400, 1080));
  ViewCamera::Main() = {.Position = {3, 4}, .HalfHeight = 5};
  EXPECT_EQ(ViewCamera::Main().WorldToScreen({3, 9}), Vec2(1200, 1080));
}

// The conversation's continue mark: its arrow, 64 pixels drawn at 34 in a pulse of 8%, dipped below half a pixel to a
// pixel in the trough of each pulse, and read the half-size copy of its page then, which kept that copy in memory too.
TEST_F(DrawingTest, APulsingPictureReadsTheCopyOfItsSizeAtRestThroughThePulse) {
  const Texture* page = Sprites::Get("kit/right").Page;
  for (const auto& [size, isHalfSize] : {std::pair{34, false}, {28, true}}) {
    Node& canvas = Make(fmt::format(R"(<Canvas><Rect size="68" with="IdleMotion" pulse="0.08" period="1.2">
      <Image sprite="kit/right" size="{}"/></Rect></Canvas>)",
                                    size));
    std::set<bool> copies;
    // A pulse and a half at 60 steps a second.
    for (int step = 0; step < 108; ++step) {
      Scene::Step();
      DrawScene(_list);
      for (const DrawList::Batch& batch : _list.Batches()) {
        if (batch.Page == page) copies.insert(batch.IsHalfSize);
      }
    }
    EXPECT_THAT(copies, ElementsAre(isHalfSize)) << size << " pixels of 64";
    canvas.SetActive(false);
  }
}

TEST_F(DrawingTest, ASlowIdleMotionStepsByAboutAPixelAtItsFarthestPointAndKeepsItsSpeed) {
  EXPECT_THAT((std::vector{FrameClock::StepFrames(0), FrameClock::StepFrames(0.1), FrameClock::StepFrames(0.5),
                           FrameClock::StepFrames(0.7), FrameClock::StepFrames(3)}),
              ElementsAre(FrameClock::MaxStepFrames, 8, 2, 1, 1));
  struct Case {
    std::string element;
    float spin, bob, pulse, period;
    // Of 240 frames, how many at most draw a picture that differs from the one before.
    int changed;
  };
  const Case cases[] = {
      // The rays behind a button: half a pixel a frame at the farthest corner of their outline.
      {R"(<Image sprite="kit/rays" size="190" with="IdleMotion" spin="-18"/>)", -18, 0, 0, 1.2f, 120},
      // Twice the size on the screen: a step every frame.
      {R"(<Rect size="380" scale="2"><Image sprite="kit/rays" size="190" with="IdleMotion" spin="-18"/></Rect>)", -18,
       0, 0, 1.2f, 240},
      {R"(<Image sprite="kit/alert" size="56" with="IdleMotion" pulse="0.1" period="1.2"/>)", 0, 0, 0.1f, 1.2f, 60},
      // The pulse scales the children too.
      {R"(<Rect size="68" with="IdleMotion" pulse="0.08"><Image sprite="kit/right" size="34" y="2"/></Rect>)", 0, 0,
       0.08f, 1.2f, 120},
      {R"(<Image sprite="kit/alert" size="56" with="IdleMotion" bob="0 8" period="4"/>)", 0, 8, 0, 4, 60},
  };
  for (const auto& [element, spin, bob, pulse, period, changed] : cases) {
    Node& canvas = Make("<Canvas>" + element + "</Canvas>");
    Node& moving = canvas.Child(0).Get<IdleMotion>() ? canvas.Child(0) : canvas.Child(0).Child(0);
    const float startAngle = moving.LocalRotation();
    const Vec2 startPosition = moving.LocalPosition();
    const int64_t made = FrameClock::FrameCount();
    DrawScene(_list);
    std::vector<DrawList::Vertex> before(_list.Vertices().begin(), _list.Vertices().end());
    int changes = 0;
    float farthestStep = 0;
    // Ends on a step of every motion.
    for (int frame = 0; frame < 240 || FrameClock::FrameCount() % FrameClock::MaxStepFrames != 0; ++frame) {
      Scene::Step();
      DrawScene(_list);
      const auto& now = _list.Vertices();
      ASSERT_EQ(now.size(), before.size()) << element;
      float step = 0;
      for (size_t i = 0; i < now.size(); ++i) step = std::max(step, glm::length(now[i].Position - before[i].Position));
      changes += frame < 240 && step > 0;
      farthestStep = std::max(farthestStep, step);
      before.assign(now.begin(), now.end());
    }
    EXPECT_LE(changes, changed) << element;
    EXPECT_GT(changes, 0) << element;
    EXPECT_LE(farthestStep, 1.3f) << element;
    // It shows the motion where its own speed has got it to since it was made.
    const double seconds = static_cast<double>(FrameClock::FrameCount() - made) / FrameClock::StepsPerSecond;
    EXPECT_NEAR(std::remainder(moving.LocalRotation() - startAngle - spin * seconds, 360.0), 0, 0.01) << element;
    const float wave = static_cast<float>(std::sin(seconds / period * 2 * std::numbers::pi));
    EXPECT_NEAR(moving.LocalPosition().y - startPosition.y, bob * wave, 0.01) << element;
    EXPECT_NEAR(moving.LocalScale().x, 1 + pulse * wave, 1e-4) << element;
    canvas.SetActive(false);
  }
}

TEST_F(DrawingTest, LinesBreakWhereEachScriptAllows) {
  const auto wrap = [](const std::string& text, const std::string& widest) {
    return LinesOf(TextLayout(text, {}, {TextLayout(widest, {}).Size().x, TextLayout::Unbounded}));
  };
  EXPECT_THAT(wrap("The old journal\n\nends", "The old jour"), ElementsAre("The old", "journal", "", "ends"));
  EXPECT_THAT(wrap("島に家。建てる", "島に家"), ElementsAre("島に", "家。", "建てる"));
  EXPECT_THAT(wrap("สร้างบ้านบนเกาะ", "สร้างบ้านบ"), ElementsAre("สร้างบ้าน", "บนเกาะ"));
  EXPECT_THAT(wrap("0000000", "000"), ElementsAre("000", "000", "0"));

  // Japanese keeps its phrases and the kana of a word together; Thai keeps the game's names and its repeated words.
  Locale::SetLanguage("ja");
  EXPECT_THAT(wrap("まずは場所を空けましょう。", "まずは場所を空けまし"),
              ElementsAre("まずは場所を", "空けましょう。"));
  EXPECT_THAT(wrap("ボートを直そう", "ボートを直"), ElementsAre("ボートを", "直そう"));
  Locale::SetLanguage("th");
  LineBreaks::KeepWhole("th", {"มาริน"});
  EXPECT_THAT(wrap("คุณมารินขอรับ", "คุณมาริ"), ElementsAre("คุณ", "มาริน", "ขอรับ"));
  EXPECT_THAT(wrap("ดูนะเด็ก ๆ ไปหลบกัน", "ดูนะเด็ก "), ElementsAre("ดูนะ", "เด็ก ๆ", "ไปหลบ", "กัน"));
  // A line ends at the blank between two phrases rather than leave the last words of one, such as its particle, alone.
  EXPECT_THAT(wrap("ถางรากไม้ออกที แล้วเช็ดเท้าด้วยนะ", "ถางรากไม้ออกที แล้วเช็ดเท้าด้วย"),
              ElementsAre("ถางรากไม้ออกที", "แล้วเช็ดเท้าด้วยนะ"));
  // Nor does a line part a number from the word that it counts, though a count written "x60" ends its phrase.
  EXPECT_THAT(wrap("เคลียร์ได้เท่าพลังงาน 60 หน่วย", "เคลียร์ได้เท่าพลังงาน 60 "), ElementsAre("เคลียร์ได้เท่า", "พลังงาน 60 หน่วย"));
  EXPECT_THAT(wrap("อัญมณี x100 พลังงาน x250", "อัญมณี x100 พลัง"), ElementsAre("อัญมณี x100", "พลังงาน x250"));
  // A conjunction begins the phrase that it joins: a line ends before it rather than after it.
  EXPECT_THAT(wrap("ตัดได้จากต้นไม้และขอนไม้", "ตัดได้จากต้นไม้และ"), ElementsAre("ตัดได้จากต้นไม้", "และขอนไม้"));
  EXPECT_THAT(wrap("มาแต่งซุ้มเก่า", "มาแต่งซุ้ม"), ElementsAre("มาแต่งซุ้ม", "เก่า"));
  LineBreaks::KeepWhole("th", {});
}

// A Japanese line that would run a few characters into the next sentence ends after its own, unless that sentence is
// a word or two long, or the rest would then take one more line.
TEST_F(DrawingTest, JapaneseLinesEndAfterASentenceWhereThatTakesNoMoreLines) {
  Locale::SetLanguage("ja");
  struct Case {
    std::string Text, Widest;
    std::vector<std::string> Lines;
  };
  const Case cases[] = {
      {"マリンはカモメ便で取引してたの。ボードは浜のそばよ。",
       "マリンはカモメ便で取引してたの。ボードは",
       {"マリンはカモメ便で取引してたの。", "ボードは浜のそばよ。"}},
      {"レンガね！やっと火の消えないかまどが作れる。",
       "レンガね！やっと火の消えないかまどが",
       {"レンガね！", "やっと火の消えないかまどが作れる。"}},
      // After the closing marks of a quotation, which no line may begin with.
      {"「雨は横から降る。」だから壁を作ろう。",
       "「雨は横から降る。」だから壁",
       {"「雨は横から降る。」", "だから壁を作ろう。"}},
      {"「落石の先によい粘土あり。古い靴で行くこと」",
       "「落石の先によい粘土あり。古い",
       {"「落石の先によい粘土あり。", "古い靴で行くこと」"}},
      {"陸だ！ここに家を建てて暮らすんだな。", "陸だ！ここに家を建てて", {"陸だ！ここに家を建てて", "暮らすんだな。"}},
      {"今日はぼくの誕生日！ココナッツに印をつけて数えてたんだ。",
       "今日はぼくの誕生日！ココナッツに",
       {"今日はぼくの誕生日！ココナッツに", "印をつけて数えてたんだ。"}},
  };
  for (const auto& [text, widest, lines] : cases) {
    const float width = TextLayout(widest, {}).Size().x;
    EXPECT_THAT(LinesOf(TextLayout(text, {}, {width, TextLayout::Unbounded})), testing::ElementsAreArray(lines))
        << text;
  }
}

TEST_F(DrawingTest, JapaneseShrinksRatherThanCutAPhrase) {
  Locale::SetLanguage("ja");
  const float width = TextLayout("ダイナ", {.Size = 40}).Size().x;
  const TextLayout shrunk("ダイナマイトをどうぞ", {.Size = 40, .MinSize = 10}, {width, 500});
  EXPECT_LT(shrunk.FontSize(), 40);
  EXPECT_THAT(LinesOf(shrunk), ElementsAre("ダイナマイトを", "どうぞ"));
}

// Japanese sets its ellipsis centred, as its own font draws it, where the main font would set three low dots.
TEST_F(DrawingTest, PunctuationTakesTheFallbacksShapeFirst) {
  const auto& faces = FontFace::All();
  const auto cjk = std::ranges::find(faces, "font_cjk", [](const auto& face) { return face->Name; }) - faces.begin();
  EXPECT_EQ(Fonts::FontFor(U'…'), 0);
  Fonts::SetFallback("font_cjk");
  EXPECT_EQ(Fonts::FontFor(U'…'), cjk);
  EXPECT_EQ(Fonts::FontFor(U'a'), 0);
  EXPECT_EQ(Fonts::FontFor(U'!'), 0);
  EXPECT_EQ(Fonts::FontFor(U'島'), cjk);
  Fonts::SetFallback("font_thai");
  EXPECT_EQ(Fonts::FontFor(U'…'), 0);
  Fonts::SetFallback("");
}

// A player's name in Japanese, shown while the game speaks English or Thai.
TEST_F(DrawingTest, ALetterThatTheLanguagesFontsLackComesFromAFontThatHasIt) {
  const auto& faces = FontFace::All();
  const auto cjk = std::ranges::find(faces, "font_cjk", [](const auto& face) { return face->Name; }) - faces.begin();
  for (const std::string_view fallback : {"", "font_thai"}) {
    Fonts::SetFallback(fallback);
    EXPECT_EQ(Fonts::FontFor(U'さ'), cjk) << fallback;
    EXPECT_TRUE(Fonts::HasGlyph(U'さ')) << fallback;
  }
  Fonts::SetFallback("");
}

TEST_F(DrawingTest, AFontIsOpenedWhenFirstAskedAndAFileThatIsNoneIsAnError) {
  const auto fonts = Content::Root() / "fonts";
  const FontFace cjk("font_cjk", fonts / "font_cjk", 1, 0);
  EXPECT_FALSE(cjk.IsOpen());
  EXPECT_TRUE(cjk.Has(U'島'));
  EXPECT_TRUE(cjk.IsOpen());

  EXPECT_THROW(FontFace("none", fonts / "none", 1, 0), ContentError);
  const FontFace table("table", Content::Root() / "fonts.csv", 1, 0);
  EXPECT_THAT([&] { table.Shape("a", 0, 1); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("not a font")));
}

TEST_F(DrawingTest, TextShrinksToFitRatherThanSplitAWord) {
  const float width = TextLayout("Workshop", {.Size = 40}).Size().x * 0.7f;
  const TextLayout shrunk("Workshop", {.Size = 40, .MinSize = 10}, {width, 500});
  EXPECT_THAT(LinesOf(shrunk), ElementsAre("Workshop"));
  EXPECT_NEAR(shrunk.FontSize(), 27, 1);
  EXPECT_EQ(TextLayout("Workshop", {.Size = 40, .MinSize = 35}, {width, 10}).FontSize(), 35);
}

// A name too long for its box even at its smallest size is cut where the box ends and ends in "…", between whole
// characters: a Thai consonant keeps the marks above and below it.
TEST_F(DrawingTest, TextThatMayBeCutEndsInAnEllipsisBetweenWholeCharacters) {
  const TextStyle cuts{.Size = 40, .MinSize = 40, .Wraps = false, .Ellipsis = true};
  // The dots are set apart from the letters before them, unkerned.
  const auto widthOf = [](const std::string& text) {
    const bool dots = text.ends_with("…");
    const std::string letters = dots ? text.substr(0, text.size() - std::string("…").size()) : text;
    return TextLayout(letters, {.Size = 40}).Size().x + (dots ? TextLayout("…", {.Size = 40}).Size().x : 0) + 1;
  };
  struct Case {
    std::string Name, Kept;
  };
  for (const auto& [name, kept] : {Case{"WWWWWWWWWW", "WWWW"}, Case{"島の名前をつける長い名前", "島の名"},
                                   Case{"กู้ปิ่นกู้ปิ่นกู้ปิ่น", "กู้ปิ่นกู้"}, Case{"Wren Thistle Bramble", "Wren"}}) {
    const float width = widthOf(kept + "…");
    const TextLayout cut(name, cuts, {width, 100});
    EXPECT_THAT(LinesOf(cut), ElementsAre(kept + "…")) << name;
    EXPECT_LE(cut.Size().x, width) << name;
  }

  // What fits, and what may not be cut, stays whole.
  EXPECT_THAT(LinesOf(TextLayout("WWW", cuts, {widthOf("WWW"), 100})), ElementsAre("WWW"));
  EXPECT_THAT(LinesOf(TextLayout("WWWWWW", {.Size = 40, .MinSize = 40, .Wraps = false}, {widthOf("WW"), 100})),
              ElementsAre("WWWWWW"));
  // Wrapped text keeps the lines that its box holds, the last one ending in the ellipsis.
  const float line = TextLayout("W", {.Size = 40}).Size().y;
  const TextLayout wrapped("Wren Thistle Bramble", {.Size = 40, .MinSize = 40, .Ellipsis = true},
                           {widthOf("Thistle…"), line * 1.5f});
  EXPECT_THAT(LinesOf(wrapped), ElementsAre("Wren…"));
  EXPECT_LE(wrapped.Size().y, line * 1.5f);
}

TEST_F(DrawingTest, MarkupToleratesBadNestingAndCanBeSwitchedOff) {
  const std::string text = "</size><color=#f00>a<size=50%>b</color>c<s><b>1<2";
  const TextLayout layout(text, {.Size = 40});
  EXPECT_THAT(LinesOf(layout), ElementsAre("abc<b>1<2"));
  const auto& glyphs = layout.Lines()[0].Glyphs;
  EXPECT_EQ(glyphs[1].Color, Color::Rgb(0xff0000));
  EXPECT_EQ(glyphs[2].Size, 20);
  EXPECT_FALSE(glyphs[2].HasOwnColor || glyphs[2].IsStruck);
  EXPECT_TRUE(glyphs[3].IsStruck);
  EXPECT_THAT(LinesOf(TextLayout(text, {.IsRich = false})), ElementsAre(text));
  TextLayout("\xff\xe0\x80 \xf0", {}, {1, 1}).Draw(_list, {});
}

// A disabled cell is drawn grey, but its texts keep their colours: a red amount still says that it is short.
TEST_F(DrawingTest, GreyingLeavesTextsInTheirColours) {
  _list.Current.IsGrey = true;
  TextLayout("<color=#f00>7</color>", {.Size = 40}).Draw(_list, {{0, 0}, {200, 100}});
  ASSERT_FALSE(_list.Vertices().empty());
  EXPECT_EQ(_list.Vertices()[0].Tint[0], 255);
  EXPECT_EQ(_list.Vertices()[0].Tint[1], 0);
  EXPECT_TRUE(_list.Current.IsGrey);
}

TEST_F(DrawingTest, ArgumentsAreNotReadAsPatterns) {
  EXPECT_EQ(Locale::Format("{1} {0} {2} {x} {", {"{1}", "b"}), "b {1} {2} {x} {");
}

}  // namespace
}  // namespace Hearth::Engine
