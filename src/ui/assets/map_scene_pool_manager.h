// The pools of the island's objects, which go with the island.
#pragma once

#include "ui/assets/map_scene_pool_manager.h"
#include "ui/assets/scene_pool_manager.h"

namespace Game::Scripts {

class MapScenePoolManager final : public ScenePoolManager {};

}  // namespace Game::Scripts
