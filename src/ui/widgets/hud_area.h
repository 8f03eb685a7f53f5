// A group of the main screen's buttons, such as those at its bottom corners or the quest column, which the bubbles over
// the island keep clear of, as they keep clear of the counters.
#pragma once

#include <vector>

#include "ui/view_fwd.h"

namespace Game::Scripts {

class HudArea : public Widget {
 public:
  // In screen units, what each button of the groups covers as far as it shows; none of a group that the main screen has
  // faded out.
  static std::vector<Bounds> ScreenAreas();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Game::Scripts
