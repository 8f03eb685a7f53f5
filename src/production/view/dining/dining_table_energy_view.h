// An energy counter that always shows the limit up to which the player may eat, and counts down in plain seconds.
#pragma once

#include "ui/widgets/energy_view.h"

namespace Game::Scripts::VodeDiningTable {

class DiningTableEnergyView : public UI::EnergyView {
 private:
  void Init() override {
    EnergyView::Init();
    ShowDiningTableCap(true);
  }
  // The dining table modal switches the main counter back as it starts to leave; this one stays on the limit.
  void ShowDiningTableCap(bool) override { EnergyView::ShowDiningTableCap(true); }
  std::string FormatCountDown(int64_t seconds) const override { return std::to_string(seconds); }
};

}  // namespace Game::Scripts::VodeDiningTable
