/*
 * Shows at most one overlay per key: a repeated Show returns the first panel and ignores the new
 * arguments, and Hide passes over a key that is not shown.
 */
#include "engine/navigation/activity_container.h"

#include <algorithm>
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace Hearth::Engine {

Panel& ActivityContainer::Show(const std::string& key, const Arguments& arguments) {
  Panel* shown = Find(key);
  return shown ? *shown : ShowAtOnce(key, arguments);
}

void ActivityContainer::Hide(std::string_view key) {
  if (Panel* shown = Find(key)) HideAtOnce(*shown);
}

}  // namespace Hearth::Engine
