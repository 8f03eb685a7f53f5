// The modal that sells the one-time pack of gems.
#pragma once

#include "offers/view/single_pack_modals.h"

namespace Game::Scripts::UI {

class ModalGemOneTime : public ModalOneTimeOffer {
 public:
  ModalGemOneTime();
  void Initialize(const Arguments& args) override;
};

}  // namespace Game::Scripts::UI
