/*
 * Ties ModalOneTimeOffer to the product PACK_GEM_ONCE_TIME and reads two display flags before the
 * base class initializes.
 */
#include "offers/view/modal_gem_one_time.h"

#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "offers/view/pack_item_view.h"
#include "services/domain/state/player_tracking.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

ModalGemOneTime::ModalGemOneTime() : ModalOneTimeOffer(IAPConstant::PACK_GEM_ONCE_TIME) {}

void ModalGemOneTime::Initialize(const Arguments& args) {
  // With no arguments the blur stays disabled on close and the player info stays enabled.
  _disableBlurOnClose = args.Get<bool>(0, true);
  _disablePlayerInfo = args.Get<bool>(1, false);
  ModalOneTimeOffer::Initialize(args);
}

}  // namespace Game::Scripts::UI
