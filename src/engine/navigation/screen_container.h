// Only the top screen is active. There is no animation.
#pragma once

#include <string>
#include "engine/navigation/panel_container.h"

namespace Hearth::Engine {

class ScreenContainer : public PanelContainer {
 public:
  Panel* Current() const { return Count() ? Panels().back().Get() : nullptr; }
  Panel& Push(const std::string& key, const Arguments& arguments = {});
  void Pop();
};

}  // namespace Hearth::Engine
