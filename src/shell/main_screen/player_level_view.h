// The main screen's counter of the player's level, beside its energy counter.
#pragma once

#include "ui/widgets/text_resource_shower.h"

namespace Game::Scripts {
class CellAvatarSelection;
}

namespace Game::Scripts::UI {

// The level and the experience within it. The level-up popup waits until the icons have filled the bar.
class PlayerLevelView : public TextResourceShower {
 private:
  void Bind(Binder& bind) override;
  void Init() override;
  void OnForceUpdateHandler() override;
  void RemoveSingleResource(const Resource&) override {}
  void GetStartValue() override;
  void OnFlyingItemReached(const Resource& resource) override;
  void ShowCapacity() override;

  void UpdateProfile();

  Ref<CellAvatarSelection> cellAvatarSelection;
  Ref<Slider> _slider;
  Ref<Label> _levelText;
  int _currentShowLevel = 0;
};

}  // namespace Game::Scripts::UI
