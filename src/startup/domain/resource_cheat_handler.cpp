/*
 * Carries out the cheat messages: each handler changes the player's state and then publishes the
 * signal that tells listeners to refresh. The constructor does the subscribing, so one instance is
 * enough, and a second would apply each cheat twice.
 */
#include "startup/domain/resource_cheat_handler.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "foundation/signals.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/money/money_services.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "startup/domain/messages.h"

namespace Com::Orvan::Vode::Cheat {

namespace {

void SetItem(const CheatItemInbound& cheat) {
  Player::Item().SetItem(cheat.ItemType, cheat.ItemNumber);
  Singleton::Of<SnapshotService>().Save();
  // The signal names the item type with an amount of 0, so listeners must read the new count from
  // the inventory.
  VodeMessenger::Publish(Signals::DataItemUpdated, Resource::Item(cheat.ItemType, 0));
}

void SetMoney(const CheatMoneyInbound& cheat) {
  const int64_t balance = Player::Money().GetMoney(cheat.MoneyType);
  // Lowering a balance is reported to the regeneration service as a removal, while the old balance
  // still stands. Going from 100 to 40 reports 60. Raising it, leaving it equal or passing a
  // negative number reports nothing.
  if (cheat.MoneyNumber >= 0 && cheat.MoneyNumber < balance) {
    Singleton::Of<Money::MoneyRegenService>().OnEnergyRemove(cheat.MoneyType, balance - cheat.MoneyNumber);
  }
  Player::Money().SetMoney(cheat.MoneyType, cheat.MoneyNumber);
  Singleton::Of<SnapshotService>().Save();
  VodeMessenger::Publish(Signals::DataMoneyUpdated, true);
}

void SetLevel(const CheatLevelInbound& cheat) {
  // Levels from 0 up to and including levelCap are accepted. Any other is neither stored nor
  // saved, though the signal below still goes out.
  if (cheat.Level >= 0 && cheat.Level <= VodeLoader::GetCsv<Csv::PlayerLevelData>().levelCap) {
    Player::Money().Level = cheat.Level;
    Singleton::Of<SnapshotService>().Save();
  }
  VodeMessenger::Publish(Signals::DataLevelUpdated, true);
}

void AddExp(const CheatExpInbound& cheat) {
  // Experience goes through the reward service, marked as coming from a cheat, and is not written
  // straight into the money inventory as SetMoney does.
  Singleton::Of<RewardService>().Add(Resource::Money(MoneyType::PLAYER_EXP, cheat.AddedExp), EarnSource::Cheat);
  VodeMessenger::Publish(Signals::DataMoneyUpdated, true);
}

void SetBuilding(const CheatBuildingInbound& cheat) {
  Player::Building().SetBuildingInStorage({cheat.Type, cheat.Number});
  Singleton::Of<SnapshotService>().Save();
  VodeMessenger::Publish(Signals::DataBuildingUpdated, true);
}

}  // namespace

ResourceCheatHandler::ResourceCheatHandler() {
  VodeMessenger::SubscribeInbound<CheatItemInbound>(SetItem);
  VodeMessenger::SubscribeInbound<CheatMoneyInbound>(SetMoney);
  VodeMessenger::SubscribeInbound<CheatLevelInbound>(SetLevel);
  VodeMessenger::SubscribeInbound<CheatExpInbound>(AddExp);
  VodeMessenger::SubscribeInbound<CheatBuildingInbound>(SetBuilding);
}

}  // namespace Com::Orvan::Vode::Cheat
