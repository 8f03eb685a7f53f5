/*
 * Brings the game's handlers and services to life by asking Singleton for each of them in turn.
 */
#include "startup/domain/vode_logic.h"

#include "player/domain/items/item_services.h"
#include "player/domain/money/money_services.h"
#include "player/domain/saving/snapshot_service.h"
#include "player/domain/saving/sync_handler.h"
#include "production/domain/boost_up/boost_up_service.h"
#include "services/domain/tracking/tracking_service.h"
#include "startup/domain/login_service.h"
#include "startup/domain/resource_cheat_handler.h"

namespace Com::Orvan::Vode {

// The order matters: it is the order in which the handlers hear of each other's results.
VodeLogic::VodeLogic() {
  Singleton::Of<Item::ItemHandler>();
  Singleton::Of<Login::LoginHandler>();
  Singleton::Of<Money::MoneyHandler>();
  // Its constructor subscribes to the cheat messages, so this otherwise idle-looking call is what
  // makes them take effect. Dropping it would leave them without this handler.
  Singleton::Of<Cheat::ResourceCheatHandler>();
  Singleton::Of<Sync::SyncHandler>();
  Singleton::Of<BoostUp::BoostUpHandler>();

  Singleton::Of<SnapshotService>();
  Singleton::Of<Tracking::TrackingService>();
}

}
