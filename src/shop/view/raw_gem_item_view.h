// A pack of gems in the shop's tab of what the store sells.
#pragma once

#include "gamedata/tables/shop_tables.h"
#include "shop/view/shop_all_iap_item_view.h"
#include "shop/view/shop_tab.h"

namespace Game::Scripts::UI {

struct RubiesRawPackData {
  const Csv::IAPProduct::Entry* Product = nullptr;
  const Csv::IAPRawPack::Entry* RawPack = nullptr;
};

class RawGemItemView : public ShopItemView<RubiesRawPackData> {
 public:
  static constexpr char Address[] = "raw_gem_item";

 private:
  void Bind(Binder& bind) override;
  void SetupUI() override;
  void OnChoice() override;

  Ref<Node> _tagBonus;
};

}  // namespace Game::Scripts::UI
