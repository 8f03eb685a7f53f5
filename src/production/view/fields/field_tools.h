// What the seed and the sickle share. The player drags one out of its modal, which closes, and it works every field
// that it passes until the finger lifts.
#pragma once

#include "ui/lists/item_drag.h"

namespace Game::Scripts::VodeField {

class Field;

class FieldTool : public ItemDragEventTrigger {
 public:
  void OnDrag(const Touch& touch) override;
  void OnPointerUp(const Touch&) override { GetNode().Destroy(); }

 protected:
  virtual void Work(const Field& field) = 0;

 private:
  // Unlike other dragged items, it outlives its modal.
  void LateUpdate() override {}
};

}  // namespace Game::Scripts::VodeField
