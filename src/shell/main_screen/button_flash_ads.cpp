/*
 * Alternates between a wait and a short offer of a reward for an advert. A wait registers with the
 * time service; the tick that finds it over unregisters and either shows the button or starts
 * another wait. An offer ends by its ring running out or by a click, and both paths go through
 * Disable before the next wait. _isCanTrigger is false from the start of a wait until the offer
 * ends, which keeps two waits from overlapping.
 */
#include "shell/main_screen/button_flash_ads.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/base/time/device_pacing.h"
#include "kernel/domain/application.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "services/domain/state/player_segment.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "shop/domain/adverts/messages.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

constexpr float OfferSeconds = 20;
// The segment group that watches the most adverts waits less.
constexpr int KeenViewerGroup = 3;
constexpr int KeenViewerInterval = 120;

bool CanShowButtonAd() {
  auto& allowance = Player::DailyReward().AdsFlash;
  // Refreshed before it is read, so that the count is up to date.
  allowance.RefreshAdsStack(FeatureType::ADS_FLASH);
  return allowance.StackNumber >= 1;
}

}  // namespace

void ButtonFlashAds::Bind(Binder& bind) {
  bind(_button, "button_flash_ads");
  bind(_imageReward, "icon");
  bind(_imageProgress, "ring");
  bind(_textNumber, "amount");
}

void ButtonFlashAds::Initialize() {
  AddListener(_button, this, &ButtonFlashAds::OnClickFlashAds);
  // Must be set before the first trigger, which multiplies it into the running wait.
  _intervalBetweenAds = Player::Segment().Group == KeenViewerGroup
                            ? KeenViewerInterval
                            : VodeLoader::GetCsv<Csv::AdsFlashConfig>().Config.intervalBetweenAds;
  TriggerShowButtonAds(1);
}

void ButtonFlashAds::OnDestroy() {
  // The loop sounds only while the ring drains, so a playing tween tells that there is a sound to
  // stop.
  if (_tween.IsPlaying() && !HearthJournalApplication::IsQuitting()) AudioManager::Current().StopLoopSfx();
}

void ButtonFlashAds::TriggerShowButtonAds(int factor) {
  // While the feature is locked no wait starts and nothing is registered, so a later call has to
  // begin the cycle.
  if (!_isCanTrigger || !Player::DailyReward().AdsFlash.IsAdsUnlocked(FeatureType::ADS_FLASH).first) return;
  _isCanTrigger = false;
  _timeStartCoolDown = WallClock::Now();
  // With an interval of 120, a factor of 2 waits 240 seconds.
  _interval = factor * _intervalBetweenAds;
  TimeUpdateService::Register(*this);
}

Task<> ButtonFlashAds::UpdateAtFixedInterval() {
  // The wait is counted on the device's clock, which the correction to the server's time does not move.
  if (!IsActiveAndEnabled() || !IsDeviceIntervalOver(_timeStartCoolDown, std::chrono::seconds(_interval))) return {};
  TimeUpdateService::Unregister(*this);
  const auto* row = VodeLoader::GetCsv<Csv::AdsFlashRewardData>().data.Find(REWARD_ID);
  if (CanShowButtonAd() && TutorialManager::IsCompleted() && row && !row->rewards.empty()) {
    ShowButton(row->rewards.front(), OfferSeconds);
  } else {
    // Has to be set first, or TriggerShowButtonAds would return at once and the cycle would end
    // here.
    _isCanTrigger = true;
    TriggerShowButtonAds(1);
  }
  return {};
}

void ButtonFlashAds::ShowButton(const Resource& reward, float timeDuration) {
  _imageReward->SetSprite(SpriteUtils::GetResourceSprite(reward, true));
  _textNumber->SetNumber(reward.resourceNumber);
  _imageProgress->SetFill(1);
  // Linear, so the ring is a true clock: half full after 10 of the 20 seconds.
  _tween = Tween::Fill(*_imageProgress, 0, timeDuration).Eased(Ease::Linear).OnComplete([this] { OnTimeOut(); });
  _button->SetActive(true);
  AudioManager::Current().PlayLoopSfx(Sfx::Clock);
}

void ButtonFlashAds::OnTimeOut() {
  Disable();
  const bool isEnergyFull = Player::Money().GetMoney(MoneyType::ENERGY) >= Player::Building().GetEnergyLimit();
  // A player whose energy is at its limit waits twice as long for the next offer.
  TriggerShowButtonAds(isEnergyFull ? 2 : 1);
}

void ButtonFlashAds::OnClickFlashAds() {
  Disable();
  // The answer may come after this widget is gone, so the reference is tested before use. The next
  // wait starts with that answer, not with the click.
  const auto waitAgain = [self = Ref<ButtonFlashAds>(this)](int) {
    if (self) self->TriggerShowButtonAds(1);
  };
  const auto onFinishVideo = [waitAgain](int code) {
    VodeMessenger::PublishInbound(Vode::Ads::AdsDailyViewInbound{
        .RewardId = REWARD_ID, .FeatureType = FeatureType::ADS_FLASH, .PlacementId = AdsRewardPlacement::FLASH_ADS});
    waitAgain(code);
  };
  auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
  adverts.SetAdsListener(onFinishVideo, waitAgain);
  adverts.ShowAds(AdsRewardPlacement::FLASH_ADS, EarnSource::AdsFlash, REWARD_ID);
}

// Shared by the timeout and the click. Killing the tween keeps a clicked offer from timing out as
// well. It only permits the next wait; the caller has to start it.
void ButtonFlashAds::Disable() {
  _tween.Kill();
  AudioManager::Current().StopLoopSfx();
  _button->SetActive(false);
  _isCanTrigger = true;
}

}  // namespace Game::Scripts::UI
