/*
 * Bundles stateless helpers: milestone arithmetic, pooled effects, tile positions and the
 * clipboard.
 */
#include "ui/view_utils.h"

#include "engine/input/input.h"

#include "kernel/domain/state/player.h"
#include "ui/assets/scene_pool_manager.h"
#include "ui/view.h"
#include "world/domain/map_utils.h"

namespace Game::Scripts {

float UIUtils::GetValueMilestoneSlider(int currentValue, std::span<const int> milestones) {
  float reached = 0;
  int previous = 0;
  for (const int milestone : milestones) {
    if (currentValue < milestone) {
      // Milestones 10, 30, 50 and 60 with a value of 20 give 1 + 10/20, and 1.5 of 4 is 0.375.
      reached += static_cast<float>(currentValue - previous) / static_cast<float>(milestone - previous);
      break;
    }
    reached += 1;
    previous = milestone;
  }
  // Guards the division when there are no milestones.
  return milestones.empty() ? 0 : reached / static_cast<float>(milestones.size());
}

void WorldSpaceUtils::SpawnFx(const std::string& fxName, Vec2 position) {
  Node& effect = GlobalScenePoolManager::Current().Rent(fxName);
  // Placed before it is switched on, so that it does not show at an old position.
  effect.SetPosition(position);
  effect.SetActive(true);
}

Vec2 WorldSpaceUtils::GetWorldPosition(Cell tile) { return Vode::Map::MapUtils::CellToWorldPosition(tile); }

void ClipboardUtils::CopyToClipboard(const std::string& text) { Clipboard::SetText(text); }

void ClipboardUtils::CopyUserIdToClipboard() {
  // Without a loaded player nothing is copied and no toast shows.
  if (!Player::IsLoaded()) return;
  CopyToClipboard(Player::Id());
  ToastUtils::Show(LocalizationUtils::GetCommon("Copy_to_clipboard"));
}

}  // namespace Game::Scripts
