/*
 * Turns the community page's two actions into requests on the message bus and shows their results,
 * which are heard only while the page is enabled. Joining opens the community and asks for its
 * reward; the answer sends the reward flying and redraws the page from the player's tracking
 * record. A gift code leaves by the send button or by submitting the field, and its answer opens
 * the reward modal or a toast.
 */
#include "services/view/community/modal_community.h"

#include "engine/ui/text_input.h"
#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "kernel/domain/state/player.h"
#include "services/domain/analytics/button_tracker.h"
#include "services/domain/community/community_utils.h"
#include "services/domain/gift_codes/gift_code_claim_service.h"
#include "services/domain/state/player_tracking.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts {
namespace {

// Inner blanks stay: " AB 1\n" has its first character at 1 and its last at 4, so four are kept,
// "AB 1". Text of blanks alone gives "", since substr would throw if started at npos.
std::string Trimmed(const std::string& text) {
  constexpr char Blanks[] = " \t\r\n";
  const size_t first = text.find_first_not_of(Blanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

void OnGiftCodeClaimed(const GiftCode::GiftCodeClaimOutbound& result) {
  if (!result.IsSuccess()) return ToastUtils::ShowLogicCode(result.ResultCode);
  UiExtension::OpenModalReward(result.Rewards, false, false).Forget();
}

}  // namespace

void ModalCommunity::Bind(Binder& bind) {
  bind(_buttonJoin, "button_join");
  bind(_rewardInfo, "reward");
  bind(_giftCodePanel, "gift_code");
  bind(_codeInputField, "code");
  bind(_buttonSendCode, "button_send_code");
}

void ModalCommunity::OnCreate() {
  AddListener(_buttonJoin, this, &ModalCommunity::OnClickJoin);
  AddListener(_buttonSendCode, this, &ModalCommunity::OnClickSendGiftCode);
  _codeInputField->Submitted.Add(*this, &ModalCommunity::OnClickSendGiftCode);
  _giftCodePanel->SetActive(
      Singleton::Of<NimbrelRemoteConfig>().GetValueAsBool(FirebaseRemoteConfigKey::GIFT_CODE_ENABLED));
  UpdateUI();
}

void ModalCommunity::OnEnable() {
  _subscriptions.On<Community::CommunityJoinOutbound>(this, &ModalCommunity::OnCommunityJoined);
  _subscriptions.On<GiftCode::GiftCodeClaimOutbound>(OnGiftCodeClaimed);
}

void ModalCommunity::UpdateUI() {
  const std::vector<Resource> rewards = Community::CommunityService::GetRewards();
  const bool hasReward = !Player::Tracking().IsCommunityRewardClaimed && !rewards.empty();
  _rewardInfo->SetActive(hasReward);
  // Only the first reward is shown, and front() is reached only once the list is known not to be
  // empty.
  if (hasReward) _rewardInfo->Set(rewards.front());
}

void ModalCommunity::OnClickJoin() {
  CommunityUtils::OpenFacebookCommunity();
  FirebaseButtonTracker::LogSocialClick();
  VodeMessenger::PublishInbound(Community::CommunityJoinInbound());
}

void ModalCommunity::OnCommunityJoined(const Community::CommunityJoinOutbound& result) {
  if (!result.IsSuccess()) return;
  // The position is read before UpdateUI, which may hide the reward view the flight starts from.
  VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI, {result.Rewards, _rewardInfo->GetNode().Position()});
  UpdateUI();
}

void ModalCommunity::OnClickSendGiftCode() {
  VodeMessenger::PublishInbound(GiftCode::GiftCodeClaimInbound{.Code = Trimmed(_codeInputField->Text())});
}

}  // namespace Game::Scripts
