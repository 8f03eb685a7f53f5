#include "ui/overlays/toast_utils.h"

#include "ui/overlays/notification.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_requirements.h"
#include "ui/ui_manager.h"
#include "ui/view.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts {

// Between toasts stacked one above another.
constexpr float ToastGap = 16;

void ToastUtils::Show(std::string content, float duration) {
  if (content.empty()) return;
  Node& layer = UiManager::Instance().Activities().GetNode();
  // A toast that says it again, as for a tap repeated, takes the place of the one before rather than piling up.
  std::vector<Ref<Notification>> shown;
  for (Notification* toast : layer.GetAllInChildren<Notification>()) {
    if (!toast->IsActiveAndEnabled()) continue;
    if (toast->Text() == content) {
      ReturnView(Notification::Address, toast->GetNode());
    } else {
      shown.emplace_back(toast);
    }
  }
  Notification& toast = RentView<Notification>(Notification::Address, layer);
  toast.Show(std::move(content), duration);
  // The newest toast takes the middle, and those still shown make way above it, so that none covers another.
  const float height = toast.GetRect().Size().y + ToastGap;
  for (const Ref<Notification>& older : shown) older->Lift(height);
}

void ToastUtils::Show(int64_t missing, int moneyType, float duration) {
  Show(LocalizationUtils::GetCommon("You_are_missing_money_x", {missing, LocalizationUtils::GetMoney(moneyType)}),
       duration);
}

void ToastUtils::ShowLogicCode(int code, float duration) {
  // Before the dining table is built no dish has a place, and a table that does not stand yet is not full.
  if (code == LogicCode::FOOD_DINING_TABLE_FULL && Player::Building().GetFoodSlotLimit() == 0) {
    return Show(LocalizationUtils::GetCommon("Need_dining_table"), duration);
  }
  Show(LocalizationUtils::GetLogicCode(code), duration);
}

void ToastUtils::ShowToastStorageFull() {
  if (UiExtension::IsShowingModal()) return;
  Show(LocalizationUtils::GetLogicCode(LogicCode::ITEM_INVENTORY_FULL) + "\n" +
       LocalizationUtils::GetCommon("Exchange_item_or_upgrade_storage"));
  UiExtension::ShowItemToExchange();
}

void ToastUtils::ShowRequirementAvatar(int levelRequire, int questRequire, int characterUnlockRequire,
                                       int mapClearRequirement) {
  if (mapClearRequirement > 0) {
    Show(LocalizationUtils::GetCommon("Require_clear_island_x", LocalizationUtils::GetIslandName(mapClearRequirement)));
  } else if (!PlayerRequirementUtils::IsLevelEnough(levelRequire)) {
    Show(LocalizationUtils::GetCommon("Require_level_x", levelRequire));
  } else if (!PlayerRequirementUtils::IsQuestDone(questRequire)) {
    Show(LocalizationUtils::GetCommon("Require_quest_complete", levelRequire));
  } else if (!PlayerRequirementUtils::IsCharacterUnlocked(characterUnlockRequire)) {
    Show(LocalizationUtils::GetCommon("Require_unlock_character_x",
                                      LocalizationUtils::GetCharacterName(characterUnlockRequire)));
  }
}

void ToastUtils::ShowBuildingInfo(int buildingId) {
  const int level = BuildingUtils::GetBuildingLevel(buildingId);
  const std::string name = LocalizationUtils::GetBuilding(buildingId);
  if (name.empty()) Log::Error("Missing Building Name = {}", buildingId);
  if (level >= 1) Show(level > 1 ? LocalizationUtils::GetCommon("Building_level_x", {name, level}) : name);
}

}  // namespace Game::Scripts
