// What the layers in which panels are shown have in common: the panels, oldest first.
#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "engine/navigation/panel.h"

namespace Hearth::Engine {

class PanelContainer : public Widget {
 public:
  // The oldest first.
  const std::vector<Ref<Panel>>& Panels() const { return _panels; }
  int Count() const { return static_cast<int>(_panels.size()); }
  // The newest with that key, or null.
  Panel* Find(std::string_view key) const;

 protected:
  // Initializes a new panel, up to the moment when it begins to enter.
  void Admit(Panel& panel, const std::string& key, const Arguments& arguments);
  void Forget(const Panel& panel);
  Panel& ShowAtOnce(const std::string& key, const Arguments& arguments);
  void HideAtOnce(Panel& panel);

 private:
  std::vector<Ref<Panel>> _panels;
};

}  // namespace Hearth::Engine
