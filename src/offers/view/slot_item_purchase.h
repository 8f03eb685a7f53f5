// One thing that a pack holds, in the row that shows its contents.
#pragma once

#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::UI {

class SlotItemPurchase : public Widget {
 public:
  // With the times sign before its number. A tap on a slot that has a button names it.
  void ShowItem(const Resource& item);
  void ShowText(std::string text);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> iconItem;
  Ref<Label> textNumber;
  Ref<Button> button;
};

}  // namespace Game::Scripts::UI
