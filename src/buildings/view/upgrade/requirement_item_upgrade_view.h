// One cost of an upgrade: the player puts the item into its slot, buys what is missing, or goes to find it.
#pragma once

#include <functional>

#include "buildings/view/upgrade/upgrade_use_button.h"
#include "ui/view_fwd.h"

namespace Com::Orvan::Vode::Item {
struct ItemBuyOutbound;
}

namespace Game::Scripts::Buildings {

struct RequirementItemUpgradeData {
  // Of the cost in its construction row, and of its slot in the building's record.
  int Index = 0;
  Resource RequireItem;
  Cell BuildingPosition;
  // The cell keeps these two up to date.
  int64_t playerResourceNumber = 0;
  bool isUsed = false;
};

class RequirementItemUpgradeView : public Widget {
 public:
  static constexpr char Address[] = "upgrade_require_item";

  struct Callbacks {
    std::function<void()> OnClickFind, OnUpdatePrice, OnTutorialLack;
  };

  void Initialize(RequirementItemUpgradeData data, Callbacks callbacks);
  // Reads the slot and the player's stock anew.
  void UpdateUI();

  bool IsLackResource() const { return Missing() > 0; }
  // The gems for what is missing, before and after the day's discount.
  int64_t GetOriginTotalPrice() const { return OriginCost().resourceNumber; }
  int64_t GetTotalPrice() const;
  // Points the hand at the find button.
  void ShowTutorialLackResource();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override;

  int64_t Missing() const;
  Resource OriginCost() const;
  void SetupUI();
  void OnClickUse();
  void OnClickBuyItem();
  void BuyMissing();
  void OnItemBuyOutbound(const Item::ItemBuyOutbound& result);
  void OnItemUpdated(const Resource& item);

  RequirementItemUpgradeData _data;
  Callbacks _callbacks;
  // A purchase from this cell is under way.
  bool _isBuyItem = false;
  bool _isHasTutorial = false;
  SubscriptionBag _subscriptions;

  Ref<Image> _icon;
  Ref<Node> _iconUsed;
  Ref<Label> _textName, _textNumber, _textPrice;
  Ref<Button> _buttonUse, _buttonBuy, _buttonFind;
  Ref<UpgradeUseButton> _useLook;
  Ref<BoostUpIcon> _boostUpIcon;
};

}  // namespace Game::Scripts::Buildings
