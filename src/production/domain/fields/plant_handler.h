// Answers the field requests.
#pragma once

namespace Com::Orvan::Vode::Plant {

class PlantHandler {
 public:
  PlantHandler();
};

}  // namespace Com::Orvan::Vode::Plant
