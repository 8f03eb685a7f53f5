/*
 * Keeps one save check in a singleton; registering another replaces it.
 */
#include "platform/documents/save_check.h"

#include "engine/core/singleton.h"

namespace Hearth::Platform {
namespace {

struct RegisteredCheck {
  SaveCheck Check;
};

}  // namespace

void CheckSavesWith(SaveCheck check) { Engine::Singleton::Of<RegisteredCheck>().Check = std::move(check); }

const SaveCheck& SavesCheck() {
  // Static because a reference is returned. It is empty, so callers must test it before calling.
  static const SaveCheck none;
  const auto* registered = Engine::Singleton::Find<RegisteredCheck>();
  return registered ? registered->Check : none;
}

}  // namespace Hearth::Platform
