// The root of the island scene. Exactly one exists while an island is loaded, and everything that touches the island's
// views goes through it.
#pragma once

#include <string_view>

#include "engine/render/cover.h"
#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Hearth::Engine {
class TouchCamera;
class TouchInput;
class TouchPicking;
}  // namespace Hearth::Engine

namespace Game::Scripts {
class MapScenePoolManager;
}

namespace Game::Scripts::Character {
class CharacterMgr;
}

namespace Game::Scripts::Obstacles {
class Fog;
}

namespace Game::Scripts::Manager {

class FocusCameraOnItem;
class IslandGround;
class MapEnvironment;
class MapGenerator;
class PickItemController;

// The views of one kind, each under its anchor cell only. The island keeps its fog in these; the features that stand on
// it keep theirs on its root (OnIsland, below).
template <class T>
class ObjectOnMapManager {
 public:
  void AddObject(Cell cell, Ref<T> object) { _currentDict.Replace(cell, std::move(object)); }
  void RemoveObject(Cell cell) { _currentDict.erase(cell); }
  Ref<T> GetObject(Cell cell) const { return _currentDict.GetOrDefault(cell); }
  const OrderedMap<Cell, Ref<T>>& GetAllObjects() const { return _currentDict; }

 private:
  OrderedMap<Cell, Ref<T>> _currentDict;
};

// The island's id, ground and walk grid are in Map::CurrentIsland, which this fills.
class MapManager : public Component {
 public:
  // Adds an empty island scene. GenMap and then CharacterMgr::Init fill it.
  static MapManager& Create();
  // Empty while no island scene exists, and from the moment its teardown begins.
  static Ref<MapManager> Instance() { return Singleton::Of<Live>().Manager; }
  static bool IsDestroy() { return !Instance(); }

  // Publishes ExportToPathfindingOutbound and then the GenMap signal.
  void GenMap(int mapId);

  // The share of the view that the fog covers, from 0 to 1.
  float FogShareOf(const Bounds& view) const;
  // A centre for a view `halfView` out on each side that shows as much clear land as it can while `subject` stays in
  // the middle of it, as the view that frames a family member who works on the fog's edge.
  Vec2 FrameClearOfFog(Vec2 subject, Vec2 halfView) const;
  // The scene is gone when this returns; the task ends a frame later.
  static Task<> Destroy();

  Ref<MapGenerator> mapGenerator;
  Ref<Character::CharacterMgr> characterMgr;
  Ref<TouchInput> touchInput;
  Ref<TouchCamera> touchCamera;
  Ref<TouchPicking> touchPicking;
  Ref<FocusCameraOnItem> focusCameraOnItem;
  Ref<MapScenePoolManager> mapScenePoolManager;
  Ref<PickItemController> pickItemController;

  ObjectOnMapManager<Obstacles::Fog> FogsOnTop;
  ObjectOnMapManager<Obstacles::Fog> FogsInBetween;
  // What the shown clouds of the upper layer hide of all that is drawn before them.
  CoverGrid FogCover;

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;

 private:
  struct Live {
    Ref<MapManager> Manager;
  };

  void LoadGround(int mapId);
  void LoadMapData(int mapId);
  bool IsFogAt(Vec2 point) const;

  Ref<IslandGround> _ground;
  Ref<MapEnvironment> _environment;
};

// A feature's list of its views on the island. The island's template puts it on its root, so that it goes with the
// island: `class BuildingsInMap final : public OnIsland<Building, BuildingsInMap> {};`.
template <class T, class List>
class OnIsland : public Component, public ObjectOnMapManager<T> {
 public:
  // That of the island; throws when its template has none.
  static List& Of(const MapManager& map) {
    List* list = map.GetNode().Get<List>();
    if (!list) throw MissingReference();
    return *list;
  }
};

}  // namespace Game::Scripts::Manager

namespace Game::Scripts {
using Manager::MapManager;
}
