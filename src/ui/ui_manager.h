// The root of the interface for the whole run: its four layers, the gate through which modals open, the back key and
// the ripple under each press.
#pragma once

#include <string>

#include "engine/navigation/containers.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::Manager {

class UiManager : public Component {
 public:
  // Made on first use.
  static UiManager& Instance();

  // Brings up the splash screen.
  void Init();
  // Replaces the one that exists.
  void SpawnTutorialManager();

  Rect& Root() const { return *_root; }
  ScreenContainer& Screens() const { return *_screens; }
  ModalContainer& Modals() const { return *_modals; }
  ModalContainer& AboveModals() const { return *_aboveModals; }
  ActivityContainer& Activities() const { return *_activities; }

  // A request within 0.3 s of the last accepted one is dropped.
  Task<> OpenModal(std::string key, Arguments args = {});
  void OnClickBackOrClose();
  // While a sheet of an outside service asks something, the window beneath it is not seen; its backdrop stays.
  void HideTopModals(bool isHidden) const;

 private:
  void OnCreate() override;
  void Update() override;
  void ResetOpenModal() { _allowOpenModal = true; }
  void SpawnRipple();

  bool _allowOpenModal = true;
  Ref<Rect> _root;
  Ref<ScreenContainer> _screens;
  Ref<ModalContainer> _modals, _aboveModals;
  Ref<ActivityContainer> _activities;
};

}  // namespace Game::Scripts::Manager

namespace Game::Scripts {
using Manager::UiManager;
}
