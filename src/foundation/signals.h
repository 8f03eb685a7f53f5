// The game-wide signals: notifications that have no answer. A signal whose payload belongs to a feature or points at a
// view is declared beside that payload, in the same namespace Signals. A flag without a comment carries no meaning.
#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Adapter::Publisher {

enum class MessageType {
  ApplicationPause = 0,
  ApplicationFocus = 1,
  ApplicationTimeSynced = 2,
  ApplicationTimeDisconnected = 3,
  OnCameraZoom = 4,
  ClickOnMap = 5,
  PickCharacter = 6,
  SelectBuildingItemUi = 7,
  ShowUIGamePlay = 8,
  HideUIGamePlay = 9,
  UpdateUIGamePlay = 10,
  NewDay = 11,
  ExploitObstacle = 12,
  ExploitObstacleSuccess = 13,
  TriggerNewEvent = 14,
  TriggerRankingReward = 15,
  CharacterDoneJob = 16,
  FindQuestTarget = 17,
  FindItems = 18,
  LoadingStatusUpdate = 19,
  LoadingStatusFinished = 20,
  LoadingStatusFirstTime = 21,
  RemoveQuestCellGoToMapEvent = 22,
  AdsView = 23,
  AdsClick = 24,
  AdsLoad = 25,
  PurchaseSuccess = 26,
  PurchaseFailed = 27,
  GenMap = 30,
  TriggerConversation = 31,
  FinishConversation = 32,
  ShowFlyingRewardFromUI = 33,
  ShowOffWorldSpaceFlyingRewards = 34,
  ShowFlyingRankingPoint = 35,
  FlyingItemReached = 36,
  ForceUpdateTextResource = 37,
  BuildingCraftTimeComplete = 38,
  ShowRewardPanel = 39,
  CloseRewardPanel = 40,
  CloseModalDailyCheckInOnNewDay = 41,
  CompletedBuilding = 42,
  ShowDiningTableCap = 43,
  ShowHandAfterTutorial = 44,
  ExploitChestWithKey = 45,
  AutoOpenModal = 46,
  TriggerModalPiggyBank = 47,
  ReloadPackButton = 48,
  TriggerEventPack = 49,
  TriggerReview = 50,
  TriggerReviewStore = 51,
  TriggerRemoveAds = 52,
  UpdateNotification = 53,
  ObstacleStateUpdate = 54,
  ClearHighLightObstacles = 55,
  ShowAnimalHint = 56,
  UpdateCharacterPosition = 57,
  CloseMerchantInfo = 58,
  TryClaimMerchantReward = 59,
  UpdateVersionLater = 60,
  DataMoneyUpdated = 61,
  DataItemUpdated = 62,
  DataAvatarUpdated = 63,
  DataFrameUpdated = 64,
  DataDecorationUpdated = 65,
  DataLevelUpdated = 66,
  DataBuildingUpdated = 67,
  DestroyLastScene = 68,
  ReturnQuestTargetResult = 69,
  CloseModalForAutoPlay = 70,
  RequestSaveData = 71,
  FinishMoveBuilding = 72,
  NotifyDeleteMap = 73,
  SwitchAccount = 74,
  ShakeByDynamite = 75,
  AdsInitSuccess = 76,
};

struct ClickOnMap {
  Vec3 position{};
};

struct OnCameraZoom {
  float size = 0;
  float sizeMin = 0;
  float sizeMax = 0;
};

}  // namespace Com::Orvan::Vode::Adapter::Publisher

namespace Com::Orvan::Vode {
struct Resource;
}

namespace Com::Orvan::Vode::Signals {

// True when the game goes to the background, false when it returns.
inline constexpr Channel<bool> ApplicationPause{MessageType::ApplicationPause};
// Whether the game has the focus.
inline constexpr Channel<bool> ApplicationFocus{MessageType::ApplicationFocus};
// Whether the device is online.
inline constexpr Channel<bool> ApplicationTimeSynced{MessageType::ApplicationTimeSynced};
inline constexpr Channel<bool> ApplicationTimeDisconnected{MessageType::ApplicationTimeDisconnected};
inline constexpr Channel<Adapter::Publisher::OnCameraZoom> OnCameraZoom{MessageType::OnCameraZoom};
inline constexpr Channel<Adapter::Publisher::ClickOnMap> ClickOnMap{MessageType::ClickOnMap};
inline constexpr Channel<bool> ShowUIGamePlay{MessageType::ShowUIGamePlay};
// True also hides the player-info bar; false shows it.
inline constexpr Channel<bool> HideUIGamePlay{MessageType::HideUIGamePlay};
inline constexpr Channel<bool> UpdateUIGamePlay{MessageType::UpdateUIGamePlay};
// The previous day marker.
inline constexpr Channel<DateTime> NewDay{MessageType::NewDay};
inline constexpr Channel<bool> TriggerNewEvent{MessageType::TriggerNewEvent};
inline constexpr Channel<bool> TriggerRankingReward{MessageType::TriggerRankingReward};
// The character id.
inline constexpr Channel<int> CharacterDoneJob{MessageType::CharacterDoneJob};
// The status text.
inline constexpr Channel<std::string> LoadingStatusUpdate{MessageType::LoadingStatusUpdate};
// False when the last loading step begins, true when it ends.
inline constexpr Channel<bool> LoadingStatusFinished{MessageType::LoadingStatusFinished};
inline constexpr Channel<bool> LoadingStatusFirstTime{MessageType::LoadingStatusFirstTime};
inline constexpr Channel<bool> RemoveQuestCellGoToMapEvent{MessageType::RemoveQuestCellGoToMapEvent};
inline constexpr Channel<bool> GenMap{MessageType::GenMap};
// The quest id.
inline constexpr Channel<int> TriggerConversation{MessageType::TriggerConversation};
// The quest id.
inline constexpr Channel<int> FinishConversation{MessageType::FinishConversation};
inline constexpr Channel<Resource> FlyingItemReached{MessageType::FlyingItemReached};
inline constexpr Channel<bool> ForceUpdateTextResource{MessageType::ForceUpdateTextResource};
// The building's cell.
inline constexpr Channel<Cell> BuildingCraftTimeComplete{MessageType::BuildingCraftTimeComplete};
inline constexpr Channel<bool> CloseRewardPanel{MessageType::CloseRewardPanel};
inline constexpr Channel<bool> CloseModalDailyCheckInOnNewDay{MessageType::CloseModalDailyCheckInOnNewDay};
inline constexpr Channel<bool> CompletedBuilding{MessageType::CompletedBuilding};
// Whether the dining-table modal is open.
inline constexpr Channel<bool> ShowDiningTableCap{MessageType::ShowDiningTableCap};
// The chest's cell.
inline constexpr Channel<Cell> ExploitChestWithKey{MessageType::ExploitChestWithKey};
inline constexpr Channel<bool> AutoOpenModal{MessageType::AutoOpenModal};
inline constexpr Channel<bool> TriggerModalPiggyBank{MessageType::TriggerModalPiggyBank};
inline constexpr Channel<bool> ReloadPackButton{MessageType::ReloadPackButton};
inline constexpr Channel<bool> TriggerReview{MessageType::TriggerReview};
inline constexpr Channel<bool> TriggerReviewStore{MessageType::TriggerReviewStore};
inline constexpr Channel<bool> TriggerRemoveAds{MessageType::TriggerRemoveAds};
inline constexpr Channel<bool> UpdateNotification{MessageType::UpdateNotification};
inline constexpr Channel<bool> ClearHighLightObstacles{MessageType::ClearHighLightObstacles};
// The animal's id on the map.
inline constexpr Channel<int> ShowAnimalHint{MessageType::ShowAnimalHint};
// The character id, or the animal's id on the map.
inline constexpr Channel<int> UpdateCharacterPosition{MessageType::UpdateCharacterPosition};
inline constexpr Channel<bool> CloseMerchantInfo{MessageType::CloseMerchantInfo};
inline constexpr Channel<std::vector<Resource>> TryClaimMerchantReward{MessageType::TryClaimMerchantReward};
inline constexpr Channel<bool> UpdateVersionLater{MessageType::UpdateVersionLater};
// True after a gain, false after a spend.
inline constexpr Channel<bool> DataMoneyUpdated{MessageType::DataMoneyUpdated};
// The item cost or reward.
inline constexpr Channel<Resource> DataItemUpdated{MessageType::DataItemUpdated};
inline constexpr Channel<bool> DataAvatarUpdated{MessageType::DataAvatarUpdated};
inline constexpr Channel<bool> DataFrameUpdated{MessageType::DataFrameUpdated};
inline constexpr Channel<bool> DataDecorationUpdated{MessageType::DataDecorationUpdated};
inline constexpr Channel<bool> DataLevelUpdated{MessageType::DataLevelUpdated};
inline constexpr Channel<bool> DataBuildingUpdated{MessageType::DataBuildingUpdated};
inline constexpr Channel<bool> DestroyLastScene{MessageType::DestroyLastScene};
inline constexpr Channel<bool> CloseModalForAutoPlay{MessageType::CloseModalForAutoPlay};
inline constexpr Channel<bool> RequestSaveData{MessageType::RequestSaveData};
inline constexpr Channel<bool> FinishMoveBuilding{MessageType::FinishMoveBuilding};
inline constexpr Channel<bool> SwitchAccount{MessageType::SwitchAccount};
inline constexpr Channel<bool> ShakeByDynamite{MessageType::ShakeByDynamite};
inline constexpr Channel<bool> AdsInitSuccess{MessageType::AdsInitSuccess};

}  // namespace Com::Orvan::Vode::Signals
