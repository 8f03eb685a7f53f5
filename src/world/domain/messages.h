// The results that the islands announce.
#pragma once

#include <string>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Map {

// An island is on screen: after a login, and after every voyage.
struct MapOpenOutbound : Outbound<MapOpenOutbound> {};

// The loaded island's walk grid is ready.
struct ExportToPathfindingOutbound : Outbound<ExportToPathfindingOutbound> {};

struct FogOpenOutbound : Outbound<FogOpenOutbound> {
  std::string ToData() const {
    return fmt::format(" ObstaclePosition={}, FogOpenPosition={}", ObstaclePosition, FogOpenPosition);
  }

  // The cell from which the opening spread.
  Cell ObstaclePosition;
  Cell FogOpenPosition;
};

}  // namespace Com::Orvan::Vode::Map
