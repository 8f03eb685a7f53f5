// The modals of an empty and of a ripe field. Neither sends a request: each only hands the player a tool.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "production/view/lists/product_list.h"

namespace Game::Scripts::VodeField {

class ClaimPlantDragEventTrigger;
class PlantItemDragEventTrigger;

struct ItemPlantViewData : ProductViewData {
  int timeInSeconds = 0;
  // As held when the list was built.
  int64_t quantity = 0;
};

class ItemPlantView : public ProductCell<ItemPlantViewData> {
 private:
  void ShowQuantity() override { Card().SetQuantity(data->quantity, true); }
};

// Lists only the crops whose level the player has reached.
class ItemPlantTab : public ProductTab<ItemPlantView> {
 public:
  explicit ItemPlantTab(IScrollController& controller) : ProductTab(controller, "plant_item") {}

 private:
  void ReloadData() override;
};

// Arguments: the field, [the crop to select].
class ModalPlant : public ProductListModal {
 public:
  void Initialize(const Arguments& args) override;
  void DidPushEnter() override;
  void WillPopExit(const Arguments& popArgs) override;
  void OnClickClose() override;

  void ReloadScroll(float scrollPos) override;
  void OnSelect(int index, ListCell* cellView) override;

 private:
  void Bind(Binder& bind) override;
  void OnBeginDrag(SelectableCell& cell) override { cell.OnBeginDrag(); }
  void OnDragOut() override;

  Ref<Label> _textIntervalTime, _textItemName;
  Ref<Node> _infoAnchor;
  Ref<Rect> _rectTargetDrag;
  Ref<PlantItemDragEventTrigger> dragItem;
  Ref<ItemPlantTab> _itemPlantTab;
  int _targetPlantId = NoItem;
};

// It leaves the main screen as it is.
class ModalClaimPlant : public Modal {
 public:
  void Initialize(const Arguments& args) override;
  void DidPushEnter() override;
  void WillPopExit(const Arguments& popArgs) override;

 private:
  void Bind(Binder& bind) override;
  void OnDrag(const Touch& touch);

  Ref<ScrollDragChecker> scrollDragChecker;
  Ref<ClaimPlantDragEventTrigger> dragItem;
  Ref<Rect> _rectDragIcon, _rectTargetDrag;
};

}  // namespace Game::Scripts::VodeField
