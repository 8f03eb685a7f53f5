// Closing it declines the packs that were not bought.
#pragma once

#include "offers/view/modal_multi_packs.h"

namespace Game::Scripts::UI {

class ModalStarterPack : public ModalMultiPacks {
 public:
  void WillPopExit(const Arguments& popArgs) override;

 private:
  void SetupPage(const std::string& packId) override;
};

}  // namespace Game::Scripts::UI
