#include "shop/view/shop_tab.h"

#include "player/domain/resources/player_resource_utils.h"
#include "ui/modals/game_modal.h"
#include "ui/view.h"
#include "world/view/map_generator.h"

namespace Game::Scripts::UI {}  // namespace Game::Scripts::UI
