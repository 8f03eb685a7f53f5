// What the island's touch asks of a building on it and of the buttons beside one: to be lifted, dragged and dropped,
// and to take a tap. The buildings' views read after the island, so Buildings::Building and Buildings::BuildingAction
// implement these.
#pragma once

#include <memory>

#include "foundation/prelude.h"

namespace Hearth::Engine {
class Pickable;
}

namespace Game::Scripts::Character {
class Character;
}

namespace Game::Scripts {

class IMapBuilding {
 public:
  virtual ~IMapBuilding() = default;

  // That of the component behind it, for a Ref to it.
  virtual std::shared_ptr<const Life> GetLife() const = 0;
  virtual float MapDepth() const = 0;
  virtual int BuildingId() const = 0;
  virtual Cell BuildingCell() const = 0;

  // A tap that a character can follow up.
  virtual Task<> Select() = 0;
  // False for a building that does not craft.
  virtual Task<bool> SelectCraftingRecommend(int craftingId) = 0;
  // The answer to a tap or a lift that nobody can reach: the bounce and the character's remark.
  virtual void ShowCantReach(const Ref<Character::Character>& character) = 0;

  // The long tap. Its progress rises to 1, and a negative one calls it off.
  virtual void OnLongTap(float progress) = 0;
  virtual void OnFingerUp() = 0;

  virtual bool IsDragging() const = 0;
  // Empty for a kind that is never dragged.
  virtual Pickable* DragPickable() const = 0;
  // After the finger has moved it.
  virtual void UpdateDragPosition(bool checkValidity) = 0;
  // Moves the dragged building to a tapped point.
  virtual void MoveDragTo(Vec2 worldPoint) = 0;
  // The finger has left the dragged building.
  virtual void DropDrag() = 0;
  virtual void CancelDrag() = 0;
};

class IMapBuildingAction {
 public:
  virtual ~IMapBuildingAction() = default;

  // The building's.
  virtual int Id() const = 0;
  virtual const IMapBuilding* Owner() const = 0;
  // Whether a tap on it moves the tutorial on.
  virtual bool AdvancesTutorial() const = 0;
  virtual Task<> OnClick() = 0;
};

}  // namespace Game::Scripts
