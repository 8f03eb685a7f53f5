// The events that the features report to the analytics service. A failure to report is logged and never reaches play.
#pragma once

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "gamedata/sources.h"
#include "kernel/base/time/time_update_service.h"
#include "kernel/domain/analytics/event_log.h"

namespace Hearth::Platform {
struct StoreProduct;
}

namespace Game::Scripts::Manager {

struct AdsClickMessage;

struct FirebaseBuildingTracker {
  static constexpr auto Construct = "construct";
  static constexpr auto Move = "move";
  static constexpr auto Upgrade = "upgrade";

  static void LogBuilding(int buildingId, int mapId, const std::string& action);
};

struct FirebaseQuestTracker {
  static constexpr auto Show = "show";
  static constexpr auto Complete = "complete";

  static void LogQuest(int questId, int questType, int mapId, const std::string& action);
};

// `arrivalTime` is the merchant's.
struct FirebaseMerchantTracker {
  static void LogOrderComplete(int itemType, int orderId, DateTime arrivalTime);
  static void LogOrderDelete(int itemType, int orderId, DateTime arrivalTime);
};

struct FirebaseMiniGameTracker {
  static void LogMiniGameStart(int gameType);
  // The name is MINI_GAME_COMPLETE, or MINI_GAME_CANCEL when the player gave up.
  static void LogMiniGameComplete(const std::string& eventName, int gameType, bool isWin);
};

struct FirebaseIAPTracker {
  static void LogShowProduct(const std::string& popupName, const std::string& vodeProductId);
  static void LogJoinSegmentGroup(int segmentGroup, int preSegmentGroup);
  // These two send nothing.
  static void LogIAPShopOpen(DateTime /*openTime*/) {}
  static void LogPurchase(const Platform::StoreProduct&, bool /*isSuccess*/, std::string_view /*reason*/) {}
};

struct FirebaseTutorialTracker {
  // `step` and `subStep` are the names of their types.
  static void LogTutorial(const std::string& step, const std::string& subStep, int questId, int subStepId);
};

// Reports the adverts that are announced from its creation on.
class FirebaseAdsTracker {
 public:
  FirebaseAdsTracker();

  // These send nothing.
  static void LogAdsClick(const AdsClickMessage&) {}
  static void LogAdsReward(std::string_view /*placement*/, const std::vector<Resource>&, EarnSource, const SourceId&) {}
  static void LogAdsReward(std::string_view /*placement*/, const Resource&, EarnSource, const SourceId&) {}
};

// Refreshes the user properties about twice a minute.
class NimbrelTracking : public IUpdateTime {
 public:
  NimbrelTracking();

  Task<> UpdateAtFixedInterval() override;
  void SetUserProperties();

 private:
  DateTime _lastUpdateTime;
  TimeSpan _updateInterval;
};

}  // namespace Game::Scripts::Manager
