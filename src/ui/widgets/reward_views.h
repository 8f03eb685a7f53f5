// Views of a resource as an icon and an amount, and the star of a rating.
#pragma once

#include <algorithm>
#include <functional>
#include <span>

#include "ui/widgets/pooled_views.h"

namespace Game::Scripts {

// The kit's price and item cell. Children: "icon" and "amount".
class ResourceView : public Widget {
 public:
  void Set(const Resource& resource) { Set(resource, std::to_string(resource.resourceNumber)); }
  // With an amount such as TextUtils makes.
  void Set(const Resource& resource, std::string amount);

 protected:
  void Bind(Binder& bind) override;

  Ref<Image> _icon;
  Ref<Label> _amount;
};

// A tap toasts the resource's name.
class RewardItemView : public ResourceView {
 public:
  static constexpr char Address[] = "reward_item_view";

  void Init(const Vode::Resource& resource, Vec2 viewport = Vec2(100), float textSize = 36);
  const Vode::Resource& Resource() const { return _resource; }
  Vec2 GetSize() const { return GetRect().Size(); }
  Vec2 Position() const { return GetRect().ScreenBounds().Center(); }

  virtual void OnClick();

 protected:
  void Bind(Binder& bind) override;

 private:
  Vode::Resource _resource;
  Ref<Button> _button;
};

class SelectionRewardItemView : public RewardItemView {
 public:
  static constexpr char Address[] = "selection_reward_item_view";

  void EnableMarkSelect(bool isSelected) { _markSelect->SetActive(isSelected); }
  void SetCallbackSelect(std::function<void()> onSelect) { _onSelect = std::move(onSelect); }
  void OnClick() override;

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _markSelect;
  std::function<void()> _onSelect;
};

// A row of small rewards, such as a letter's.
class RewardLayoutGroup : public Widget {
 public:
  // Rewards that have been claimed leave the row empty.
  void ShowReward(std::span<const Resource> rewards, bool isClaimed = false);
  void ReturnRewardItem() { _rewardItems.Clear(); }

 private:
  PooledViews<RewardItemView> _rewardItems{RewardItemView::Address};
};

class RatingItemView : public Widget {
 public:
  static constexpr int LastStar = 4;

  int StarIndex() const { return _starIndex; }
  void SetStarIndex(int index) { _starIndex = std::clamp(index, 0, LastStar); }
  void SetActiveHighLight(bool status) { _highLight->SetActive(status); }

 private:
  void Bind(Binder& bind) override;

  int _starIndex = 0;
  Ref<Node> _highLight;
};

}  // namespace Game::Scripts
