/*
 * Collects what a span of levels unlocks and plays it as a row of cells. GenerateData makes the
 * list, and AnimateShowReward builds a cell for each entry before it reveals the first.
 */
#include "player/view/level_up/level_up_new_scroller.h"

#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "player/view/level_up/level_up_new_cell_view.h"
#include "ui/view.h"

namespace Game::Scripts {

// Shorter than NEXT_CELL_DELAY_TIME, so a glide of 0.25 s ends before the next begins at 0.4 s.
constexpr float GlideSeconds = 0.25f;

// The old level is left out and the new one included: from 4 to 6, levels 5 and 6 count. Equal
// levels give an empty list.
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

}  // namespace Game::Scripts
