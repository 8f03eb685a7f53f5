/*
 * Plays one day on the farm, from clearing an obstacle to eating bread, with a quest for each
 * step. The constructor writes the quests as table text, and Fulfil takes them one after another,
 * so the Fulfil calls must keep the order of the chain. Later steps build on earlier ones: they
 * use the ground that was cleared, the building that was moved and the basket left by the harvest.
 * The gems paid and a snapshot compared across a restart close the day.
 */
#include "engine/core/type_name.h"
#include "farm/farm_fixture.h"
#include "foundation/json/json_service.h"
#include "production/domain/animals/animal_service.h"
#include "quests/quest_fixture.h"
#include "world/domain/state/player_map.h"

namespace Hearth::Testing {

namespace {

using Adapter::JsonConverter::JsonService;

constexpr Cell Yard{0, 0}, Meadow{0, 3}, Terrace{-3, 0}, BeyondTheWall{6, 3};

// A chain of quests, each unlocked by the claim of the one before and paying one gem.
class WholeDayTest : public FarmFixture {
 protected:
  WholeDayTest() {
    using namespace QuestType;
    // A row's place gives its id, counted up from FirstQuest, and with it the turn at which the
    // test must do that work.
    const std::pair<int, std::string> chain[] = {
        {OBSTACLE_EXPLOIT, "2"},
        {DYNAMITE_USE, "1,34001001"},
        {BUILDING_START_UPGRADE, "1,21202001"},
        {BUILDING_CONSTRUCT, "1,21202010"},
        {PLANT_START, "2,31003000"},
        {PLANT_CLAIM, "2,31003000"},
        {RESOURCE_EARN, "1,1,31001015"},
        {CRAFT_START, "1,31002001"},
        {FOOD_COOK, "1,31003016"},
        {RESOURCE_SPEND, "1,1,31003016"},
    };
    std::string quests, unlocks = "questId,questIdUnlockRequirement,levelRequirement", rewards = "questId,reward_1";
    // The id moves on in the last statement of the body, so the lines for quests and unlocks must
    // stay above it. The third row has the id FirstQuest + 2 and waits for FirstQuest + 1.
    for (int id = FirstQuest; const auto& [type, target] : chain) {
      quests += fmt::format("{},{},{},false,{}\n", id, type, HomeIsland, target);
      // The first quest gets no unlock row, or the chain would have no start.
      if (id != FirstQuest) unlocks += fmt::format("\n{},{},1", id, id - 1);
      rewards += fmt::format("\n{},gem 1", id++);
    }
    GivenQuests(quests);
    GivenTable<Csv::QuestUnlockData>(unlocks);
    GivenTable<Csv::QuestRewardData>(rewards);
    // Stands in the way until the dynamite step. The second field is placed on this cell
    // afterwards.
    _islands.at(HomeIsland).mapObjects.push_back({Bush, Terrace});
  }

  // Returns the answer, since later steps need the job or the basket in it. EXPECT is used because
  // ASSERT does not compile in a function that returns a value.
  template <class Result, class Request>
  static Result Do(const Request& request) {
    Result result = Send<Result>(request);
    EXPECT_EQ(result.ResultCode, LogicCode::SUCCESS) << TypeName(typeid(Request));
    return result;
  }

  // The current quest cannot be claimed before the work, and can after it.
  void Fulfil(const std::function<void()>& work) {
    SCOPED_TRACE(_quest);
    // Moves _quest on at once, so between two steps it is the id of the next quest, and after the
    // last one it lies one past the end.
    const Quest::QuestCompleteInbound claim{.QuestId = _quest++};
    // Also catches a quest that an earlier step has already fulfilled by accident.
    EXPECT_EQ(CodeOf<Quest::QuestCompleteOutbound>(claim), LogicCode::QUEST_STATE_INVALID);
    work();
    Do<Quest::QuestCompleteOutbound>(claim);
  }

  // Both recipes run in the building that was moved to BeyondTheWall, so the move must come before
  // the first call. The claim names the job that the start returned.
  static void Make(int recipe) {
    const auto job = Do<CraftStartOutbound>(CraftStartInbound{.CraftingId = recipe, .Position = BeyondTheWall}).Craft;
    Skip(10min);
    Do<CraftClaimOutbound>(CraftClaimInbound{.Craft = job, .Position = BeyondTheWall});
  }

  // A list of texts, so that a mismatch shows which part differs. The last one has a character for
  // each cell, which compares the walking graph after a restart and not just the data it is made
  // from.
  static std::vector<std::string> State() {
    const auto island = CurrentIsland::State();
    std::string walkable;
    for (const Cell cell : CurrentIsland::Graph().GetBounds().Cells()) walkable += IsWalkable(cell) ? '.' : '#';
    std::set<std::string> buildings;
    for (const auto& [cell, building] : Player::Building().BuildingInMap) {
      buildings.insert(fmt::format("{} {} {} {}", cell, building->Type, building->IsIdle(), building->Crafts.size()));
    }
    return {
        JsonService::Serialize(Player::Item()),
        fmt::to_string(fmt::join(buildings, "; ")),
        JsonService::Serialize(Player::Map().Animal),
        JsonService::Serialize(*island),
        fmt::format("{} {} {}", MoneyOf(MoneyType::GEM), MoneyOf(MoneyType::ENERGY), MoneyOf(MoneyType::PLAYER_EXP)),
        walkable};
  }

  int _quest = FirstQuest;
};

TEST_F(WholeDayTest, EveryKindOfWorkPaysItsQuestAndARestartFindsTheSameFarm) {
  Singleton::Of<AnimalService>().InitAnimal();
  Hold(Energy(10));
  SetItem(Timber, 5);

  Fulfil([] {
    for (int blow = 0; blow < 2; ++blow) Do<ObstacleExploitOutbound>(ObstacleExploitInbound{.Position = Gap});
    // The fog is given a tenth of a second to go, and is not expected to be gone in the frame of
    // the last blow.
    Run(0.1);
    EXPECT_TRUE(CurrentIsland::State()->FogOnTop.empty());
  });
  Fulfil([] { Do<DynamiteShopBuyOutbound>(DynamiteShopBuyInbound{.Type = ShopDynamite, .PlacePosition = Terrace}); });
  Fulfil([] {
    Place(SawmillSite, Yard);
    Do<BuildingUpgradeOutbound>(BuildingUpgradeInbound{.Position = Yard});
  });
  Fulfil([] {
    Skip(10min);
    Do<BuildingCompleteOutbound>(BuildingCompleteInbound{.Position = Yard});
  });
  // Comes after the upgrade is complete, and frees Yard for the dining table.
  Do<BuildingStartMoveOutbound>(BuildingStartMoveInbound{.Position = Yard});
  Do<BuildingCompleteMoveOutbound>(BuildingCompleteMoveInbound{.OldPosition = Yard, .NewPosition = BeyondTheWall});

  const std::vector fields{Meadow, Terrace};
  Fulfil([&] {
    for (const Cell cell : fields) Place(Field, cell);
    Do<PlantStartOutbound>(PlantStartInbound{.itemType = Wheat, .Positions = fields});
  });
  Cell basket;
  Fulfil([&] {
    Skip(30s);
    // Brings timber and stone to 99 together, so 5 timber would mean 94 stone. The harvest has to
    // leave a basket, as at(0) below throws without one.
    SetItem(Stone, 99 - ItemsOf(Timber));
    basket = Do<PlantClaimOutbound>(PlantClaimInbound{.Positions = fields}).NewBaskets.at(0)->Position;
  });
  Fulfil([] { Do<AnimalFeedOutbound>(AnimalFeedInbound{.AnimalId = Hen}); });
  Fulfil([] { Make(PlankRecipe); });
  Fulfil([&] {
    Do<BasketExploitOutbound>(BasketExploitInbound{.Position = basket});
    Place(DiningTable, Yard);
    Make(BreadRecipe);
  });
  Fulfil([] { Do<FoodEatOutbound>(FoodEatInbound{.ItemTypes = {Bread}}); });
  // Ten quests at one gem each make 10. Nothing else in the day may pay or cost gems.
  EXPECT_EQ(MoneyOf(MoneyType::GEM), _quest - FirstQuest);

  const auto evening = State();
  Restart();
  EXPECT_EQ(State(), evening);
  // State does not print the quests, so they are asked for separately.
  for (int id = FirstQuest; id < _quest; ++id) EXPECT_TRUE(Player::Quest().IsQuestDone(id)) << id;
}

}  // namespace

}  // namespace Hearth::Testing
