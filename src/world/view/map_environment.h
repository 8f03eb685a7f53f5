// The weather: rain and sunshine take turns. No rule depends on it.
#pragma once

#include "engine/render/drawable.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"
#include "world/view/rain_shade.h"

namespace Hearth::Engine {
class ParticleEmitter;
}

namespace Game::Scripts::Manager {

// It lives in the island scene, so the weather ends with the island.
class MapEnvironment : public Component {
 public:
  enum class Weather { NotChosen = -1, Sunny = 0, Rain = 1 };

  // `ground` is where the drops splash.
  void InitializeWithGround(const Bounds& ground);
  // Switches the weather, and does so again when its time is up.
  void SetAutoWeather();
  // The first change is instant.
  void ChangeWeather(Weather weather, float transitionTime);
  Weather CurrentWeather() const { return _currentWeather; }

 protected:
  void Bind(Binder& bind) override;
  void LateUpdate() override;

 private:
  // The drops in front of the camera are sized and placed for its zoom and the screen.
  void FitRainToView();
  void StartRain(float seconds);
  void StartSunny(float seconds);
  int GetRandomTimeChange() const;

  Ref<ParticleEmitter> _rainGroundParticle;
  Ref<ParticleEmitter> _rainOverlayParticle;
  Ref<RainShade> _spriteDark;
  Weather _currentWeather = Weather::NotChosen;
  Tween _fade;
  // What the drops were last fitted to; none at first.
  float _dropScale = 0;
  Vec2 _rainScreen{0};
};

}  // namespace Game::Scripts::Manager
