// A milestone on the bar of the open puzzle: the number of pieces that pays its rewards.
#pragma once

#include "minigames/view/album/modal_album.h"

namespace Com::Orvan::Vode {
class PlayerPuzzle;
}  // namespace Com::Orvan::Vode

namespace Game::Scripts::UI {

class AlbumMilestoneItemView : public Widget {
 public:
  struct MilestoneData {
    // From 1; the gift grows with it.
    int id = 0;
    // A number of pieces.
    int milestone = 0;
    // Empty before the first piece.
    Shared<PlayerPuzzle> playerPuzzle;
    std::vector<Resource> rewards;
  };

  void Initialize(MilestoneData data);

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override { _subscriptions.Clear(); }
  bool IsClaimed() const;
  bool IsCanClaim() const;
  void SetupUI();
  void OnSelected();

  MilestoneData _data;
  std::vector<Ref<Node>> _iconOpens, _iconCloses;
  Ref<Node> _iconNotify;
  Ref<Label> _textTarget;
  Ref<Button> _buttonSelect;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
