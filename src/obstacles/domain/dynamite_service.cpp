/*
 * Works out what a blast can clear, then clears it. CalculateExplodeTile only plans: it spends the
 * energy on obstacles from the centre outwards and records them. ExplodeObstacle runs that plan on
 * the current island, refunds the unspent energy and hands the record to ExploitByDynamite, which
 * gives the rewards and updates the map, the graph and the fog.
 */
#include "obstacles/domain/dynamite_service.h"

#include "gamedata/tables/map_tables.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/state/player_requirements.h"
#include "obstacles/domain/obstacle_exploit_service.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "world/domain/current_island.h"
#include "world/domain/fog_service.h"
#include "world/domain/graph_extension.h"
#include "world/domain/item_split_service.h"
#include "world/domain/player_map_utils.h"

namespace Com::Orvan::Vode::Item {

namespace {

// In steps along the axes, which makes a diamond of 61 cells with the centre.
constexpr int BlastRadius = 5;

// Nothing for an object that a blast leaves standing.
std::optional<int> EnergyPriceOf(const Map::MapObject& object, int mapId) {
  const auto* row = VodeLoader::GetCsv<Csv::ObstacleMaterialData>().data.Find(object.Type);
  // An object is spared if it has no row, is not cleared by energy, needs a higher level or is
  // locked by a quest.
  if (!row || !row->IsExploitByEnergy() || !PlayerRequirementUtils::IsLevelEnough(row->levelRequirement.levelNumber) ||
      Map::ObstacleExploitService::IsObstacleLockByQuest(object.Type, mapId, object.Position)) {
    return std::nullopt;
  }
  return static_cast<int>(BoostUpUtils::GetCost(row->cost, SpendSource::ObstacleExploit).resourceNumber);
}

void Clear(const Map::MapObject& object, DynamiteExplodeResult& blast) {
  // Not tested for null, because the objects come from a plan that accepted only types with a row.
  const auto* row = VodeLoader::GetCsv<Csv::ObstacleMaterialData>().data.Find(object.Type);
  const auto split = Singleton::Of<ItemSplitService>().SplitToItem(row->rewards);
  // What the split gives directly goes to the player now; the rest is laid out in baskets around
  // the obstacle.
  Singleton::Of<RewardService>().AddWithoutValidate(split.RewardItems, EarnSource::DynamiteExplode, blast.DynamiteType);
  blast.Rewards.insert(blast.Rewards.end(), split.RewardItems.begin(), split.RewardItems.end());
  blast.ObstacleRewards.Replace(object.Position, split.RewardItems);
  const auto baskets = Singleton::Of<ItemSplitService>().SplitToBasket(split.SplitItems, object.Position);
  blast.AddBasket(baskets.NewBaskets, baskets.OldBaskets);

  const auto island = Map::CurrentIsland::State();
  island->RemoveMapObject(object.Position);
  // As by hand: a regrown object that is gone lets its kind grow again.
  island->SetExploitObstacleRegen(object.Type, object.Position);
  // Some obstacles leave another object behind, which can take the cell only after the old one is
  // removed.
  if (row->typeAfterExploit > 0) island->AddMapObject(row->typeAfterExploit, object.Position);
}

void ExploitByDynamite(DynamiteExplodeResult& blast) {
  const auto cleared = blast.Obstacles.Values();
  for (const auto& object : cleared) Clear(object, blast);
  blast.Rewards = ResourceUtils::Combine(blast.Rewards);

  // Every footprint is freed before any is entered again, since footprints overlap.
  for (const auto& object : cleared) Map::GraphExtension::ExportRemovedObstacle(object);
  for (const auto& object : cleared) Map::GraphExtension::ExportObstaclesNear(object.Position);
  // Fog is opened after the whole graph has been brought up to date.
  for (const auto& object : cleared) Singleton::Of<Map::FogService>().OpenFog(object.Position, false);
}

}  // namespace

DynamiteExplodeResult DynamiteService::CalculateExplodeTile(int mapId, Cell start, int dynamiteEnergy) const {
  DynamiteExplodeResult blast{.DynamiteEnergy = dynamiteEnergy, .Position = start};
  const auto island = Map::PlayerMapUtils::GetOrCreate(mapId);
  // Widening ring by ring gives nearer obstacles first claim on the energy.
  for (int radius = 1; radius <= BlastRadius; ++radius) {
    for (int dx = -radius; dx <= radius; ++dx) {
      // Keeps |dx| + |dy| within the radius: at radius 2 and dx 1, dy runs from -1 to 1.
      const int reach = radius - std::abs(dx);
      for (int dy = -reach; dy <= reach; ++dy) {
        const auto* object = island->MapObjects.Find(start + Cell{dx, dy});
        // Each wider pass covers the inner cells again, so obstacles already taken must be skipped
        // or they would be paid for twice.
        if (!object || blast.Obstacles.contains(object->Position)) continue;
        const auto price = EnergyPriceOf(*object, mapId);
        // One that costs too much is passed over without ending the search: with 10 energy and 6
        // used, a price of 5 is skipped, and a later 4 still fits.
        if (!price || *price > dynamiteEnergy - blast.UsedEnergy) continue;
        // Stores a copy, so the record outlives the object's removal from the island.
        blast.Obstacles.Replace(object->Position, *object);
        blast.UsedEnergy += *price;
      }
    }
  }
  return blast;
}

Shared<DynamiteExplodeResult> DynamiteService::ExplodeObstacle(Cell position,
                                                               const Csv::DynamiteData::Entry& dynamite) {
  auto blast =
      MakeShared<DynamiteExplodeResult>(CalculateExplodeTile(Map::CurrentIsland::Id(), position, dynamite.energy));
  blast->DynamiteType = dynamite.type;
  // With 50 energy and 35 used, 15 come back. The check on each price keeps the used sum within
  // the dynamite's energy.
  blast->RemainEnergy = Resource::Money(MoneyType::ENERGY, blast->DynamiteEnergy - blast->UsedEnergy);
  // Entered before the obstacles are cleared, so the refund heads the list that is merged later.
  blast->Rewards.push_back(blast->RemainEnergy);
  // Granted here on its own. The Rewards list is a record for display and is not granted again,
  // since Clear pays out its own items.
  Singleton::Of<RewardService>().AddWithoutValidate(blast->RemainEnergy, EarnSource::DynamiteExplode, dynamite.type);
  ExploitByDynamite(*blast);
  return blast;
}

}  // namespace Com::Orvan::Vode::Item
