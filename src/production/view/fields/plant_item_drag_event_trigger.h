// The seed: dragged out of its modal, it sows every empty field that it passes until the finger lifts.
#pragma once

#include "production/view/fields/field_tools.h"

namespace Game::Scripts::VodeField {

class Field;

class PlantItemDragEventTrigger : public FieldTool {
 public:
  void SetData(int plantId);

 private:
  void Work(const Field& field) override;

  int _plantId = 0;
};

}  // namespace Game::Scripts::VodeField
