// What a member of the family needs of the thing that it walks to and works on. The obstacles read after the island, so
// they implement it (obstacles/view/obstacle.h, through IMapObstacle) and register how to find one on a cell
// (IslandLinks::WorkAt).
#pragma once

#include <memory>

#include "foundation/prelude.h"

namespace Game::Scripts::Character {

class WorkTarget {
 public:
  virtual ~WorkTarget() = default;

  // That of the component behind it, for a Ref to it.
  virtual std::shared_ptr<const Life> GetLife() const = 0;

  // The kind of map object, for the cells beside it.
  virtual int WorkKind() const = 0;
  virtual Cell WorkCell() const = 0;
  virtual Vec2 WorkPosition() const = 0;
  // Where the working character stands; the reach test writes it.
  virtual Cell StandCell() const = 0;
  virtual void SetStandCell(Cell cell) = 0;

  // The strength that a character needs; below 1 for any.
  virtual int Weight() const = 0;
  virtual bool IsExploiting() const = 0;
  virtual bool CanSelectToExploit() const = 0;
  virtual bool IsEnoughCost() const = 0;
  // Whether it is cleared by hand and the player's level allows it.
  virtual bool IsOpenToWork() const = 0;
  // Whether clearing it leaves another in its place.
  virtual bool LeavesSuccessor() const = 0;

  // Selects it, as a tap that is not the player's.
  virtual void SelectForWork() = 0;
  virtual void CancelExploit() = 0;
  // The working character calls these as its animation begins and ends.
  virtual void TriggerCollectObstacleMaterials() = 0;
  virtual Task<> OnFinishJobState() = 0;
};

}  // namespace Game::Scripts::Character
