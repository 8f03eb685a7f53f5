/*
 * Checks how items are bought, exchanged and unpacked, and where rewards go when the storage is
 * full. The purchases are sent as messages and judged by result code and remaining balance. The
 * splitter works in two stages: SplitToItem divides rewards into what fits and what overflows, and
 * SplitToBasket lays an overflow on the island's map. Both depend on the item table, which gives
 * the storage slots and the kind of basket for each item.
 */
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/messages.h"
#include "support/game_fixture.h"
#include "world/domain/item_split_service.h"
#include "world/domain/state/resource_basket.h"

namespace Hearth::Testing {

namespace {

using namespace Item;

constexpr int WoodId = 31001001;

constexpr Resource Wood(int64_t number) { return Resource::Item(WoodId, number); }
// Shares storage and basket kind with wood, so it can fill the storage or join a wood basket
// without being counted as wood.
constexpr Resource Twigs(int64_t number) { return Resource::Item(31001002, number); }
// Lands in another kind of basket.
constexpr Resource Stone(int64_t number) { return Resource::Item(31001003, number); }

class ItemsTest : public GameFixture {
 protected:
  // Each unit takes one slot of the common storage. Wood and twigs go into the same kind of
  // basket, stone into a different one.
  ItemsTest() {
    GivenTable<Csv::ItemData>(
        "type,inventorySlot,basketType\n31001001,1,33000001\n31001002,1,33000001\n31001003,1,33000002");
  }

  static ItemSplitService& Splitter() { return Singleton::Of<ItemSplitService>(); }

  // Replaces a basket already on the cell. The pointer returned is the one in the map, so a test
  // can watch later additions through it.
  static Shared<ResourceBasket> LayBasket(Cell cell, Resource content) {
    return Map::CurrentIsland::State()->Baskets[cell] = MakeShared<ResourceBasket>(cell, std::vector{content});
  }
};

TEST_F(ItemsTest, MissingItemsAreBoughtWholeOrNotAtAll) {
  GivenTable<Csv::ItemBuyCostData>("itemType,reward\n31001001,gem 4\n31001002,gem 5");
  Hold(Gems(20));
  Hold(Wood(100));
  // The order matters, as the balance carries over. Energy is not an item, and stone has no price,
  // so one bad entry refuses the list. Three wood and two twigs cost 3 × 4 + 2 × 5 = 22 of 20
  // gems; with one twig it is 17, which leaves 3. That remainder also proves the refusals took
  // nothing.
  const std::pair<std::vector<Resource>, int> cases[] = {
      {{Wood(1), Energy(1)}, LogicCode::INVALID_INPUT_DATA},
      {{Wood(1), Stone(1)}, LogicCode::ITEM_NOT_FOUND},
      {{Wood(3), Twigs(2)}, LogicCode::NOT_ENOUGH_RESOURCES},
      {{Wood(3), Twigs(1)}, LogicCode::SUCCESS},
  };
  for (const auto& [wanted, code] : cases) {
    EXPECT_EQ(Send<ItemBuyOutbound>(ItemBuyInbound{.BuyResources = wanted}).ResultCode, code);
  }
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 3);
  // The storage was already full with 100 wood; bought items are added nevertheless.
  EXPECT_EQ(ItemsOf(WoodId), 103);
}

TEST_F(ItemsTest, AnExchangePaysForEachUnit) {
  GivenTable<Csv::ItemExchangePriceData>("itemType,reward\n31001001,exp 5");
  Hold(Wood(3));
  const auto exchange = [](int type, int number) {
    return Send<ItemExchangeOutbound>(ItemExchangeInbound{.ItemType = type, .ItemNumber = number});
  };
  EXPECT_EQ(exchange(WoodId + 1, 1).ResultCode, LogicCode::ITEM_NOT_FOUND);
  // A negative number is refused as input, before it could turn the exchange around and hand out
  // items.
  EXPECT_EQ(exchange(WoodId, -1).ResultCode, LogicCode::INVALID_INPUT_DATA);
  EXPECT_EQ(exchange(WoodId, 4).ResultCode, LogicCode::NOT_ENOUGH_RESOURCES);
  // The price is per unit: two wood at 5 give 10 experience, and one of the three wood remains.
  EXPECT_THAT(exchange(WoodId, 2).Reward.value(), IsResource(Exp(10)));
  EXPECT_EQ(ItemsOf(WoodId), 1);
  EXPECT_EQ(MoneyOf(MoneyType::PLAYER_EXP), 10);
}

TEST_F(ItemsTest, APackBecomesABasketOnACellWithoutOne) {
  GivenTable<Csv::ItemPackData>("type,cost,reward_1\n33100001,gem 6,item 31001001 20");
  Hold(Gems(20));
  const auto buy = [](int type) {
    return Send<ItemPackBuyOutbound>(ItemPackBuyInbound{.PackType = type, .PlacePosition = {2, 3}}).ResultCode;
  };
  EXPECT_EQ(buy(33100002), LogicCode::ITEM_PACK_TYPE_INVALID);
  EXPECT_EQ(buy(33100001), LogicCode::SUCCESS);
  // The first pack's basket now occupies the cell. The refused purchase costs nothing: 20 - 6 = 14
  // gems remain.
  EXPECT_EQ(buy(33100001), LogicCode::BUILDING_OBSTACLE_FOUND);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 14);
  EXPECT_THAT(Map::CurrentIsland::State()->Baskets.at({2, 3})->Rewards, AreResources({Wood(20)}));
}

TEST_F(ItemsTest, EarlierRewardsOverflowFirst) {
  // The storage holds 100 and experience or gems take no room. With 98 held, two wood and four
  // stone are four too many: the wood, being first, overflows whole, then two of the stone, and
  // the last two stone are granted. With 150 held there is no room at all, so the wood overflows
  // but the gem is still granted.
  const struct {
    int64_t Held;
    std::vector<Resource> Rewards, Overflow, Granted;
  } cases[] = {
      {98, {Wood(2), Exp(30)}, {}, {Wood(2), Exp(30)}},
      {98, {Wood(5), Exp(30)}, {Wood(3)}, {Wood(2), Exp(30)}},
      {98, {Wood(2), Stone(4)}, {Wood(2), Stone(2)}, {Stone(2)}},
      {150, {Wood(2), Gems(1)}, {Wood(2)}, {Gems(1)}},
  };
  for (const auto& expected : cases) {
    Hold(Twigs(expected.Held));
    const ItemSplit split = Splitter().SplitToItem(expected.Rewards);
    EXPECT_THAT(split.SplitItems, AreResources(expected.Overflow));
    EXPECT_THAT(split.RewardItems, AreResources(expected.Granted));
  }
}

TEST_F(ItemsTest, TheOverflowTopsUpNearBasketsOfItsKindThenFillsNewOnes) {
  // A basket holds 50. This one is within reach of {0, 0} and has room for five; the wood basket
  // at {3, 3} is too far away and gets nothing, and the stone basket is near but full.
  const auto near = LayBasket({2, 3}, Wood(45));
  LayBasket({3, 3}, Wood(1));
  LayBasket({1, 0}, Stone(50));
  const BasketSplit laid = Splitter().SplitToBasket({Wood(75), Stone(4), Twigs(6)}, {0, 0});

  ASSERT_EQ(laid.OldBaskets.size(), 1);
  EXPECT_THAT(laid.OldBaskets[0].Added, AreResources({Wood(5)}));
  // The addition is a separate entry; the 45 and the 5 are not merged.
  EXPECT_THAT(near->Rewards, AreResources({Wood(45), Wood(5)}));
  ASSERT_EQ(laid.NewBaskets.size(), 3);
  // 75 - 5 = 70 wood are left and fill one basket with 50 and the next with 20. The twigs join
  // that second one, as they are of its kind, while the stone needs its own.
  EXPECT_THAT(laid.NewBaskets[0]->Rewards, AreResources({Wood(50)}));
  EXPECT_THAT(laid.NewBaskets[1]->Rewards, AreResources({Wood(20), Twigs(6)}));
  EXPECT_THAT(laid.NewBaskets[2]->Rewards, AreResources({Stone(4)}));
  EXPECT_EQ(Map::CurrentIsland::State()->Baskets.size(), 6);
}

TEST_F(ItemsTest, NoRewardIsDroppedWhenTheIslandRunsOutOfCells) {
  // Two cells leave room for two baskets, and Restart makes the game load this smaller island.
  _islands[HomeIsland] = FlatIsland({{0, 0}, {2, 1}});
  Restart();
  // Two full baskets would hold 100 of the 220 wood. With no cell left, the remaining 120 go into
  // them beyond the usual limit.
  EXPECT_EQ(Splitter().SplitToBasket({Wood(220)}, {0, 0}).NewBaskets.size(), 2);
  // No cell is free and both baskets are of the wood kind, yet the stone is put into one of them
  // rather than lost.
  EXPECT_EQ(Splitter().SplitToBasket({Stone(60)}, {0, 0}).OldBaskets.size(), 1);
  int64_t total = 0;
  for (const auto& [cell, basket] : Map::CurrentIsland::State()->Baskets)
    total += ResourceUtils::CountItem(basket->Rewards);
  // 220 wood + 60 stone: nothing has gone missing.
  EXPECT_EQ(total, 280);
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Cannot find available empty position")));
}

}  // namespace

}  // namespace Hearth::Testing
