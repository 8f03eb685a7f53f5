// One place in a workshop's queue with the actions of its job.
#pragma once

#include "buildings/domain/messages.h"
#include "buildings/domain/state/player_building_in_map.h"
#include "kernel/base/time/time_update_service.h"
#include "production/view/speed_up_price.h"
#include "production/view/speed_up_price_tag.h"
#include "ui/ui_extension.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::Craft {

using Vode::Building::PlayerBuildingInMap;
using Vode::Craft::CraftState;

class CraftingSlotSpeedUpButton;

class CraftingSlot : public Widget, public IUpdateTime {
 public:
  static constexpr char Address[] = "crafting_slot";

  struct CraftData {
    SpeedUpPrice GetSpeedUpCost() const { return {craft->StartTime, interval, SpendSource::CraftSpeedUp}; }
    int64_t TimeRemain() const;

    int itemType = 0;
    // As of the last refill.
    CraftState state = CraftState::CRAFTING;
    // Seconds that the job takes in this building.
    int interval = 0;
    Shared<PlayerBuildingInMap> building;
    PlayerBuildingInMap::Job craft;
    // Runs after a claim.
    Callback onTutorialBeginner;
  };

  void SetData(CraftData data);
  void ClearData();
  void Highlight(bool isShown) { _highlight->SetActive(isShown); }

  bool IsEmpty() const { return !craftData.craft; }
  bool IsCompleted() const { return Is(CraftState::COMPLETED); }
  bool IsCrafting() const { return Is(CraftState::CRAFTING); }
  // Running, and free to finish.
  bool IsFree() const { return IsCrafting() && craftData.GetSpeedUpCost().Price == 0; }

  void OnClickClaim();
  void OnClickSpeedUp();
  void ShowTutorialClaim() const;
  void ShowTutorialSpeedUp() const;
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override { TimeUpdateService::Unregister(*this); }
  bool Is(CraftState state) const { return !IsEmpty() && craftData.state == state; }
  void ShowState();
  void ShowCountDown();
  void OnClickCancel();

  Ref<Image> _itemIcon;
  Ref<Button> _buttonSelect, _buttonClaim, _buttonCancel;
  Ref<CraftingSlotSpeedUpButton> _buttonSpeedUp;
  // Where the hint's hand points at a finished craft, and at a free speed-up.
  Ref<Rect> _rectCraftItem, _rectSpeedUp;
  Ref<Label> _countdownTime;
  Ref<Node> _highlight;
  CraftData craftData;
};

}  // namespace Game::Scripts::Craft
