// The open event's puzzle: it reveals the pieces earned since the last visit, and pays the milestones on the way.
#pragma once

#include "minigames/view/album/modal_album.h"

namespace Com::Orvan::Vode {
class PlayerPuzzle;
}

namespace Game::Scripts {
class TextTimerCountdown;
}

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

class ModalAlbumPiece : public AlbumModal {
 public:
  void Initialize(const Arguments& args) override;
  void DidPushEnter() override { PlayOpening().Forget(); }
  void OnClickClose() override;

 private:
  void Bind(Binder& bind) override;
  void SetupMilestones(int puzzleId);
  Task<> PlayOpening();
  Tween FillBar();
  Tween Reveal();
  void ShowProgress(int opened);
  Task<> CloseAtEventEnd();
  void OnClickFindPiece();

  Shared<PlayerPuzzle> _playerPuzzle;
  // Their numbers of pieces.
  std::vector<int> _milestones;
  // The buttons wait for the opening to end.
  bool _isAnimating = true;
  Ref<AlbumPhoto> _photo;
  Ref<Node> _rectMilestones;
  Ref<Slider> _milestoneSlider;
  Ref<Label> _txtTitle, _txtProgress;
  Ref<Button> _btnFindPiece;
  Ref<TextTimerCountdown> _countdown;
};

}  // namespace Game::Scripts::UI
