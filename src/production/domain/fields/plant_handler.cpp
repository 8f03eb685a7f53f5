/*
 * The constructor points the messenger at the shared PlantService for sowing, harvesting and
 * hurrying; the handler itself holds nothing.
 */
#include "production/domain/fields/plant_handler.h"

#include "production/domain/fields/plant_service.h"

namespace Com::Orvan::Vode::Plant {

PlantHandler::PlantHandler() {
  auto& service = Singleton::Of<PlantService>();
  VodeMessenger::Answer(service, &PlantService::StartPlant);
  VodeMessenger::Answer(service, &PlantService::ClaimPlant);
  VodeMessenger::Answer(service, &PlantService::SpeedUpPlant);
}

}  // namespace Com::Orvan::Vode::Plant
