// The root of a tree of rects, which it lays out, draws in tree order and searches for touches. It covers the screen,
// or with world="true" stands in the world, where it sets its node's scale so that a unit is a picture pixel.
// Sprites, rigs and particles under a canvas are drawn in their place in the tree. Canvases do not nest.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/sorting_group.h"

namespace Hearth::Engine {

class Rect;

class Canvas final : public SortingGroup {
 public:
  Canvas() { SetOnScreen(true); }

  void InvalidateLayout() { _isLayoutStale = true; }
  void UpdateLayout();
  Affine WorldToScreen() const;

  // The topmost node under a screen point that handles or blocks touches, or null.
  Node* HitTest(Vec2 point);
  // The shown nodes in the order in which they are drawn, the last on top.
  std::vector<Node*> DrawOrder();
  void Draw(DrawList& list) override;

 private:
  // A visible node, with what it inherits from its ancestors.
  struct Item {
    Node* Owner = nullptr;
    Rect* Box = nullptr;
    int Rank = 0;
    float Alpha = 1;
    bool IsGrey = false;
    bool TakesInput = true;
    // In the world's space.
    std::optional<Bounds> Clip;
    Affine Emphasis;
    // What the pulses of the node and its ancestors scale it by now.
    float Pulse = 1;
  };

  void Read(const Attributes& read) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void FollowScreen();
  const std::vector<Item>& Flatten();
  void Collect(Node& node, Item item);
  static void DrawItem(DrawList& list, const Item& item);

  bool _isLayoutStale = true;
  bool _isLayingOut = false;
  Vec2 _screenSize{0};
  int _fontVersion = 0;
  std::vector<Item> _items;
};

}  // namespace Hearth::Engine
