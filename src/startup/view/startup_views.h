// Makes the views of start-up, accounts and the cheat panel available to templates.
#pragma once

namespace Game::Scripts {

void RegisterStartupViews();

}
