// The panel about the selected recipe: what it yields, how long it takes, and how much of each ingredient is held.
#pragma once

#include "gamedata/resource.h"
#include "ui/view_fwd.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::Craft {

struct ItemCraftViewData;
using FindCallback = std::function<void(Resource)>;

// One ingredient. A tap on one that is short looks for it.
class RequirementItemCraftView : public Widget {
 public:
  static constexpr char Address[] = "item_require_craft";

  // Below the recipe's level it gives nothing away.
  void Initialize(const Resource& resource, bool isEnoughLevel, FindCallback onClickFind);
  bool IsLackResource() const;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override { _onItemDataUpdate.Clear(); }
  void ShowNumber();
  void OnClickFind();

  Ref<Image> _imageItem;
  Ref<Label> _textNumber;
  Ref<Button> _buttonFind;
  Ref<Node> _glassFind;
  Resource _resource;
  bool _isEnoughLevel = false;
  FindCallback _onClickFind;
  SubscriptionBag _onItemDataUpdate;
};

class RequirementLayout : public Widget {
 public:
  // Also hides the panel.
  void Initialize(int buildingID, FindCallback onClickFind);
  void ShowRequireItems(const ItemCraftViewData& viewData);
  void HideRequireItems();
  void ShowTutorialLackResource() const;

 private:
  void Bind(Binder& bind) override;
  void ShowYield(const ItemCraftViewData& viewData);
  void ClearItems();

  Ref<Label> _textItemName, _textLevelRequirement, _textCraftingTime;
  Ref<Node> _details, _anchor;
  Ref<ResourceView> _reward;
  PooledViews<RequirementItemCraftView> _items{RequirementItemCraftView::Address};
  int _buildingID = 0;
  FindCallback _onClickFind;
};

}  // namespace Game::Scripts::Craft
