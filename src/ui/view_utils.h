// Small helpers for milestone bars, effects on the island and the clipboard.
#pragma once

#include <span>
#include <string>

#include "foundation/prelude.h"

namespace Game::Scripts {

namespace UIUtils {
// From 0 to 1, with an equal share for each of the ascending milestones.
float GetValueMilestoneSlider(int currentValue, std::span<const int> milestones);
}  // namespace UIUtils

namespace WorldSpaceUtils {
// The effect returns itself to its pool.
void SpawnFx(const std::string& fxName, Vec2 position);
Vec2 GetWorldPosition(Cell tile);
}  // namespace WorldSpaceUtils

namespace ClipboardUtils {
void CopyToClipboard(const std::string& text);
void CopyUserIdToClipboard();
}  // namespace ClipboardUtils

}  // namespace Game::Scripts
