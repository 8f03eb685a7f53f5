/*
 * Maps a component's PlayerId to the document field `_id`, as required.
 */
#include "kernel/base/base_player_component.h"

#include "foundation/json/fields.h"

namespace Com::Orvan::Vode {

void BasePlayerComponent::Describe(Fields& field) { field.Required(PlayerId, "_id", "90"); }

}  // namespace Com::Orvan::Vode
