// The shop's tabs of what the store sells for money: the packs of gems, and a list of every other product.
#pragma once

#include "gamedata/tables/shop_tables.h"
#include "shop/view/shop_tab.h"

namespace Game::Scripts::UI {

struct RubiesRawPackData {
  const Csv::IAPProduct::Entry* Product = nullptr;
  const Csv::IAPRawPack::Entry* RawPack = nullptr;
};

struct AllIAPItemData {
  // The product id.
  std::string Type;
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

class ShopAllIAPItemView : public ShopItemView<AllIAPItemData> {
 public:
  static constexpr char Address[] = "all_iap_item";

  // What the player reads for a product: its offer's title, and what it holds.
  static std::string ProductName(const std::string& productId);
  static std::string ProductContents(const std::string& productId);

 private:
  void SetupUI() override;
  // Opens the popup that sells it, over the shop.
  void OnChoice() override;
};

class GemTab : public ShopTab<RawGemItemView> {
 public:
  using ShopTab::ShopTab;
  void ShowTab(int selectDataIndex) override;

 private:
  Rows BuildRows() const override;
};

class AllIAPTab : public ShopTab<ShopAllIAPItemView> {
 public:
  using ShopTab::ShopTab;

 private:
  Rows BuildRows() const override;
};

}  // namespace Game::Scripts::UI
