/*
 * Keeps a stack of screens in which covered ones stay alive but inactive. Push deactivates the old
 * screen only once the new one has been shown, and Pop wakes the one beneath after the top has
 * gone.
 */
#include "engine/navigation/screen_container.h"

#include <algorithm>
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace Hearth::Engine {

Panel& ScreenContainer::Push(const std::string& key, const Arguments& arguments) {
  const Ref<Panel> covered = Current();
  Panel& screen = ShowAtOnce(key, arguments);
  if (covered) covered->SetActive(false);
  return screen;
}

void ScreenContainer::Pop() {
  if (Panel* screen = Current()) HideAtOnce(*screen);
  if (Panel* uncovered = Current()) uncovered->SetActive(true);
}

}  // namespace Hearth::Engine
