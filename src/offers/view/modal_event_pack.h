// The modal that sells the event's packs as the pages of a carousel.
#pragma once

#include "offers/view/modal_multi_packs.h"

namespace Game::Scripts::UI {

class ModalEventPack : public ModalMultiPacks {
 public:
  // It leaves the main screen as it is.
  void WillPushEnter() override { LogShowFirstPack(); }

 private:
  void SetupPage(const std::string& packId) override;
};

}  // namespace Game::Scripts::UI
