// The button that leads from a workshop's or a table's modal to its upgrade, or says why it cannot.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts::Buildings {
class Building;
}

namespace Game::Scripts::Craft {

// Attribute: keeps-caption (says "Upgrade" above the level that is missing).
class BuildingUpgradeButton : public Widget {
 public:
  void SetBuilding(Ref<Buildings::Building> building);

 private:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void Show(std::string text, bool isEnabled);
  // Empty when nothing stands in the way.
  std::string WhyNot(int nextType) const;
  Task<> OnClickUpgrade();

  Ref<Button> _button;
  Ref<Node> _validUpgrade, _invalidUpgrade;
  Ref<Label> _requireUpgradeLevel;
  Ref<Buildings::Building> _building;
  bool _keepsCaption = false;
};

}  // namespace Game::Scripts::Craft
