
/*
 * Fills the cells of both level-up rows and gives them a shared arrival effect. Reward cells
 * settle as soon as they are made, while unlock cells are filled by SetData first and wait for
 * Reveal.
 */
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "player/view/level_up/level_up_new_cell_view.h"
#include "player/view/level_up/level_up_reward_scroller.h"
#include "ui/view.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts {

constexpr float ArrivalScale = 1.3f;
constexpr float SettleSeconds = 0.15f;
constexpr float FlashSeconds = 0.6f;

// Jumps to 1.3 times the size, then shrinks to normal within 0.15 s.
static void Settle(Node& node) {
  node.SetLocalScale(ArrivalScale);
  Tween::Scale(node, 1, SettleSeconds);
}

// Cells are added without clearing earlier ones, so it is meant to run once for each opening of
// the modal.
void LevelUpRewardScroller::Initialized(const std::vector<Resource>& resources) {
  for (const Resource& reward : resources) {
    auto& cell = Templates::Instantiate<ResourceView>("level_up_reward", Content().GetNode());
    cell.Set(reward);
    Settle(cell.GetNode());
  }
}

void LevelUpNewCellView::Bind(Binder& bind) {
  bind(anchorDisplay, "display");
  bind(_gameObjectFX, "flash");
  bind(_moneyIcon, "icon");
  bind(_textItemInfo, "name");
}

void LevelUpNewCellView::SetData(const Resource& unlock) {
  const int id = unlock.resourceId;
  _moneyIcon->SetSprite(SpriteUtils::GetResourceSprite(unlock, true));
  // Whatever is not an item is taken for a building, and its id supplies both the name and the
  // level in the text.
  _textItemInfo->SetText(
      unlock.IsItem()
          ? LocalizationUtils::GetItemName(id)
          : LocalizationUtils::GetCommon("Building_at_level_x", {LocalizationUtils::GetBuilding(id),
                                                                 Vode::Building::BuildingUtils::GetBuildingLevel(id)}));
}

// Only the display node inside the cell is switched on and scaled, so the cell itself keeps its
// size in the row.
void LevelUpNewCellView::Reveal() {
  anchorDisplay->SetActive(true);
  Settle(*anchorDisplay);
  Tween::Fade(*_gameObjectFX, 0, FlashSeconds);
  AudioManager::Current().PlaySfx(Sfx::PickItem);
}

}  // namespace Game::Scripts
