// The common cell of the lists whose rows can be selected. A derived cell draws its data; this only wires selection.
#pragma once

#include <functional>

#include "engine/ui/recycling_list.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

// The part that does not depend on the data. A tap on the Button of its root, or else on its child "bg_button",
// selects it.
class SelectableCell : public ListCell {
 public:
  using SelectCallback = std::function<void(int index, ListCell* cell)>;
  using SelectTest = std::function<bool(int index)>;

  // Once, before the first showing.
  virtual void Init();
  virtual void SetupUI() {}
  // Grey unless `isActive`.
  virtual void SetDisable(bool isActive);
  virtual void OnSelect();
  virtual void OnDeselect() {}

  // Selects the cell unless it is selected.
  void OnBeginDrag();
  void OnClickSelect() { OnSelect(); }
  bool IsSelected() const { return checkSelect && checkSelect(index); }

 protected:
  void Assign(int dataIndex, SelectCallback select, SelectTest check);

  int index = -1;
  SelectCallback onSelect;
  SelectTest checkSelect;

 private:
  bool isInitialized = false;
};

template <class T>
class PrefabItemView : public SelectableCell {
 public:
  using DataType = T;

  // Each time the list shows the cell for a row. It ends by calling SetupUI and RefreshCellView.
  virtual void OnShow(int dataIndex, SelectCallback select, SelectTest check, T item) {
    Assign(dataIndex, std::move(select), std::move(check));
    data = std::move(item);
    SetupUI();
    RefreshCellView();
  }
  const T& Data() const { return data; }

 protected:
  T data{};
};

}  // namespace Game::Scripts
