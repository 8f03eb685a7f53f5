// A player's row of the ranking, as the ranking's cells show it.
#pragma once

#include <span>

#include "engine/ui/recycling_list.h"
#include "events/domain/state/ranking_records.h"
#include "gamedata/tables/event_tables.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {
class CellAvatarSelection;
}

namespace Game::Scripts::UI {

struct RankingItemData {
  // From 1.
  int RankingPosition = 0;
  Ranking::ServerRankingEntry ServerRankingEntry;
  std::vector<Resource> Rewards;
};

}  // namespace Game::Scripts::UI
