#include "shell/main_screen/target_flying_item.h"
#include "shell_fixture.h"
#include "ui/signals.h"

namespace Game::Scripts {
namespace {

using namespace Hearth::Testing;

constexpr int OrderPoints = 6;

class FlyingRewardsTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Add("screen_game_play");
    Settle();
  }

  // A modal's landing point, such as the order board's counter of its points.
  static Node& AddLandingPoint() {
    Node& point = Ui().Root().GetNode().AddChild("landing_point");
    point.Add<Rect>();
    point.Add<UI::TargetFlyingItem>();
    return point;
  }

  static size_t Landed(const std::vector<Resource>& landings, const Resource& resource) {
    return std::ranges::count_if(landings, [&](const Resource& landed) { return landed == resource; });
  }
};

// Energy shows on a counter of the main screen, which rises only as its icons land; the order board's points show
// nowhere but on the board.
TEST_F(FlyingRewardsTest, WhatIsStillToFlyWhenItsLandingPointClosesGoesOnlyToTheCounters) {
  const Heard<Resource> landings(Signals::FlyingItemReached);
  Node& point = AddLandingPoint();
  const Resource energy = Resource::Money(MoneyType::ENERGY, 20), points = Resource::Money(OrderPoints, 20);
  VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI,
                         {{energy, points}, Vec2{0, 0}, FlyingItemData::Direct, Ref<Node>(&point)});
  Scene::Run(0.3);
  point.Destroy();
  Scene::Run(8);

  EXPECT_EQ(Landed(landings, energy), 20u);
  EXPECT_LT(Landed(landings, points), 20u);
}

}  // namespace
}  // namespace Game::Scripts
