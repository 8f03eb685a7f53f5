// A screen canvas with helpers to fill and measure it.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/rect.h"
#include "scene_support/scene_fixture.h"

namespace Hearth::Engine {

class CanvasFixture : public Testing::SceneFixture {
 protected:
  static constexpr Vec2 Middle{960, 540};

  void Given(const std::string& elements) { canvas = Make("<Canvas>" + elements + "</Canvas>"); }

  template <class T = Rect>
  T& The(std::string_view name) const {
    return *Ref(Ref(canvas->Find(name))->Get<T>());
  }

  // Left, bottom, width and height on the screen.
  std::array<int, 4> Box(std::string_view name) const {
    const Bounds box = The(name).ScreenBounds();
    return {RoundToInt(box.Min.x), RoundToInt(box.Min.y), RoundToInt(box.Size().x), RoundToInt(box.Size().y)};
  }

  Ref<Node> canvas;
};

}  // namespace Hearth::Engine
