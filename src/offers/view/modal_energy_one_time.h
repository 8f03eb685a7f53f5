// The modal that sells the one-time pack of energy.
#pragma once

#include "offers/view/single_pack_modals.h"

namespace Game::Scripts::UI {

class ModalEnergyOneTime : public ModalOneTimeOffer {
 public:
  ModalEnergyOneTime();
};

}  // namespace Game::Scripts::UI
