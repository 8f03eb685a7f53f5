/*
 * Places the ring at a screen point, then grows it from 0.2 to full size while its alpha falls
 * from 0.7 to 0 over the same 0.35 seconds.
 */
#include "ui/overlays/ripple_item_view.h"

#include "ui/widgets/pooled_views.h"

namespace Game::Scripts {

constexpr float SpreadSeconds = 0.35f;
constexpr float StartScale = 0.2f;
constexpr float StartAlpha = 0.7f;

void RippleItemView::Initialize(Vec2 screenPoint) {
  GetRect().SetScreenPosition(screenPoint);
  GetRect().SetAlpha(StartAlpha);
  GetNode().SetLocalScale(StartScale);
  Tween::Scale(GetNode(), 1, SpreadSeconds);
  Tween::Fade(GetRect(), 0, SpreadSeconds).Eased(Ease::InQuad).OnComplete([this] { ReturnView(Address, GetNode()); });
}

}  // namespace Game::Scripts
