/*
 * Simulates and draws short-lived sprites. Play and the rate add particles with random starting
 * values; Update ages them and removes those whose life is over. Draw works out place, angle, size
 * and opacity afresh from the birth values and the age, so no motion is summed up from step to
 * step. Particles in flight follow the node, as its transform is applied when they are drawn.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>

#include "engine/render/cover.h"
#include "engine/render/draw_list.h"
#include "engine/scene/attributes.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {

void ParticleEmitter::Read(const Attributes& read) {
  Drawable::Read(read);
  read(_sprite, "sprite");
  read(_color, "color");
  read(_burst, "burst");
  read(_rate, "rate");
  read(_life, "life");
  read(_speed, "speed");
  read(_direction, "direction");
  read(_spin, "spin");
  read(_angle, "angle");
  read(_size, "size");
  read(_gravity, "gravity");
  read(_fade, "fade");
  read(_isAutoplay, "autoplay");
  Area = Bounds::Around(Vec2(0), read.Get("area", Vec2(0)));
}

void ParticleEmitter::OnEnable() {
  Drawable::OnEnable();
  // Emitters enabled in the same frame at different places among their siblings get different
  // seeds, while the same frame and place repeat the same sequence. Seeding comes before Play,
  // which draws from it at once.
  _chance.seed(static_cast<uint32_t>(FrameClock::FrameCount() * 7919 + GetNode().SiblingIndex() * 104729));
  if (_isAutoplay) Play();
}

void ParticleEmitter::OnDisable() {
  Drawable::OnDisable();
  Stop();
  _particles.clear();
}

void ParticleEmitter::Play() {
  _isPlaying = true;
  Emit(_burst);
}

float ParticleEmitter::Within(Vec2 range) {
  return glm::mix(range.x, range.y, static_cast<float>(_chance()) / static_cast<float>(std::minstd_rand::max()));
}

void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    const float direction = glm::radians(Within(_direction));
    _particles.push_back({.Position = {Within({Area.Min.x, Area.Max.x}), Within({Area.Min.y, Area.Max.y})},
                          .Velocity = Vec2(std::cos(direction), std::sin(direction)) * Within(_speed),
                          .Angle = Within(_angle),
                          .Spin = Within(_spin),
                          .Life = Within(_life)});
  }
}

void ParticleEmitter::Update() {
  constexpr float Step = FrameClock::DeltaTime();
  if (_isPlaying) {
    // The fraction carries over. If a step were 0.05 seconds, a rate of 30 would earn 1.5: one
    // particle now, 0.5 kept, and two at the next step.
    _owed += _rate * Step;
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);
  }
  for (Particle& particle : _particles) particle.Age += Step;
  // Those that remain are younger than their Life, which keeps the progress in Draw below 1.
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleEmitter::Draw(DrawList& list) {
  if (!_sprite) return;
  // Current.Transform is overwritten for each particle, so the emitter's own is kept to start
  // from.
  const Affine emitter = list.Current.Transform;
  const Bounds box = IsOnScreen() ? _sprite->PixelBounds() : _sprite->WorldBounds();
  // In the world, a particle wholly under the opaque cores of what is drawn over it, the upper clouds' or the
  // screen's, is not drawn, as a picture of the world there is not: it would not show, and each picture that it grew or
  // faded in would draw again what lies over it there.
  const CoverGrid* cover = IsOnScreen() ? nullptr : list.Cover;
  const ScreenCover* overlaid = IsOnScreen() ? nullptr : list.Overlaid;
  // The cover grid is asked in world units and the screen cover in screen units, so only the grid
  // needs the view undone.
  const Affine screenToWorld = cover ? list.View.Inverse() : Affine();
  for (const Particle& particle : _particles) {
    const float age = particle.Age;
    const float progress = age / particle.Life;
    // The place follows from the age alone: with a gravity of 100, a particle is 50 units lower
    // after one second than its velocity would have taken it.
    const Vec2 position = particle.Position + particle.Velocity * age - Vec2(0, _gravity * age * age / 2);
    const Vec2 size(glm::mix(_size.x, _size.y, progress));
    list.Current.Transform = emitter * Affine::From(position, particle.Angle + particle.Spin * age, size);
    if (!list.IsVisible(box)) continue;
    if (cover || overlaid) {
      const Bounds onScreen = list.Current.Transform.Apply(box);
      if (overlaid && overlaid->Covers(onScreen)) continue;
      if (cover && cover->Covers(screenToWorld.Apply(onScreen))) continue;
    }
    // With a fade of 0.4, opacity is full until progress 0.6, and at 0.8 it is 0.2 / 0.4 = 0.5. A
    // fade of 0 means none, and is kept out of the division.
    const float alpha = _fade > 0 ? std::min((1 - progress) / _fade, 1.0f) : 1;
    list.DrawSprite(*_sprite, box, _color.WithAlpha(_color.A * alpha));
  }
}

}  // namespace Hearth::Engine
