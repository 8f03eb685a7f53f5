/*
 * Shows one pack in a fixed view and handles its purchase without calling the base class's
 * handler, publishing the flying rewards through CloseThen instead.
 */
#include "offers/view/modal_pack.h"

#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "offers/view/pack_item_view.h"
#include "services/domain/state/player_tracking.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void ModalPack::Bind(Binder& bind) { bind(_pack, "pack"); }

void ModalPack::Initialize(const Arguments& args) {
  _hidesPlayerInfo = true;
  packId = args.Get<std::string>(0, "");
  _pack->Initialize(packId);
}

void ModalPack::OnPurchasedSuccess(const Purchase::IAPPurchaseOutbound& purchase) {
  // The rewards and the start position are captured by value before the close begins, so the
  // callback depends on neither the purchase object nor the view.
  CloseThen([rewards = purchase.Rewards, start = _pack->GetNode().Position()] {
    VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI, {rewards, start});
  }).Forget();
}

}  // namespace Game::Scripts::UI
