// One puzzle in the album's gallery. A tap on it opens its photo.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

class AlbumGalleryItemView : public Widget {
 public:
  void Initialize(int id, Callback onSelect);

 private:
  void Bind(Binder& bind) override;

  Ref<Button> _btnSelect;
  Ref<Image> _imgIcon;
  Ref<Node> _notification;
  Ref<Label> _txtTitle;
};

}  // namespace Game::Scripts::UI
