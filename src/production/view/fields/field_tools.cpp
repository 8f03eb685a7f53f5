/*
 * Turns a drag position into a world point and works the fields whose colliders lie there. A field
 * can be hit by several drag events in a row, so Work must tolerate repeats.
 */
#include "production/view/fields/field_tools.h"

#include "engine/camera/collider.h"
#include "engine/render/view.h"
#include "production/view/fields/field.h"
#include "ui/view.h"

namespace Game::Scripts::VodeField {

void FieldTool::OnDrag(const Touch& touch) {
  ItemDragEventTrigger::OnDrag(touch);
  for (const Collider* hit : Collider::At(ViewCamera::Main().ScreenToWorld(touch.Position))) {
    if (const auto* field = hit->GetNode().Get<Field>()) Work(*field);
  }
}

}  // namespace Game::Scripts::VodeField
