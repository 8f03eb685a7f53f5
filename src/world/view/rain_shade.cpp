#include "world/view/rain_shade.h"

#include "engine/core/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/draw_list.h"
#include "engine/scene/binder.h"

namespace Game::Scripts::Manager {

namespace {

constexpr Color ShadeColor = Color::Rgb(0x10203c);

}  // namespace

void RainShade::Draw(DrawList& list) {
  // Over all that is drawn before it, with no pass over the screen.
  list.ShadeAll(ShadeColor.WithAlpha(_alpha));
}

}  // namespace Game::Scripts::Manager
