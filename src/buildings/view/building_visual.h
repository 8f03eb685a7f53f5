// The picture of a building. It is sorted by its height on the island, and rises above everything while dragged.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/rig_renderer.h"
#include "world/view/part_object_visual.h"

namespace Game::Scripts::Buildings {

// Its children are the renderer "main" and any parts.
class BuildingVisual : public Component {
 public:
  int SortingOrder() const { return _main->SortingOrder(); }
  // The point by which it is sorted: its own.
  virtual Vec2 Position() const { return GetNode().Position(); }
  // The centre of the picture, for the camera and for hints.
  Vec2 PivotPosition() const;

  virtual void SetWorking(bool /*isWorking*/) {}
  virtual void SetMainSprite(const Sprite* /*sprite*/) {}
  void UpdateLayer();
  void SetDragLayer();

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override { _defaultLayer = _main->SortingLayer(); }

 private:
  Ref<Drawable> _main;
  std::vector<Ref<PartObjectVisual>> _listPartObjectVisual;
  std::string _defaultLayer;
};

class BuildingSkeletalVisual : public BuildingVisual {
 public:
  void SetWorking(bool isWorking) override { _figure->Play(isWorking ? "exploit" : "idle", true); }
  // A rig is sorted by the building that holds it, whatever its own offset.
  Vec2 Position() const override;

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<RigRenderer> _figure;
};

}  // namespace Game::Scripts::Buildings
