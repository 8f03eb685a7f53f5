/*
 * Fills a bar of milestone chests from the player's balance of one money type. Initialize hands
 * out the chests and subscribes; after that the balance is shown whole by UpdateFillValue and
 * ForceUpdate, or a point at a time by CountLanded. These go through ShowPoints, which sets
 * _currentProgress, and then ask GetSliderValue where the fill ends. That place depends on the
 * scroll position as well as the points, so scrolling works it out again.
 */
#include "events/view/daily_tasks/ui_milestone_reward.h"

#include "engine/ui/scroll_view.h"
#include "events/view/daily_tasks/ui_milestone_reward_item.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

constexpr float FillSeconds = 1;

// Not clamped, and the two ends must differ: Share(45, 30, 60) is 0.5 and Share(75, 30, 60) is
// 1.5.
float Share(int value, int from, int to) { return static_cast<float>(value - from) / static_cast<float>(to - from); }

}  // namespace

void UIMilestoneReward::Bind(Binder& bind) {
  bind(_slider, "progress");
  bind(_scrollRect, "scroller");
  bind(_lastMilestoneItem, "last_chest");
  bind(_textProgress, "points");
  bind(_iconPoint, "icon_point");
  bind(_targetFlyingItem, "icon_point");
}

void UIMilestoneReward::Initialize(const OrderedMap<int, std::vector<Resource>>& milestoneData, int pointType) {
  // Returns before _milestones is filled or a signal subscribed, since GetSliderValue reads the
  // last two entries and needs both.
  if (milestoneData.size() < 2) return SetActive(false);
  _pointType = pointType;
  _milestones = milestoneData.Keys();
  _iconPoint->SetSprite(SpriteUtils::GetResourceSprite(ResourceType::MONEY, pointType));
  for (const auto& [milestone, rewards] : milestoneData) {
    const bool isLast = milestone == _milestones.back();
    (isLast ? *_lastMilestoneItem : _milestoneItems.Add(_scrollRect->Content().GetNode())).Init(milestone, rewards);
  }

  _subscriptions.On(Signals::ForceUpdateTextResource, this, &UIMilestoneReward::ForceUpdate);
  _subscriptions.On(Signals::FlyingItemReached, [this](const Resource& landed) {
    if (landed.IsMoney(_pointType)) CountLanded();
  });
  _scrollRect->Scrolled.Add(*this, [this] {
    // A running tween heads for a fill worked out at the old scroll position, so it is dropped and
    // the fill set outright.
    _tweener.Kill();
    _slider->SetFill(GetSliderValue(_currentProgress));
  });
  _scrollRect->DragBegan.Add(*this, [] { VodeMessenger::Publish(Signals::CloseRewardPanel, true); });
  UpdateFillValue();
}

void UIMilestoneReward::UpdateFillValue() {
  if (_milestones.empty()) return;
  ShowPoints();
  _slider->SetFill(GetSliderValue(_currentProgress));
}

void UIMilestoneReward::ForceUpdate() {
  if (Player::Money().GetMoney(_pointType) == _currentProgress) return;
  ShowPoints();
  _tweener = Tween::Fill(*_slider, GetSliderValue(_currentProgress), FillSeconds);
}

// A point for each icon that lands, as a counter counts its rewards, up to those held.
void UIMilestoneReward::CountLanded() {
  // ForceUpdate may have shown the whole balance while icons were still in the air. With 30 held
  // and 28 shown, two landings count and a third does nothing.
  if (_currentProgress >= Player::Money().GetMoney(_pointType)) return;
  ShowPoints(_currentProgress + 1);
  _tweener = Tween::Fill(*_slider, GetSliderValue(_currentProgress), FillSeconds);
}

void UIMilestoneReward::ShowPoints() { ShowPoints(static_cast<int>(Player::Money().GetMoney(_pointType))); }

void UIMilestoneReward::ShowPoints(int points) {
  _tweener.Kill();
  _currentProgress = points;
  _textProgress->SetText(fmt::format("{}/{}", _currentProgress, _milestones.back()));
}

// Three stretches: up to the first chest, along the visible part of the row, and on to the fixed chest's centre.
float UIMilestoneReward::GetSliderValue(int progress) const {
  constexpr float Chest = UIMilestoneRewardItem::Width;
  const Placement& row = _scrollRect->Content().GetPlacement();
  const float length = _slider->GetRect().Size().x;
  const float rowStart = _scrollRect->GetRect().GetPlacement().Margin.Left + row.Padding.Left;
  const float rowEnd = rowStart + _scrollRect->GetRect().Size().x - row.Padding.Total().x;
  const float firstChest = rowStart - _scrollRect->Position();

  if (progress <= _milestones.front())
    return std::max(firstChest * Share(progress, 0, _milestones.front()), 0.f) / length;
  // Once past this branch, progress lies above the first milestone and at most at lastOnRow, so
  // next[-1] and *next below both exist.
  if (const int lastOnRow = _milestones.end()[-2]; progress > lastOnRow) {
    const float rest = length - rowEnd - Chest / 2;
    return std::min((rowEnd + rest * Share(progress, lastOnRow, _milestones.back())) / length, 1.f);
  }
  const auto next = std::ranges::lower_bound(_milestones, progress);
  const auto passed = static_cast<float>(next - _milestones.begin());
  const float inGap = row.Gap.x * Share(progress, next[-1], *next) + (progress == *next ? Chest / 2 : 0);
  // With milestones 10, 30, 60 and 100, a gap of 20 and firstChest at 10, progress 45 has passed
  // two chests: 10 + 2 * 90 - 20 is the second one's right edge, 170, and half the gap makes 180.
  // Exactly 60 gives 225, the third chest's centre. The clamp holds the fill within the row when
  // that spot is scrolled out of sight.
  return std::clamp(firstChest + passed * (Chest + row.Gap.x) - row.Gap.x + inGap, 0.f, rowEnd) / length;
}

}  // namespace Game::Scripts::UI
