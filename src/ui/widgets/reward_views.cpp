/*
 * Builds reward cells in layers: the plain cell, one that names itself when tapped, and one that
 * also runs a selection callback. The row rents the tappable kind from the pool and fills each
 * through Init.
 */
#include "ui/widgets/reward_views.h"

#include "ui/view.h"

namespace Game::Scripts {

constexpr Vec2 RowIconSize{70};
constexpr float RowAmountSize = 28;

void ResourceView::Bind(Binder& bind) {
  bind(_icon, "icon");
  bind(_amount, "amount");
}

void ResourceView::Set(const Resource& resource, std::string amount) {
  _icon->SetSprite(SpriteUtils::GetResourceSprite(resource));
  _amount->SetText(std::move(amount));
}

void RewardItemView::Bind(Binder& bind) {
  ResourceView::Bind(bind);
  bind(_button);
}

void RewardItemView::Init(const Vode::Resource& resource, Vec2 viewport, float textSize) {
  _resource = resource;
  // An amount of 5 reads "x5".
  Set(resource, fmt::format("x{}", resource.resourceNumber));
  _icon->GetRect().SetSize(viewport);
  _amount->SetFontSize(textSize);
  UiExtension::RemoveAllListeners(_button);
  // OnClick is virtual, so a tap on a derived cell runs its override although the base method is
  // named here.
  AddListener(_button, this, &RewardItemView::OnClick);
}

void RewardItemView::OnClick() { ToastUtils::Show(LocalizationUtils::GetResourceName(_resource)); }

void SelectionRewardItemView::Bind(Binder& bind) {
  RewardItemView::Bind(bind);
  bind(_markSelect, "mark");
}

void SelectionRewardItemView::OnClick() {
  RewardItemView::OnClick();
  // A copy, because the action may set another.
  if (const auto onSelect = _onSelect) onSelect();
}

void RewardLayoutGroup::ShowReward(std::span<const Resource> rewards, bool isClaimed) {
  // Comes before the claimed test, so that a claimed letter empties the row and a second call
  // doesn't append to the first.
  ReturnRewardItem();
  if (isClaimed) return;
  for (const Resource& reward : rewards) _rewardItems.Add(GetNode()).Init(reward, RowIconSize, RowAmountSize);
}

void RatingItemView::Bind(Binder& bind) { bind(_highLight, "highlight"); }

}  // namespace Game::Scripts
