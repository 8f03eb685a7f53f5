// The components of the mini-games and the album.
#pragma once

namespace Game::Scripts {

void RegisterMiniGameViews();

}
