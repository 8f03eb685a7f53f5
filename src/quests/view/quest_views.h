// Makes the quest and tutorial components known to the templates.
#pragma once

namespace Game::Scripts {

void RegisterQuestViews();

}  // namespace Game::Scripts
