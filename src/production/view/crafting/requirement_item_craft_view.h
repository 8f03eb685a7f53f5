// One ingredient of the selected recipe. A tap on one that is short looks for it.
#pragma once

#include "gamedata/resource.h"
#include "ui/view_fwd.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::Craft {

using FindCallback = std::function<void(Resource)>;

// One ingredient. A tap on one that is short looks for it.
class RequirementItemCraftView : public Widget {
 public:
  static constexpr char Address[] = "item_require_craft";

  // Below the recipe's level it gives nothing away.
  void Initialize(const Resource& resource, bool isEnoughLevel, FindCallback onClickFind);
  bool IsLackResource() const;
  // Where the hint's hand points at the cell.
  Rect& HandTarget() const { return *_rectButtonFind; }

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
  Ref<Rect> _rectButtonFind;
  Resource _resource;
  bool _isEnoughLevel = false;
  FindCallback _onClickFind;
  SubscriptionBag _onItemDataUpdate;
};

}  // namespace Game::Scripts::Craft
