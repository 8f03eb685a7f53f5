// The player: nine saved components, current from login to quit. An account switch replaces them all, so a reference
// to one is never kept across a wait. The components are only declared here; include the header of those you use.
#pragma once

#include "foundation/prelude.h"
#include "kernel/domain/state/player_setting.h"

namespace Com::Orvan::Vode {

class PlayerAuth;
class PlayerDailyReward;
class PlayerItemInventory;
class PlayerMoneyInventory;
namespace Building {
class PlayerBuildingInventory;
}
namespace Map {
class PlayerMap;
}
namespace Quest {
class PlayerQuestInventory;
}
namespace Segment {
class PlayerSegment;
}
namespace Tracking {
class PlayerTracking;
}

struct PlayerComponents {
  Shared<PlayerAuth> Auth;
  Shared<PlayerMoneyInventory> Money;
  Shared<PlayerItemInventory> Item;
  Shared<Vode::Building::PlayerBuildingInventory> Building;
  Shared<Vode::Map::PlayerMap> Map;
  Shared<Vode::Quest::PlayerQuestInventory> Quest;
  Shared<PlayerDailyReward> DailyReward;
  Shared<Vode::Tracking::PlayerTracking> Tracking;
  Shared<Vode::Segment::PlayerSegment> Segment;
};

class Player {
 public:
  static bool IsLoaded() { return static_cast<bool>(Instance().Auth); }
  static const PlayerComponents& Instance() { return Singleton::Of<Player>()._components; }
  static void SetInstance(PlayerComponents components) { Singleton::Of<Player>()._components = std::move(components); }

  // Each throws NullReference before login.
  static const std::string& Id();
  static PlayerAuth& Auth() { return *Instance().Auth; }
  static PlayerMoneyInventory& Money() { return *Instance().Money; }
  static PlayerItemInventory& Item() { return *Instance().Item; }
  static Vode::Building::PlayerBuildingInventory& Building() { return *Instance().Building; }
  static Vode::Map::PlayerMap& Map() { return *Instance().Map; }
  static Vode::Quest::PlayerQuestInventory& Quest() { return *Instance().Quest; }
  static PlayerDailyReward& DailyReward() { return *Instance().DailyReward; }
  static Vode::Tracking::PlayerTracking& Tracking() { return *Instance().Tracking; }
  static Vode::Segment::PlayerSegment& Segment() { return *Instance().Segment; }

  // The device's settings, which exist before any player does.
  static PlayerSetting& Setting() { return PlayerSetting::Current(); }

 private:
  PlayerComponents _components;
};

}  // namespace Com::Orvan::Vode
