// Makes the views of settings, profile, mail, rating and community available to templates.
#pragma once

namespace Game::Scripts {

void RegisterServiceViews();

}
