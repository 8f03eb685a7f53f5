// The states of a milestone bar's gift box.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

enum class GiftState { Closed, Claimable, Open };

}  // namespace Game::Scripts::UI
