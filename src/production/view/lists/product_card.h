// What a cell of the recipe, food and crop lists shows: a picture, a name, a count, a lock and the selection mark.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts {

// Sits on the cell's root. Attribute: curve.
class ProductCard : public Widget {
 public:
  void ShowItem(int itemType, int requiredLevel);
  void SetLocked(bool isLocked);
  void SetActiveHighlight(bool isActive) { _highlight->SetActive(isActive); }
  void SetQuantity(int64_t quantity, bool showsZero = false);
  void SetContentShown(bool isShown) { _mainAnchor->SetActive(isShown); }
  void UpdateCurve(float rate) { _mainAnchor->SetOffset({-_curveValue * rate, 0}); }
  Rect& Content() const { return *_mainAnchor; }

 private:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;

  Ref<Rect> _mainAnchor;
  Ref<Image> _currencyIcon;
  Ref<Label> _itemName, _lockedText, _quantityText;
  Ref<Node> _lock, _highlight;
  // How far left a cell stands at either end of the list.
  float _curveValue = 0;
};

}  // namespace Game::Scripts
