// It closes by itself when the boost-up ends.
#pragma once

#include "production/view/boost_up/boost_up_views.h"

namespace Game::Scripts::UI {

// Ticks reach it from a successful Initialize until WillPopExit.
class ModalBoostUp : public GameModal, public IUpdateTime {
 public:
  void Initialize(const Arguments& args) override;
  void WillPopExit(const Arguments& popArgs) override;
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void SetupUI(const Csv::BoostUpData::Entry& row);

  BoostUpClock _clock;
  // Holds the sample price and is hidden for a boost-up whose wording has no example.
  Ref<Node> _info;
  Ref<Image> _iconCost;
  Ref<Label> _txtTitle, _txtDesc, _txtDiscount, _txtOriginCost, _txtDiscountCost;
};

}  // namespace Game::Scripts::UI
