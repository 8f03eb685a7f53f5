// One tile, on a SpriteRenderer's node. Attributes: valid-color, invalid-color.
#pragma once

#include <functional>
#include <vector>
#include "engine/render/sprite_renderer.h"
#include "foundation/prelude.h"

namespace Game::Scripts::Buildings {

class BaseBuilding;

class BaseBuildingArea : public Component {
 public:
  // Of the last check.
  bool IsBuildable = true;
  Cell StartPosition;

  // `offset` is from the building's anchor cell.
  void Initialize(BaseBuilding& building, Cell offset);
  void SetAreaStateDefaultValidWhenInit();
  void UpdateDragPosition(Cell dragCell);
  void UpdateAreaState(Cell dragCell) { CheckBuildable(dragCell + _localTileMapPos); }
  void CheckBuildable(Cell cell);
  // Changes only its look.
  void SetVisualAvailable(bool isValid);

 private:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;

  Color _validColor, _invalidColor;
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<BaseBuilding> _baseBuilding;
  Cell _localTileMapPos;
};

}  // namespace Game::Scripts::Buildings
