// A component that draws. The world is drawn before the screen; within each, by sorting layer, then by order, then
// by age.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/geometry.h"
#include "engine/scene/node.h"

namespace Hearth::Engine {

class CoverGrid;
class DrawList;
class DrawSet;
class SortingGroup;

// Attributes: layer, order. An override of a hook calls this class's.
class Drawable : public Component {
 public:
  ~Drawable() override { Leave(); }

  int SortingOrder = 0;
  // Placed in screen units, whatever the camera does. A drawable with bounds reads it again only when it moves.
  bool IsOnScreen = false;

  // One of the names in content/sorting_layers.txt; "Default" at first.
  void SetSortingLayer(std::string_view name);
  const std::string& SortingLayer() const;

  // The list's transform is the node's, and its state is restored afterwards. Must not change the tree.
  virtual void Draw(DrawList& list) = 0;
  // The box in the node's space outside which nothing is drawn. Without one it is drawn wherever the camera is. It is
  // asked again only after BoundsChanged or a move.
  virtual std::optional<Bounds> LocalBounds() const { return std::nullopt; }

 protected:
  void Read(const Attributes& read) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  // LocalBounds would answer otherwise.
  void BoundsChanged();

 private:
  friend class DrawSet;
  friend class SortingGroup;

  void OnPlaceChanged() override { BoundsChanged(); }
  void Join();
  void Leave();

  // Relative to "Default".
  int _layer = 0;
  uint32_t _age = 0;
  DrawSet* _set = nullptr;
  size_t _slot = 0;
};

// The enabled drawables that are sorted against each other: the scene's, or one group's.
class DrawSet {
 public:
  DrawSet() = default;
  DrawSet(const DrawSet&) = delete;
  DrawSet& operator=(const DrawSet&) = delete;
  ~DrawSet();

  void Add(Drawable& member);
  void Remove(Drawable& member);
  // Draws those that are in view, but for those of the world in layers below `coverLayer` that lie wholly under
  // `cover`.
  void Draw(DrawList& list, const Affine& worldView, const CoverGrid* cover = nullptr, int coverLayer = 0);

 private:
  friend class Drawable;

  // Each member's box in the world is kept from one frame to the next, so that culling the many that stand still
  // reads none of them.
  struct Member {
    Bounds World;
    Drawable* Owner;
    bool IsStale;
    bool IsBounded;
  };

  struct Sorted {
    uint64_t Rank;
    uint32_t Age;
    Drawable* Member;
  };

  static void Refresh(Member& member);

  std::vector<Member> _members;
  std::vector<Sorted> _visible;
};

// Replaces the list's contents with the whole scene as it stands.
void DrawScene(DrawList& list);

// While set, what the world draws in layers below `layer` is left out wherever the cover's opaque pictures, drawn in
// that layer or above it, wholly hide it: a drawable wholly under it is not drawn, and others are handed it in the
// list's Cover. The cover outlives its use, or is unset first.
void HideUnderCover(const CoverGrid* cover, std::string_view layer = {});

}  // namespace Hearth::Engine
