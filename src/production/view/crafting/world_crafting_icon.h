// The bubbles over a workshop: one with a countdown for the running job, and one with a tick for each finished job.
#pragma once

#include <functional>

#include "buildings/view/building_action.h"
#include "buildings/view/ticking.h"
#include "production/domain/state/player_building_craft.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::Buildings {

// A tap claims a finished job, and opens the workshop for a running one.
class WorldCraftingIcon : public ClaimBuildingAction, public Ticking {
 public:
  static constexpr char Address[] = "world_crafting_icon";

  // After Initialize. `onDoneCrafting` runs once, when the countdown ends.
  void SetData(int itemType, Shared<Vode::Craft::PlayerBuildingCraft> craft, std::function<void()> onDoneCrafting);
  // A higher layer covers its neighbours.
  void SetLayerRenderer(int layerIndex);
  Task<> OnClick() override;
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowCountdown();
  void SetComplete();

  Ref<Label> _countDownTimeText;
  Ref<Image> _itemIcon;
  Ref<Node> _tickIcon;
  Shared<Vode::Craft::PlayerBuildingCraft> _craft;
  // These three are the job's when the icon was set up.
  Vode::Craft::CraftState _state = Vode::Craft::CraftState::WAITING;
  DateTime _startTime;
  int _interval = 0;
  std::function<void()> _onDoneCrafting;
};

}  // namespace Game::Scripts::Buildings
