/*
 * Runs a rewarded advert from request to answer. SetAdsListener parks two listeners, ShowAds moves
 * them to the advert being shown, and the agent's events then pick one of them: an earned reward
 * leads to success, an end without one to failure. The success path goes through an outbound
 * message that this class also subscribes to, so other subscribers learn of the same reward.
 * SetAdsListener must come before each ShowAds, which uses the listeners up.
 */
#include "shop/domain/adverts/ads_rewarded_manager.h"

#include "engine/time/clocks.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/tracking/tracking_service.h"
#include "services/domain/analytics/advert_signals.h"
#include "services/domain/analytics/milestones.h"
#include "services/domain/segments/player_segment_service.h"
#include "shop/domain/adverts/ads_interstitial_manager.h"
#include "shop/domain/adverts/messages.h"

namespace Game::Scripts::Manager {

using Platform::AdInfo;

namespace {

void ReportRevenue(const AdInfo& advert) {
  // The report carries the player's id, so revenue that arrives before a player is loaded is not
  // reported.
  if (!Player::IsLoaded()) return;
  Singleton::Of<AppsFlyerManager>().LogAfAdsRevenue(Player::Id(), Singleton::Of<Platform::Adverts>().CountryCode(),
                                                    advert.UnitId, "reward_ads", advert.NetworkName, advert.Placement,
                                                    advert.Revenue, "USD");
}

}  // namespace

AdsRewardedManager::AdsRewardedManager() {
  Platform::AdEvents& events = _agent.Events();
  events.Loaded.Add([this](const AdInfo& advert) { OnAdsRewardLoadedEvent(advert); });
  events.RevenuePaid.Add(ReportRevenue);
  events.ReceivedReward.Add([this](const AdInfo& advert) { OnAdsReceivedReward(advert); });
  // A failed display and a closed advert share one handler, which tells by the flag whether an
  // answer is still owed.
  events.DisplayFailed.Add([this](const std::string&) { OnAdsEnded(); });
  events.Hidden.Add([this](const AdInfo&) { OnAdsEnded(); });
  events.Clicked.Add(
      [this](const AdInfo&) { VodeMessenger::Publish(Signals::AdsClick, {_placement, _source, _sourceId}); });

  VodeMessenger::SubscribeOutbound<Ads::AdsRewardReceiveOutbound>([this](const Ads::AdsRewardReceiveOutbound& view) {
    // The exchange empties _showing before the listener runs, so a ShowAds made from inside it can
    // store new listeners. The temporary holding the old ones lives until the end of the
    // statement, which keeps the running listener valid.
    InvokeListener(std::exchange(_showing, {}).OnSuccess, LogicCode::SUCCESS);
    Singleton::Of<Tracking::TrackingService>().IncreaseAds(view.Revenue);
  });
}

void AdsRewardedManager::SetAdsListener(Listener onSuccess, Listener onFailed) {
  _requested = {std::move(onSuccess), std::move(onFailed)};
}

// One asked for while another is showing finds none ready, and leaves the showing one's placement and answer alone.
void AdsRewardedManager::ShowAds(std::string placement, EarnSource source, SourceId sourceId) {
  // Taken out even when no advert is ready, so that listeners from a refused request cannot answer
  // a later one.
  Listeners requested = std::exchange(_requested, {});
  if (!_agent.IsAdsReadyNative()) return InvokeListener(requested.OnFailed, LogicCode::ADS_REWARD_NOT_READY);
  _placement = std::move(placement);
  _source = source;
  _sourceId = std::move(sourceId);
  _showing = std::move(requested);
  // Set before the agent is called, so that a display failure reported during the call still finds
  // an answer owed.
  _isAwaitingReward = true;
  _agent.ShowAdsNative(_placement);
}

// Taken out of the manager before it runs, since the listener may ask for another advert.
void AdsRewardedManager::InvokeListener(const Listener& listener, int logicCode) {
  if (listener) Log::Guard([&] { listener(logicCode); });
}

void AdsRewardedManager::OnAdsReceivedReward(const AdInfo& advert) {
  // Cleared first, so that the Hidden event that follows a reward does not also report a failure.
  _isAwaitingReward = false;
  LastShowAd = WallClock::Now();
  // Makes the interstitial's own interval start again from this reward.
  Singleton::Of<AdsInterstitialManager>().LastShowAd = LastShowAd;
  // Filled in before the outbound goes out, since answering that may run a listener that calls
  // ShowAds and changes _placement.
  const AdsViewMessage view{_placement, AdsFormat::REWARDED, advert.Revenue, advert};
  VodeMessenger::PublishOutbound(Ads::AdsRewardReceiveOutbound{
      .Placement = _placement, .Source = _source, .SourceId = _sourceId, .Revenue = advert.Revenue});
  VodeMessenger::Publish(Signals::AdsView, view);
}

// Fails the request at most once. Closed early, the flag is true, so OnFailed runs and the flag
// becomes false; a second end event then finds false and does nothing.
void AdsRewardedManager::OnAdsEnded() {
  if (std::exchange(_isAwaitingReward, false)) {
    InvokeListener(std::exchange(_showing, {}).OnFailed, LogicCode::ADS_REWARD_DISPLAY_FAILED);
  }
}

void AdsRewardedManager::OnAdsRewardLoadedEvent(const AdInfo& advert) {
  const auto network =
      std::ranges::find(advert.NetworkResponses, Platform::AdLoadState::Loaded, &Platform::AdNetworkResponse::State);
  // Without a network marked as loaded there is nothing to publish, and the one-time segment
  // update below stays unspent for a later load.
  if (network == advert.NetworkResponses.end()) return;
  VodeMessenger::Publish(Signals::AdsLoad, {advert.Revenue, *network});
  // The exchange returns the old value: false on the first load that gets here, which goes on to
  // update the segment, and true on later ones, which stop.
  if (std::exchange(_isUpdatedAdeCPM, true)) return;
  Player::Segment().UpdateeCPM(advert.Revenue);
  Singleton::Of<Segment::PlayerSegmentService>().DealPlayerSegment().Forget();
}

}  // namespace Game::Scripts::Manager
