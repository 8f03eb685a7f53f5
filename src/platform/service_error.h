// The failure of an outside service: no connection, a refusal, or damaged storage.
#pragma once

#include <stdexcept>

namespace Hearth::Platform {

class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Hearth::Platform
