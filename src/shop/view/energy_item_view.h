// Energy or dynamite in the shop's tab of them: for free, for an advert, or for gems.
#pragma once

#include "shop/view/shop_tab.h"

namespace Game::Scripts::UI {

struct EnergyItemData {
  enum class BuyType { Free, Ads, Buy, Use };
  enum class ItemType { Energy, Dynamite };

  // An advert slot, a dynamite type or an energy pack.
  int Id = 0;
  int64_t NumberReward = 0;
  // Gems; for an advert slot, its views a day.
  int64_t Cost = 0;
  BuyType TypeOfBuy{};
  ItemType TypeOfItem{};
  // The energy, or the dynamite as an item.
  Vode::Resource Resource;
};

class EnergyItemView : public ShopItemView<EnergyItemData> {
 public:
  static constexpr char Address[] = "energy_store_item";

 private:
  void SetupUI() override;
  void OnChoice() override;
  void ShowPrice();
  void OnWatchAds();
  bool IsDynamite() const { return data.TypeOfItem == EnergyItemData::ItemType::Dynamite; }
};

}  // namespace Game::Scripts::UI
