/*
 * Makes the dragged sickle try a harvest on a field it touches; TryClaim ignores an unripe one.
 */
#include "production/view/fields/claim_plant_drag_event_trigger.h"

#include "engine/camera/collider.h"
#include "engine/render/view.h"
#include "production/view/fields/field.h"
#include "ui/view.h"

namespace Game::Scripts::VodeField {

void ClaimPlantDragEventTrigger::Work(const Field& field) { field.TryClaim(); }

}  // namespace Game::Scripts::VodeField
