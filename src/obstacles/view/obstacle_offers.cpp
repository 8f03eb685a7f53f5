// What an obstacle offers to a player who cannot pay for it.
#include "obstacles/view/obstacle.h"

#include "gamedata/obstacle_ids.h"
#include "ui/view.h"

namespace Game::Scripts::Obstacles {

int Obstacle::GetTabShopToRecommend() const {
  return OriginCost().IsMoney(MoneyType::ENERGY) ? ShopTabCategory::ENERGY : ShopTabCategory::BUILDING;
}

bool Obstacle::IsAdsAvailable() const { return false; }

void Obstacle::TriggerModal() {
  const Resource cost = Cost();
  if (TriggerPacks(cost)) return;
  if (ObstacleUtils::IsNeedItemRare(cost)) return ToastUtils::ShowLogicCode(LogicCode::NOT_ENOUGH_RESOURCES);
  UiExtension::OpenModal(ModalKeys::Shop, {GetTabShopToRecommend()}).Forget();
}

bool Obstacle::TriggerPacks(const Resource& cost) {
  if (!ObstacleUtils::IsNeedKey(cost)) return false;

  exploitChestWithKey.Clear();
  exploitChestWithKey.On(Signals::ExploitChestWithKey, [this](Cell chest) {
    if (chest == tileMapPos) Exploit();
  });
  UiExtension::OpenModal(ModalKeys::ChestHint, {cost, tileMapPos}).Forget();
  return true;
}

}  // namespace Game::Scripts::Obstacles
