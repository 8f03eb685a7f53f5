// A blast: dynamite clears the obstacles around it for as long as its energy lasts, and gives back the rest.
#pragma once

#include "gamedata/tables/map_tables.h"
#include "obstacles/domain/dynamite_explode_result.h"

namespace Com::Orvan::Vode::Item {

class DynamiteService {
 public:
  // What a blast from `start` would clear. Changes nothing.
  DynamiteExplodeResult CalculateExplodeTile(int mapId, Cell start, int dynamiteEnergy) const;

  // Sets off a dynamite that has been paid for, on the island that is shown. The caller saves.
  Shared<DynamiteExplodeResult> ExplodeObstacle(Cell position, const Csv::DynamiteData::Entry& dynamite);
};

}  // namespace Com::Orvan::Vode::Item
