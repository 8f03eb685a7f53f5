// An island on the chart: open, sinking, or locked, with the button that sails there.
#pragma once

#include <vector>
#include "engine/ui/recycling_list.h"
#include "kernel/base/time/time_update_service.h"
#include "ui/modals/game_modal.h"
#include "world/domain/island_list.h"

namespace Game::Scripts {

// One cell object serves different islands in turn: SetData overwrites all that it shows, and
// SelectState changes only the selection. While its island has a deadline it is registered for
// time updates.
class IslandSelectCell : public ListCell, public IUpdateTime {
 public:
  void SetData(const Map::IslandCellData& data, bool isSelect, Callback onClick, Callback onClickGo);
  void SelectState(bool isSelect, float tweenDuration);
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  // A disabled cell must leave the time service, or it would go on being updated out of sight.
  void OnDisable() override { SetCountingDown(false); }

  void SetCountingDown(bool isCounting);
  // Returns the seconds that it has just displayed, never below 0.
  int64_t ShowTimeRemain();
  std::string BannerText() const;

  Map::IslandCellData _data;
  Callback _onClick, _onClickGo;
  // True while registered with TimeUpdateService; only SetCountingDown changes it.
  bool _isCounting = false;

  Ref<Button> _button, _buttonGo;
  Ref<Rect> _childView;
  Ref<Node> _mark, _locate, _banner, _coverLock, _frameEvent, _fxEvent, _bannerTime;
  Ref<Label> _textBanner, _textGo, _textTimer;
  Ref<Image> _iconIsland;
};

}  // namespace Game::Scripts
