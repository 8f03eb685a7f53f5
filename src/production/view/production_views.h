// Makes the views of crafting, dining, fields, animals and boost-ups known to templates.
#pragma once

namespace Game::Scripts {

void RegisterProductionViews();

}  // namespace Game::Scripts
