// The statistics component: what the player has earned, spent, watched and bought, and for how long they have played.
#pragma once

#include <functional>
#include <vector>

#include "gamedata/resource.h"
#include "kernel/base/base_player_component.h"

namespace Com::Orvan::Vode::PiggyBank {

class PlayerPiggyBank;

}

namespace Com::Orvan::Vode::Tracking {

// The last quest completed on each kind of island.
struct PlayerMapTracking {
  void Describe(Fields& field);

  void SetTrackingMap(int mapId, int questId);
  // The island now shown, as the rules that hold the loaded island tell it, or the home island before they do.
  int GetCurrentMapId() const;
  // Called by the rules as they start, so that the record asks none of them itself.
  static void ShownIslandFrom(std::function<int()> shownIsland);

  // Nothing writes these five; they are saved as they were loaded.
  int MapEvent = 0;
  int MapStory = 0;
  int MapAdventure = 0;
  int QuestEvent = 0;
  int QuestStory = 0;

  int QuestAdventure = 0;
  int QuestHomeIsland = 0;
  int QuestStoryIsland = 0;
  int QuestEventIsland = 0;
};

// One granted purchase.
struct IAPTransactionCompactLog {
  void Describe(Fields& field);

  // The base product, not a segment's variant of it.
  std::string ProductId;
  DateTime CreatedTime = ZeroDateTime;
};

// A system mail of which the player has been given a copy.
struct SystemMailLog {
  void Describe(Fields& field);

  std::string Id;
  std::string Environment;
  DateTime CreatedTime = ZeroDateTime;
};

class PlayerTracking : public BasePlayerComponent {
 public:
  PlayerTracking();
  void Describe(Fields& field);

  int64_t GetEarnedMoney(int moneyType) const { return EarnedMoney.GetOrDefault(moneyType); }
  int64_t GetSpentMoney(int moneyType) const { return SpentMoney.GetOrDefault(moneyType); }
  void IncreaseEarnedMoney(int moneyType, int64_t amount) {
    EarnedMoney[moneyType] = Counts::Add(EarnedMoney[moneyType], amount);
  }
  void IncreaseSpentMoney(int moneyType, int64_t amount) {
    SpentMoney[moneyType] = Counts::Add(SpentMoney[moneyType], amount);
  }

  void CalculateOnlineTime();
  // Counts up to now, as the game goes to the background; the time until the next count is left out.
  void StopOnlineTime();
  // Counts today as a day played, unless it has been counted or is the first. Returns whether it did.
  bool CalculateAgeInGame();
  // The purchases of those products strictly after `startTime`.
  int GetNumberPurchased(const std::vector<std::string>& productToChecks, DateTime startTime) const;

  // The tutorial's.
  int Step = 0;
  // Only rewarded adverts are counted.
  int AdCount = 0;
  OrderedMap<int, int64_t> EarnedMoney;
  OrderedMap<int, int64_t> SpentMoney;
  double OnlineTime = 0;  // Seconds in the foreground.
  int NumberBuilding = 0;
  std::string AppsflyerID;
  int IAPCount = 0;
  double IAPRevenue = 0;
  // None until the first payment or level-up.
  Shared<Vode::PiggyBank::PlayerPiggyBank> PiggyBank;
  bool IsCommunityRewardClaimed = false;
  std::vector<IAPTransactionCompactLog> IAPLogs;
  PlayerMapTracking MapTracking;
  double AdRevenue = 0;
  std::vector<SystemMailLog> SystemMailLogs;
  int AgeInGame = 0;  // Days played.
  DateTime AgeInGameResetTime;
  // The two daily figures are reset by the first advert of a day, so until then they are an earlier day's.
  int AdCountDaily = 0;
  int NumberBuildingQuestTrackingEvent = 0;
  double AdRevenueDaily = 0;
  DateTime AdInfoDailyResetTime;

 private:
  DateTime _lastCalculateOnlineTime = ZeroDateTime;
  bool _isOnlineTimeStopped = false;
};

}  // namespace Com::Orvan::Vode::Tracking
