// The chart of the islands: which are open, which are sinking, and the button that sails there.
#pragma once

#include <vector>

#include "engine/ui/recycling_list.h"
#include "kernel/base/time/time_update_service.h"
#include "ui/modals/game_modal.h"
#include "world/domain/island_list.h"

namespace Game::Scripts::Quest {
class DiaryView;
}

namespace Game::Scripts {

// Argument: the island to select; without one, or below 1, the island that the player is on.
class ModalSelectIsland : public GameModal {
 public:
  void Initialize(const Arguments& args) override;
  void WillPushEnter() override;

 private:
  void Bind(Binder& bind) override;

  // 0 for an island that is not listed.
  int IndexOf(int mapId) const;
  void OnSelectIsland(int dataIndex, bool jumpToIndex);
  void ShowSelection(int dataIndex, bool isSelect);
  void OnClickGo(int index);
  void AskToLeaveBehind(int mapId, const std::vector<int>& sinking);
  void Travel(int mapId);

  std::vector<Map::IslandCellData> _islandCellData;
  int _requestedMapId = 0;
  int _selectedMapId = 0;

  Ref<RecyclingList> _scroller;
  // Never shown.
  Ref<Quest::DiaryView> _diary;
  Ref<Label> _textName, _textInfo;
};

}  // namespace Game::Scripts
