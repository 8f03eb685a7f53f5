/*
 * Lays a grid of clouds over the screen and slides it by one number, the cover: 0 is open, 1 is
 * closed. SetCover places the clouds and fades the sky for a given cover. Closing, idling and
 * opening share _move, so a new call ends whatever move is still running.
 */
#include "ui/overlays/cloud_activity_loading.h"

#include "engine/render/view.h"
#include "ui/view.h"

namespace Game::Scripts {

constexpr float CloudSeconds = 0.7f;
constexpr Vec2 CloudPitch{560, 290};
// The sky fills the gaps between the clouds only over this last share of the closing.
constexpr float SkyShare = 0.25f;

void CloudActivityLoading::Bind(Binder& bind) {
  bind(_sky, "sky");
  bind(_cloudLayer, "clouds");
}

void CloudActivityLoading::OnCreate() {
  // Cells needed from the middle to each edge, rounded up: a 1920 by 1080 screen gives 2 and 2, so
  // 5 columns by 5 rows.
  const Vec2 reach = glm::ceil(Screen::Size() / 2.0f / CloudPitch);
  const int columns = RoundToInt(reach.x), rows = RoundToInt(reach.y);
  for (int row = rows; row >= -rows; --row) {
    for (int column = -columns; column <= columns; ++column) {
      const std::string period = std::to_string(3 + _clouds.size() % 4);
      auto& cloud = Templates::Instantiate<Rect>("transition_cloud", *_cloudLayer, {{"period", period}});
      // Rows shift a quarter cell in alternate directions to stagger the clouds. The shift also
      // keeps Rest.x from being 0, so every cloud has a side to leave by.
      _clouds.push_back({cloud, CloudPitch * Vec2(column + (row % 2 == 0 ? 0.25f : -0.25f), row)});
    }
  }
  SetCover(0);
}

Task<> CloudActivityLoading::ToCloseAnimation() {
  _isClosedTransiting = true;
  return MoveTo(1);
}

void CloudActivityLoading::ToIdleAnimation() {
  _isClosedTransiting = false;
  // Ended before the cover is set, or a move still running would pull the clouds off 1 again.
  _move.Kill();
  SetCover(1);
}

Task<> CloudActivityLoading::ToOpenAnimation() { return MoveTo(0); }

Task<> CloudActivityLoading::MoveTo(float cover) {
  _move.Kill();
  _move = Tween::Value(*this, _cover, cover, CloudSeconds, [this](float now) { SetCover(now); }).Eased(Ease::InOutSine);
  co_await _move;
}

void CloudActivityLoading::SetCover(float cover) {
  _cover = cover;
  // Stays at 0 up to a cover of 0.75, then climbs: 0.9 gives 0.6, and 1 gives 1.
  _sky->SetAlpha(std::max(1 - (1 - cover) / SkyShare, 0.0f));
  const float away = (Screen::Size().x / 2 + CloudPitch.x) * (1 - cover);
  for (const Cloud& cloud : _clouds) cloud.Box->SetOffset(cloud.Rest + Vec2(std::copysign(away, cloud.Rest.x), 0));
}

}  // namespace Game::Scripts
