/*
 * Shows a hint on top of a given node and hides it when its time is up or the node goes away,
 * telling its owner once.
 */
#include "shop/view/hint_quest_ui.h"

#include "engine/ui/ui_components.h"
#include "kernel/domain/cloud/version_service.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/view/energy_tab.h"
#include "shop/view/placing_tabs.h"
#include "shop/view/store_tabs.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"

namespace Game::Scripts::UI {

using namespace ShopTabCategory;

void HintQuestUi::Read(const Attributes& read) { read(timeLife, "time-life"); }

void HintQuestUi::SetAnchor(Node& parent, Callback disableCallback) {
  UiExtension::SetAnchorZero(GetNode(), parent);
  // Replaces an earlier callback without calling it.
  _onDisable = std::move(disableCallback);
}

void HintQuestUi::OnEnable() {
  if (timeLife > 0) After(timeLife, [this] { OnEndTimeLife(); });
}

void HintQuestUi::OnDisable() {
  // It must not come back with a card that the list reuses.
  SetActive(false);
  // Otherwise a timer from this showing could cut the next one short.
  CancelDelayedCalls();
  // The member is emptied before the call, so the callback runs once at most and may itself set a
  // new anchor.
  if (const Callback onDisable = std::exchange(_onDisable, {})) onDisable();
}

}  // namespace Game::Scripts::UI
