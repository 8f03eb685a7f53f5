// Keeps a full-screen panel clear of the display's cut-outs.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts {

// Keeps a panel that covers the screen clear of cut-outs at the sides, never at the top or the bottom.
// Attribute: conform-x.
class SafeArea : public Widget {
 public:
  bool ConformX = true;

 private:
  void Read(const Attributes& read) override;
  void OnEnable() override { ApplySafeArea(); }
  void LateUpdate() override { ApplySafeArea(); }
  void ApplySafeArea();
};

}  // namespace Game::Scripts
