// The list on the right of the crafting, dining and plant modals, out of which the player drags an item to the left.
#pragma once

#include "engine/scene/binder.h"
#include "production/view/lists/product_card.h"
#include "ui/lists/modal_multi_tabs.h"
#include "ui/lists/prefab_item_view.h"

namespace Game::Scripts {

class ScrollDragChecker;

// What a row of such a list says, whatever else it holds.
struct ProductViewData {
  virtual ~ProductViewData() = default;
  virtual bool IsEnoughLevel() const;

  int ItemType = 0;
  int RequiredLevel = 0;
};

template <class Data>
class ProductCell : public PrefabItemView<Shared<Data>> {
 public:
  void SetupUI() override { _card->ShowItem(this->data->ItemType, this->data->RequiredLevel); }
  void SetDisable(bool isActive) override { _card->SetLocked(!isActive); }
  void UpdateCurve(float rate) override { _card->UpdateCurve(rate); }
  void RefreshCellView() override {
    const bool isEnoughLevel = this->data->IsEnoughLevel();
    SetDisable(isEnoughLevel);
    _card->SetActiveHighlight(isEnoughLevel && this->IsSelected());
    ShowQuantity();
  }
  ProductCard& Card() const { return *_card; }

 protected:
  void Bind(Binder& bind) override { bind(_card); }
  virtual void ShowQuantity() = 0;

 private:
  Ref<ProductCard> _card;
};

// The list runs against the order of the rows, so that the first is at the bottom, nearest to the slots.
template <class Cell>
class ProductTab : public ItemsTab<Cell> {
 public:
  using ItemsTab<Cell>::ItemsTab;

  void ShowTab(int /*selectDataIndex*/) override { ReloadScroll(0); }
  void ReloadScroll(float scrollPos) override {
    this->_items.clear();
    ReloadData();
    ScrollTab::ReloadScroll(scrollPos);
  }
  // Empty when out of range.
  typename Cell::DataType GetItemDataByIndex(int dataIndex) const {
    return dataIndex >= 0 && dataIndex < Count() ? this->_items[dataIndex] : nullptr;
  }
  // Of the first row with that item, or else of the first row.
  int GetCellsIndex(int itemType) const {
    for (int index = Count() - 1; index >= 0; --index) {
      if (this->_items[index]->ItemType == itemType) return index;
    }
    return Count() - 1;
  }
  int Count() const { return static_cast<int>(this->_items.size()); }

 protected:
  // Calls AddRow for each row.
  virtual void ReloadData() = 0;
  void AddRow(typename Cell::DataType row) { this->_items.insert(this->_items.begin(), std::move(row)); }
};

// Its "scroller" also has a ScrollDragChecker.
class ProductListModal : public ScrollModal {
 public:
  static constexpr int NoItem = -1;

  void WillPopExit(const Arguments& popArgs) override;

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  // False from the moment it begins to leave.
  bool IsOpen() const { return _scroller->IsEnabled(); }
  // Brings a row to the middle of the list, and then selects it if asked to.
  Task<> GlideTo(int dataIndex, bool selects);

  // A drag has begun on this cell.
  virtual void OnBeginDrag(SelectableCell& cell) = 0;
  // The finger has gone far enough to the left to take an item out of the list.
  virtual void OnDragOut() = 0;
  // The list has lost the finger, also to the dragged item.
  virtual void OnEndDrag() {}

 private:
  Ref<ScrollDragChecker> _dragChecker;
};

}  // namespace Game::Scripts
