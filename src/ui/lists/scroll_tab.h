// The contents of a modal's recycling list, one object for each category, and what they may ask of that modal.
#pragma once

#include <string>
#include <vector>

#include "ui/lists/prefab_item_view.h"

namespace Game::Scripts {

class IScrollController {
 public:
  virtual ~IScrollController() = default;

  // Rebuilds the list from the current tab; 0 is its start and 1 its end.
  virtual void ReloadScroll(float scrollPos) = 0;
  virtual void RefreshScroll() = 0;
  virtual bool CheckSelect(int index) const = 0;
  virtual void OnSelect(int index, ListCell* cellView) = 0;
  virtual void ResetSelect() = 0;
  // Closes the modal and searches the island for a way to get the resource.
  virtual Task<> OnClickFind(Resource resource) = 0;
  virtual ListCell* GetCellViewAtDataIndex(int dataIndex) const = 0;
};

// It counts as destroyed with its modal, so its coroutines end as a view's do.
class ScrollTab : public Object, public ListSource {
 public:
  ScrollTab(IScrollController& controller, std::string cellTemplate)
      : _controller(controller), _cellTemplate(std::move(cellTemplate)) {}

  // Loads the rows, reloads the list and selects `selectDataIndex` if that is 0 or more.
  virtual void ShowTab(int selectDataIndex) = 0;
  // When another tab is chosen and when the modal leaves. The tab may be shown again.
  virtual void Dispose() { _subscriptions.Clear(); }
  virtual void ReloadScroll(float scrollPos) { Controller().ReloadScroll(scrollPos); }
  virtual void RefreshScroll() { Controller().RefreshScroll(); }
  // The row of that item, or -1.
  virtual int SelectItemById(int /*itemId*/) { return -1; }

  float GetCellViewSize(RecyclingList& scroller, int) override { return scroller.CellSize(_cellTemplate); }

 protected:
  IScrollController& Controller() const;

  // A recycled cell, shown with `item` and wired to the modal's selection.
  template <class Cell>
  Cell* ShowCell(RecyclingList& scroller, int dataIndex, typename Cell::DataType item) {
    auto* cell = dynamic_cast<Cell*>(&scroller.TakeCell(_cellTemplate));
    if (cell) {
      cell->OnShow(dataIndex, std::bind_front(&IScrollController::OnSelect, &_controller),
                   std::bind_front(&IScrollController::CheckSelect, &_controller), std::move(item));
    }
    return cell;
  }

  SubscriptionBag _subscriptions;

 private:
  friend class ScrollModal;

  IScrollController& _controller;
  std::string _cellTemplate;
};

// A tab with one PrefabItemView for each of its `_items`.
template <class Cell>
class ItemsTab : public ScrollTab {
 public:
  using ScrollTab::ScrollTab;

  int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(_items.size()); }
  ListCell* GetCellView(RecyclingList& scroller, int dataIndex) override {
    return ShowCell<Cell>(scroller, dataIndex, _items.at(dataIndex));
  }

 protected:
  std::vector<typename Cell::DataType> _items;
};

inline IScrollController& ScrollTab::Controller() const {
  if (IsDestroyed()) throw MissingReference();
  return _controller;
}

}  // namespace Game::Scripts
