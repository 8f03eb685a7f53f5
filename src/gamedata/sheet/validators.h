// The checks on the resources and products that rows name. An id that its catalogue lacks is only reported, so that
// one stale row does not keep the game from starting.
#pragma once

#include <string>

#include "gamedata/resource.h"
#include "gamedata/sheet/grid.h"

namespace Com::Orvan::Vode::ResourceValidatorService {

// Fails for a building, an unknown kind, or money with a bad id or a negative number. Reports a bad item.
void ValidateResource(const Resource& resource, const Csv::Place& place);

}  // namespace Com::Orvan::Vode::ResourceValidatorService

namespace Com::Orvan::Vode::Purchase::PurchaseDataValidatorService {

// Reports a product that the catalogue lacks or lists with another type.
void Validate(const std::string& vodeProductId, int expectedProductType, const Csv::Place& place);

}  // namespace Com::Orvan::Vode::Purchase::PurchaseDataValidatorService
