/*
 * Switches one button between the word "Use" and a number with an icon, so a single widget serves
 * both cases.
 */
#include "buildings/view/upgrade/upgrade_use_button.h"

#include <algorithm>
#include "buildings/domain/messages.h"
#include "buildings/domain/player_building_extension.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/application.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"

namespace Game::Scripts::Buildings {

using PlayerResourceUtils::GetResourceNumber;

void UpgradeUseButton::Bind(Binder& bind) {
  bind(_icon, "icon");
  bind(_label, "label");
}

// Zero stands for "Use" and hides the icon; 25 shows the icon and "25". Both parts are set on
// every call, so nothing of the previous state remains.
void UpgradeUseButton::SetState(int64_t number) {
  _icon->SetActive(number != 0);
  _label->SetText(number == 0 ? LocalizationUtils::GetCommon("Use") : std::to_string(number));
}

}  // namespace Game::Scripts::Buildings
