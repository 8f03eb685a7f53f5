/*
 * Shows requested items in a fixed set of slots. A FindItems signal fills them, the end of a
 * loading hides the panel unless it is pinned, and a slot's callback closes it once no slot is
 * active. No list is stored: the slots' active flags are the state, and Hide resets them.
 */
#include "shell/main_screen/find_track_view.h"

#include <algorithm>

#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"

namespace Game::Scripts::UI {

void FindTrackView::Bind(Binder& bind) {
  bind(buttonClose, "button_close_tracker");
  bind(togglePin, "toggle_pin");
  bind(itemFindTracks, "slots");
}

void FindTrackView::OnCreate() {
  AddListener(buttonClose, this, &FindTrackView::Hide);
  for (const auto& slot : itemFindTracks) {
    slot->Init([this] {
      if (ActiveSlotCount() == 0) Hide();
    });
  }
  _subscriptions.On(Signals::FindItems, this, &FindTrackView::FindItems);
  _subscriptions.On(Signals::LoadingStatusFinished, [this] { DisableIfNotPin(); });
  Hide();
}

void FindTrackView::FindItems(const DataFindItems& request) {
  if (!TutorialManager::IsCompleted() || togglePin->IsOn()) return;
  // At home the workshop itself is at hand to say what is missing.
  if (request.purposeFind == PurposeFind::Crafting && Map::MapUtils::IsHomeMap(Map::CurrentIsland::Id())) return Hide();
  // A request that is too long is dropped whole, and the panel stays as it was.
  if (request.listItem.size() > itemFindTracks.size()) {
    return Log::Error("Out of range find track slots = {}", request.listItem.size());
  }

  // Clears the slots first, or a request for two items would leave the third of an earlier one
  // showing.
  Hide();
  for (size_t i = 0; i < request.listItem.size(); ++i) itemFindTracks[i]->SetIconItem(request.listItem[i]);
  SetActive(ActiveSlotCount() > 0);
}

void FindTrackView::DisableIfNotPin() {
  if (!togglePin->IsOn()) Hide();
}

void FindTrackView::Hide() {
  SetActive(false);
  for (const auto& slot : itemFindTracks) slot->SetActive(false);
  togglePin->SetOn(false);
}

int FindTrackView::ActiveSlotCount() const {
  // Reads each slot's own flag, because FindItems counts while the panel itself is still hidden.
  return static_cast<int>(
      std::ranges::count_if(itemFindTracks, [](const auto& slot) { return slot->GetNode().IsActiveSelf(); }));
}

}  // namespace Game::Scripts::UI
