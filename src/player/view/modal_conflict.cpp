/*
 * Puts both copies of the save side by side and publishes the player's choice. The load result is
 * kept from Initialize until Select, which sends it back with the choice.
 */
#include "player/view/modal_conflict.h"

#include "gamedata/tables/player_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "ui/view.h"

namespace Game::Scripts {

void ModalConflict::Bind(Binder& bind) {
  bind(_device, "device");
  bind(_server, "server");
  bind(_buttonDevice, "button_device");
  bind(_buttonServer, "button_server");
}

void ModalConflict::Initialize(const Arguments& args) {
  // The back key would close the modal without a choice.
  ClosesOnBack = false;
  // Shared, because the request published by Select carries it on.
  _loadResult = MakeShared<PlayerLoadResult>(args.Get(0, PlayerLoadResult()));
  _device->UpdateUI(_loadResult->MoneyResult.SnapshotFromLocal);
  _server->UpdateUI(_loadResult->MoneyResult.SnapshotFromRemote);
  AddListener(_buttonDevice, this, [this] { Select(true); });
  AddListener(_buttonServer, this, [this] { Select(false); });
}

void ModalConflict::Select(bool isSelectDevice) {
  VodeMessenger::PublishInbound(
      Sync::SnapshotSelectInbound{.LoadResult = _loadResult, .IsSelectDevice = isSelectDevice});
  Close().Forget();
}

}  // namespace Game::Scripts
