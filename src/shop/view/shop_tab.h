// What the shop's tabs and cells have in common: a row of cards, of which the selected one offers its choice button.
#pragma once

#include "engine/assets/sprite.h"
#include "ui/lists/scroll_tab.h"
#include "ui/ui_extension.h"
#include "world/domain/placement_finders.h"

namespace Game::Scripts::UI {

using Vode::Building::ConstructionSource;

// The look of every cell: the template "shop_card".
class ShopCard : public Widget {
 public:
  // Clears whatever the last row left. `id` names the node.
  void Show(std::string id, std::string name, const Sprite* picture);
  // A line under the picture.
  void SetNote(std::string text);
  // What stands at the foot, on the choice button once that shows.
  void SetPrice(std::string text, const Sprite* icon = nullptr);
  void SetPrice(const Resource& cost);
  // Empty unlocks it.
  void SetLock(std::string reason);
  void SetNotification(bool isShown) { _notiIcon->SetActive(isShown); }
  void ShowChoiceButton(bool isShow);

  const Ref<Button>& ChoiceButton() const { return _choiceButton; }
  Node& Picture() const;

  // Closes the shop and hands the thing to the island, where nothing is paid until its place is confirmed.
  void StartPlacing(int buildingType, ConstructionSource source);
  // Toasts what is missing.
  static bool CanAfford(const Resource& cost);

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _itemName, _note, _priceText, _lockText;
  Ref<Image> _itemImage, _priceSprite;
  Ref<Rect> _iconAnchor;
  Ref<Node> _costAnchor, _lock, _notiIcon;
  Ref<Button> _choiceButton;
  Tween _lift;
};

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
