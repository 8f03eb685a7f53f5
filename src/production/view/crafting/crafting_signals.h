// How the cells of the crafting and dining lists talk to the row of slots in their modal.
#pragma once

#include "foundation/prelude.h"
#include "gamedata/tables/item_tables.h"

namespace Game::Scripts::Craft {

enum class CraftingModalEvent { RefillData = 0, IsHasAvailableSlot = 1, CheckHasAvailableSlot = 2, OnChose = 3 };

namespace CraftingSignals {

// A running job has just ended.
inline constexpr Channel<bool> RefillData{CraftingModalEvent::RefillData};
// The row answers the first of these with the second before the publish returns.
inline constexpr Channel<bool> CheckHasAvailableSlot{CraftingModalEvent::CheckHasAvailableSlot};
inline constexpr Channel<bool> IsHasAvailableSlot{CraftingModalEvent::IsHasAvailableSlot};
// The recipe to start, or the food to lay.
inline constexpr Channel<Csv::CraftingItemData::Entry> OnChose{CraftingModalEvent::OnChose};

}  // namespace CraftingSignals
}  // namespace Game::Scripts::Craft
