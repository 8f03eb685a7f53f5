#include "buildings/domain/player_building_extension.h"

#include "buildings/domain/building_requirements.h"
#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/production_tables.h"
#include "player/domain/player.h"
#include "player/domain/state/player_money_inventory.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"

namespace Com::Orvan::Vode::Building {

namespace {

using Buildings = std::vector<Shared<PlayerBuildingInMap>>;
using BuildingUtils::GetBuildingOriginId;

Buildings OwnedOn(int mapId) {
  return Map::MapUtils::IsHomeMap(mapId) ? Player::Building().BuildingInMap.Values() : Buildings{};
}

Buildings NativeTo(int mapId) { return Map::PlayerMapUtils::GetOrCreate(mapId)->Buildings.Values(); }

template <class Test>
Buildings Select(const Buildings& first, const Buildings& second, Test test) {
  Buildings selected;
  for (const Buildings* buildings : {&first, &second}) {
    std::ranges::copy_if(*buildings, std::back_inserter(selected),
                         [&](const auto& building) { return test(*building); });
  }
  return selected;
}

const Csv::BuildingData::Entry* FindNextRow(const PlayerBuildingInMap& building, int mapId) {
  const auto construction = BuildingDataUtils::GetConstruction(building.Type, mapId, building.GetPosition());
  return construction ? VodeLoader::GetCsv<Csv::BuildingData>().data.Find(construction->typeAfterUpgrade) : nullptr;
}

}  // namespace

namespace PlayerBuildingExtension {

Shared<PlayerBuildingInMap> GetBuilding(int mapId, Cell position) {
  if (Map::MapUtils::IsHomeMap(mapId)) {
    if (auto owned = GetBuildingInHome(position)) return owned;
  }
  return Map::PlayerMapUtils::GetOrCreate(mapId)->Buildings.GetOrDefault(position);
}

Shared<PlayerBuildingInMap> GetBuilding(Cell position) { return GetBuilding(Map::CurrentIsland::Id(), position); }

Shared<PlayerBuildingInMap> GetBuildingInHome(Cell position) { return Player::Building().GetBuildingInHome(position); }

void RemoveBuilding(int mapId, Cell position) {
  if (Map::MapUtils::IsHomeMap(mapId) && GetBuildingInHome(position)) {
    Player::Building().RemoveBuildingFromHome(position);
  } else {
    Map::PlayerMapUtils::GetOrCreate(mapId)->Buildings.erase(position);
  }
}

int ValidateIdle(const Shared<PlayerBuildingInMap>& building) {
  if (!building) return LogicCode::BUILDING_NOT_FOUND;
  return building->IsIdle() ? LogicCode::SUCCESS : LogicCode::BUILDING_STATE_INVALID;
}

}  // namespace PlayerBuildingExtension

namespace PlayerBuildingCountExtension {

int GetBuildingLimit(int type) {
  if (BuildingUtils::IsField(type)) {
    if (const auto* row = VodeLoader::GetCsv<Csv::FieldData>().data.Find(Player::Money().Level)) return row->fieldLimit;
  }
  const auto* row = VodeLoader::GetCsv<Csv::BuildingData>().data.Find(type);
  return row ? row->buildingLimit : 0;
}

int CountBuildingInHome(int type) {
  return static_cast<int>(std::ranges::count_if(Player::Building().BuildingInMap, [type](const auto& entry) {
    return GetBuildingOriginId(entry.second->Type) == GetBuildingOriginId(type);
  }));
}

int CountBuilding(int mapId, int type) {
  const auto hasReached = [type](const PlayerBuildingInMap& building) {
    return GetBuildingOriginId(building.Type) == GetBuildingOriginId(type) && building.Type >= type;
  };
  return static_cast<int>(Select(NativeTo(mapId), OwnedOn(mapId), hasReached).size());
}

int CountDecoration(int type) { return CountBuildingInHome(type) + Player::Building().CountBuildingInStorage(type); }

}  // namespace PlayerBuildingCountExtension

namespace PlayerBuildingGetExtension {

Buildings GetCraftingBuilding(int mapId) {
  return Select(OwnedOn(mapId), NativeTo(mapId), [](const PlayerBuildingInMap& building) {
    return BuildingUtils::IsCraftBuilding(building.Type) && !BuildingUtils::IsFoundationBuilding(building.Type);
  });
}

Buildings GetUpgradableBuilding(int mapId) {
  return Select(NativeTo(mapId), OwnedOn(mapId),
                [mapId](const PlayerBuildingInMap& building) { return CheckUpgradableBuilding(building, mapId); });
}

Buildings GetUpgradableStorage(int mapId) {
  Buildings buildings = GetUpgradableBuilding(mapId);
  std::erase_if(buildings, [mapId](const auto& building) {
    return !BuildingUtils::IsStorageBuilding(building->Type) ||
           FindNextRow(*building, mapId)->buildingMaxStorageBonus == 0;
  });
  return buildings;
}

bool CheckUpgradableBuilding(const PlayerBuildingInMap& building, int mapId) {
  const int type = building.Type;
  const Cell position = building.GetPosition();
  if (!building.IsIdle() || !BuildingUtils::IsBuildingEnoughLevel(type, mapId, position)) return false;
  if (!FindNextRow(building, mapId) || !BuildingDataUtils::GetQuestRequirement(type, mapId, position).IsMet)
    return false;
  if (BuildingUtils::IsFoundationBuilding(type) || BuildingUtils::IsBrokenBuilding(type)) return true;
  if (BuildingUtils::IsBuildingMaxLevel(type)) return false;
  return !BuildingUtils::IsCraftBuilding(type) || !building.IsCrafting();
}

}  // namespace PlayerBuildingGetExtension

}  // namespace Com::Orvan::Vode::Building
