/*
 * Builds single elements through throwaway templates and plays touches through the input queue,
 * stepping the scene once per event.
 */
#include "scene_support/scene_fixture.h"

namespace Hearth::Testing {

using namespace Engine;

Node& SceneFixture::Make(const std::string& element, Node& parent) {
  // A fresh address per call, made_1 then made_2, keeps this element's template apart from earlier
  // ones.
  const std::string address = fmt::format("made_{}", ++_madeCount);
  Templates::AddSource("test.xml",
                       fmt::format("<templates><template address='{}'>{}</template></templates>", address, element));
  return Templates::Instantiate(address, parent);
}

void SceneFixture::Touch(PointerPhase phase, Vec2 point, int id) {
  Input::Queue(PointerEvent{phase, point, id});
  Scene::Step();
}

void SceneFixture::Tap(Vec2 point) { Drag(point, point, 0); }

void SceneFixture::Drag(Vec2 from, Vec2 to, int frames) {
  Touch(PointerPhase::Down, from);
  // With 10 frames the first move covers a tenth of the way and the last lands on the end point; 0
  // frames gives a tap.
  for (int frame = 1; frame <= frames; ++frame) Touch(PointerPhase::Move, glm::mix(from, to, 1.0f * frame / frames));
  Touch(PointerPhase::Up, to);
}

}  // namespace Hearth::Testing
