// What the dining table's views tell each other: the food that a slot gives back, and the position of the modal's list.
#pragma once

#include "production/domain/dining/messages.h"
#include "ui/view_fwd.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::VodeDiningTable {

enum class DiningTableEvent { OnCancel = 0, ReloadScroll = 1 };

namespace DiningSignals {

// The food that a slot has given back.
inline constexpr Channel<int> OnCancel{DiningTableEvent::OnCancel};
// The list's position.
inline constexpr Channel<float> ReloadScroll{DiningTableEvent::ReloadScroll};

}  // namespace DiningSignals

}  // namespace Game::Scripts::VodeDiningTable
