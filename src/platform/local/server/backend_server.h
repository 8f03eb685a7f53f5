// The backend over HTTP, on loopback only.
#pragma once

#include <functional>

namespace Hearth::Platform {

class Backend;

// Serves until the process ends. Port 0 takes any free one; `onListening` is told which. A port that cannot be had is
// a ServiceError.
void ServeBackend(Backend& backend, int port, const std::function<void(int)>& onListening);

}  // namespace Hearth::Platform
