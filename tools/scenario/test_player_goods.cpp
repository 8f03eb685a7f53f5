// How the test player comes by items, energy and room to store things.
#include "buildings/domain/messages.h"
#include "buildings/domain/player_building_extension.h"
#include "buildings/domain/state/player_building_in_map.h"
#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/items/item_limits.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"
#include "production/domain/animals/messages.h"
#include "production/domain/crafting/messages.h"
#include "production/domain/dining/messages.h"
#include "production/domain/fields/messages.h"
#include "production/domain/state/player_animal.h"
#include "test_player.h"
#include "world/domain/current_island.h"
#include "world/domain/player_map_utils.h"
#include "world/domain/state/player_map.h"

namespace Hearth::Scenario {
namespace {

using namespace Vode;
using BuildingConstant::FIELD_ID;
using Map::CurrentIsland;
using Map::MapConstant::HOME_MAP_ID;
using Vode::Craft::CraftState;

// More than any one action brings in.
constexpr int SpareSlots = 12;
// Collect raises this building when a finished dish finds no food slot and there is no food to eat
// up.
constexpr int FirstDiningTable = 21100010;
// HaveEnergy claims from this one if it stands at home, but never builds it.
constexpr int FirstHotSpring = 21501010;

// The key is made with number 0, so this works only while equality of resources leaves the number
// out. An item listed twice counts by its first entry alone.
int64_t NumberIn(const std::vector<Resource>& resources, int item) {
  const auto found = std::ranges::find(resources, Resource::Item(item, 0));
  return found == resources.end() ? 0 : found->resourceNumber;
}

// False for a type without a row, and for an obstacle whose cost is anything but energy, even if
// it holds the item.
bool Yields(int obstacleType, int item) {
  const auto* row = VodeLoader::GetCsv<Csv::ObstacleMaterialData>().data.Find(obstacleType);
  return row && row->cost.IsMoney(MoneyType::ENERGY) && NumberIn(row->rewards, item) > 0;
}

bool GrowsOn(int mapId, int item) {
  return std::ranges::any_of(Map::PlayerMapUtils::GetOrCreate(mapId)->MapObjects,
                             [item](const auto& entry) { return Yields(entry.second.Type, item); });
}

// The lowest level of building that knows the recipe.
int WorkshopFor(int craftingId) {
  // The first match is returned, so it is the lowest only as long as the table is walked in
  // ascending order of type.
  for (const auto& [type, row] : VodeLoader::GetCsv<Csv::CraftingBuildingData>().data) {
    if (row.IsCanCraft(craftingId)) return type;
  }
  throw Failure(fmt::format("no building has recipe {}", craftingId));
}

// The list is a local copy, so erasing from it leaves the player's buildings alone. The refresh
// works on the shared buildings themselves, and comes before Farm and Sow look at their jobs.
auto Fields() {
  auto fields = Player::Building().BuildingInMap.Values();
  std::erase_if(fields, [](const auto& building) { return !BuildingUtils::IsField(building->Type); });
  for (const auto& field : fields) field->RefreshCraft(VodeLoader::GetCsv<Csv::PlantData>());
  return fields;
}

}  // namespace

TestPlayer::Aim TestPlayer::Have(const std::vector<Resource>& costs) {
  std::vector<std::function<Aim()>> aims;
  // The lambda refers to the element of `costs`, not to the loop variable, so it outlives the
  // loop. Since All goes on past a cost that must wait, the other ingredients can be fetched
  // meanwhile.
  for (const Resource& cost : costs) aims.push_back([&] { return Have(cost); });
  return All(aims);
}

TestPlayer::Aim TestPlayer::Have(const Resource& cost) {
  // With 5 needed and 3 held, 2 are missing and Obtain is asked for those 2. HaveEnergy is given
  // the full 5 instead, because it works out the shortfall itself. Any other money is a dead end.
  const int64_t missing = cost.resourceNumber - PlayerResourceUtils::GetResourceNumber(cost);
  if (missing < 1) return Aim::Met;
  if (cost.IsMoney(MoneyType::ENERGY)) return HaveEnergy(cost.resourceNumber);
  if (!cost.IsItem()) throw Failure(fmt::format("it takes {} more of money {}", missing, cost.resourceId));
  return Obtain(cost.resourceId, missing);
}

// From what lies ready, then from what can be cooked of what is held, and only then by waiting.
TestPlayer::Aim TestPlayer::HaveEnergy(int64_t energy) {
  using namespace Vode::Building;
  if (CurrentIsland::Id() == HOME_MAP_ID) {
    if (Player::Item().GetNumberFood() > 0) return Eat();
    const auto spring = FindBuilding(FirstHotSpring, HOME_MAP_ID);
    if (spring && spring->IsIdle() && spring->IsCanClaimBuildingResource()) {
      return Ask<BuildingResourceClaimOutbound>(BuildingResourceClaimInbound{.Position = spring->GetPosition()});
    }
  }
  const auto gift = Survey().BestObstacle([](const Routes::Obstacle& row) { return row.cost.IsFreeCost(); });
  // A free obstacle is no gain if energy must be spent on the way to it, so the way has to cost
  // nothing too.
  if (gift && gift->Way.Energy == 0) return Clear(gift->Position);
  // Only an action ends the search here. If Cook is waiting for a dish, control falls through, so
  // that the regrowth of energy is put forward as a wait as well.
  if (CurrentIsland::Id() == HOME_MAP_ID && Cook() == Aim::Acted) return Aim::Acted;
  const int interval = VodeLoader::GetCsv<Csv::MoneyRegenData>().data.at(MoneyType::ENERGY).moneyRegenInterval;
  // Each missing unit takes one interval: needing 10 with 4 in hand, at an interval of 60, gives 6
  // * 60 = 360 seconds on top of the regeneration time.
  const int64_t missing = energy - Player::Money().GetMoney(MoneyType::ENERGY);
  return WaitUntil(Player::Money().GetOrCreateRegenTime(MoneyType::ENERGY) + Seconds(missing * interval), Wait::Energy);
}

TestPlayer::Aim TestPlayer::HaveRoom() {
  const int64_t room = Player::Building().GetInventoryLimit() - Player::Item().GetInventoryCapacity();
  // With 11 slots free something is given up, with 12 it is met. One exchange may not be enough,
  // in which case later turns repeat it.
  return room >= SpareSlots ? Aim::Met : Exchange();
}

// Gives up what there is most of.
TestPlayer::Aim TestPlayer::Exchange() {
  using namespace Vode::Item;
  const auto held = [](int item) { return Player::Item().GetItem(item); };
  // On a tie the first key wins, so there is a choice even when none of these items is held. The
  // price table must not be empty.
  const int item = std::ranges::max(VodeLoader::GetCsv<Csv::ItemExchangePriceData>().data.Keys(), {}, held);
  // With nothing to give up, one of the item is obtained first, and a later turn exchanges it.
  if (held(item) < 1) return Obtain(item, 1);
  return Ask<ItemExchangeOutbound>(ItemExchangeInbound{.ItemType = item, .ItemNumber = 1});
}

TestPlayer::Aim TestPlayer::Eat() {
  using namespace Vode::Item;
  // There must be food when this is called, since front() has no meaning on an empty list; both
  // callers check the number first. At the energy limit the turn goes to exploring instead of
  // eating.
  const bool isFull = Player::Money().GetMoney(MoneyType::ENERGY) >= Player::Building().GetFoodEnergyLimit();
  if (isFull) return Explore();
  return Ask<FoodEatOutbound>(FoodEatInbound{.ItemTypes = {Player::Item().CloneFoods().front().Type}});
}

// Serves what the kitchens have finished, and puts on the dish worth most energy of those whose ingredients are held
// and not being sought. With nothing to cook, it sows for the dish that is soonest eaten. A dish on the fire is waited
// for as energy.
TestPlayer::Aim TestPlayer::Cook() {
  using namespace Vode::Craft;
  const auto& recipes = VodeLoader::GetCsv<Csv::CraftingItemData>();
  const auto& dishes = VodeLoader::GetCsv<Csv::FoodData>().data;
  const auto& crops = VodeLoader::GetCsv<Csv::PlantData>().data;
  // Whatever is being sought is kept out of the pot, or cooking would use up what an outer aim is
  // saving. Obtain keeps that list.
  const auto isFree = [&](const Resource& cost) { return std::ranges::count(_turn.Sought, cost.resourceId) == 0; };
  const auto isHeld = [&](const Resource& cost) {
    return isFree(cost) && PlayerResourceUtils::GetResourceNumber(cost) >= cost.resourceNumber;
  };
  const auto isGrown = [&](const Resource& cost) { return isFree(cost) && crops.contains(cost.resourceId); };
  const auto energyOf = [&](const Csv::CraftingItemData::Entry& recipe) {
    return dishes.at(recipe.itemType).reward.resourceNumber;
  };
  // Energy a second, from sowing to the table.
  const auto pace = [&](const Csv::CraftingItemData::Entry& recipe) {
    // A dish of 20 energy that cooks for 60 s, from crops of 120 s and 20 s, has a pace of 20 /
    // 200 = 0.1. A crop's time counts once, however many are needed. Every cost must be a crop, or
    // `at` throws; the isGrown test below sees to that.
    int seconds = recipe.timeInSeconds;
    for (const Resource& cost : recipe.costs) seconds += crops.at(cost.resourceId).timeInSeconds;
    return double(energyOf(recipe)) / std::max(seconds, 1);
  };
  Aim aim = Aim::Met;
  const Csv::CraftingItemData::Entry* best = nullptr;
  const Csv::CraftingItemData::Entry* soonest = nullptr;
  Shared<Building> bestKitchen;
  for (const auto& kitchen : Player::Building().BuildingInMap.Values()) {
    const auto* row = VodeLoader::GetCsv<Csv::CraftingBuildingData>().data.Find(kitchen->Type);
    if (!row || !kitchen->IsIdle()) continue;
    kitchen->RefreshCraft(recipes);
    const auto done = kitchen->GetCraftByState(CraftState::COMPLETED);
    // A finished dish ends the search at once, ahead of any better dish that could be started.
    if (done && dishes.contains(recipes.data.at(done->CraftingId).itemType)) return Collect(*kitchen);
    if (const auto running = kitchen->GetCraftByState(CraftState::CRAFTING);
        running && dishes.contains(recipes.data.at(running->CraftingId).itemType)) {
      // No return here: another kitchen, or a free slot in this one, may still take a dish.
      aim = WaitUntil(running->GetEndTime(kitchen->Type, recipes), Wait::Energy);
    }
    // Called before NumberSlot is read, as in Craft.
    kitchen->SetCraftingSlotNumber();
    if (std::ssize(kitchen->Crafts) >= kitchen->NumberSlot) continue;
    for (const int craftingId : row->craftingIds) {
      const auto& recipe = recipes.data.at(craftingId);
      if (!dishes.contains(recipe.itemType)) continue;
      if (std::ranges::all_of(recipe.costs, isHeld) && (!best || energyOf(recipe) > energyOf(*best))) {
        best = &recipe;
        bestKitchen = kitchen;
      }
      // The isGrown test must stay in front, because pace looks up each ingredient among the
      // crops. The choice is by energy a second, while `best` goes by energy alone.
      if (std::ranges::all_of(recipe.costs, isGrown) && (!soonest || pace(recipe) > pace(*soonest))) {
        soonest = &recipe;
      }
    }
  }
  if (best) {
    const CraftStartInbound start{.CraftingId = best->craftingId, .Position = bestKitchen->GetPosition()};
    return InOrder({[&] { return Approach(*bestKitchen); }, [&] { return Ask<CraftStartOutbound>(start); }});
  }
  // With a dish on the fire nothing is sown. Met here means only that there is nothing to cook or
  // sow for, and HaveEnergy then falls back on waiting.
  if (aim != Aim::Met || !soonest) return aim;
  return Craft(soonest->itemType, 1, false);
}

TestPlayer::Aim TestPlayer::Obtain(int item, int64_t number) {
  // Stops endless recursion: if A is made from B and B from A, the second search for A fails here.
  if (std::ranges::count(_turn.Sought, item) > 0) throw Failure(fmt::format("item {} is needed to get itself", item));
  const auto seek = [&] {
    // The order decides where an item has several sources: field, workshop, animal, and obstacles
    // last.
    if (VodeLoader::GetCsv<Csv::PlantData>().data.contains(item)) return Farm(item, number);
    if (VodeLoader::GetCsv<Csv::CraftingItemData>().GetFirstCraftingId(item) > 0) return Craft(item, number, true);
    for (const auto& [type, animal] : VodeLoader::GetCsv<Csv::AnimalData>().data) {
      if (NumberIn(animal.rewards, item) > 0) return Tend(type);
    }
    return Gather(item);
  };
  // Pushed before the search, so that nested calls of Obtain and Cook see it, and popped after it,
  // so that a sibling ingredient may seek the same item.
  _turn.Sought.push_back(item);
  const Aim aim = seek();
  _turn.Sought.pop_back();
  return aim;
}

TestPlayer::Aim TestPlayer::Gather(int item) {
  // The number yielded serves as the score of each obstacle.
  const auto best = Survey().BestObstacle([item](const Routes::Obstacle& row) { return NumberIn(row.rewards, item); });
  if (best) return Clear(best->Position);
  if (CurrentIsland::Id() != HOME_MAP_ID) return BeAtHome();
  // Reached only at home, when nothing there can be cleared for the item. The quest's island is
  // the only other one considered.
  if (_turn.QuestIsland != HOME_MAP_ID && GrowsOn(_turn.QuestIsland, item)) return BeOn(_turn.QuestIsland);
  for (const auto& [type, row] : VodeLoader::GetCsv<Csv::ObstacleRegenData>().data) {
    if (!Yields(type, item) || !PlayerRequirementUtils::IsLevelEnough(row.levelRequirement.levelNumber)) continue;
    const DateTime last = CurrentIsland::State()->MapObjectRegens.GetOrDefault(type).LastRegenTime;
    // If the regrowth is already due, the time is now and not in the past: last 100 plus 60 gives
    // 160, but at 200 the wait is until 200.
    return WaitUntil(std::max(last + Seconds(row.intervalBetweenRegen), TimeManager::Time()), Wait::Regrowth);
  }
  throw Failure(fmt::format("item {} is nowhere to be had", item));
}

TestPlayer::Aim TestPlayer::Farm(int crop, int64_t number) {
  using namespace Plant;
  if (BeAtHome() == Aim::Acted) return Aim::Acted;
  int64_t growing = 0;
  for (const auto& field : Fields()) {
    const auto job = field->GetFirstCraft();
    if (!job) continue;
    if (job->State == CraftState::COMPLETED) {
      // A ripe field is harvested whatever its crop, since that also frees it for sowing.
      return InOrder({[&] { return HaveRoom(); },
                      [&] { return Ask<PlantClaimOutbound>(PlantClaimInbound{.Positions = {field->GetPosition()}}); }});
    }
    // Counts fields, not the yield: for 3 of a crop with 2 fields growing it sows another, and
    // with 3 it waits.
    growing += job->CraftingId == crop;
    // The result is dropped on purpose of the loop: each growing field puts its time forward, and
    // the rest are still looked at.
    WaitUntil(job->GetEndTime(field->Type, VodeLoader::GetCsv<Csv::PlantData>()));
  }
  return growing < number ? Sow(crop) : Aim::Waiting;
}

TestPlayer::Aim TestPlayer::Sow(int crop) {
  using namespace Plant;
  if (BeAtHome() == Aim::Acted) return Aim::Acted;
  const int level = VodeLoader::GetCsv<Csv::ItemData>().data.at(crop).levelRequirement.levelNumber;
  if (!PlayerRequirementUtils::IsLevelEnough(level)) throw Failure(fmt::format("crop {} needs level {}", crop, level));
  const auto fields = Fields();
  for (const auto& field : fields) {
    if (!field->Crafts.empty()) continue;
    return Ask<PlantStartOutbound>(PlantStartInbound{.itemType = crop, .Positions = {field->GetPosition()}});
  }
  const int limit = Vode::Building::PlayerBuildingCountExtension::GetBuildingLimit(FIELD_ID);
  // At the limit, Farm is called with 0, so `growing < 0` is never true and it can only harvest or
  // wait. Any larger number could send it back to Sow without end.
  return std::ssize(fields) < limit ? Place(FIELD_ID) : Farm(crop, 0);
}

TestPlayer::Aim TestPlayer::Tend(int animalType) {
  using namespace Animal;
  if (BeAtHome() == Aim::Acted) return Aim::Acted;
  const auto& row = VodeLoader::GetCsv<Csv::AnimalData>().data.at(animalType);
  auto herd = Player::Map().Animal.Values();
  std::erase_if(herd, [animalType](const auto& animal) { return animal->Type != animalType; });
  if (herd.empty()) throw Failure(fmt::format("the family has no animal {}", animalType));
  // The animal fed longest ago is the first to be ready again. The herd must not be empty here,
  // hence the failure above.
  const auto hungriest = std::ranges::min(herd, {}, [](const auto& animal) { return animal->FeedTime; });
  // The feed is fetched before the cooldown is looked at, so the waiting time is put to use.
  return InOrder(
      {[&] { return Have(Resource::Item(row.animalFoodType, 1)); },
       [&] { return hungriest->IsCanFeed() ? Aim::Met : WaitUntil(hungriest->FeedTime + Seconds(row.cooldown)); },
       [&] { return Ask<AnimalFeedOutbound>(AnimalFeedInbound{.AnimalId = hungriest->Id}); }});
}

TestPlayer::Aim TestPlayer::Craft(int item, int64_t number, bool wantsProduct) {
  using namespace Vode::Craft;
  const auto recipe = VodeLoader::GetCsv<Csv::CraftingItemData>().GetFirstCraftingEntry(item);
  const int type = WorkshopFor(recipe.craftingId);
  // Once this is met the workshop stands at home, which is why the result of FindBuilding is used
  // without a check for null.
  if (const Aim aim = Raise(type, HOME_MAP_ID); aim != Aim::Met) return aim;
  const auto workshop = FindBuilding(type, HOME_MAP_ID);
  workshop->SetCraftingSlotNumber();
  const bool hasSlot = std::ssize(workshop->Crafts) < workshop->NumberSlot;
  // A full queue is emptied even when no product is wanted, to free a slot. If Collect only waits,
  // control goes on, as another job may still fit.
  if ((wantsProduct || !hasSlot) && Collect(*workshop) == Aim::Acted) return Aim::Acted;
  const auto queued =
      std::ranges::count(workshop->Crafts, recipe.craftingId, [](auto& job) { return job->CraftingId; });
  // Jobs are counted, not items. Without `wantsProduct` there is no such limit, so each call may
  // start one more while a slot is free.
  if (!hasSlot || (wantsProduct && queued >= number)) return Aim::Waiting;
  const CraftStartInbound start{.CraftingId = recipe.craftingId, .Position = workshop->GetPosition()};
  // Ingredients come first because fetching them may lead to another island; only then is it worth
  // going home and up to the workshop.
  return InOrder({[&] { return Have(recipe.costs); }, [&] { return BeAtHome(); }, [&] { return Approach(*workshop); },
                  [&] { return Ask<CraftStartOutbound>(start); }});
}

// Met when the queue is empty.
TestPlayer::Aim TestPlayer::Collect(Building& workshop) {
  using namespace Vode::Craft;
  const auto& recipes = VodeLoader::GetCsv<Csv::CraftingItemData>();
  // Refreshed before the states are read, or a job whose time has run out could still look
  // unfinished.
  workshop.RefreshCraft(recipes);
  const auto done = workshop.GetCraftByState(CraftState::COMPLETED);
  if (!done) {
    const auto running = workshop.GetCraftByState(CraftState::CRAFTING);
    return running ? WaitUntil(running->GetEndTime(workshop.Type, recipes)) : Aim::Met;
  }
  const auto haveRoomOnTable = [&] {
    // With 3 slots and 3 dishes, one is eaten. With no slot and no food there is nothing to eat
    // up, so the dining table is raised.
    if (Player::Item().GetNumberFood() < Player::Building().GetFoodSlotLimit()) return Aim::Met;
    return Player::Item().GetNumberFood() > 0 ? Eat() : Raise(FirstDiningTable, HOME_MAP_ID);
  };
  const bool isFood = ItemUtils::IsFood(recipes.data.at(done->CraftingId).itemType);
  const CraftClaimInbound claim{.Craft = done, .Position = workshop.GetPosition()};
  // Food is checked against the table's slots and everything else against the storage, before the
  // claim is made.
  return InOrder({[&] { return BeAtHome(); }, [&] { return isFood ? haveRoomOnTable() : HaveRoom(); },
                  [&] { return Ask<CraftClaimOutbound>(claim); }});
}

}  // namespace Hearth::Scenario
