// The album's gallery of all puzzles. Choosing one replaces it with that puzzle's photo.
#pragma once

#include "minigames/view/album/modal_album.h"

namespace Game::Scripts::UI {

class ModalAlbumGallery : public AlbumModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  void OnClickSelect(int id);

  Ref<Node> _grid;
};

}  // namespace Game::Scripts::UI
