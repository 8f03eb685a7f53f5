// Turns the results of play into something to see: flights of rewards, effects and camera moves.
#pragma once

#include "buildings/domain/messages.h"
#include "obstacles/view/obstacle.h"
#include "production/domain/crafting/messages.h"
#include "production/domain/dining/messages.h"
#include "production/domain/fields/messages.h"
#include "quests/domain/messages.h"
#include "shop/domain/adverts/messages.h"

namespace Game::Scripts::UI {

class FlyingRewards;
class PopupScheduler;

// The handlers use _flights and _popups without testing them, so both must be bound before a
// message arrives.
class ResultReactions : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { _subscriptions.Clear(); }

  // Await the task to do something after the flight, or call Forget to go on at once.
  Task<> FlyFromWorld(std::vector<Resource> rewards, Vec2 position);
  void SpawnEachFlyingItemFromBuildingOnMap(Cell cell, const std::vector<Resource>& rewards);

  // The message comes by value, because the coroutine reads it again after waiting, when the
  // publisher's own may be gone. Handlers that take a reference do not wait.
  Task<> OnObstacleExploitOutbound(Obstacles::ExploitObstacleSuccess cleared);
  void ExplodeDynamiteSuccessHandler(const Obstacles::ExploitDynamiteSuccess& blast);
  void OnCraftClaimOutbound(const Vode::Craft::CraftClaimOutbound& result);
  void OnFoodEatOutbound(const Vode::Item::FoodEatOutbound& result);
  Task<> OnPlantClaimOutbound(Vode::Plant::PlantClaimOutbound result);
  void OnViewAdsOutbound(const Vode::Ads::AdsDailyViewOutbound& result);
  Task<> OnQuestCompleteOutbound(Vode::Quest::QuestCompleteOutbound result);
  // Ends as the camera sets off, not when it arrives.
  Task<> FocusCamOnQuestComplete(int questId);

  Ref<FlyingRewards> _flights;
  Ref<PopupScheduler> _popups;
  Ref<Node> _buttonFlashAds;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
