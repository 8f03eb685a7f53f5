// Toasts: short messages that fade in over the interface, hold, and float away. Several may show at once.
#pragma once

#include <string>

#include "ui/view_fwd.h"

namespace Game::Scripts {

namespace ToastUtils {

// Seconds.
inline constexpr float DURATION_SHORT = 0, DURATION_MEDIUM = 1, DURATION_LONG = 1.5f;

void Show(std::string content, float duration = DURATION_MEDIUM);
void Show(int64_t missing, int moneyType, float duration = DURATION_MEDIUM);
void ShowLogicCode(int code, float duration = DURATION_MEDIUM);
// Also opens the storage. Does nothing while a modal is open.
void ShowToastStorageFull();
// The first of the requirements that is not met.
void ShowRequirementAvatar(int levelRequire, int questRequire, int characterUnlockRequire, int mapClearRequirement);
void ShowBuildingInfo(int buildingId);

}  // namespace ToastUtils

}  // namespace Game::Scripts
