/*
 * Shows an amount just paid as a label that rises for 1.5 seconds and then goes back to the pool
 * it was rented from.
 */
#include "buildings/view/spend_money_view.h"

#include "ui/assets/map_scene_pool_manager.h"
#include "ui/view.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Buildings {
namespace {

constexpr Vec2 Rise{0, 0.75f};
constexpr float RiseSeconds = 1.5f;

}  // namespace

void SpendMoneyView::Bind(Binder& bind) {
  bind(_textAmount, "amount");
  bind(_icon, "icon");
}

void SpendMoneyView::Show(const Resource& cost, Vec2 worldPosition) {
  const Ref<SpendMoneyView> view = MapManager::Instance()->mapScenePoolManager->Rent(Address).Get<SpendMoneyView>();
  view->GetNode().SetPosition(worldPosition);
  view->_icon->SetSprite(SpriteUtils::GetResourceSprite(cost));
  view->Active(cost.resourceNumber);
}

void SpendMoneyView::Active(int64_t amount) {
  _textAmount->SetText(fmt::format("-{}", amount));
  SetActive(true);
  _anim = Tween::MoveBy(GetNode(), Rise, RiseSeconds).OnComplete([this] { Hide(); });
}

void SpendMoneyView::Hide() {
  // Without this, a view hidden early would go on rising in the pool and be returned a second time
  // when the tween completed.
  _anim.Kill();
  // When the map is gone there is no pool left to return to.
  if (const auto map = MapManager::Instance()) map->mapScenePoolManager->Return(Address, Ref<Node>(GetNode()));
}

}  // namespace Game::Scripts::Buildings
