// Shows and hides the confirm, cancel and return buttons of a building, and the arrow that grows during a long tap.
#pragma once

#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Game::Scripts::Buildings {

class Building;
class BuildingCancelAction;
class BuildingConfirmAction;
class BuildingReturnAction;

class BuildingUIController : public Component {
 public:
  Ref<BuildingConfirmAction> confirmAction;
  Ref<BuildingCancelAction> cancelAction;
  Ref<BuildingReturnAction> returnAction;

  void Initialize(Building& building);
  // Away from home a decoration gets only its return button.
  void ShowUI(bool isShow);
  // Enables or disables the confirm button.
  void ShowConfirmUI(bool isShow);
  void CancelAction();

  // Buildings are moved only on the home island.
  void OnLongTap(float progress);
  void CancelHintMove() { _arrow->SetLocalScale(0); }
  void OnFingerUp();

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _arrow;
  Ref<Building> _building;
};

}  // namespace Game::Scripts::Buildings
