// One puzzle's photo in the album, with its completion reward, and what it shares with the gallery of all puzzles. Each
// replaces the other.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

class AlbumPhoto;

class AlbumModal : public GameModal {
 public:
  AlbumModal() { _hidesPlayerInfo = true; }
  void WillPopExit(const Arguments& popArgs) override;
};

// Arguments: the puzzle's id, and the std::vector<int> of ids to browse.
class ModalAlbum : public AlbumModal {
 public:
  void Initialize(const Arguments& args) override;
  void OnClickClose() override;

 private:
  void Bind(Binder& bind) override;
  void SetupUI();
  void OnChange(int direction);
  void OnClickClaim();
  void OnSelectReward();

  int _currentId = 0;
  std::vector<int> _browsedIds;
  Ref<AlbumPhoto> _photo;
  Ref<Node> _descriptionBoard;
  Ref<Label> _txtTitle, _txtDescription;
  Ref<Button> _btnClaim, _btnPrevious, _btnNext, _btnSelectReward;
};

}  // namespace Game::Scripts::UI
