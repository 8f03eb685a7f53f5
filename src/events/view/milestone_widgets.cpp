#include "events/view/milestone_widgets.h"

#include "engine/ui/scroll_view.h"
#include "ui/view.h"

namespace Game::Scripts::UI {}  // namespace Game::Scripts::UI
