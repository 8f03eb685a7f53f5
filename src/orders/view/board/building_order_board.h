// The order board on the island. It is what starts the board's day, and its marker shows how that day is going.
#pragma once

#include "buildings/view/building.h"

namespace Game::Scripts::UI {
class OrderMarker;
}

namespace Game::Scripts::Buildings {

class BuildingOrderBoard : public Building {
 public:
  void Initialize(int id, Cell cell, bool isOwned, Source constructionSource) override;
  Task<> SelectWithTargetItem(int itemId) override;

 private:
  void Bind(Binder& bind) override;
  void InitSubscriber() override;
  void Refresh();
  void UpdateNotification();

  Ref<UI::OrderMarker> _iconNoti;
};

}  // namespace Game::Scripts::Buildings
