// Overlays that come and go in any order, without animation.
#pragma once

#include <string>
#include <string_view>
#include "engine/navigation/panel_container.h"

namespace Hearth::Engine {

class ActivityContainer : public PanelContainer {
 public:
  // Gives the one that is already shown, if there is one.
  Panel& Show(const std::string& key, const Arguments& arguments = {});
  void Hide(std::string_view key);
};

}  // namespace Hearth::Engine
