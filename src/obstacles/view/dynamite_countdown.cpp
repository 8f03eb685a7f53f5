/*
 * Shows the count over a lit dynamite and holds back the caller's blast until it ends, since both
 * dynamites await Run before they explode.
 */
#include "obstacles/view/dynamite_countdown.h"

#include "buildings/view/spend_money_view.h"
#include "engine/text/text_renderer.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "obstacles/view/dynamite_in_shop.h"
#include "obstacles/view/dynamite_on_map.h"
#include "offers/view/pack_suggestions.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "shop/domain/adverts/messages.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/view.h"
#include "ui/view_utils.h"
#include "world/view/fog.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Obstacles {

void DynamiteCountdown::Bind(Binder& bind) { bind(_textCountDown); }

Task<> DynamiteCountdown::Run() {
  SetActive(true);
  // From 3 the text reads 3, 2, 1, with one delay after each; 0 is never shown.
  for (int seconds = COUNT_DOWN; seconds > 0; --seconds) {
    _textCountDown->Text = std::to_string(seconds);
    Pop(GetNode()).Forget();
    co_await Delay(1);
    // The node may be gone after the wait. Throwing, rather than returning, also stops the
    // awaiting caller from going on to its blast.
    if (IsDestroyed()) throw Cancelled();
  }
  SetActive(false);
}

}  // namespace Game::Scripts::Obstacles
