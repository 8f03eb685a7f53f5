// Random ids for documents that have no natural key.
#pragma once

#include <string>

namespace Orvan::Core::Toolkit {

// A version 4 UUID: 36 characters, in lower case and with hyphens.
std::string NewUuid();

}  // namespace Orvan::Core::Toolkit
