#include "events/view/ranking/ranking_item_views.h"

#include "kernel/domain/state/player.h"
#include "services/view/profile/cell_avatar_selection.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {}  // namespace Game::Scripts::UI
