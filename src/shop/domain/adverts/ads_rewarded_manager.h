// Shows a rewarded advert and tells the caller whether the player earned the reward. What it grants is the caller's
// business:
//
//   auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
//   adverts.SetAdsListener([](int) { /* publish the feature's request */ }, [](int code) { /* show the code */ });
//   adverts.ShowAds(AdsRewardPlacement::CRAFTING, EarnSource::AdsCrafting, itemType);
#pragma once

#include <functional>

#include "gamedata/sources.h"
#include "shop/domain/adverts/ads_agent.h"

namespace Game::Scripts::Manager {

namespace AdsRewardPlacement {
inline constexpr auto FLASH_ADS = "flash_ads";
inline constexpr auto RESOURCE_LACK = "resource_lack";
inline constexpr auto ENERGY_SHOP = "energy_shop";
inline constexpr auto DYNAMITE_SHOP = "dynamite_shop";
inline constexpr auto DINING_TABLE = "dining_table_ads";
inline constexpr auto CRAFTING = "crafting";
inline constexpr auto ANIMAL = "animal";
inline constexpr auto BUILDING_RESOURCE = "building_resource";
inline constexpr auto OBSTACLE = "obstacle";
inline constexpr auto MINI_GAME_TICKET = "mini_game_ticket";
inline constexpr auto MINI_GAME_2048_BONUS_TURN = "mini_game_2048_bonus_turn";
inline constexpr auto MINI_GAME_FLIP_CARD_BONUS_TURN = "mini_game_flip_card_bonus_turn";
}  // namespace AdsRewardPlacement

class AdsRewardedManager {
 public:
  // Takes a LogicCode, and may be empty. It can outlive a view, so it should hold a Ref to one.
  using Listener = std::function<void(int code)>;

  AdsRewardedManager();

  // Exactly one of the two answers the next ShowAds; an advert closed early has failed. One asked for while another is
  // on its way to the screen is not ready, and the one on screen keeps its own answer.
  void SetAdsListener(Listener onSuccess, Listener onFailed);
  void ShowAds(std::string placement, EarnSource source, SourceId sourceId = {});
  void LoadAds() { _agent.LoadAdsNative(); }

  // When an advert last paid, on the device's clock.
  DateTime LastShowAd = ZeroDateTime;

 private:
  struct Listeners {
    Listener OnSuccess;
    Listener OnFailed;
  };

  static void InvokeListener(const Listener& listener, int logicCode);
  void OnAdsReceivedReward(const Platform::AdInfo& advert);
  void OnAdsEnded();
  void OnAdsRewardLoadedEvent(const Platform::AdInfo& advert);

  std::string _placement;
  EarnSource _source{};
  SourceId _sourceId;
  // For the next ShowAds, and for the advert being shown.
  Listeners _requested;
  Listeners _showing;
  bool _isAwaitingReward = false;
  bool _isUpdatedAdeCPM = false;
  AdsAgent _agent{Platform::AdFormat::Rewarded};
};

}  // namespace Game::Scripts::Manager

namespace Game::Scripts {

namespace AdsRewardPlacement = Manager::AdsRewardPlacement;

}
