// It leaves the main screen as it is.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "production/view/lists/product_list.h"

namespace Game::Scripts::VodeField {

class ClaimPlantDragEventTrigger;

// Offers the sickle for a ripe field; the harvesting itself is left to dragItem once the modal
// closes.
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
  // Start and end of the movement that the beginner's hand shows.
  Ref<Rect> _rectDragIcon, _rectTargetDrag;
};

}  // namespace Game::Scripts::VodeField
