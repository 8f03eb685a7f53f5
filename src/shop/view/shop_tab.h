// What the shop's tabs and cells have in common: a row of cards, of which the selected one offers its choice button.
#pragma once

#include "engine/assets/sprite.h"
#include "shop/view/shop_card.h"
#include "ui/lists/scroll_tab.h"
#include "ui/ui_extension.h"
#include "world/domain/placement_finders.h"

namespace Game::Scripts::UI {

using Vode::Building::ConstructionSource;

template <class Data>
class ShopItemView : public PrefabItemView<Data> {
 public:
  void Init() override {
    PrefabItemView<Data>::Init();
    AddListener(Card().ChoiceButton(), this, [this] { OnChoice(); });
  }
  void RefreshCellView() override { Card().ShowChoiceButton(this->IsSelected() && CanChoose()); }
  ShopCard& Card() const { return *this->GetNode().template Get<ShopCard>(); }

 protected:
  virtual bool CanChoose() const { return true; }
  virtual void OnChoice() = 0;
};

// Its rows are built anew each time it is shown.
template <class Cell>
class ShopTab : public ItemsTab<Cell> {
 public:
  using Rows = std::vector<typename Cell::DataType>;

  explicit ShopTab(IScrollController& controller) : ItemsTab<Cell>(controller, Cell::Address) {}

  void ShowTab(int) override { ReloadScroll(0); }
  void ReloadScroll(float scrollPos) override {
    this->_items = BuildRows();
    ItemsTab<Cell>::ReloadScroll(scrollPos);
  }

 protected:
  virtual Rows BuildRows() const = 0;

  // The first row with that id, or -1.
  int IndexOf(int id, int Cell::DataType::* field) const {
    const auto found = std::ranges::find(this->_items, id, field);
    return found == this->_items.end() ? -1 : static_cast<int>(found - this->_items.begin());
  }
};

}  // namespace Game::Scripts::UI
