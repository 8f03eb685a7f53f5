/*
 * Keeps a single area under the dragged dynamite and mirrors its verdict in IsAllAreasValid.
 * SetHintArea has to come first, because without an area the updates do nothing and onResult is
 * not called.
 */
#include "obstacles/view/hint_bomb_area.h"

#include "buildings/view/spend_money_view.h"
#include "engine/text/text_renderer.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "offers/view/pack_suggestions.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "shop/domain/adverts/messages.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/view.h"
#include "ui/view_utils.h"
#include "world/view/fog.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Obstacles {

void HintBombArea::SetHintArea() {
  if (_buildingArea) {
    _buildingArea->SetAreaStateDefaultValidWhenInit();
  } else {
    _buildingArea = CreateArea({0, 0});
  }
  // Counts as valid until the first UpdateAreasState has looked at a real cell.
  IsAllAreasValid = true;
}

void HintBombArea::UpdateAreasPosition(Cell dragCell) {
  if (_buildingArea) _buildingArea->UpdateDragPosition(dragCell);
}

void HintBombArea::UpdateAreasState(Cell dragCell, Verdict onResult) {
  if (!_buildingArea) return;
  _buildingArea->UpdateAreaState(dragCell);
  IsAllAreasValid = _buildingArea->IsBuildable;
  if (onResult) onResult(IsAllAreasValid);
}

void HintBombArea::ReleaseBuildingAreas() {
  // The field is emptied before the area is handed back, so later calls find none and the next
  // SetHintArea creates a fresh one.
  std::vector areas{std::exchange(_buildingArea, nullptr)};
  ReturnAreas(areas);
}

}  // namespace Game::Scripts::Obstacles
