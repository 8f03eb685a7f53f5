// Settles a conflict between the device's save and the cloud's with the side that the player chose.
#pragma once

#include "kernel/domain/messages.h"

namespace Com::Orvan::Vode::Sync {

class SnapshotHandlerService {
 public:
  Task<SnapshotSelectOutbound> SelectBetweenDeviceAndFirestore(SnapshotSelectInbound request);
};

class SyncHandler {
 public:
  SyncHandler();
};

}  // namespace Com::Orvan::Vode::Sync
