// A seed in the modal of an empty field.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "production/view/lists/product_list.h"

namespace Game::Scripts::VodeField {

struct ItemPlantViewData : ProductViewData {
  int timeInSeconds = 0;
  // As held when the list was built.
  int64_t quantity = 0;
};

class ItemPlantView : public ProductCell<ItemPlantViewData> {
 private:
  void ShowQuantity() override { Card().SetQuantity(data->quantity, true); }
};

}  // namespace Game::Scripts::VodeField
