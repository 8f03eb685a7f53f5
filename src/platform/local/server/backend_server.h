// The backend over HTTP, on loopback only.
#pragma once

#include <functional>
#include <stop_token>

namespace Hearth::Platform {

struct DataFolder;

// Serves the backend of the folder until `stop` is asked for, or the process ends. Port 0 takes any free one;
// `onListening` is told which. A port that cannot be had is a ServiceError. Where a restore, in the game or by hand,
// has put other files in place of those that the folder opened, the folder is opened anew before the next request, as
// a restart would open it; while that fails, as while no save is in place, each request is answered with a server
// error and changes nothing. Each connection carries one request, which must be whole within a few seconds and within
// the server's limits whatever its framing, so that clients that dawdle or send without end keep no other waiting
// and hold little memory.
void ServeBackend(DataFolder& folder, int port, const std::function<void(int)>& onListening, std::stop_token stop = {});

}  // namespace Hearth::Platform
