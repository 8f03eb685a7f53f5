/*
 * Sells a workshop its crafting slots strictly one after another, up to the number listed for its
 * kind. The price row is found through the origin id of the requested type. The slot count goes up
 * only after the payment has succeeded, and is then saved.
 */
#include "buildings/domain/crafting_slot_buy_service.h"

#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "world/domain/island_buildings.h"

namespace Com::Orvan::Vode::Building {

CraftingSlotBuyOutbound CraftingSlotBuyService::Buy(const CraftingSlotBuyInbound& request) {
  CraftingSlotBuyOutbound result{.BuildingType = request.BuildingType, .Position = request.Position};
  const auto* row = VodeLoader::GetCsv<Csv::CraftingSlotBuyingData>().data.Find(
      BuildingUtils::GetBuildingOriginId(request.BuildingType));
  if (!row) return result.WithCode(LogicCode::BUILDING_TYPE_INVALID);
  const auto building = PlayerBuildingExtension::GetBuilding(request.Position);
  if (!building) return result.WithCode(LogicCode::BUILDING_NOT_FOUND);

  // Has to run before NumberSlot is read, as the limit and the index check below both depend on
  // that count.
  building->SetCraftingSlotNumber();
  if (building->NumberSlot >= std::ssize(row->slots))
    return result.WithCode(LogicCode::BUILDING_CRAFTING_SLOT_LIMIT_REACH);
  const auto* slot = row->slots.Find(request.SlotIndex);
  // Indices start at 0, so the count is also the index of the next slot. With 3 slots owned only
  // index 3 is accepted; after that the count is 4, and a repeated request for 3 is refused
  // instead of being charged again.
  if (!slot || request.SlotIndex != building->NumberSlot)
    return result.WithCode(LogicCode::BUILDING_CRAFTING_SLOT_INVALID);
  const Resource price = BoostUpUtils::GetCost(slot->cost, SpendSource::CraftingSlotBuy);
  if (const int code = Singleton::Of<CostService>().Remove(price, SpendSource::CraftingSlotBuy, request.BuildingType))
    return result.WithCode(code);

  ++building->NumberSlot;
  Singleton::Of<SnapshotService>().Save();
  return result;
}

}  // namespace Com::Orvan::Vode::Building
