/*
 * Gives spend and earn sources the text under which they are reported, and builds a SourceIds that
 * holds one id several times. Both NameOf overloads return an enumerator's own spelling, or its
 * number when no case matches.
 */
#include "gamedata/sources.h"

namespace Com::Orvan::Vode {

// Analytics reports go by these names. A switch, so that the compiler notices an enumerator that is left out.
#define NAME_CASE(name) \
  case name: return #name

// The text comes from the enumerator itself through the macro's # operator, so renaming an
// enumerator also changes the name in the reports.
std::string NameOf(SpendSource source) {
  using enum SpendSource;
  // There is no default label, since one would silence the compiler's warning about a missing
  // enumerator.
  switch (source) {
    NAME_CASE(BuildingConstruct);
    NAME_CASE(BuildingSpeedUp);
    NAME_CASE(CraftingSlotBuy);
    NAME_CASE(BuildingResourceSpeedUp);
    NAME_CASE(ItemExchange);
    NAME_CASE(ItemBuy);
    NAME_CASE(ItemPackBuy);
    NAME_CASE(FoodEat);
    NAME_CASE(EnergyBuy);
    NAME_CASE(CraftStart);
    NAME_CASE(CraftSpeedUp);
    NAME_CASE(PlantSpeedUp);
    NAME_CASE(ObstacleExploit);
    NAME_CASE(AnimalFeed);
    NAME_CASE(AnimalSpeedUp);
    NAME_CASE(DecorationBuy);
    NAME_CASE(DynamiteBuyInShop);
    NAME_CASE(DynamiteBuyInMap);
    NAME_CASE(MerchantOrderComplete);
    NAME_CASE(MerchantOrderQuickComplete);
    NAME_CASE(MerchantOrderChange);
    NAME_CASE(MerchantInvite);
    NAME_CASE(PlayMiniGame);
    NAME_CASE(OrderBoardSend);
    NAME_CASE(OrderBoardQuickSend);
    NAME_CASE(OrderBoardSpeedUp);
  }
  // Reached by a value without a case, such as one cast from an integer: 999 gives "999".
  return std::to_string(static_cast<int>(source));
}

// Some names, such as ItemBuy and FoodEat, are returned for spending as well, so the text alone
// does not tell the two apart.
std::string NameOf(EarnSource source) {
  using enum EarnSource;
  // The enumerators are brought in inside each function because the two enums share names, which
  // would clash in one scope.
  switch (source) {
    NAME_CASE(Cheat);
    NAME_CASE(DefaultResource);
    NAME_CASE(PlayerLevelUp);
    NAME_CASE(BuildingComplete);
    NAME_CASE(BuildingResourceClaim);
    NAME_CASE(ItemExchange);
    NAME_CASE(ItemBuy);
    NAME_CASE(FoodEat);
    NAME_CASE(EnergyBuy);
    NAME_CASE(CraftCancel);
    NAME_CASE(CraftClaim);
    NAME_CASE(PlantClaim);
    NAME_CASE(ObstacleExploit);
    NAME_CASE(BasketExploit);
    NAME_CASE(QuestCompleted);
    NAME_CASE(DailyCheckInClaim);
    NAME_CASE(DailyCheckInMileStoneClaim);
    NAME_CASE(IAPProductBuy);
    NAME_CASE(AnimalFeed);
    NAME_CASE(CommunityReward);
    NAME_CASE(GiftCodeClaim);
    NAME_CASE(MerchantMilestoneClaim);
    NAME_CASE(DynamiteExplode);
    NAME_CASE(EventPlay);
    NAME_CASE(EventReward);
    NAME_CASE(MiniGameFreeTicket);
    NAME_CASE(MiniGamePlay);
    NAME_CASE(OrderBoardSend);
    NAME_CASE(OrderBoardQuickSend);
    NAME_CASE(OrderBoardMilestone);
    NAME_CASE(PuzzleMilestoneClaim);
    NAME_CASE(PuzzleComplete);
    NAME_CASE(DailyTaskQuest);
    NAME_CASE(DailyTaskMilestone);
    NAME_CASE(AdsFlash);
    NAME_CASE(AdsDiningTable);
    NAME_CASE(AdsInShop);
    NAME_CASE(AdsFreeInShop);
    NAME_CASE(AdsResourceLack);
    NAME_CASE(AdsMiniGameTicket);
    NAME_CASE(AdsMiniGameBonus);
    NAME_CASE(AdsObstacleExploitAlternative);
    NAME_CASE(AdsCrafting);
    NAME_CASE(AdsBuildingResource);
    NAME_CASE(AdsAnimal);
    NAME_CASE(MailWelcome);
    NAME_CASE(MailNewUpdate);
    NAME_CASE(MailRecoup);
    NAME_CASE(MailMiniGameCommunity);
  }
  return std::to_string(static_cast<int>(source));
}

#undef NAME_CASE

// Fills the keys 0 to count - 1 with the same id: a count of 3 sets keys 0, 1 and 2, and a count
// of 0 sets none.
SourceIds SourceIds::Repeat(const SourceId& id, size_t count) {
  SourceIds ids;
  // The keys are ints, so count must stay within an int's range.
  for (size_t index = 0; index < count; ++index) ids[static_cast<int>(index)] = id;
  return ids;
}

}  // namespace Com::Orvan::Vode
