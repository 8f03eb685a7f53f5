// The fixture for tests of the scene: the built content, frames and touches, and no window.
#pragma once

#include <string>

#include "engine/host/engine_components.h"
#include "engine/input/input.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "support/runtime_fixture.h"

namespace Hearth::Testing {

class SceneFixture : public RuntimeFixture {
 protected:
  // A screen unit is a pixel.
  SceneFixture() {
    Engine::Screen::SetPixelSize(1920, 1080);
    Engine::RegisterEngineComponents();
  }

  // Instantiates one element, with its children, as a template would.
  Engine::Node& Make(const std::string& element, Engine::Node& parent = Engine::Scene::Root());

  // Each event takes one frame.
  static void Touch(Engine::PointerPhase phase, Engine::Vec2 point, int id = 0);
  static void Tap(Engine::Vec2 point);
  static void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);

 private:
  int _madeCount = 0;
};

}  // namespace Hearth::Testing
