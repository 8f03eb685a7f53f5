// Makes the views of offers and adverts known to templates.
#pragma once

namespace Game::Scripts::UI {

void RegisterOfferViews();

}
