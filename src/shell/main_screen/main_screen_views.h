// Makes the main screen's components known to templates.
#pragma once

namespace Game::Scripts {

void RegisterMainScreenViews();

}  // namespace Game::Scripts
