// The fog on screen. The rules open it at once; the view holds an opening back until whatever caused it has gone, and
// then lifts it tile by tile.
#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/cover.h"
#include "engine/render/sprite_renderer.h"
#include "world/domain/fog_service.h"
#include "world/domain/messages.h"

namespace Game::Scripts::Obstacles {

// One tile.
class Fog : public Component {
 public:
  void Initialize(int id, Cell cell, Vec2 worldPosition, bool isTop);
  // Leaves the registry now, and returns to the pool when it has faded.
  void RemoveInMap();

  int Id = 0;
  Cell TileMapPos;

  // Leaves out of its picture what the clouds drawn over it hide.
  void Trim();

 protected:
  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  // Whether it is drawn at all: inside a bank only the billows are.
  bool IsShown() const;
  bool IsDrawnOver(const Fog& other) const;
  PlacedPicture Placed() const;
  // Those near enough to hide some of it, or for it to hide some of theirs.
  std::vector<Ref<Fog>> Near() const;

  Ref<SpriteRenderer> _sprite;
  bool _isTop = false;
};

}  // namespace Game::Scripts::Obstacles

namespace Game::Scripts::Manager {

class MapFogManager : public Map::FogReveal {
 public:
  MapFogManager() { Singleton::Lend<Map::FogReveal>(*this); }

  void AllowFogOpen(Cell root) override { _queueFogOpen.try_emplace(root); }
  // From now on the fog opened from that root shows at once; what was held back follows at a steady pace.
  Task<> StartFogOpen(Cell root) override;
  void OnOpenFogInMap(const Map::FogOpenOutbound& outbound);
  void RemoveFogInMap(Cell fogPos);
  // The island has been left.
  void OnDestroy();

 private:
  std::unordered_set<Cell> _allowFogOpenDict;
  std::unordered_map<Cell, std::deque<Cell>> _queueFogOpen;
};

}  // namespace Game::Scripts::Manager
