// One order's card in a merchant's modal. When its order is finished it turns over to the next one.
#pragma once

#include "engine/tween/tween.h"
#include "orders/domain/state/player_merchant.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

class MerchantOrderItemView : public Widget {
 public:
  // Without an order the card is hidden.
  void Initialized(Shared<Merchant::PlayerMerchantOrder> order, int merchantType);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override { _subscriptions.Clear(); }
  void Subscribe();
  // Taps are ignored while the card turns over.
  void OnTap(const Ref<Button>& button, std::function<void()> action);
  void SetupUI();
  void UpdateGem();

  template <class Request>
  std::function<void()> Publishing() const;
  void OnClickQuickComplete();
  void OnClickChange();
  void OnClickShowInfo();
  void OnClickFind();
  void CloseInfo();

  void OnOrderFinished(const auto& result, int orderId, bool isDelivered);
  void Animate(Shared<Merchant::PlayerMerchantOrder> next, bool isDelivered);

  Ref<Rect> _rectCard;
  Ref<Node> _infoPanel;
  Ref<ResourceView> _item;
  Ref<Label> _textName, _textInfo, _textPrice, _textPriceChange;
  Ref<BoostUpIcon> _boostUpIcon;
  Ref<Button> _buttonComplete, _buttonQuickComplete, _buttonDelete, _buttonChange, _buttonShowInfo, _buttonFind;

  int _merchantType = 0;
  Shared<Merchant::PlayerMerchantOrder> _playerMerchantOrder;
  Tween _animationSequence;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
