/*
 * Lets ShowItem fill the slot, then replaces its text with the bare number unless the sign is
 * wanted.
 */
#include "offers/view/pack_reward_item_view.h"

#include "ui/view.h"

namespace Game::Scripts::UI {

void PackRewardItemView::UpdateUI(const Resource& reward, bool isHasX) {
  ShowItem(reward);
  if (!isHasX) ShowText(std::to_string(reward.resourceNumber));
}

}  // namespace Game::Scripts::UI
