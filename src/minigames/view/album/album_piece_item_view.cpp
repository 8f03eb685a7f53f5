/*
 * Throws a cover off the photo along a random arc, to the left or right, and hides it at the end.
 */
#include "minigames/view/album/album_piece_item_view.h"

#include "engine/core/random.h"
#include "minigames/domain/album/puzzle_services.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

using namespace MoneyConstant;

Tween AlbumPieceItemView::FallDown() {
  constexpr float Seconds = 1.5f, SwellSeconds = 0.5f, Drop = 1000;
  const float side = Random::Range(0, 2) == 0 ? -1 : 1;
  const auto angle = static_cast<float>(Random::Range(90, 180));
  const float reach = side * Random::Range(100.0f, 200.0f);
  const float hop = Random::Range(50.0f, 100.0f);
  const float drift = Random::Range(1.5f, 2.0f);

  Node& node = GetNode();
  node.SetAsLastSibling();
  const Vec2 start = node.LocalPosition();
  // With side 1, reach 150, hop 80 and drift 1.5 the offsets are (75, 80), (150, 0) and (225,
  // -1000): up, back to the starting height, then far below.
  const std::vector path{start + Vec2(reach / 2, hop), start + Vec2(reach, 0), start + Vec2(reach * drift, -Drop)};
  // The swell runs beside the returned tween and lasts as long: 0.5 s up, 1 s down.
  Tween::Sequence(*this)
      .Then(Tween::Scale(node, 1.25f, SwellSeconds))
      .Then(Tween::Scale(node, 0.75f, Seconds - SwellSeconds));
  return Tween::Sequence(*this)
      .Then(Tween::Path(node, path, Seconds).Eased(Ease::InQuad))
      .Join(Tween::Rotate(node, -side * angle, Seconds).Eased(Ease::OutQuad))
      .Call([this] { SetActive(false); });
}

}  // namespace Game::Scripts::UI
