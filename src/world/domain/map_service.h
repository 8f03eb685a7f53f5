// The rules of whole islands: making their state, choosing one, removing old ones, and regrowth.
#pragma once

#include <functional>
#include <vector>

#include "world/domain/state/player_map_object.h"

namespace Com::Orvan::Vode::Map {

struct ScriptableMapData;

class MapService {
 public:
  // The island's state, made from its layout if the player has none yet.
  Shared<PlayerMapObject> InitMap(int mapId);
  Shared<PlayerMapObject> AddMap(int mapId, const ScriptableMapData& data);
  // Runs, if the player has a home island, what the features that live on it registered through OnHomeMapInit.
  void InitHomeMap();
  void OnHomeMapInit(std::function<void()> action);
  // Selects the island and saves.
  void LoadMap(int mapId);

  // Drops every event island; if one was selected, the home island is.
  void RemoveEventMap();
  // The finished story islands that may be marked for deletion on sailing to `mapToGo`, if that is the newest.
  std::vector<int> GetMapIdNeedStartDelete(int mapToGo) const;
  void RemoveStoryMap(const std::vector<int>& listMapCanRemove);

  // Grows at most one object of each regrowing type on the loaded island, and returns them for the view to show.
  std::vector<MapObject> RegenMapObject(int mapId);

 private:
  std::vector<std::function<void()>> _onHomeMapInit;
};

class CharacterService {
 public:
  // After a successful level-up or quest, records the characters that are now owned or controllable.
  void UnlockCharacter(int logicCode);
};

}  // namespace Com::Orvan::Vode::Map
