/*
 * Covers what the farm produces over time: crafting queues, fields, meals and animals, with the
 * adverts and gems that shorten the waiting. The tests start work through requests, move the clock
 * or close the game, and then check who may claim, what is paid or refunded, and what is left for
 * the next job. Several of them quit, crash or change a table between two runs, because a job
 * lives in its building and has to survive a load. Times and prices come from the fixture's
 * tables.
 */
#include "farm/farm_fixture.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "production/domain/ads_speed_up_config.h"
#include "production/domain/animals/animal_service.h"
#include "production/domain/crafting/craft_service.h"
#include "quests/quest_fixture.h"
#include "services/domain/state/player_tracking.h"
#include "world/domain/map_service.h"
#include "world/domain/map_utils.h"

namespace Hearth::Testing {

namespace {

constexpr Cell Yard{0, 0}, North{0, 3}, South{0, -3};

class ProductionTest : public FarmFixture {
 protected:
  using Job = PlayerBuildingInMap::Job;

  static CraftStartOutbound StartPlank() {
    return Send<CraftStartOutbound>(CraftStartInbound{.CraftingId = PlankRecipe, .Position = Yard});
  }
  static int Claim(const Job& job) {
    return CodeOf<CraftClaimOutbound>(CraftClaimInbound{.Craft = job, .Position = Yard});
  }
  static int Cancel(const Job& job) {
    return CodeOf<CraftCancelOutbound>(CraftCancelInbound{.Craft = job, .Position = Yard});
  }
  static int Sow(std::vector<Cell> fields) {
    return CodeOf<PlantStartOutbound>(PlantStartInbound{.itemType = Wheat, .Positions = std::move(fields)});
  }
  static PlantClaimOutbound Reap(std::vector<Cell> fields) {
    return Send<PlantClaimOutbound>(PlantClaimInbound{.Positions = std::move(fields)});
  }
  static int Eat(std::vector<int> food) {
    return CodeOf<FoodEatOutbound>(FoodEatInbound{.ItemTypes = std::move(food)});
  }
};

TEST_F(ProductionTest, AQueueRunsBackToBackWhileTheGameIsClosed) {
  Place(Sawmill, Yard);
  SetItem(Timber, 6);
  StartPlank();
  StartPlank();
  // A plank costs 2 timber and the queue holds two jobs. The refused third one leaves the last 2
  // of the 6 timber alone.
  EXPECT_EQ(StartPlank().ResultCode, LogicCode::CRAFTING_QUEUE_LENGTH_LIMIT_REACHED);
  EXPECT_EQ(ItemsOf(Timber), 2);

  Quit();
  // The first job ends at 600 seconds and the second at 1200, so after 1100 one can be claimed and
  // the other cannot.
  Skip(1100s);
  Start();
  // A copy of the queue, so that the indexes keep their meaning after a claim has taken a job out
  // of the building.
  const auto jobs = PlayerBuildingExtension::GetBuilding(Yard)->Crafts;
  EXPECT_EQ(Claim(jobs.at(1)), LogicCode::CRAFTING_QUEUE_INDEX_CANNOT_CLAIM);
  EXPECT_EQ(jobs.at(1)->StartTime, jobs.at(0)->StartTime + 600s);
  const int64_t experience = MoneyOf(MoneyType::PLAYER_EXP);
  EXPECT_EQ(Claim(jobs.at(0)), 0);
  EXPECT_EQ(Claim(jobs.at(0)), LogicCode::CRAFTING_NOT_FOUND);
  EXPECT_EQ(ItemsOf(Plank), 1);
  EXPECT_EQ(MoneyOf(MoneyType::PLAYER_EXP), experience + 2) << "the recipe's own rewards come with the plank";
}

TEST_F(ProductionTest, OnlyAWaitingJobIsRefundedAndOnlyARunningOneHurried) {
  Place(Sawmill, Yard);
  SetItem(Timber, 4);
  Hold(Gems(4));
  const Job running = StartPlank().Craft, waiting = StartPlank().Craft;
  EXPECT_EQ(Cancel(running), LogicCode::CRAFTING_QUEUE_INDEX_CANNOT_CANCEL);
  EXPECT_EQ(Cancel(waiting), 0);
  // The two jobs used up the 4 timber, and the cancelled one gives its 2 back. They pay for the
  // next job.
  EXPECT_EQ(ItemsOf(Timber), 2);

  const Job next = StartPlank().Craft;
  Send<CraftingWatchAdsOutbound>(CraftingWatchAdsInbound{.Craft = running, .Position = Yard});
  EXPECT_EQ(running->StartTime, Now() - 120s);
  EXPECT_EQ(CodeOf<CraftSpeedUpOutbound>(CraftSpeedUpInbound{.Craft = next, .Position = Yard}),
            LogicCode::CRAFTING_QUEUE_INDEX_CANNOT_SPEED_UP);
  // The advert took 120 of the 600 seconds. The 480 left are still in the band that costs 4 gems,
  // which is what the player holds.
  EXPECT_EQ(CodeOf<CraftSpeedUpOutbound>(CraftSpeedUpInbound{.Craft = running, .Position = Yard}), 0);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 0);
  // The waiting job starts at the moment the one before it is finished by gems, not at the time it
  // was first planned for.
  EXPECT_EQ(std::pair(next->State, next->StartTime), std::pair(CraftState::CRAFTING, Now()));
}

// Starting a job and cancelling it over and over, with the same logs, collects nothing.
TEST_F(ProductionTest, ACancelledJobsRefundIsNotCollected) {
  GivenQuests(fmt::format("{},{},{},false,2,1,{}", FirstQuest, QuestType::RESOURCE_EARN, HomeIsland, Timber));
  InitQuests();
  Place(Sawmill, Yard);
  SetItem(Timber, 4);
  // This job keeps running, so those started in the loop wait behind it. A running job could not
  // be cancelled.
  StartPlank();
  for (int round = 0; round < 3; ++round) EXPECT_EQ(Cancel(StartPlank().Craft), 0);
  // Each round spends 2 timber and gets 2 back. The quest that counts earned timber must not see
  // those refunds.
  EXPECT_EQ(ItemsOf(Timber), 2);
  EXPECT_EQ(Held(FirstQuest).Progresses.at(0), 0);
  EXPECT_EQ(Held(FirstQuest).State, Quest::QuestState::DOING);
}

// A rule that forgot to mark the player would lose its change to a crash, for nothing else writes it.
TEST_F(ProductionTest, AnAdvertsTimeIsSavedByTheNextPassWithoutAQuit) {
  Place(Sawmill, Yard);
  SetItem(Timber, 2);
  const Job running = StartPlank().Craft;
  // Lets a pass save the job first. The advert's change is then the one thing left for the next
  // pass to write.
  Run(SyncConstant::SAVE_INTERVAL + 1);
  // Taken by value before the advert moves the start time, since the comparison after the load
  // needs the old one.
  const DateTime started = running->StartTime;
  Send<CraftingWatchAdsOutbound>(CraftingWatchAdsInbound{.Craft = running, .Position = Yard});
  Run(SyncConstant::SAVE_INTERVAL + 1);
  // A crash, unlike a quit, gives the game no chance to save on the way out, so whatever is loaded
  // next was written by the pass.
  Crash();
  Start();
  EXPECT_EQ(PlayerBuildingExtension::GetBuilding(Yard)->Crafts.at(0)->StartTime, started - 120s);
}

// A job lives in its building, so each request that changes one names the player's buildings for saving.
TEST_F(ProductionTest, EachRequestThatChangesAJobNamesTheBuildingsForSaving) {
  Place(Sawmill, Yard);
  SetItem(Timber, 6);
  Hold(Gems(10));
  const auto named = [](const auto& request) {
    // The marks are collected anew for this one request. What an earlier request named cannot make
    // a later one look as if it had done so.
    const NamedForSaving<PlayerBuildingInventory> marks;
    request();
    return static_cast<bool>(marks);
  };
  Job running, waiting;
  EXPECT_TRUE(named([&] { running = StartPlank().Craft; })) << "start";
  // Started outside the check, for it merely prepares the cancelling.
  waiting = StartPlank().Craft;
  EXPECT_TRUE(named([&] { EXPECT_EQ(Cancel(waiting), 0); })) << "cancel";
  EXPECT_TRUE(named([&] {
    Send<CraftingWatchAdsOutbound>(CraftingWatchAdsInbound{.Craft = running, .Position = Yard});
  })) << "advert";
  EXPECT_TRUE(named([&] {
    EXPECT_EQ(CodeOf<CraftSpeedUpOutbound>(CraftSpeedUpInbound{.Craft = running, .Position = Yard}), 0);
  })) << "speed-up";
  EXPECT_TRUE(named([&] { EXPECT_EQ(Claim(running), 0); })) << "claim";
  // The job is gone by now, so nothing changes and nothing needs saving.
  EXPECT_FALSE(named([&] { EXPECT_EQ(Claim(running), LogicCode::CRAFTING_NOT_FOUND); })) << "a refused claim";
}

TEST_F(ProductionTest, FreeingAFullQueueSaysWhyItCouldNot) {
  const auto sawmill = Place(Sawmill, Yard);
  SetItem(Timber, 2);
  StartPlank();
  auto& service = Singleton::Of<CraftService>();
  const Heard<CraftClaimOutbound> claims;
  // Nothing in the queue is near its end, so no slot can be freed and the reason is the length of
  // the queue.
  EXPECT_EQ(service.TryCleanUpQueue(sawmill), LogicCode::CRAFTING_QUEUE_LENGTH_LIMIT_REACHED);

  // Five of the 600 seconds are left, which the price table gives away for 0 gems. The job can be
  // collected, and now the full inventory is what stands in the way.
  Skip(595s);
  SetItem(Stone, 100);
  EXPECT_EQ(service.TryCleanUpQueue(sawmill), LogicCode::ITEM_INVENTORY_FULL);
  // The failed attempts must not announce a claim. The one that succeeds is heard once.
  EXPECT_TRUE(claims.empty());
  SetItem(Stone, 0);
  EXPECT_EQ(service.TryCleanUpQueue(sawmill), 0);
  EXPECT_EQ(claims.size(), 1u);
}

TEST_F(ProductionTest, AnAdvertIsForASeasonedPlayerWhoHasNotPaidAndComesBackAfterFiveMinutes) {
  const auto sawmill = Place(Sawmill, Yard);
  auto& tracking = Player::Tracking();
  const struct {
    int Age, Purchases, Level;
    // The first three rows each miss one condition: 2 days instead of 3, one purchase, level 7
    // instead of 8. The last meets them all, and its values stay in place for the rest of the
    // test.
    bool IsOffered;
  } players[] = {{2, 0, 8, false}, {3, 1, 8, false}, {3, 0, 7, false}, {3, 0, 8, true}};
  for (const auto& player : players) {
    tracking.AgeInGame = player.Age;
    tracking.IAPCount = player.Purchases;
    SetLevel(player.Level);
    EXPECT_EQ(Building::AdsSpeedUpConfig::IsCanShowCraftingAds(*sawmill), player.IsOffered)
        << player.Age << " " << player.Purchases;
  }

  SetItem(Timber, 2);
  const Job job = StartPlank().Craft;
  Send<CraftingWatchAdsOutbound>(CraftingWatchAdsInbound{.Craft = job, .Position = Yard});
  // Exactly 300 seconds after the advert is still too early. At 301 the job is running yet, with
  // 600 - 120 - 301 = 179 seconds to go, so there is something left to shorten.
  Skip(300s);
  EXPECT_FALSE(Building::AdsSpeedUpConfig::IsCanShowCraftingAds(*sawmill));
  Skip(1s);
  EXPECT_TRUE(Building::AdsSpeedUpConfig::IsCanShowCraftingAds(*sawmill));
}

TEST_F(ProductionTest, AJobWhoseRecipeIsGoneStillGetsAnAnswer) {
  Place(Sawmill, Yard);
  SetItem(Timber, 2);
  const Job job = StartPlank().Craft;
  // A table with a header and no rows: the recipe of the running job can no longer be looked up.
  GivenTable<Csv::CraftingItemData>("craftingId");
  EXPECT_EQ(Claim(job), LogicCode::CRAFTING_ID_NOT_FOUND);
}

// An update that drops a recipe from the table, with a job of it in a queue: the job goes as the game loads, the
// slot with it, and the loss is logged once. The crop of a field, which the recipe table never has, stays.
TEST_F(ProductionTest, AJobWhoseRecipeAnUpdateRemovedLeavesItsQueueAsTheGameLoads) {
  Place(Sawmill, Yard);
  Place(Field, North);
  SetItem(Timber, 2);
  // The wheat is for two loaves, one started before the update and one after it. Sowing takes
  // none.
  SetItem(Wheat, 2);
  StartPlank();
  EXPECT_EQ(CodeOf<CraftStartOutbound>(CraftStartInbound{.CraftingId = BreadRecipe, .Position = Yard}), 0);
  EXPECT_EQ(Sow({North}), 0);
  // One that came with the island, whose own state holds it.
  const auto native = MakeShared<PlayerBuildingInMap>(Sawmill, South);
  // The job is started on the building itself, without a request, and the building is then put
  // into the island's state.
  native->StartCrafting(PlankRecipe, VodeLoader::GetCsv<Csv::CraftingItemData>());
  CurrentIsland::State()->Buildings.Replace(South, native);
  Quit();

  // The table keeps recipe 111 and loses 201, so one of the sawmill's two jobs still has its
  // recipe.
  GivenTable<Csv::CraftingItemData>("craftingId,itemType,timeInSeconds,cost_1\n111,31003016,60,item 31003000 1");
  Start();
  const auto& jobs = PlayerBuildingExtension::GetBuilding(Yard)->Crafts;
  // Stops here on failure, because the next line reads the first job.
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs.at(0)->CraftingId, BreadRecipe);
  EXPECT_THAT(_log.Lines, testing::Contains(testing::HasSubstr("lost a job of recipe 201")));
  EXPECT_THAT(PlayerBuildingExtension::GetBuilding(South)->Crafts, testing::IsEmpty());
  EXPECT_EQ(PlayerBuildingExtension::GetBuilding(North)->Crafts.size(), 1u);
  // The queue holds two jobs. A second loaf fits only if the lost plank has given up its slot.
  EXPECT_EQ(CodeOf<CraftStartOutbound>(CraftStartInbound{.CraftingId = BreadRecipe, .Position = Yard}), 0);

  Quit();
  // Cleared between the two runs, so that the message of the first load cannot be taken for one of
  // the second.
  _log.Lines.clear();
  Start();
  EXPECT_EQ(PlayerBuildingExtension::GetBuilding(Yard)->Crafts.size(), 2u);
  EXPECT_THAT(_log.Lines, testing::Not(testing::Contains(testing::HasSubstr("lost a job"))));
}

TEST_F(ProductionTest, FieldsAreSownAndReapedAllOrNoneAndOverflowIntoBaskets) {
  Place(Field, North);
  Place(Field, South);
  Place(DiningTable, Yard);
  // The yard holds a dining table. The request fails as a whole, and the next line shows that the
  // north field was not sown by it.
  EXPECT_EQ(Sow({North, Yard}), LogicCode::BUILDING_TYPE_INVALID);
  EXPECT_EQ(Sow({North}), 0);
  EXPECT_EQ(Sow({South, North}), LogicCode::PLANT_QUEUE_LENGTH_LIMIT_REACHED);
  Skip(30s);
  EXPECT_EQ(Sow({South}), 0);
  // The north crop is ripe after its 30 seconds, but the south one has just been sown, so neither
  // is given.
  EXPECT_EQ(Reap({North, South}).ResultCode, LogicCode::PLANT_CANNOT_CLAIM);
  // The same field twice would pay its crop twice, so a repeated cell is refused outright.
  EXPECT_EQ(Reap({North, North}).ResultCode, LogicCode::INVALID_INPUT_DATA);

  Hold(Gems(1));
  EXPECT_EQ(CodeOf<PlantSpeedUpOutbound>(PlantSpeedUpInbound{.Position = South}), 0);
  // One place is left in the inventory for the two wheat, so the second goes into a basket.
  SetItem(Timber, 99);
  const auto harvest = Reap({North, South});
  EXPECT_EQ(harvest.AllRewards.size(), 2u);
  EXPECT_EQ(ItemsOf(Wheat), 1);
  EXPECT_THAT(harvest.NewBaskets.at(0)->Rewards, AreResources({Resource::Item(Wheat, 1)}));
  // Beside the fields, not on the crop that the player taps next.
  const Cell basket = harvest.NewBaskets.at(0)->Position;
  // A field is walkable, so a search for a walkable cell could end on the crop. The whole 2 by 2
  // space of both fields is ruled out.
  for (const Cell field : {North, South})
    EXPECT_THAT(MapUtils::GetSpace(Field, field), testing::Not(testing::Contains(basket)));
  EXPECT_EQ(Sow({North, South}), 0);
}

TEST_F(ProductionTest, AMealBegunBelowTheLimitIsEatenWhole) {
  SetItem(Bread, 3);
  Hold(Energy(59));
  EXPECT_EQ(Eat({Bread, Wheat}), LogicCode::FOOD_NOT_FOUND);
  EXPECT_EQ(Eat({Bread, Bread, Bread, Bread}), LogicCode::NOT_ENOUGH_RESOURCES);
  // The limit is 60 and the player has 59, which is enough to begin. Both loaves count in full, 10
  // each, for 79. Now the limit is passed and a single loaf is refused.
  EXPECT_EQ(Eat({Bread, Bread}), 0);
  EXPECT_EQ(MoneyOf(MoneyType::ENERGY), 79);
  EXPECT_EQ(Eat({Bread}), LogicCode::FOOD_ENERGY_LIMIT_REACHED);
}

TEST_F(ProductionTest, TheHomeIslandStartsItsAnimals) {
  EXPECT_FALSE(AnimalUtils::FindAnimal(Hen));
  // The animals are not there from the start; opening the home island brings them.
  Singleton::Of<Map::MapService>().InitHomeMap();
  EXPECT_TRUE(AnimalUtils::FindAnimal(Hen));
}

TEST_F(ProductionTest, ALevelUpBeforeTheHomeIslandStartsTheAnimals) {
  GivenTable<Csv::PlayerLevelData>("level,expRequired,reward_1\n1,0,\n2,100,");
  SetLevel(1);
  // Level 2 needs 100 experience. With 99 nothing happens, and the last point brings both the
  // level and the animals.
  Singleton::Of<RewardService>().Add(Exp(99), EarnSource::QuestCompleted);
  EXPECT_FALSE(AnimalUtils::FindAnimal(Hen));
  Singleton::Of<RewardService>().Add(Exp(1), EarnSource::QuestCompleted);
  EXPECT_EQ(Player::Money().Level, 2);
  EXPECT_TRUE(AnimalUtils::FindAnimal(Hen));
}

TEST_F(ProductionTest, AnAnimalIsFedOnceACooldown) {
  Singleton::Of<AnimalService>().InitAnimal();
  const auto feed = [] { return CodeOf<AnimalFeedOutbound>(AnimalFeedInbound{.AnimalId = Hen}); };
  const auto hurry = [] { return CodeOf<AnimalSpeedUpOutbound>(AnimalSpeedUpInbound{.AnimalId = Hen}); };
  // The animal of the level 4 row does not exist yet for this player.
  EXPECT_FALSE(AnimalUtils::FindAnimal(AnimalUtils::ToAnimalId(101, 4, 0)));
  EXPECT_EQ(feed(), LogicCode::NOT_ENOUGH_RESOURCES);
  // An animal that has not been fed has no cooldown to shorten, so there is nothing to sell.
  EXPECT_EQ(hurry(), LogicCode::ANIMAL_FEED_COOLDOWN_EXPIRE);

  SetItem(Wheat, 3);
  EXPECT_EQ(feed(), 0);
  Send<AnimalWatchAdsOutbound>(AnimalWatchAdsInbound{.IdOnMap = Hen});
  // The cooldown is 180 seconds and the advert takes off 120. After 59 of the remaining 60 it
  // still holds, and one second later it is over.
  Skip(59s);
  EXPECT_EQ(feed(), LogicCode::ANIMAL_FEED_IN_COOLDOWN);
  Skip(1s);
  EXPECT_EQ(feed(), 0);
  Hold(Gems(1));
  // The full 180 seconds cost 1 gem. The third feeding then uses the last wheat, and three
  // feedings have given three eggs.
  EXPECT_EQ(hurry(), 0);
  EXPECT_EQ(feed(), 0);
  EXPECT_EQ(ItemsOf(Egg), 3);
}

}  // namespace

}  // namespace Hearth::Testing
