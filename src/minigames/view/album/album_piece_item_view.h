// A cover over a piece of a puzzle's picture. It falls away when the piece is earned.
#pragma once

#include <string>
#include <vector>
#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

class AlbumPieceItemView : public Widget {
 public:
  // Tumbles off the photo, and hides.
  Tween FallDown();
};

}  // namespace Game::Scripts::UI
