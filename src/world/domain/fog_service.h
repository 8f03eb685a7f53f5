// Lifts the fog that can be reached from a place where the player has just done something.
#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Map {

// The view that shows opened fog. Without one the fog opens all the same.
class FogReveal {
 public:
  virtual ~FogReveal() = default;
  // Openings from that root are about to be announced; they are held back until StartFogOpen.
  virtual void AllowFogOpen(Cell root) = 0;
  virtual Task<> StartFogOpen(Cell root) = 0;
};

class FogService {
 public:
  // Opens from `position` of the loaded island, and from the far end of a telepoint there. The cells open on the next
  // frame, so that they see the walk grid as the calling action leaves it; each is announced with FogOpenOutbound.
  void OpenFog(Cell position, bool isStartFogOpenVisual);
  // Opens at once what is waiting for the next frame.
  void FinishPendingOpenings();

 private:
  void Begin(Cell root, bool isStartFogOpenVisual);

  std::vector<Cell> _pendingRoots;
};

}  // namespace Com::Orvan::Vode::Map
