// What the tutorial's steps need of a building on the island: its record and cell, and a part of its view to point
// at. The buildings' views read after the tutorial, so they connect this as they register
// (buildings/view/building_views.cpp); until then the island has no building for the tutorial.
#pragma once

#include <functional>
#include <optional>

#include "buildings/domain/state/player_building_in_map.h"
#include "engine/scene/node.h"

namespace Game::Scripts::Tutorial {

struct TutorialBuildings {
  static constexpr bool OutlivesReset = true;

  enum class Part { Picture, SpeedUpButton, CraftingIcon };
  struct Found {
    Shared<Vode::Building::PlayerBuildingInMap> Record;
    Cell TileMapPos;
  };

  // The first building of that kind on the island; kinds are compared, never levels.
  std::function<std::optional<Found>(int buildingId)> Find = [](int) { return std::optional<Found>(); };
  // Brings that building into view, in `seconds` or in the building's own time, and gives the part of it to point at;
  // none when the building is not there or went meanwhile.
  std::function<Task<Ref<Node>>(int buildingId, Part part, std::optional<float> seconds)> FocusOn =
      [](int, Part, std::optional<float>) -> Task<Ref<Node>> { co_return nullptr; };

  static TutorialBuildings& Get() { return Singleton::Of<TutorialBuildings>(); }
};

}  // namespace Game::Scripts::Tutorial
