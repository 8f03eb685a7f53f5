// The advert that UiExtension::TriggerModalWatchAds offers for a missing resource while the day's allowance lasts.
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "quests/domain/tutorial_service.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "shop/domain/adverts/messages.h"
#include "ui/overlays/toast_utils.h"
#include "ui/ui_extension.h"

namespace Game::Scripts::UiExtension {

namespace {

constexpr int Feature = FeatureType::ADS_RESOURCE_LACK;

// Null means that there is nothing to offer: the feature is locked, the tutorial is unfinished,
// the allowance is used up, no reward matches the lacking resource, or that reward is cooling
// down.
const Csv::AdsDailyEntry* FindOffer(const Resource& lacking) {
  Ads::AdsDailyWithRegenTime& allowance = Player::DailyReward().AdsResourceLack;
  if (!allowance.IsAdsUnlocked(Feature).first) return nullptr;
  // Refreshed before StackNumber is read below, so that the test sees the current count.
  allowance.RefreshAdsStack(Feature);
  if (!Vode::Tutorial::TutorialStatus::Current().IsCompleted() || allowance.StackNumber < 1) return nullptr;
  const auto id = VodeLoader::GetCsv<Csv::AdsResourceLackRewardData>().GetRewardIdExistResource(lacking);
  if (!id || allowance.IsInRewardCooldown(Feature, *id)) return nullptr;
  return Ads::AdsUtils::GetAdsDailyEntry(Feature, *id);
}

void ShowAdvert(int rewardId, const Callback& onFailed) {
  auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
  // The listener is set before ShowAds, so that it is in place for whichever result comes. Both
  // handlers hold copies, since they may run after this function has returned.
  adverts.SetAdsListener(
      [rewardId](int) {
        // Nothing is added to the player here; a finished view is only announced, with the
        // reward's id.
        VodeMessenger::PublishInbound(Ads::AdsDailyViewInbound{
            .RewardId = rewardId, .FeatureType = Feature, .PlacementId = AdsRewardPlacement::RESOURCE_LACK});
      },
      [onFailed](int code) {
        ToastUtils::ShowLogicCode(code);
        if (onFailed) onFailed();
      });
  adverts.ShowAds(AdsRewardPlacement::RESOURCE_LACK, EarnSource::AdsResourceLack, rewardId);
}

}  // namespace

// True tells the caller that the offer is being opened, not that an advert was watched. On false
// nothing opens and onNoClick is not called.
bool TriggerModalWatchAds(const Resource& reward, bool disableBlurOnClose, Callback onNoClick) {
  const Csv::AdsDailyEntry* offer = FindOffer(reward);
  if (!offer) return false;
  // Declining the offer and failing to show the advert both end in onNoClick, the failure after a
  // toast with its code. The id is copied because the click comes after this call returns.
  const Callback onYesClick = [id = offer->id, onNoClick] { ShowAdvert(id, onNoClick); };
  // The modal presents only the entry's first reward, so the list must not be empty.
  OpenModalWatchAds(offer->rewards.front(), onYesClick, onNoClick, disableBlurOnClose).Forget();
  return true;
}

}  // namespace Game::Scripts::UiExtension
