/*
 * Checks the two services through which the player's resources change, CostService and
 * RewardService, and the arithmetic and lookups behind them. Both treat a list as a unit: it is
 * checked as a whole, and a refusal leaves balances unchanged. The tests prepare balances and
 * tables, listen for the announcements and compare what was heard with what was stored. The rest
 * covers pricing of missing items, limits on very large numbers and the unlocking of features and
 * characters.
 */
#include "buildings/domain/state/player_building_inventory.h"
#include "foundation/signals.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/state/player_requirements.h"
#include "services/domain/state/player_tracking.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

constexpr int Wood = 31001001;
constexpr int Stone = 31001002;
constexpr int Soup = 31003020;
constexpr int DiningTable = 21100010;
constexpr int Bench = 21400010;

constexpr auto Item = Resource::Item;

class ResourcesTest : public GameFixture {
 protected:
  // Wood and stone take a storage slot per unit. Soup takes none; it is limited by the two slots
  // of the dining table instead.
  ResourcesTest() {
    GivenTable<Csv::ItemData>("type,inventorySlot\n31001001,1\n31001002,1\n31003020,0");
    GivenTable<Csv::FoodData>("type,reward\n31003020,energy 5");
    GivenTable<Csv::DiningTableData>("buildingType,slotLimit\n21100010,2");
  }

  static CostService& Costs() { return Singleton::Of<CostService>(); }
  static RewardService& Rewards() { return Singleton::Of<RewardService>(); }
};

TEST_F(ResourcesTest, ARefusedCostListTakesAndAnnouncesNothing) {
  Hold(Gems(10));
  SetItem(Wood, 5);
  const Heard<CostRemoveOutbound> notices;
  // Each case has an entry that could be paid or seems harmless. Entries for the same item are
  // summed, so two times 3 wood need 6 of the 5 held. A negative cost gives no credit: -5 and 11
  // gems would come to 6, but the 11 are still more than the 10 held. An avatar cannot be used as
  // a cost.
  const std::pair<std::vector<Resource>, int> cases[] = {
      {{Gems(4), Item(Wood, 6)}, LogicCode::NOT_ENOUGH_RESOURCES},
      {{Item(Wood, 3), Gems(1), Item(Wood, 3)}, LogicCode::NOT_ENOUGH_RESOURCES},
      {{Gems(-5), Gems(11)}, LogicCode::NOT_ENOUGH_RESOURCES},
      {{Gems(1), {ResourceType::AVATAR, 2, 1}}, LogicCode::INVALID_INPUT_DATA},
  };
  for (const auto& [costs, code] : cases) EXPECT_EQ(Costs().Remove(costs, SpendSource::FoodEat), code);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 10);
  EXPECT_EQ(ItemsOf(Wood), 5);
  EXPECT_TRUE(notices.empty());
}

TEST_F(ResourcesTest, CostsArePaidEntryByEntryAndAnnouncedOnce) {
  SetItem(Wood, 5);
  const Heard<CostRemoveOutbound> notices;
  const Heard<Resource> changes(Signals::DataItemUpdated);
  // The two wood entries take exactly the five held, and an item that reaches 0 leaves the map
  // altogether. They stay separate entries, each with its own change signal. Gems(0) succeeds
  // although no gems are held.
  const std::vector costs = {Item(Wood, 2), Gems(0), Item(Wood, 3), Resource{ResourceType::VIDEO, 0, 1}};
  ASSERT_EQ(Costs().Remove(costs, SpendSource::FoodEat), LogicCode::SUCCESS);
  EXPECT_TRUE(Player::Item().Item.empty());
  EXPECT_THAT(changes, AreResources({Item(Wood, 2), Item(Wood, 3)}));
  EXPECT_EQ(_services->Journal.Select("analytics").size(), 3) << "a cost of nothing is not reported";
  // One notice covers the whole list. Its text shows the first wood entry with its own 2, not the
  // sum of 5.
  ASSERT_EQ(notices.size(), 1);
  EXPECT_THAT(notices[0].ToData(), testing::StartsWith(R"( Source=FoodEat, Costs=[{"0":1,"1":31001001,"2":2},)"));
}

TEST_F(ResourcesTest, RewardsAreHeldToTheStorageAndTheDiningTable) {
  OwnBuilding(DiningTable, {0, 0});
  SetItem(Wood, 95);
  // Starting from 95 of 100 slots, 3 wood and 2 stone just fit and one stone more does not. Bought
  // items may go past the storage limit, but the dining table's limit still holds for them: the
  // third soup is refused.
  const std::tuple<std::vector<Resource>, EarnSource, int> cases[] = {
      {{Item(Wood, 3), Item(Stone, 2), Item(Soup, 2)}, EarnSource::CraftClaim, LogicCode::SUCCESS},
      {{Item(Wood, 3), Item(Stone, 3)}, EarnSource::CraftClaim, LogicCode::ITEM_INVENTORY_FULL},
      {{Item(Wood, 30)}, EarnSource::ItemBuy, LogicCode::SUCCESS},
      {{Item(Wood, 30), Item(Soup, 3)}, EarnSource::ItemBuy, LogicCode::FOOD_DINING_TABLE_FULL},
  };
  for (const auto& [rewards, source, code] : cases) EXPECT_EQ(Rewards().ValidateReward(rewards, source), code);

  // 95 + 6 = 101 is one too many, and the gem in front of the wood must not be granted either.
  EXPECT_EQ(Rewards().Add(std::vector{Gems(1), Item(Wood, 6)}, EarnSource::CraftClaim), LogicCode::ITEM_INVENTORY_FULL);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 0);
  // Far beyond the storage limit on purpose: the soup needs no storage, and given alone it is not
  // held to the table's two slots.
  SetItem(Wood, 200);
  EXPECT_EQ(Rewards().Add(Item(Soup, 3), EarnSource::CraftClaim), LogicCode::SUCCESS) << "a single food has no limit";
}

TEST_F(ResourcesTest, AvatarsFramesAndOneDecorationAreGranted) {
  Rewards().AddWithoutValidate(
      std::vector<Resource>{
          {ResourceType::AVATAR, 7, 1}, {ResourceType::FRAME, 2001, 1}, {ResourceType::DECORATION, Bench, 3}},
      EarnSource::EventReward);
  EXPECT_TRUE(Player::Money().Avatars.GetOrDefault(7));
  EXPECT_TRUE(Player::Money().Frames.GetOrDefault(2001));
  // Three were given, but one arrives, in the building storage.
  EXPECT_EQ(PlayerResourceUtils::GetResourceNumber(ResourceType::BUILDING_IN_STORAGE, Bench), 1);
}

TEST_F(ResourcesTest, SeveralLevelsAreRewardedInOrderAndAnnouncedOnceUpToTheCap) {
  // A row's experience is the price of reaching that level. From level 1, 250 pay 100 for level 2
  // and 100 for level 3, leaving 50.
  GivenTable<Csv::PlayerLevelData>("level,expRequired,reward_1\n1,0,\n2,100,gem 2\n3,100,gem 3\n4,500,");
  std::vector<std::string> heard;
  SubscriptionBag subscriptions;
  subscriptions.On<RewardAddOutbound>([&](const RewardAddOutbound& notice) { heard.push_back(NameOf(notice.Source)); });
  subscriptions.On<RewardSingleAddOutbound>([&] { heard.push_back("experience"); });
  subscriptions.On<PlayerLevelUpOutbound>([&](const PlayerLevelUpOutbound& notice) {
    heard.push_back(
        fmt::format("{} to {} for {}", notice.OldLevel, notice.NewLevel, ResourceUtils::CountItem(notice.Rewards)));
  });
  Rewards().Add(Exp(250), EarnSource::QuestCompleted);
  // The rewards of both levels come first, then one level-up notice for the whole climb with 2 + 3
  // = 5 gems, and last the notice for the experience that set it off.
  EXPECT_THAT(heard, testing::ElementsAre("PlayerLevelUp", "PlayerLevelUp", "1 to 3 for 5", "experience"));
  EXPECT_EQ(MoneyOf(MoneyType::PLAYER_EXP), 50);

  Rewards().Add(Exp(9000), EarnSource::QuestCompleted);
  EXPECT_EQ(Player::Money().Level, 4);
  // 50 + 9000 - 500 for level 4 leaves 8550. There is no further row, so the surplus stays as
  // experience.
  EXPECT_EQ(MoneyOf(MoneyType::PLAYER_EXP), 8550);
}

TEST_F(ResourcesTest, WhatIsMissingIsPricedUnlessItsSlotIsSettled) {
  GivenTable<Csv::ItemBuyCostData>("itemType,reward\n31001001,gem 4");
  SetItem(Wood, 2);
  const std::vector costs = {Item(Wood, 5), Item(Stone, 1)};
  // Three wood are missing at 4 gems each. The missing stone has no price and adds nothing here,
  // but it is the reason why IsCanBuy refuses the list below.
  EXPECT_EQ(ResourceUtils::GetGemPrice(costs), 12);
  // The flags run parallel to the costs, and true leaves that entry out. Without the wood just the
  // unpriced stone remains, so the price is 0; without the stone the list can be bought.
  EXPECT_EQ(ResourceUtils::GetGemPrice(costs, {true, false}), 0);
  EXPECT_FALSE(ResourceUtils::IsCanBuy(costs));
  EXPECT_TRUE(ResourceUtils::IsCanBuy(costs, {false, true}));
  // What remains is the part paid from the stock: of five wood, three are bought with gems and the
  // two held are handed over.
  EXPECT_THAT(ResourceUtils::CalculateRemainingCost(costs, {false, true}), AreResources({Item(Wood, 2)}));

  // A building type that differs from the table's by 21 is still counted as the dining table.
  OwnBuilding(DiningTable + 21, {0, 0});
  EXPECT_EQ(PlayerResourceUtils::GetResourceNumber(ResourceType::BUILDING_IN_MAP, DiningTable), 1);
}

TEST(Counts, SaturateInsteadOfOverflowing) {
  constexpr int64_t Most = Counts::LARGEST, Huge = std::numeric_limits<int64_t>::max();
  constexpr int64_t Least = std::numeric_limits<int64_t>::min();
  // Results stay between -LARGEST and LARGEST, the same distance on both sides. The extreme
  // operands are chosen because plain 64-bit arithmetic would overflow on them; the smallest
  // value, for one, has no positive counterpart.
  const std::tuple<int64_t, int64_t, int64_t, int64_t> cases[] = {
      // count, operand, sum, product
      {3, 4, 7, 12},
      {Huge, 1, Most, Most},
      {Most, Most, Most, Most},
      {Huge, Huge, Most, Most},
      {-Most, -1, -Most, Most},
      {Least, -1, -Most, Most},
      {Huge, -Huge, 0, -Most},
  };
  for (const auto& [count, operand, sum, product] : cases) {
    EXPECT_EQ(Counts::Add(count, operand), sum) << count << " + " << operand;
    EXPECT_EQ(Counts::Multiply(count, operand), product) << count << " * " << operand;
  }
  // The limit applies to the result, not to the operands: if Least were first raised to -Most, the
  // difference would be 0 instead of Most.
  EXPECT_EQ(Counts::Subtract(-Most, Least), Most);
  EXPECT_EQ(Counts::Subtract(0, Huge), -Most);
}

TEST_F(ResourcesTest, BalancesAndStacksStopAtWhatTheGameHolds) {
  // Written straight into the state, past the services and their limits, so that the restart has
  // oversized numbers to bring down to LARGEST.
  Player::Money().Money.try_emplace(MoneyType::GEM, PlayerMoney{.Type = MoneyType::GEM}).first.value().Number =
      std::numeric_limits<int64_t>::max();
  for (const int item : {Wood, Stone}) Player::Item().Item.Replace(item, {item, std::numeric_limits<int64_t>::max()});
  Restart();
  EXPECT_EQ(MoneyOf(MoneyType::GEM), Counts::LARGEST);
  EXPECT_EQ(ItemsOf(Wood), Counts::LARGEST);
  // Two stacks of LARGEST are added here, and the sum stops at the limit too.
  EXPECT_EQ(Player::Item().GetInventoryCapacity(), Counts::LARGEST);

  Rewards().AddWithoutValidate(Gems(160), EarnSource::IAPProductBuy);
  Rewards().AddWithoutValidate(Item(Wood, 1), EarnSource::IAPProductBuy);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), Counts::LARGEST);
  EXPECT_EQ(ItemsOf(Wood), Counts::LARGEST);
  for (int i = 0; i < 2; ++i) Player::Tracking().IncreaseEarnedMoney(MoneyType::GEM, Counts::LARGEST);
  EXPECT_EQ(Player::Tracking().GetEarnedMoney(MoneyType::GEM), Counts::LARGEST);
  ASSERT_EQ(Costs().Remove(Gems(1), SpendSource::FoodEat), LogicCode::SUCCESS);
  // The limit does not make a balance rigid: a single gem spent from it is still subtracted
  // exactly.
  EXPECT_EQ(MoneyOf(MoneyType::GEM), Counts::LARGEST - 1);
}

TEST_F(ResourcesTest, AFeatureNeedsBothItsLevelAndItsQuest) {
  using namespace PlayerRequirementUtils;
  // A feature without a row is open from the start, as the mini game shows at once. An empty quest
  // column means that the level alone decides; the other row asks for its quest as well, so level
  // 3 is not enough.
  GivenTable<Csv::FeatureConfig>("featureType,levelRequirement,questRequirement\n300,3,100100100\n400,3,");
  EXPECT_TRUE(IsFeatureUnlocked(FeatureType::MINI_GAME));
  EXPECT_FALSE(IsFeatureUnlocked(FeatureType::ADS_FLASH));
  SetLevel(3);
  EXPECT_TRUE(IsFeatureUnlocked(FeatureType::ADS_FLASH));
  EXPECT_FALSE(IsFeatureUnlocked(FeatureType::DAILY_CHECK_IN));
  FinishQuest(100100100);
  EXPECT_TRUE(IsFeatureUnlocked(FeatureType::DAILY_CHECK_IN));

  Player::Money().ControllableCharacters[2] = true;
  EXPECT_TRUE(IsCharacterUnlocked(2));
  // An entry of false for ownership outweighs the permission given above, which is still set.
  Player::Money().OwnedCharacters[2] = false;
  EXPECT_FALSE(IsCharacterUnlocked(2));
}

}  // namespace

}  // namespace Hearth::Testing
