// The tile after a workshop's queue that sells a further place.
#pragma once

#include "buildings/domain/messages.h"
#include "buildings/domain/state/player_building_in_map.h"
#include "kernel/base/time/time_update_service.h"
#include "production/view/speed_up_price.h"
#include "ui/ui_extension.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::Craft {

// Only requests the purchase; the row follows the result and then offers the next place.
class CraftingSlotBuying : public Widget {
 public:
  static constexpr char Address[] = "crafting_slot_buying";

  // `cost` is the price before boosts. May be called again, as it replaces the earlier click
  // listener.
  void InitData(const Vode::Building::CraftingSlotBuyInbound& request, const Resource& cost);

 private:
  void Bind(Binder& bind) override;

  Ref<Button> _buttonBuy;
  Ref<ResourceView> _price;
  Ref<BoostUpIcon> _boostUpIcon;
};

}  // namespace Game::Scripts::Craft
