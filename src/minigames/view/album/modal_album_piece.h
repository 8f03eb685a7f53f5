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
