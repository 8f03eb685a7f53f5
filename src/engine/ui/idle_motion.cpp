/*
 * Turns, bobs and pulses a node on top of whatever else moves it. Each Update advances the turn
 * owed and the phase of the wave, then asks ReachOnScreen how many pixels the motion spans, and
 * from that FrameClock decides whether a step is shown. Without a step the node stays as it is,
 * and the next step catches up.
 */
#include "engine/ui/idle_motion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/view.h"
#include "engine/scene/attributes.h"
#include "engine/time/clocks.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace Hearth::Engine {
namespace {

constexpr double Tau = 2 * std::numbers::pi;

// The farthest of the subtree's corners on the screen from `origin`, in screen units.
double FarthestFrom(const Node& node, Vec2 origin) {
  if (!node.IsActiveSelf()) return 0;
  double farthest = 0;
  // A node without a Rect adds no corners of its own, but its children are still searched.
  if (const auto* rect = node.Get<Rect>()) {
    const Affine toScreen = rect->ToScreen();
    const Bounds box = rect->LocalBounds();
    const auto* image = node.Get<Image>();
    const std::vector<Vec2> corners =
        image ? image->Reach(box) : std::vector<Vec2>{box.Min, {box.Max.x, box.Min.y}, box.Max, {box.Min.x, box.Max.y}};
    for (const Vec2 corner : corners)
      farthest = std::max<double>(farthest, glm::length(toScreen.Apply(corner) - origin));
  }
  for (int index = 0; index < node.ChildCount(); ++index) {
    farthest = std::max(farthest, FarthestFrom(node.Child(index), origin));
  }
  return farthest;
}

}  // namespace

void IdleMotion::Read(const Attributes& read) {
  read(_spin, "spin");
  read(_bob, "bob");
  read(_pulse, "pulse");
  // Update divides by the period, so zero and negative values are refused here.
  if (read(_period, "period") && _period <= 0) read.Refuse("period", "must be above 0");
}

std::pair<double, double> IdleMotion::ReachOnScreen() const {
  const Node& node = GetNode();
  const auto* rect = node.Get<Rect>();
  // Off a canvas nothing tells its size on the screen: every frame is a step.
  if (!rect) return {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  const Affine toScreen = rect->ToScreen();
  const Vec2 scale = toScreen.Scale();
  const Vec2 own = glm::abs(node.LocalScale());
  // A bob moves the node in its parent's units, so its own scale is divided out: 3 on the screen
  // with 1.5 of its own leaves 2. An axis scaled to 0 counts as 0.
  const double parentPixels = std::max(own.x > 0 ? scale.x / own.x : 0.0f, own.y > 0 ? scale.y / own.y : 0.0f);
  const double pixels = Screen::PixelScale();
  return {FarthestFrom(node, toScreen.Origin) * pixels, parentPixels * pixels};
}

// Applies only a step's change, so that layout and tweens may move the node as well.
void IdleMotion::Update() {
  const double delta = FrameClock::DeltaTime();
  _unshownTurn += _spin * delta;
  const double turns = ++_frames * delta / _period;
  const bool waves = _bob != Vec2(0) || _pulse != 0;
  if (_spin == 0 && !waves) return;

  const auto [reach, parentPixels] = ReachOnScreen();
  Node& node = GetNode();
  // The arc that the farthest corner travels in a frame: 90 degrees a second at 60 frames and a
  // reach of 100 pixels is about 2.6 pixels.
  if (_spin != 0 &&
      FrameClock::IsStep(FrameClock::StepFrames(std::abs(_spin) * delta * std::numbers::pi / 180 * reach))) {
    node.SetLocalRotation(std::fmod(node.LocalRotation() + static_cast<float>(std::exchange(_unshownTurn, 0)), 360.0f));
  }
  const double wavePixels =
      (_bob != Vec2(0) ? glm::length(_bob) * parentPixels : 0) + (_pulse != 0 ? std::abs(_pulse) * reach : 0);
  // A sine is fastest where it crosses zero, at Tau / period times its amplitude, so the steps
  // suit that peak.
  if (waves && FrameClock::IsStep(FrameClock::StepFrames(Tau / _period * delta * wavePixels))) {
    const float before = std::exchange(_wave, static_cast<float>(std::sin(turns * Tau)));
    node.SetLocalPosition(node.LocalPosition() + _bob * (_wave - before));
    // Dividing by the old factor takes out the last step's pulse: with a pulse of 0.1, going from
    // wave 0.5 to 1 multiplies the scale by 1.1 / 1.05.
    node.SetLocalScale(node.LocalScale() * (1 + _pulse * _wave) / (1 + _pulse * before));
  }
}

}  // namespace Hearth::Engine
