// Throws out small pictures that fly, turn, change size and fade: sparks, leaves, rain.
#pragma once

#include <random>
#include <vector>

#include "engine/render/drawable.h"

namespace Hearth::Engine {

struct Sprite;

// Particles live in the node's space. A range is "least most" or one number. Attributes:
//   sprite, color
//   burst      particles thrown at once by Play      rate       particles a second while playing
//   life       seconds, a range                      area       size of the box in which they appear
//   speed      units a second, a range               direction  degrees, a range (all round by default)
//   gravity    units a second squared, downwards     spin       degrees a second, a range
//   size       scale at birth and at death           angle      degrees at birth, a range
//   fade       the last share of a life over which a particle fades
//   autoplay   plays whenever it is enabled (true)
class ParticleEmitter : public Drawable {
 public:
  // Where particles appear.
  Bounds Area;

  void Play();
  // The living particles fly on.
  void Stop() { _isPlaying = false; }
  bool IsPlaying() const { return _isPlaying; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // Seconds from the last particle's birth until it has gone, at most.
  float LongestLife() const { return _life.y; }

  // On the screen, the node's units are pixels of the picture; in the world they are world units.
  void Draw(DrawList& list) override;

 protected:
  void Read(const Attributes& read) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 Position;
    Vec2 Velocity;
    float Angle;
    float Spin;
    float Life;
    float Age = 0;
  };

  void Update() override;
  void Emit(int count);
  float Within(Vec2 range);

  const Sprite* _sprite = nullptr;
  Color _color;
  int _burst = 0;
  float _rate = 0;
  Vec2 _life{1};
  Vec2 _speed{0};
  Vec2 _direction{0, 360};
  Vec2 _spin{0};
  Vec2 _angle{0};
  Vec2 _size{1};
  float _gravity = 0;
  float _fade = 0.4f;
  bool _isAutoplay = true;

  bool _isPlaying = false;
  // The fraction of a particle that the rate has earned so far.
  float _owed = 0;
  std::vector<Particle> _particles;
  // Its own source, so that tuning an effect does not change what the rules draw.
  std::minstd_rand _chance;
};

}  // namespace Hearth::Engine
