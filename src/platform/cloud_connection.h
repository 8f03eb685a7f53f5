// The start-up check that the document store, sign-in and remote configuration wait for.
#pragma once

#include "engine/task/task.h"

namespace Hearth::Platform {

enum class DependencyStatus { Available = 0, UnavailableDisabled = 1, UnavailableInvalid = 2 };

class CloudConnection {
 public:
  virtual ~CloudConnection() = default;

  // Needs no network: it only says whether the services can be used on this device.
  virtual Engine::Task<DependencyStatus> CheckDependencies() = 0;
};

}  // namespace Hearth::Platform
