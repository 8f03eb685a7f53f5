/*
 * Keeps the list of shown panels and takes them through their hooks. ShowAtOnce and HideAtOnce run
 * a whole entry or exit in one call, while a container that animates uses Admit and Forget and
 * runs the remaining hooks around its animation. Each hook has its own guard, so one that throws
 * does not keep the next from running.
 */
#include "engine/navigation/panel_container.h"

#include <algorithm>
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace Hearth::Engine {

Panel* PanelContainer::Find(std::string_view key) const {
  const auto found =
      std::find_if(_panels.rbegin(), _panels.rend(), [key](const auto& panel) { return panel && panel->Key == key; });
  return found == _panels.rend() ? nullptr : found->Get();
}

void PanelContainer::Admit(Panel& panel, const std::string& key, const Arguments& arguments) {
  panel.Key = key;
  // Listed before Initialize, so the panel's own hooks can already find it by key.
  _panels.emplace_back(panel);
  Log::Guard([&] { panel.Initialize(arguments); });
  Log::Guard([&] { panel.WillPushEnter(); });
}

void PanelContainer::Forget(const Panel& panel) {
  // Also sweeps out references whose panel has gone.
  std::erase_if(_panels, [&](const auto& known) { return !known || known.Get() == &panel; });
}

Panel& PanelContainer::ShowAtOnce(const std::string& key, const Arguments& arguments) {
  auto& panel = Templates::Instantiate<Panel>(key, GetNode());
  Admit(panel, key, arguments);
  Log::Guard([&] { panel.DidPushEnter(); });
  return panel;
}

void PanelContainer::HideAtOnce(Panel& panel) {
  Log::Guard([&] { panel.WillPopExit({}); });
  Forget(panel);
  Log::Guard([&] { panel.DidPopExit(); });
  panel.GetNode().Destroy();
}

}  // namespace Hearth::Engine
