// Closes when the first of its offers ends.
#pragma once

#include "offers/view/modal_multi_packs.h"

namespace Game::Scripts::UI {

class ModalLimitedPack : public ModalMultiPacks {
 private:
  void SetupPage(const std::string& packId) override;
  void OnEndOffer();

  bool _isEndOffer = false;
};

}  // namespace Game::Scripts::UI
