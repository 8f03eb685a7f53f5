// One line of the list of what is still missing.
#pragma once

#include <functional>

#include "ui/widgets/text_resource_shower.h"

namespace Game::Scripts::UI {

// One resource, as held over needed. A tap looks for it on the island, and it hides once the player has enough.
class ItemFindTrack : public TextResourceShower {
 public:
  void Init(std::function<void()> onDisable) { _onDisableCallback = std::move(onDisable); }
  // The resource's number is what is needed.
  void SetIconItem(const Resource& resource);

 private:
  using TextResourceShower::Init;

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void ListenToFlyingItem() override {}
  void OnRewardAddHandler(const RewardAddOutbound&) override { ShowStartValue(); }
  void OnLoadingFinished(bool) override {}
  void ShowCapacity() override;

  Ref<Button> buttonItem;
  Ref<Image> iconItem;
  std::function<void()> _onDisableCallback;
};

}  // namespace Game::Scripts::UI
