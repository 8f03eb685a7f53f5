// A puzzle's picture under its covers, and the names and pictures by which the album knows a puzzle.
#pragma once

#include <string>
#include <vector>

#include "minigames/view/album/album_piece_item_view.h"
#include "ui/view_fwd.h"

namespace Hearth::Engine {
struct Sprite;
}

namespace Game::Scripts::UI {

// A puzzle's id is its event's type times 100, plus a small number.
namespace AlbumUtils {

// Null, with an error in the log, for a missing one.
const Sprite* GetPicture(int id);
const Sprite* GetIcon(int id);
std::string GetTitle(int id);
std::string GetEventTitle(int eventType);

}  // namespace AlbumUtils

class AlbumPhoto : public Widget {
 public:
  // A cell that the player has not seen open keeps its cover, unless `isUncovered`.
  void Show(int puzzleId, bool isUncovered);
  // By cell index.
  AlbumPieceItemView& Cover(int64_t index) const { return *_pieces.at(index); }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Image> _picture;
  std::vector<Ref<AlbumPieceItemView>> _pieces;
};

}  // namespace Game::Scripts::UI
