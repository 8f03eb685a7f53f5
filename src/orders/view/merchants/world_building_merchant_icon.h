// The countdown to the ship's return. It hides itself after a while.
#pragma once

#include "buildings/view/building.h"
#include "engine/tween/tween.h"
#include "kernel/base/time/time_update_service.h"
#include "orders/domain/state/player_merchant.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::Buildings {

class WorldBuildingMerchantIcon : public Widget {
 public:
  bool IsShowing() const { return GetNode().IsActiveSelf(); }
  void ShowWorldIcon(DateTime endTime);
  void HideWorldIcon();
  void UpdateTextTime();

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _textTime;
  DateTime _endTime;
};

}  // namespace Game::Scripts::Buildings
