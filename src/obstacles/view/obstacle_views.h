// Makes the components of obstacles, baskets and dynamite known to the templates.
#pragma once

namespace Game::Scripts {

void RegisterObstacleViews();

}  // namespace Game::Scripts
