// Makes the views of the order board and the merchants known to the templates.
#pragma once

namespace Game::Scripts {

void RegisterOrderViews();

}  // namespace Game::Scripts
