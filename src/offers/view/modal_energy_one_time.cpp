/*
 * Ties ModalOneTimeOffer to the product PACK_ENERGY_ONCE_TIME when the modal is built, and leaves
 * the rest of its behaviour to that base class.
 */
#include "offers/view/modal_energy_one_time.h"

#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "offers/view/pack_item_view.h"
#include "services/domain/state/player_tracking.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

ModalEnergyOneTime::ModalEnergyOneTime() : ModalOneTimeOffer(IAPConstant::PACK_ENERGY_ONCE_TIME) {}

}  // namespace Game::Scripts::UI
