// Dragging an owned building to another cell. Its footprint is walkable from the start of the drag to its end.
#pragma once

#include "buildings/domain/messages.h"

namespace Com::Orvan::Vode::Building {

class BuildingMoveService {
 public:
  BuildingStartMoveOutbound StartMoveAroundMap(const BuildingStartMoveInbound& request);
  BuildingCancelMoveOutbound CancelMoveAroundMap(const BuildingCancelMoveInbound& request);
  // A refusal leaves the drag open.
  BuildingCompleteMoveOutbound CompleteMoveAroundMap(const BuildingCompleteMoveInbound& request);
};

}  // namespace Com::Orvan::Vode::Building
