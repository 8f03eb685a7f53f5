// Answers the building requests.
#pragma once

namespace Com::Orvan::Vode::Building {

class BuildingHandler {
 public:
  BuildingHandler();
};

}  // namespace Com::Orvan::Vode::Building
