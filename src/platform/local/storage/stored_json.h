// Values as JSON that reads back with every type intact. A timestamp is {"$time": Unix milliseconds}, a double that
// JSON cannot hold is {"$double": text}, and a map's own key that begins with "$" gets a second one.
#pragma once

#include <string>
#include <string_view>

#include "platform/documents/document_store.h"

namespace Hearth::Platform {

std::string ToStoredJson(const Value& value);
// Damaged text is a DamagedDocument.
Value FromStoredJson(std::string_view text);

}  // namespace Hearth::Platform
