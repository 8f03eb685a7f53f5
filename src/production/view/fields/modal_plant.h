// Arguments: the field, [the crop to select].
#pragma once

#include "production/view/fields/field_modals.h"

namespace Game::Scripts::VodeField {

class PlantItemDragEventTrigger;

// Offers seeds for an empty field, one of which is dragged out to be sown.
class ModalPlant : public ProductListModal {
 public:
  void Initialize(const Arguments& args) override;
  void DidPushEnter() override;
  void WillPopExit(const Arguments& popArgs) override;
  // Announces a manual close, which the close after a drag does not.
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
  // Carries the selected crop and outlives the modal.
  Ref<PlantItemDragEventTrigger> dragItem;
  Ref<ItemPlantTab> _itemPlantTab;
  // NoItem when no particular crop was asked for.
  int _targetPlantId = NoItem;
};

}  // namespace Game::Scripts::VodeField
