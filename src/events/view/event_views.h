// Makes the check-in, daily-task, event-quest and ranking views available to templates.
#pragma once

namespace Game::Scripts {

void RegisterEventViews();

}
