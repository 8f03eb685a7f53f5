/*
 * Sends random player requests to the farm and checks after each one what must hold whatever was
 * asked. A round passes random amounts to Hold, may grow a bush, runs steps drawn from a list of
 * lambdas and then lets time pass. The lambdas send through Try, which compares a text snapshot of
 * the farm from before the request with one from after it. The names of requests that succeeded
 * gather over the whole run, so a rule that random play never satisfies fails the test at its end.
 */
#include "engine/core/random.h"
#include "engine/core/type_name.h"
#include "farm/farm_fixture.h"
#include "foundation/json/json_service.h"
#include "production/domain/animals/animal_service.h"
#include "world/domain/state/resource_basket.h"

namespace Hearth::Testing {

namespace {

using Adapter::JsonConverter::JsonService;

class RandomRequestsTest : public FarmFixture {
 protected:
  // What the player has and where it stands. The clocks of queues and stacks may move on even in a refusal.
  static std::string Holdings() {
    // Sorted by cell here, so that two equal farms give equal text even if a restart fills the map
    // in another order.
    std::map<Cell, std::string> buildings;
    for (const auto& [cell, building] : Player::Building().BuildingInMap) {
      // The key a building is filed under must match its own position. A move that updates just
      // one of the two fails here.
      EXPECT_EQ(cell, building->GetPosition());
      // Of the queue only its length and the idle flag go in, so a job whose times move on leaves
      // the text equal, while an added or removed job changes it.
      buildings[cell] = fmt::format("{} {} {} {} {};", cell, building->Type, building->IsIdle(),
                                    building->Crafts.size(), JsonService::Serialize(building->CostSlots));
    }
    std::string holdings = JsonService::Serialize(Player::Item()) +
                           JsonService::Serialize(CurrentIsland::State()->MapObjects) +
                           JsonService::Serialize(CurrentIsland::State()->Baskets);
    for (const auto& [cell, building] : buildings) holdings += building;
    return holdings + fmt::format("{} {}", MoneyOf(MoneyType::GEM), MoneyOf(MoneyType::ENERGY));
  }

  // Moving a bench from the map into storage leaves this sum as it was. Bench is the one type
  // counted in storage, so a building of another type that went there would lower the sum and fail
  // the check in Try.
  static size_t CountBuildings() {
    return Player::Building().BuildingInMap.size() + Player::Building().CountBuildingInStorage(Bench);
  }

  // A success may change anything within the bounds checked last, a refusal nothing that Holdings
  // prints. Result has to be named by the caller, while Request is deduced.
  template <class Result, class Request>
  void Try(const Request& request) {
    const std::string before = Holdings();
    const size_t buildingsBefore = CountBuildings();
    // Has to exist before the request is published, since the answer must have come by the time
    // PublishInbound returns.
    const Heard<Result> results;
    VodeMessenger::PublishInbound(request);
    const std::string name = TypeName(typeid(Request));
    // No answer and a second answer both fail. ASSERT leaves Try alone and not the test, which is
    // why the loops there ask HasFailure.
    ASSERT_EQ(results.size(), 1u) << name;
    if (results.back().IsSuccess()) {
      _succeeded.insert(name);
    } else {
      ASSERT_EQ(Holdings(), before) << name << " was refused with " << results.back().ResultCode;
    }
    // Checked after a success as well: a request may add a building, but none may lose one.
    ASSERT_GE(CountBuildings(), buildingsBefore) << name;
    for (const int money : {MoneyType::GEM, MoneyType::ENERGY}) ASSERT_GE(MoneyOf(money), 0) << name;
    for (const int item : {Timber, Stone, Plank, Wheat, Bread}) ASSERT_GE(ItemsOf(item), 0) << name;
  }

  // Mostly the cell of a building, and often the sawmill's, since it takes several requests in a row to fill a queue.
  static Cell AnyPlace() {
    // Now and then a cell that may hold nothing, so that requests aimed at an empty place come up
    // too.
    if (Random::Range(0, 4) == 0) return AnyCell();
    for (const auto& [cell, building] : Player::Building().BuildingInMap) {
      // Drawn anew for each sawmill met. If no draw hits, the pick below still has the sawmills
      // among its cells.
      if (building->Type == Sawmill && Random::Range(0, 2) == 0) return cell;
    }
    const auto cells = Player::Building().BuildingInMap.Keys();
    // Until the first building stands there is no key to pick.
    return cells.empty() ? AnyCell() : Random::Pick(cells);
  }
  static Cell AnyCell() { return {Random::Range(-9, 9), Random::Range(-9, 9)}; }
  // Null for a place without a building or with an empty queue. The claim, speed-up and cancel of
  // a craft are then sent with a null job, and Try demands an answer to these too.
  static PlayerBuildingInMap::Job AnyJob(Cell position) {
    const auto building = PlayerBuildingExtension::GetBuilding(position);
    return building && !building->Crafts.empty() ? Random::Pick(building->Crafts) : nullptr;
  }

  // The lambdas hold this, so the list must not outlive the fixture. Those that use anyType
  // capture it by copy, as the local is gone once this method returns.
  std::vector<std::function<void(Cell)>> Requests() {
    const auto anyType = [] { return Random::Pick(std::array{Field, DiningTable, Bench, Net, SawmillSite, 7}); };
    return {
        [=, this](Cell) {
          // Draws a cell of its own, because the place handed in is mostly taken by a building
          // already.
          Try<BuildingConstructOutbound>(BuildingConstructInbound{.Type = anyType(), .Position = AnyCell()});
        },
        [this](Cell at) {
          // The range starts below 0, so that an index no list can have is sent as well.
          Try<BuildingAddResourceOutbound>(
              BuildingAddResourceInbound{.Position = at, .CostSlot = Random::Range(-1, 3)});
        },
        // Seldom, so that there is time to pay in advance.
        [this](Cell at) {
          if (Random::Range(0, 5) == 0) Try<BuildingUpgradeOutbound>(BuildingUpgradeInbound{.Position = at});
        },
        [this](Cell at) { Try<BuildingCompleteOutbound>(BuildingCompleteInbound{.Position = at}); },
        [this](Cell at) {
          // The target is mostly the cell of a building too, perhaps of the very one that moves.
          Try<BuildingCompleteMoveOutbound>(BuildingCompleteMoveInbound{.OldPosition = at, .NewPosition = AnyPlace()});
        },
        [this](Cell at) { Try<BuildingMoveToStorageOutbound>(BuildingMoveToStorageInbound{.Position = at}); },
        [this](Cell at) { Try<BuildingResourceClaimOutbound>(BuildingResourceClaimInbound{.Position = at}); },
        [=, this](Cell) { Try<DecorationBuyOutbound>(DecorationBuyInbound{.Type = anyType()}); },
        [this](Cell at) {
          Try<CraftStartOutbound>(
              CraftStartInbound{.CraftingId = Random::Pick(std::array{PlankRecipe, BreadRecipe, 7}), .Position = at});
        },
        [this](Cell at) { Try<CraftClaimOutbound>(CraftClaimInbound{.Craft = AnyJob(at), .Position = at}); },
        [this](Cell at) { Try<CraftSpeedUpOutbound>(CraftSpeedUpInbound{.Craft = AnyJob(at), .Position = at}); },
        [this](Cell at) { Try<CraftCancelOutbound>(CraftCancelInbound{.Craft = AnyJob(at), .Position = at}); },
        [this](Cell at) {
          // The type stays Sawmill whatever stands at the place, so type and place can disagree.
          Try<CraftingSlotBuyOutbound>(
              CraftingSlotBuyInbound{.BuildingType = Sawmill, .Position = at, .SlotIndex = Random::Range(1, 4)});
        },
        [this](Cell at) { Try<BuildingResourceSpeedUpOutbound>(BuildingResourceSpeedUpInbound{.Position = at}); },
        [this](Cell at) { Try<PlantSpeedUpOutbound>(PlantSpeedUpInbound{.Position = at}); },
        [this](Cell) { Try<AnimalFeedOutbound>(AnimalFeedInbound{.AnimalId = Hen + Random::Range(0, 2)}); },
        [this](Cell) { Try<AnimalSpeedUpOutbound>(AnimalSpeedUpInbound{.AnimalId = Hen + Random::Range(0, 2)}); },
        [this](Cell at) {
          Try<DynamiteMapBuyOutbound>(
              DynamiteMapBuyInbound{.ObstaclePosition = Random::Pick(std::array{at, MapDynamiteCell})});
        },
        [this](Cell at) { Try<PlantStartOutbound>(PlantStartInbound{.itemType = Wheat, .Positions = {at}}); },
        [this](Cell at) { Try<PlantClaimOutbound>(PlantClaimInbound{.Positions = {at}}); },
        [this](Cell) { Try<FoodEatOutbound>(FoodEatInbound{.ItemTypes = std::vector(Random::Range(1, 4), Bread)}); },
        [this](Cell) {
          Try<ObstacleExploitOutbound>(
              ObstacleExploitInbound{.Position = Random::Pick(CurrentIsland::State()->MapObjects.Keys())});
        },
        [this](Cell at) {
          Try<DynamiteShopBuyOutbound>(DynamiteShopBuyInbound{.Type = ShopDynamite, .PlacePosition = at});
        },
    };
  }

  // Compared in size with the list from Requests, which works because each lambda there sends a
  // request type of its own. A second lambda for the same type would put the equality out of
  // reach.
  std::set<std::string> _succeeded;
};

TEST_F(RandomRequestsTest, EveryRequestIsAnsweredARefusalChangesNothingAndARestartFindsTheSameFarm) {
  Singleton::Of<AnimalService>().InitAnimal();
  const auto requests = Requests();
  // Stops at the first failure, which would otherwise be reported again by up to 60 * 80 = 4800
  // steps.
  for (int round = 0; round < 60 && !HasFailure(); ++round) {
    for (const Resource& held :
         {Gems(30), Energy(20), Resource::Item(Timber, 12), Resource::Item(Stone, 90), Resource::Item(Bread, 3)}) {
      // The amounts in the list are caps. Stone is drawn between 0 and 90, so that some rounds are
      // rich and others cannot pay.
      Hold(held.WithNumber(Random::Range(0, static_cast<int>(held.resourceNumber))));
    }
    // At most 15 of the 60 rounds grow a bush, fewer when the cell drawn is not walkable.
    if (const Cell cell = AnyCell(); IsWalkable(cell) && round % 4 == 0) Grow(Bush, cell);
    for (int step = 0; step < 80 && !HasFailure(); ++step) Random::Pick(requests)(AnyPlace());
    // No other line here skips time on purpose, so it is what lets crafts, crops and upgrades
    // ripen between rounds.
    Skip(std::chrono::seconds(Random::Range(0, 400)));
  }
  EXPECT_EQ(_succeeded.size(), requests.size())
      << "the run did not reach every rule: " << testing::PrintToString(_succeeded);

  const std::string holdings = Holdings();
  Restart();
  EXPECT_EQ(Holdings(), holdings);
}

}  // namespace

}  // namespace Hearth::Testing
