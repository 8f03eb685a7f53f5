/*
 * Works fields as buildings whose queue holds a single crop, with the crop table supplying the
 * durations. Each request runs Validate over its cells first, and the later steps look the
 * buildings up again by cell without testing them. Sowing and harvesting check the whole list
 * before they add or remove a crop, which is what makes a request apply to all of its fields or
 * none. Harvesting and hurrying settle resources before the crop changes, and a success ends in a
 * save.
 */
#include "production/domain/fields/plant_service.h"

#include "gamedata/building_ids.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "production/domain/speed_up_cost.h"
#include "world/domain/island_buildings.h"
#include "world/domain/item_split_service.h"

namespace Com::Orvan::Vode::Plant {

using Building::PlayerBuildingExtension::GetBuilding;
using Craft::CraftState;

namespace {

const Csv::PlantData& Crops() { return VodeLoader::GetCsv<Csv::PlantData>(); }

int Validate(const std::vector<Cell>& positions) {
  for (const Cell position : positions) {
    const auto field = GetBuilding(position);
    // Comes before the type test, which dereferences the field.
    if (const int code = Building::PlayerBuildingExtension::ValidateIdle(field)) return code;
    if (!BuildingUtils::IsField(field->Type)) return LogicCode::BUILDING_TYPE_INVALID;
    // A field named twice would be sown, or would pay, twice.
    if (std::ranges::count(positions, position) > 1) return LogicCode::INVALID_INPUT_DATA;
  }
  return LogicCode::SUCCESS;
}

// The field's crop, if it is in that state now.
Shared<Craft::PlayerBuildingCraft> FindCrop(Cell position, CraftState state) {
  const auto field = GetBuilding(position);
  // Needs a cell that has passed Validate, as the field is not tested here. The refresh lets a
  // crop that ripened since the last look count as COMPLETED.
  field->RefreshCraft(Crops());
  const auto crop = field->GetFirstCraft();
  return crop && crop->State == state ? crop : nullptr;
}

}  // namespace

PlantStartOutbound PlantService::StartPlant(const PlantStartInbound& request) {
  PlantStartOutbound result{.ItemType = request.itemType, .Positions = request.Positions};
  if (const int code = Validate(request.Positions)) return result.WithCode(code);
  if (!Crops().data.contains(request.itemType)) return result.WithCode(LogicCode::PLANT_ID_NOT_FOUND);
  // A crop in any state blocks sowing, a ripe one included. The whole list is tested before the
  // first field is sown, so one occupied field out of three leaves the other two empty.
  if (std::ranges::any_of(request.Positions, [](Cell position) { return !GetBuilding(position)->Crafts.empty(); })) {
    return result.WithCode(LogicCode::PLANT_QUEUE_LENGTH_LIMIT_REACHED);
  }

  for (const Cell position : request.Positions) GetBuilding(position)->StartCrafting(request.itemType, Crops());
  Singleton::Of<SnapshotService>().Save();
  return result;
}

PlantClaimOutbound PlantService::ClaimPlant(const PlantClaimInbound& request) {
  if (const int code = Validate(request.Positions)) return Refuse<PlantClaimOutbound>(code);
  PlantClaimOutbound result{.Positions = request.Positions};
  SourceIds sourceIds;
  for (const Cell position : request.Positions) {
    const auto crop = FindCrop(position, CraftState::COMPLETED);
    // No crop has been removed yet, so if the third of three fields is unripe, the first two keep
    // their harvest.
    if (!crop) return result.WithCode(LogicCode::PLANT_CANNOT_CLAIM);
    // Keyed by the index the reward is about to take: the first field gets 0, the second 1.
    sourceIds.emplace(result.AllRewards.size(), crop->CraftingId);
    result.AllRewards.push_back(Resource::Item(crop->CraftingId, 1));
  }
  const auto split = Singleton::Of<ItemSplitService>().SplitToItem(result.AllRewards);
  // The last step that can refuse. Baskets are made and fields cleared only after it, so a failure
  // here leaves the crops standing and no basket behind.
  if (const int code = Singleton::Of<RewardService>().Add(split.RewardItems, EarnSource::PlantClaim, sourceIds))
    return result.WithCode(code);

  result.ClaimedRewards = split.RewardItems;
  if (!split.SplitItems.empty()) {
    auto baskets = Singleton::Of<ItemSplitService>().SplitToBasket(split.SplitItems, request.Positions.front());
    result.NewBaskets = std::move(baskets.NewBaskets);
    result.OldBaskets = std::move(baskets.OldBaskets);
  }
  // A second pass over the fields, now that the harvest has been handed out. The first job is the
  // crop that was checked above, since a field holds no other.
  for (const Cell position : request.Positions) {
    const auto field = GetBuilding(position);
    field->ClaimCraft(field->GetFirstCraft(), Crops());
  }
  Singleton::Of<SnapshotService>().Save();
  return result;
}

PlantSpeedUpOutbound PlantService::SpeedUpPlant(const PlantSpeedUpInbound& request) {
  PlantSpeedUpOutbound result{.Position = request.Position};
  if (const int code = Validate({request.Position})) return result.WithCode(code);
  const auto crop = FindCrop(request.Position, CraftState::CRAFTING);
  // Covers an empty field as well as a ripe crop; the refresh in FindCrop keeps a crop that has
  // just ripened from being charged for.
  if (!crop) return result.WithCode(LogicCode::PLANT_CANNOT_SPEED_UP);
  const Resource price =
      SpeedUpCost::GetBoostUpCost(crop->StartTime, Crops().GetDuration(crop->CraftingId), SpendSource::PlantSpeedUp);
  if (const int code = Singleton::Of<CostService>().Remove(price, SpendSource::PlantSpeedUp, crop->CraftingId))
    return result.WithCode(code);

  GetBuilding(request.Position)->SpeedUpCraft(crop, Crops());
  Singleton::Of<SnapshotService>().Save();
  return result;
}

}  // namespace Com::Orvan::Vode::Plant
