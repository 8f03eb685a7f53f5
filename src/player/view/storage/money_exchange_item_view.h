// One item in the storage. A tap opens its description and a button that gives it away for experience, a unit at a
// time.
#pragma once

#include "engine/ui/controls.h"
#include "kernel/domain/messages.h"
#include "player/domain/items/storage_rows.h"
#include "player/view/storage/money_exchange_holder.h"
#include "ui/lists/prefab_item_view.h"

namespace Game::Scripts {

class MoneyExchangeItemView : public PrefabItemView<MoneyExchangeItemViewData> {
 public:
  static constexpr char Address[] = "money_exchange_item";
  static constexpr float TIME_HIDE_INFO = 3;

  void Init() override;
  void SetupUI() override;
  void RefreshCellView() override;
  void SetDisable(bool isActive) override;
  void OnSelect() override;
  // Points the hint hand at the exchange button, when that is called for.
  Task<> ShowExchangeEXPTutorial();
  static bool IsShowExchangeTutorial();

  std::function<void()> OnClickFind;
  // Told when the exchange button is taken hold of and let go.
  std::function<void(bool isDisable)> DisableScroll;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowItemView();
  void HideHint();
  void EnableScroll() const;
  void OnExchange(bool isHeld);
  void OnItemExchangeHandler(const Item::ItemExchangeOutbound& result);

  bool _isSelecting = false;
  bool _isShowSoftTutorial = false;
  Ref<Image> _currencyIcon;
  Ref<Label> _itemNumber, textExpReward, itemName, lockedText, textItemInfo;
  Ref<Rect> exchangeIcon, _iconAnchor;
  Ref<Node> _lock, _infoPanel;
  Ref<MoneyExchangeHolder> _exchangeButton;
  Ref<Button> buttonFind;
  Tween _lift;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts
