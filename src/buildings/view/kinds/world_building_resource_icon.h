// Reads "held/most".
#pragma once

#include "buildings/view/building_action.h"
#include "buildings/view/ticking.h"
#include "gamedata/tables/building_tables.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::Buildings {

// Takes its picture and maximum from a table row in SetupUI, then only the held count in UpdateUI,
// so SetupUI has to run first.
class WorldBuildingResourceIcon : public ClaimBuildingAction {
 public:
  void SetupUI(const Csv::BuildingResourceData::Entry& row);
  void UpdateUI(int held);
  Task<> OnClick() override;

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _iconResource;
  Ref<Label> _stackText;
  int _maxStack = 0;
};

}  // namespace Game::Scripts::Buildings
