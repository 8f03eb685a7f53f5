// Moves the view camera by touch: pans with inertia, zooms about the fingers, and stays within a boundary.
#pragma once

#include <optional>

#include "engine/core/listeners.h"
#include "engine/scene/geometry.h"
#include "engine/scene/node.h"

namespace Hearth::Engine {

class TouchInput;

// Needs a TouchInput on its node. A zoom is half the height of the view, in world units.
// Attributes: zoom (at first), zoom-min, zoom-max.
class TouchCamera : public Component {
 public:
  float CamZoomMin = 3.5f;
  float CamZoomMax = 7.6f;
  // Stops drags from panning until the finger is next lifted.
  bool IsDraggingSceneObject = false;
  // Whenever the zoom is set, before it is applied.
  Listeners<float> ZoomChanging;

  float CamZoom() const { return _zoom; }
  void SetCamZoom(float zoom);
  Vec2 Position() const { return _position; }
  // Kept within the boundary. Ends any glide.
  void SetPosition(Vec2 position);

  // The view stays inside this box, or is centred on it where it is larger.
  void SetBoundary(const Bounds& boundary);
  // The nearest place for the camera at that zoom.
  Vec2 ClampPosition(Vec2 position, float zoom) const;
  // The nearest point inside the boundary, for a dragged object.
  Vec2 ClampToBoundary(Vec2 point) const;

  bool IsDragging() const;
  bool IsPinching() const;

  // `strength` is the farthest offset, in world units.
  void Shake(float seconds, float strength);

 protected:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;
  void OnCreate() override;

 private:
  void Update() override;
  void OnDragUpdate(Vec2 from, Vec2 to);
  void OnDragStop(Vec2 velocity);
  void OnPinch(Vec2 from, Vec2 to, float spread);
  void MoveTo(Vec2 position);
  float UnitsPerScreenUnit() const;

  Ref<TouchInput> _input;
  std::optional<Bounds> _boundary;
  Vec2 _position{0};
  float _zoom = 5;
  Vec2 _glide{0};
  float _shakeSeconds = 0;
  float _shakeLeft = 0;
  float _shakeStrength = 0;
};

}  // namespace Hearth::Engine
