// A place on the dining table for one unit of food, with the button that takes it back.
#pragma once

#include "production/domain/dining/messages.h"
#include "ui/view_fwd.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::VodeDiningTable {

class DiningTableSlot : public Widget {
 public:
  static constexpr char Address[] = "dining_slot";

  void SetData(std::optional<int> food);
  void ClearData() { SetData(std::nullopt); }
  void Highlight(bool show) { _highlight->SetActive(show); }
  std::optional<int> Food() const { return _food; }
  bool IsEmpty() const { return !_food; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void Cancel();

  Ref<Image> _itemIcon;
  Ref<Button> _buttonCancel;
  Ref<Node> _highlight;
  std::optional<int> _food;
};

}  // namespace Game::Scripts::VodeDiningTable
