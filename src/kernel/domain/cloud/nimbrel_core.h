// Starts the cloud platform, and tells the wrappers of its services when they may take their clients.
#pragma once

#include <functional>

#include "foundation/prelude.h"
#include "platform/cloud_connection.h"

namespace Com::Orvan::Vode {

class NimbrelCore {
 public:
  // Runs `action` on the readiness signal, and at once if the platform is ready already.
  static void WhenReady(std::function<void()> action);

  Task<> Init();

  Platform::DependencyStatus Status = Platform::DependencyStatus::UnavailableInvalid;
};

}  // namespace Com::Orvan::Vode
