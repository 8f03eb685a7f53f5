// The settings' second page: the way to the community, which pays once, and the field for gift codes.
#pragma once

#include "services/domain/community/community_service.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

class ModalCommunity : public Widget {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _subscriptions.Clear(); }

  void UpdateUI();
  void OnClickJoin();
  void OnCommunityJoined(const Community::CommunityJoinOutbound& result);
  void OnClickSendGiftCode();

  Ref<Button> _buttonJoin, _buttonSendCode;
  Ref<ResourceView> _rewardInfo;
  Ref<Node> _giftCodePanel;
  Ref<TextInput> _codeInputField;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts
