// The look of every cell: the template "shop_card".
#pragma once

#include "engine/assets/sprite.h"
#include "ui/lists/scroll_tab.h"
#include "ui/ui_extension.h"
#include "world/domain/placement_finders.h"

namespace Game::Scripts::UI {

using Vode::Building::ConstructionSource;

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
  // The choice button with the price on it, which the tutorial lifts and points at as one.
  Rect& Choice() const { return *_choice; }
  Node& Picture() const;

  // Closes the shop and hands the thing to the island, where nothing is paid until its place is confirmed.
  void StartPlacing(int buildingType, ConstructionSource source);
  // Toasts what is missing.
  static bool CanAfford(const Resource& cost);

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _itemName, _note, _priceText, _lockText;
  // None on a card whose note needs no words.
  Ref<Label> _noteCaption;
  Ref<Image> _itemImage, _priceSprite;
  Ref<Rect> _iconAnchor, _choice;
  Ref<Node> _costAnchor, _lock, _notiIcon;
  Ref<Button> _choiceButton;
  Tween _lift;
};

}  // namespace Game::Scripts::UI
