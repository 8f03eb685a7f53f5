// One dot of the strip under a paged view.
#pragma once

#include "ui/lists/prefab_item_view.h"

namespace Game::Scripts {

struct DotItemData {
  int index = 0;
};

// The highlight can be driven in two ways: by the list's own selection, or by telling each dot the
// current page.
class DotItemView : public PrefabItemView<DotItemData> {
 public:
  static constexpr char Address[] = "dot_item_view";

  void Init() override {}
  // The index matters only to UpdateHighLight; RefreshCellView goes by IsSelected instead.
  void Init(int dotIndex) { _index = dotIndex; }
  void RefreshCellView() override { _highlight->SetActive(IsSelected()); }
  void UpdateHighLight(int current) { _highlight->SetActive(current == _index); }

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _highlight;
  int _index = 0;
};

}  // namespace Game::Scripts
