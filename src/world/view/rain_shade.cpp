#include "world/view/rain_shade.h"

#include "engine/core/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/scene/binder.h"

namespace Game::Scripts::Manager {

namespace {

constexpr Color ShadeColor = Color::Rgb(0x10203c);

}  // namespace

void RainShade::Draw(DrawList& list) {
  if (_alpha > 0) list.DrawBox(ViewCamera::Main().VisibleBounds(), ShadeColor.WithAlpha(_alpha));
}

}  // namespace Game::Scripts::Manager
