// A sketched island on screen, with the shipped tables and pictures. Dad, who alone has strength 2, starts on (0, 0)
// and Mom on (0, 1).
#pragma once

#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/quest_tables.h"
#include "shell/view_registry.h"
#include "support/game_fixture.h"
#include "support/island_sketch.h"
#include "world/domain/map_utils.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/map_manager.h"

namespace Hearth::Testing {

using Game::Scripts::MapManager;

// Keeps one island on show at a time. The shipped tables are loaded first and single tables
// replaced after them; a derived fixture can replace more in its constructor, which runs later
// still.
class IslandFixture : public GameFixture {
 protected:
  static constexpr int Away = 10001001;

  IslandFixture() {
    UseShippedTables();
    // The last row has no mapId and belongs to the island above it, so Mom lives on Away only.
    GivenTable<Csv::MapData>(R"(mapId,characterId,characterPosX,characterPosY
                                10001000,1,0,0
                                10001001,1,0,0
                                ,2,0,1)");
    GivenTable<Csv::CharacterData>("characterId,strength\n1,2\n2,1");
    _islands[HomeIsland].palette = "home";
  }

  void SetUp() override {
    GameFixture::SetUp();
    Game::Scripts::RegisterViews();
  }

  static void Show(int mapId) {
    // The old island must go before the next is created, as Instance hands out a single one.
    MapManager::Destroy().Forget();
    MapManager::Create().GenMap(mapId);
    Family().Init();
    Scene::Step();
  }
  static void Show(Map::ScriptableMapData layout) {
    // The layout has to be in place under the id before Show generates the island from it.
    Map::ScriptableMapData::Provide(Away, std::move(layout));
    Show(Away);
  }

  // Whether it came true within that many seconds.
  static bool RunUntil(const std::function<bool()>& condition, int seconds = 10) {
    // A step is a sixtieth of a second. The condition is asked once more after the loop, so one
    // with side effects must bear being called again after it came true.
    for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) Scene::Step();
    return condition();
  }

  static MapManager& Island() { return *MapManager::Instance(); }
  static Game::Scripts::Character::CharacterMgr& Family() { return *Island().characterMgr; }
  static Vec2 At(Cell cell) { return Map::MapUtils::CellToWorldPosition(cell); }
};

}  // namespace Hearth::Testing
