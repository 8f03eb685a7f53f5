// Makes every component and template pattern of the engine and of the features known to templates.
#pragma once

namespace Game::Scripts {

void RegisterViews();

}  // namespace Game::Scripts
