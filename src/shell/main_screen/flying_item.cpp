// Both kinds of flying icon, which share their paths.
#include "shell/main_screen/flying_item.h"
#include "shell/main_screen/flying_item_on_world.h"

#include "engine/core/random.h"
#include "engine/render/view.h"
#include "ui/assets/sprite_extension.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::UI {
namespace {

using Path = std::vector<Vec2>;

constexpr Vec2 s_viewport{100};
// Seconds: the first leg over the interface, and the two legs across the island.
constexpr float BurstTime = 1;
constexpr float LOCAL_PATH_TIME = 0.5f;
constexpr float LOCAL_MOVE_TIME = 1;

float WholeBetween(int min, int max) { return static_cast<float>(Random::Range(min, max)); }
// Only the vertical distance counts, as a share of the reference height: 540 units on a height of
// 1080 give 0.5, however far the icon moves sideways.
float ScreenHeights(Vec2 from, Vec2 to) { return std::abs(to.y - from.y) / Screen::ReferenceSize.y; }

// Up and aside, then down again.
Path CreatePathOnWorld(Vec2 start) {
  const float reach = Random::Range(0.5f, 1.f);
  return {start + reach, start + Vec2(reach, WholeBetween(0, 2))};
}

// A bounce to the right.
Path CreateLocalPathOnUi(Vec2 start) {
  // One random reach scales all the sideways steps, so the bounce keeps its proportions. A reach
  // of 0.5 puts the points 50, 100 and 125 units to the right; with a ground of 0 and a rise of
  // 60, the last lies 60 above the start.
  const float reach = Random::Range(0.5f, 1.f);
  const float ground = WholeBetween(-20, 20);
  const float rise = WholeBetween(20, 100);
  return {start + 100 * reach, start + Vec2(200 * reach, ground), start + Vec2(250 * reach, ground + rise)};
}

// Climbs before it turns.
Path CreateCurvedPathToTarget(Vec2 from, Vec2 to) {
  // For a target 600 across and 600 up, the points lie at about (100, 300), (400, 500) and (600,
  // 600): half the height is gained within a sixth of the width.
  return {from + (to - from) * Vec2(0.167f, 0.5f), from + (to - from) * Vec2(0.667f, 0.833f), to};
}

// An S, the wider the higher it climbs.
Path CreateLocalPathOnUiToTarget(Vec2 from, Vec2 to) {
  // Each call draws a new width, and the opposite signs below make the S. Half a screen of height
  // gives 25 to 75 units; with no height difference the path is straight.
  const auto swing = [&] { return Vec2(Random::Range(50.f, 150.f) * ScreenHeights(from, to), 0); };
  return {from + (to - from) * 0.33f + swing(), from + (to - from) * 0.66f - swing(), to};
}

// The icon grows on the first leg, and a little more on the second, which starts after a random pause.
Tween TwoLegs(Node& icon, Path burst, float burstSeconds, const Tween& move, float moveSeconds) {
  // The scale goes from 0.3 to this value during the burst and gains 0.2 on the way to the target.
  // Joined steps run alongside the one before them.
  const float scale = Random::Range(0.6f, 0.8f);
  icon.SetLocalScale(0.3f);
  return Tween::Sequence(icon)
      .Then(Tween::PathInWorld(icon, std::move(burst), burstSeconds))
      .Join(Tween::Scale(icon, scale, burstSeconds))
      .Then(Tween::Scale(icon, scale + 0.2f, moveSeconds))
      .Join(move.Eased(Ease::InOutSine).After(Random::Range(0.f, burstSeconds)));
}

// The icon is captured by reference, so it has to outlive the flight. It is back in the pool
// before the callback runs, so a callback that launches another icon can draw on it.
void LandAfter(const Tween& flight, Node& icon, const char* address, std::function<void()> onLanded) {
  flight.OnComplete([&icon, address, onLanded = std::move(onLanded)] {
    ReturnView(address, icon);
    onLanded();
  });
}

}  // namespace

void FlyingItem::Fly(const Resource& resource, Vec2 from, Vec2 to, int flyingStyle, std::function<void()> onLanded) {
  GetNode().Get<Image>()->SetSprite(SpriteUtils::GetResourceSprite(resource, true));
  GetRect().SetScreenPosition(from);
  // A style other than Staged flies direct.
  const Tween flight = flyingStyle == FlyingItemData::Staged ? FlyStaged(from, to) : FlyDirect(from, to);
  LandAfter(flight, GetNode(), Address, std::move(onLanded));
}

Tween FlyingItem::FlyStaged(Vec2 from, Vec2 to) {
  const Path burst = CreateLocalPathOnUi(from);
  // Twice the share of the screen's height, within narrow limits: 0.6 gives 1.2 seconds, and from
  // 0.625 on it stays at 1.25.
  const float seconds = std::clamp(ScreenHeights(from, to) * 2, 1.f, 1.25f);
  // Starts from the last point of the burst, not from `from`, so that the icon doesn't jump
  // between the legs.
  const Tween move = Tween::PathInWorld(GetNode(), CreateCurvedPathToTarget(burst.back(), to), seconds);
  return TwoLegs(GetNode(), burst, BurstTime, move, seconds);
}

Tween FlyingItem::FlyDirect(Vec2 from, Vec2 to) {
  // The same rule with a higher cap: 0.7 of the height takes 1.4 seconds, a full height or more
  // takes 2.
  const float seconds = std::clamp(ScreenHeights(from, to) * 2, 1.f, 2.f);
  GetNode().SetLocalScale(0.5f);
  return Tween::Sequence(GetNode())
      .Then(Tween::PathInWorld(GetNode(), CreateLocalPathOnUiToTarget(from, to), seconds))
      .Join(Tween::Scale(GetNode(), Random::Range(0.7f, 0.9f), seconds));
}

// Uses the same two legs as a staged flight, but with fixed times that don't depend on the
// distance.
void FlyingItemOnWorld::Fly(const Resource& resource, Vec2 from, Vec2 to, std::function<void()> onLanded) {
  Node& icon = GetNode();
  SpriteExtension::FitViewPort(*icon.GetInChildren<SpriteRenderer>(), SpriteUtils::GetResourceSprite(resource, true),
                               s_viewport);
  icon.SetPosition(from);
  const Tween move = Tween::MoveInWorld(icon, to, LOCAL_MOVE_TIME);
  LandAfter(TwoLegs(icon, CreatePathOnWorld(from), LOCAL_PATH_TIME, move, LOCAL_MOVE_TIME), icon, Address,
            std::move(onLanded));
}

}  // namespace Game::Scripts::UI
