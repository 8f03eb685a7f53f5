// Keeps its place in the row unseen until it is revealed.
#pragma once

#include <vector>
#include "engine/ui/scroll_view.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

class LevelUpNewCellView : public Widget {
 public:
  void SetData(const Resource& unlock);
  void Reveal();

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _moneyIcon;
  Ref<Label> _textItemInfo;
  Ref<Rect> _gameObjectFX;
  Ref<Node> anchorDisplay;
};

}  // namespace Game::Scripts
