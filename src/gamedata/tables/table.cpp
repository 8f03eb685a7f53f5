/*
 * Binds the columns of a cell lock and derives its id from the map and the two coordinates, so the
 * quest plays no part in the id.
 */
#include "gamedata/tables/table.h"

#include "gamedata/building_ids.h"
#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

void CellLock::Describe(Columns& column) {
  column(mapId, "mapId");
  column(posX, "posX");
  column(posY, "posY");
  column(questRequirement, "questRequirement");
}

std::string CellLock::GetId() const { return BuildingDataUtils::GetMappingKey(mapId, posX, posY); }

}  // namespace Com::Orvan::Vode::Csv
