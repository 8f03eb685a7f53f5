/*
 * Carries one crop over the fields and requests sowing where none stands, so a planted field is
 * left alone. SetData must come before the drag, as _plantId starts at 0.
 */
#include "production/view/fields/plant_item_drag_event_trigger.h"

#include "engine/camera/collider.h"
#include "engine/render/view.h"
#include "production/view/fields/field.h"
#include "ui/view.h"

namespace Game::Scripts::VodeField {

void PlantItemDragEventTrigger::SetData(int plantId) {
  _plantId = plantId;
  Image().SetSprite(SpriteUtils::GetResourceSprite(ResourceType::ITEM, plantId));
}

void PlantItemDragEventTrigger::Work(const Field& field) {
  if (!field.HavePlant()) field.OnPlanting(_plantId);
}

}  // namespace Game::Scripts::VodeField
