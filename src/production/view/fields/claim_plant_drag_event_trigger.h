// The sickle: dragged out of its modal, it harvests every ripe field that it passes until the finger lifts.
#pragma once

#include "production/view/fields/field_tools.h"

namespace Game::Scripts::VodeField {

class Field;

class ClaimPlantDragEventTrigger : public FieldTool {
 private:
  void Work(const Field& field) override;
};

}  // namespace Game::Scripts::VodeField
