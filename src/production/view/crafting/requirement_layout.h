// The panel about the selected recipe: what it yields, how long it takes, and how much of each ingredient is held.
#pragma once

#include "gamedata/resource.h"
#include "production/view/crafting/requirement_item_craft_view.h"
#include "ui/view_fwd.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::Craft {

struct ItemCraftViewData;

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
