// What the upgrade modal says about a building's next step.
#pragma once

#include <string>

namespace Game::Scripts::Buildings {

struct UpgradeTexts {
  std::string Name;
  std::string NextLevel;
  // What the upgrade brings; empty when there is nothing to tell.
  std::string Info;
};

UpgradeTexts GetUpgradeTexts(int type, int typeAfterUpgrade);

}  // namespace Game::Scripts::Buildings
