// A button that reads "Use", or shows a price.
#pragma once

#include <functional>
#include "ui/view_fwd.h"

namespace Game::Scripts::Buildings {

class UpgradeUseButton : public Widget {
 public:
  void SetState(int64_t number);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _icon;
  Ref<Label> _label;
};

}  // namespace Game::Scripts::Buildings
