// What the shell asks of the views that stand on it: the island, the tutorial, the first screen and the packs. The
// registry of views (ui/view_registry) connects them; until it has, the shell acts as if there were no island, no
// tutorial showing, no screen to open and no pack to offer. They belong to the process, as the templates' components
// do, so a restart of the game keeps them.
#pragma once

#include <functional>

#include "ui/view_fwd.h"

namespace Game::Scripts {

struct ShellLinks {
  static constexpr bool OutlivesReset = true;

  // Tells the island's camera that the interface holds the touch, or gives it back. False when there is no island.
  std::function<bool(bool isHeld)> HoldIslandTouch = [](bool) { return false; };
  // Drops what the player is dragging on the island; false when there was nothing.
  std::function<bool()> CancelIslandDrag = [] { return false; };
  std::function<void(Node& root)> SpawnTutorial = [](Node&) {};
  std::function<bool()> IsTutorialShowing = [] { return false; };
  std::function<void()> OpenFirstScreen = [] {};
  // Points the camera at what makes or holds `resource`.
  std::function<void(const Resource& resource)> FindTarget = [](const Resource&) {};
  // Offers a pack that holds `item`; false when it offered none.
  std::function<bool(const Resource& item, bool disableBlurOnClose, bool disablePlayerInfo)> OfferPackWith =
      [](const Resource&, bool, bool) { return false; };

  static ShellLinks& Get() { return Singleton::Of<ShellLinks>(); }
};

}  // namespace Game::Scripts
