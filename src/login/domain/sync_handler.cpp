/*
 * Passes the player's choice between two saves to PlayerService, which installs the chosen side.
 */
#include "login/domain/sync_handler.h"

#include "login/domain/player_service.h"

namespace Com::Orvan::Vode::Sync {

Task<SnapshotSelectOutbound> SnapshotHandlerService::SelectBetweenDeviceAndFirestore(SnapshotSelectInbound request) {
  // LoadResult is dereferenced below, so a request without one is refused first.
  if (!request.LoadResult) co_return Refuse<SnapshotSelectOutbound>(LogicCode::INVALID_INPUT_DATA);
  co_await Singleton::Of<PlayerService>().LoadPlayer(*request.LoadResult, request.IsSelectDevice);
  // Reached only when the load did not throw.
  co_return SnapshotSelectOutbound();
}

SyncHandler::SyncHandler() {
  VodeMessenger::Answer(Singleton::Of<SnapshotHandlerService>(),
                        &SnapshotHandlerService::SelectBetweenDeviceAndFirestore);
}

}  // namespace Com::Orvan::Vode::Sync
