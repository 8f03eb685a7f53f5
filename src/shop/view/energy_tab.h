// The shop's tab of energy and dynamite: for free, for an advert, or for gems.
#pragma once

#include "shop/view/energy_item_view.h"
#include "shop/view/shop_tab.h"

namespace Game::Scripts::UI {

class EnergyTab : public ShopTab<EnergyItemView> {
 public:
  using ShopTab::ShopTab;
  void ShowTab(int selectDataIndex) override;
  int SelectItemById(int itemId) override { return IndexOf(itemId, &EnergyItemData::Id); }

 private:
  Rows BuildRows() const override;
  Task<> SelectIfFree(int row);
  void OnSlotPaid(const Resource& reward);
  void FlyFromSelectedCard(const Resource& reward, int flyingStyle);
};

}  // namespace Game::Scripts::UI
