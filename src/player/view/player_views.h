// Makes the storage, level-up and save-conflict views available to templates.
#pragma once

namespace Game::Scripts {

void RegisterPlayerViews();

}
