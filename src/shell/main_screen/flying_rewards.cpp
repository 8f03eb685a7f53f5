/*
 * Turns rewards into icons that leave one after another for a counter, a button or a basket.
 * Requests from the interface and from the island meet in `Burst`, which caps the number of icons,
 * finds the starting point and the target, and hands each reward to a loop that rents an icon for
 * each unit. Each landing there publishes `FlyingItemReached`, by which the level counter moves
 * and `PopupScheduler` learns that the screen may be free. Flights to baskets take a path of their
 * own: their icons live under the map's node and publish nothing.
 */
#include "shell/main_screen/flying_rewards.h"

#include "engine/core/random.h"
#include "engine/render/view.h"
#include "events/domain/ranking/ranking_points.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/items/item_limits.h"
#include "kernel/domain/state/player_requirements.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacles_in_map.h"
#include "shell/main_screen/flying_item.h"
#include "shell/main_screen/flying_item_on_world.h"
#include "shell/main_screen/scroll_event_view.h"
#include "shell/main_screen/scroll_pack_view.h"
#include "shell/main_screen/target_flying_item.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/view.h"
#include "world/domain/state/resource_basket.h"
#include "world/view/map_generator.h"

namespace Game::Scripts::UI {
namespace {

// A larger sum still flies as this many icons: 40 points send 15, and `Burst` then asks the
// counters to read their true values.
constexpr int LIMIT_FLYING_RANKING_POINT = 15;

// Milliseconds between two icons: the more there are the shorter, so that all have left within three seconds.
std::pair<int, int> GetRangeWait(int64_t count) {
  // The count must be above zero, which holds because the callers ask from inside a loop over it.
  // Five icons wait 100 to 300 ms each, thirty wait 33 to 100.
  return {static_cast<int>(std::min<int64_t>(100, 1000 / count)),
          static_cast<int>(std::min<int64_t>(300, 3000 / count))};
}

Task<> PauseAfterOneOf(int64_t count) {
  const auto [shortest, longest] = GetRangeWait(count);
  // The fractional divisor matters: as a whole-number division, these pauses of at most 300 ms
  // would all become zero seconds.
  co_await Delay(Random::Range(shortest, longest) / 1000.0);
}

}  // namespace

void FlyingRewards::Bind(Binder& bind) {
  bind(_canvasRect, "flying_items");
  bind(_expAnchor, "level_view/icon");
  bind(_energyAnchor, "energy_view/icon");
  bind(_gemAnchor, "gem_view/icon");
  bind(_storageAnchor, "button_storage");
  bind(_shopAnchor, "button_shop");
  bind(_scrollEventView, "event_strip");
  bind(_scrollPackView, "pack_strip");
}

void FlyingRewards::OnEnable() {
  _subscriptions.On(Signals::ShowFlyingRewardFromUI, this, &FlyingRewards::OnShowOffFlyingRewardsUI);
  _subscriptions.On(Signals::ShowFlyingRankingPoint, this, &FlyingRewards::ShowFlyingRankingPoint);
  _subscriptions.On(Signals::ShowOffWorldSpaceFlyingRewards, this, &FlyingRewards::OnShowOffFlyingFromWorldSpace);
}

// The position is taken as a screen point, and the caller's flying style is kept.
Task<> FlyingRewards::OnShowOffFlyingRewardsUI(FlyingItemData data) { return Burst(std::move(data), false); }

Task<> FlyingRewards::OnShowOffFlyingFromWorldSpace(FlyingItemData data) {
  data.FlyingStyle = FlyingItemData::Staged;
  return Burst(std::move(data), true);
}

Task<> FlyingRewards::ShowFlyingRankingPoint(const FlyingRankingPoint& spent) {
  const bool isEnergy = spent.Cost.IsMoney(MoneyType::ENERGY);
  if (!isEnergy && !spent.Cost.IsMoney(MoneyType::GEM)) return {};
  if (!PlayerRequirementUtils::IsFeatureUnlocked(FeatureType::EVENT_PLAY)) return {};
  const auto event = Singleton::Of<Vode::Event::EventTimeService>().GetOpenEvent(true);
  // Without an open event this stays empty, so the event is not dereferenced and the check below
  // ends the call.
  const auto points = event ? Vode::Ranking::RankingUtils::GetPoint(spent.Cost, event->Type) : std::nullopt;
  const auto button = _scrollEventView->GetButtonRanking();
  if (!points || !button) return {};
  const Vec2 start = isEnergy ? spent.Position : GetNode().Position();
  // Energy doubles as the from-world flag: its position is a place on the island that `Burst` must
  // convert, while this node's position is on the screen already.
  return Burst({{*points}, start, FlyingItemData::Staged, button->GetNode(), LIMIT_FLYING_RANKING_POINT}, isEnergy);
}

Task<> FlyingRewards::ShowFlyingPiggyBankPoint(Resource cost, Vec2 position) {
  const auto bank = _scrollPackView->GetButtonPiggyBank();
  if (!bank || !Vode::Purchase::PurchaseUtils::IsCanAccumulatePiggyBank(cost)) return {};
  // The button is named as the target because the cost by itself would fly to the anchor of its
  // own resource type.
  return OnShowOffFlyingFromWorldSpace({{cost}, position, FlyingItemData::Direct, bank->GetNode()});
}

Task<> FlyingRewards::Burst(FlyingItemData data, bool isFromWorld) {
  bool isCut = false;
  for (const Resource& reward : data.Rewards) {
    isCut |= reward.resourceNumber > data.LimitNumber;
    const Resource icons = reward.WithNumber(std::min<int64_t>(reward.resourceNumber, data.LimitNumber));
    // Converted anew for each reward, since the camera can move while the icons of the one before
    // are leaving.
    const Vec2 start = isFromWorld ? ViewCamera::Main().WorldToScreen(data.Position) : data.Position;
    const Ref<TargetFlyingItem> target = data.TargetAnchor
                                             ? Ref<TargetFlyingItem>(data.TargetAnchor->Get<TargetFlyingItem>())
                                             : GetFlyingTargetAnchorByResource(reward);
    auto stream = SpawnEachFlyingItemFromScreenPoint(icons, start, target, data.FlyingStyle);
    // Staged rewards wait for the last icon of the one before. With another style the loop goes
    // straight on, so the rewards leave side by side.
    if (data.FlyingStyle == FlyingItemData::Staged) co_await stream;
  }
  // Each landing counts for one, so a cut reward leaves the counters short: with a limit of 15, a
  // reward of 40 would lack 25. This makes them catch up.
  if (isCut) VodeMessenger::Publish(Signals::ForceUpdateTextResource, false);
}

// The arguments are copies because the coroutine outlives the loop step in `Burst` whose locals it
// was given.
Task<> FlyingRewards::SpawnEachFlyingItemFromScreenPoint(Resource resource, Vec2 screenPoint,
                                                         Ref<TargetFlyingItem> target, int flyingStyle) {
  for (int64_t i = 0; i < resource.resourceNumber; ++i) {
    // A landing point that has gone, as a modal's does when it closes mid-flight, gives way to the resource's own;
    // the counters rise only as the icons land.
    if (!target) target = GetFlyingTargetAnchorByResource(resource);
    // A reward with no place on the screen ends here before its first icon; one whose target has
    // vanished for good drops the icons that are left.
    if (!target) co_return;
    DoShowFlyingRewardOnUI(resource, screenPoint, target, flyingStyle);
    co_await PauseAfterOneOf(resource.resourceNumber);
  }
}

void FlyingRewards::DoShowFlyingRewardOnUI(const Resource& resource, Vec2 screenPoint,
                                           const Ref<TargetFlyingItem>& target, int flyingStyle) {
  auto& icon = RentView<FlyingItem>(FlyingItem::Address, *_canvasRect);
  icon.Fly(resource, screenPoint, target->GetNode().Position(), flyingStyle, [target, resource] {
    // The target may have gone during the flight. The message goes out all the same, or the
    // counters and a waiting popup would miss this landing.
    if (target) target->DoScale();
    // The resource carries the number of its whole burst, not one, so a listener that counts icons
    // has to add one for each message.
    VodeMessenger::Publish(Signals::FlyingItemReached, resource);
  });
}

// Any active child of the container counts as an icon in flight, so nothing else that stays active
// may be placed in it, or the automatic popups would wait on it.
bool FlyingRewards::IsFlying() const {
  if (!_canvasRect) return false;
  for (int index = 0; index < _canvasRect->ChildCount(); ++index) {
    if (_canvasRect->Child(index).IsActiveSelf()) return true;
  }
  return false;
}

Ref<TargetFlyingItem> FlyingRewards::GetFlyingTargetAnchorByResource(const Resource& resource) const {
  const int id = resource.resourceId;
  if (resource.IsItem() && !ItemUtils::IsFood(id)) return _storageAnchor;
  if (resource.resourceType == ResourceType::BUILDING_IN_MAP && BuildingUtils::IsDecoratorBuilding(id))
    return _shopAnchor;
  // The type is checked before the switch because the id names a `MoneyType` only for money; for
  // an item or a building the same number means something else.
  if (resource.resourceType != ResourceType::MONEY) return {};
  switch (id) {
    case MoneyType::PLAYER_EXP: return _expAnchor;
    case MoneyType::ENERGY:
    case MoneyType::MAX_ENERGY_POINT: return _energyAnchor;
    case MoneyType::GEM: return _gemAnchor;
    case MoneyType::STORAGE_POINT: return _storageAnchor;
    case MoneyType::PUZZLE_UNOPENED_PIECE: return _scrollEventView->GetButtonPuzzle();
    default: return _scrollEventView->GetButtonEventQuest();
  }
}

void FlyingRewards::DoShowFlyingItemToBasket(Vec2 start, const std::vector<Shared<ResourceBasket>>& newBaskets,
                                             const std::vector<BasketTopUp>& oldBaskets) {
  const auto map = MapManager::Instance();
  if (!map) return;
  for (const auto& basket : newBaskets) {
    // The basket has to stand on the island before the flight, which needs its view as the target.
    const auto view = map->mapGenerator->GenObstacleInMap(basket->GetBasketType(), basket->Position);
    OnShowOffFlyingRewardsFromWorldToWorld(basket->Rewards, start, view).Forget();
  }
  for (const auto& [basket, added] : oldBaskets) {
    // Only what was added flies, not all that the basket holds. As no flight is awaited, all
    // baskets fill at the same time.
    OnShowOffFlyingRewardsFromWorldToWorld(added, start, ObstaclesInMap::Of(*map).GetObject(basket->Position)).Forget();
  }
}

Task<> FlyingRewards::OnShowOffFlyingRewardsFromWorldToWorld(std::vector<Resource> rewards, Vec2 start,
                                                             Ref<IMapObstacle> basket) {
  if (!basket) co_return;
  const Vec2 end = basket->WorkPosition();
  for (const Resource& reward : rewards) {
    // The basket and the map are checked again after every pause, since either can go while the
    // coroutine waits and the next icon needs the map's node.
    for (int64_t i = 0; i < reward.resourceNumber && basket && !MapManager::IsDestroy(); ++i) {
      auto& icon = RentView<FlyingItemOnWorld>(FlyingItemOnWorld::Address, MapManager::Instance()->GetNode());
      icon.Fly(reward, start, end, [basket] {
        if (basket && basket->IsOnIsland()) basket->ShowScaleEffect();
      });
      co_await PauseAfterOneOf(reward.resourceNumber);
    }
  }
}

}  // namespace Game::Scripts::UI
