#include "player/view/level_up/level_up_rows.h"

#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "ui/view.h"
#include "ui/widgets/reward_views.h"

namespace Game::Scripts {

constexpr float ArrivalScale = 1.3f;
constexpr float SettleSeconds = 0.15f;
constexpr float GlideSeconds = 0.25f;
constexpr float FlashSeconds = 0.6f;

static void Settle(Node& node) {
  node.SetLocalScale(ArrivalScale);
  Tween::Scale(node, 1, SettleSeconds);
}

void LevelUpRewardScroller::Initialized(const std::vector<Resource>& resources) {
  for (const Resource& reward : resources) {
    auto& cell = Templates::Instantiate<ResourceView>("level_up_reward", Content().GetNode());
    cell.Set(reward);
    Settle(cell.GetNode());
  }
}

std::vector<Resource> LevelUpNewScroller::GenerateData(int oldLevel, int newLevel) {
  std::vector<Resource> unlocks;
  for (int level = oldLevel + 1; level <= newLevel; ++level) {
    for (const int type : VodeLoader::GetCsv<Csv::ItemData>().GetUnlockItem(level, true)) {
      unlocks.push_back(Resource::Item(type, 1));
    }
  }
  for (int level = oldLevel + 1; level <= newLevel; ++level) {
    for (const int type : VodeLoader::GetCsv<Csv::BuildingData>().GetUnlockBuilding(level, true)) {
      unlocks.push_back({ResourceType::BUILDING_IN_STORAGE, type, 1});
    }
  }
  return unlocks;
}

Task<> LevelUpNewScroller::AnimateShowReward(std::vector<Resource> unlocks) {
  std::vector<Ref<LevelUpNewCellView>> cells;
  for (const Resource& unlock : unlocks) {
    cells.emplace_back(Templates::Instantiate<LevelUpNewCellView>("level_up_new_item", Content().GetNode()))
        ->SetData(unlock);
  }
  for (const auto& cell : cells) {
    GlideTo(PositionOf(cell->GetRect()), GlideSeconds);
    cell->Reveal();
    co_await Delay(NEXT_CELL_DELAY_TIME);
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
  _textItemInfo->SetText(
      unlock.IsItem()
          ? LocalizationUtils::GetItemName(id)
          : LocalizationUtils::GetCommon("Building_at_level_x", {LocalizationUtils::GetBuilding(id),
                                                                 Vode::Building::BuildingUtils::GetBuildingLevel(id)}));
}

void LevelUpNewCellView::Reveal() {
  anchorDisplay->SetActive(true);
  Settle(*anchorDisplay);
  Tween::Fade(*_gameObjectFX, 0, FlashSeconds);
  AudioManager::Current().PlaySfx(Sfx::PickItem);
}

}  // namespace Game::Scripts
