// Points at a card for a moment. Attribute: time-life, in seconds; 0 or less keeps it.
#pragma once

#include "ui/lists/modal_multi_tabs.h"

namespace Game::Scripts::UI {

class HintQuestUi : public Widget {
 public:
  void SetAnchor(Node& parent, Callback disableCallback = {});

 private:
  void Read(const Attributes& read) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEndTimeLife() { SetActive(false); }

  float timeLife = 1;
  Callback _onDisable;
};

}  // namespace Game::Scripts::UI
