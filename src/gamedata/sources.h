// Why something was paid or granted. Analytics, rankings and discounts key on the reason.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Com::Orvan::Vode {

enum class SpendSource {
  BuildingConstruct = 30,
  BuildingSpeedUp = 31,
  CraftingSlotBuy = 32,
  BuildingResourceSpeedUp = 40,
  ItemExchange = 50,
  ItemBuy = 51,
  ItemPackBuy = 52,
  FoodEat = 60,
  EnergyBuy = 70,
  CraftStart = 80,
  CraftSpeedUp = 81,
  PlantSpeedUp = 90,
  ObstacleExploit = 100,
  AnimalFeed = 140,
  AnimalSpeedUp = 141,
  DecorationBuy = 150,
  DynamiteBuyInShop = 160,
  DynamiteBuyInMap = 161,
  MerchantOrderComplete = 600,
  MerchantOrderQuickComplete = 601,
  MerchantOrderChange = 602,
  MerchantInvite = 603,
  PlayMiniGame = 610,
  OrderBoardSend = 620,
  OrderBoardQuickSend = 621,
  OrderBoardSpeedUp = 622,
};

enum class EarnSource {
  Cheat = 0,
  DefaultResource = 1,
  PlayerLevelUp = 20,
  BuildingComplete = 30,
  BuildingResourceClaim = 40,
  ItemExchange = 50,
  ItemBuy = 51,
  FoodEat = 60,
  EnergyBuy = 70,
  CraftCancel = 80,
  CraftClaim = 81,
  PlantClaim = 90,
  ObstacleExploit = 100,
  BasketExploit = 101,
  QuestCompleted = 110,
  DailyCheckInClaim = 120,
  DailyCheckInMileStoneClaim = 121,
  IAPProductBuy = 130,
  AnimalFeed = 140,
  CommunityReward = 150,
  GiftCodeClaim = 160,
  MerchantMilestoneClaim = 200,
  DynamiteExplode = 210,
  EventPlay = 500,
  EventReward = 501,
  MiniGameFreeTicket = 600,
  MiniGamePlay = 601,
  OrderBoardSend = 620,
  OrderBoardQuickSend = 621,
  OrderBoardMilestone = 622,
  PuzzleMilestoneClaim = 630,
  PuzzleComplete = 631,
  DailyTaskQuest = 640,
  DailyTaskMilestone = 641,
  AdsFlash = 1000,
  AdsDiningTable = 1010,
  AdsInShop = 1020,
  AdsFreeInShop = 1021,
  AdsResourceLack = 1030,
  AdsMiniGameTicket = 1040,
  AdsMiniGameBonus = 1041,
  AdsObstacleExploitAlternative = 1042,
  AdsCrafting = 1043,
  AdsBuildingResource = 1044,
  AdsAnimal = 1045,
  MailWelcome = 2000,
  MailNewUpdate = 2001,
  MailRecoup = 2002,
  MailMiniGameCommunity = 2003,
};

// The enumerator's name, or the number of a value that has none.
std::string NameOf(SpendSource source);
std::string NameOf(EarnSource source);

// What caused a change, such as a building type or a product id. It only reaches analytics.
struct SourceId {
  SourceId() = default;
  SourceId(int id) : Text(std::to_string(id)) {}
  SourceId(std::string id) : Text(std::move(id)) {}

  std::optional<std::string> Text;
};

// One for each index of a list of resources.
class SourceIds : public std::map<int, SourceId> {
 public:
  static SourceIds Repeat(const SourceId& id, size_t count);

  // 0 for an index without one.
  SourceId At(int index) const { return contains(index) ? at(index) : SourceId(0); }
};

}  // namespace Com::Orvan::Vode
