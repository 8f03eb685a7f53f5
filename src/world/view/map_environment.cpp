#include "world/view/map_environment.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/scene/binder.h"

namespace Game::Scripts::Manager {
namespace {

constexpr float ChangeSeconds = 3;

constexpr float RainDarkness = 0.15f;

// Screen units beyond each edge in which drops also appear, so that the edges are as wet as the middle.
constexpr float OverlayMargin = 300;

// The camera's zoom (half the view's height, in world units) at which a drop is drawn at its picture's size: the
// nearest, at which the game opens. Farther out the drops shrink and slow with the island, so that a streak keeps its
// length beside a tree. They never grow, as longer streaks would cost the rasteriser more.
constexpr float DropsTrueToSizeAtZoom = 3.5f;

}  // namespace

void MapEnvironment::Bind(Binder& bind) {
  bind(_rainGroundParticle, "rain_ground/splashes");
  bind(_rainOverlayParticle, "rain_overlay");
  bind(_spriteDark, "shade");
}

void MapEnvironment::InitializeWithGround(const Bounds& ground) {
  _currentWeather = Weather::NotChosen;
  _rainGroundParticle->Area = _rainGroundParticle->GetNode().WorldTransform().Inverse().Apply(ground);
  _rainOverlayParticle->SetOnScreen(true);
}

void MapEnvironment::SetAutoWeather() {
  const bool wasRaining =
      _currentWeather == Weather::NotChosen ? Random::Range(0, 4) == 3 : _currentWeather == Weather::Rain;
  ChangeWeather(wasRaining ? Weather::Sunny : Weather::Rain, ChangeSeconds);
  CancelDelayedCalls();
  After(GetRandomTimeChange(), [this] { SetAutoWeather(); });
}

int MapEnvironment::GetRandomTimeChange() const {
  return _currentWeather == Weather::Rain ? Random::Range(60, 120) : Random::Range(300, 600);
}

void MapEnvironment::ChangeWeather(Weather weather, float transitionTime) {
  if (weather == _currentWeather) return;
  const float seconds = std::exchange(_currentWeather, weather) == Weather::NotChosen ? 0 : transitionTime;
  // Said in the log, since the rain costs the rasteriser far more than a dry island.
  Hearth::Engine::Log::Info("The weather turns {}", weather == Weather::Rain ? "to rain" : "dry");
  _fade.Kill();
  if (weather == Weather::Rain) {
    StartRain(seconds);
  } else {
    StartSunny(seconds);
  }
}

void MapEnvironment::LateUpdate() { FitRainToView(); }

void MapEnvironment::FitRainToView() {
  const float scale = std::min(1.0f, DropsTrueToSizeAtZoom / ViewCamera::Main().HalfHeight);
  if (scale == _dropScale && Screen::Size() == _rainScreen) return;
  _dropScale = scale;
  _rainScreen = Screen::Size();
  // About the middle of the screen, and still over all of it.
  const Affine place = Affine::From(_rainScreen / 2.0f * (1 - scale), 0, Vec2(scale));
  Node& overlay = _rainOverlayParticle->GetNode();
  overlay.SetLocalPosition(place.Origin);
  overlay.SetLocalScale(scale);
  _rainOverlayParticle->Area = place.Inverse().Apply(Bounds{Vec2(-OverlayMargin), _rainScreen + OverlayMargin});
}

void MapEnvironment::StartRain(float seconds) {
  _fade = Tween::Fade(*_spriteDark, RainDarkness, seconds).OnComplete([this] {
    FitRainToView();
    _rainGroundParticle->Play();
    _rainOverlayParticle->Play();
  });
}

void MapEnvironment::StartSunny(float seconds) {
  _rainGroundParticle->Stop();
  _rainOverlayParticle->Stop();
  _fade = Tween::Fade(*_spriteDark, 0, seconds);
}

}  // namespace Game::Scripts::Manager
