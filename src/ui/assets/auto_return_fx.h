// Gives a short-lived effect back to its pool.
#pragma once

#include <string>
#include "ui/view_fwd.h"

namespace Game::Scripts {

// Gives a short-lived effect back to the global manager a fixed time after it is shown. Attributes: fx-name, time-life.
class AutoReturnFx final : public Component {
 public:
  std::string fxName = "fx_exploit";
  float timeLife = 1;

 private:
  void Read(const Attributes& read) override;
  void OnEnable() override;
  void OnDisable() override { CancelDelayedCalls(); }
};

}  // namespace Game::Scripts
