#include "minigames/view/games/mini_game_2048_controller.h"
#include "offers/view/purchase_items.h"
#include "shell_fixture.h"

namespace Game::Scripts {
namespace {

using SmallViewsTest = ShellFixture;

TEST_F(SmallViewsTest, APackRewardShowsItsNumberWithOrWithoutTheTimesSign) {
  auto* reward = Add("pack_reward_item_view").Get<UI::PackRewardItemView>();
  ASSERT_TRUE(reward);
  reward->UpdateUI(Hearth::Testing::Gems(50), true);
  EXPECT_THAT(Texts(), testing::Contains("x50"));
  reward->UpdateUI(Hearth::Testing::Gems(7), false);
  EXPECT_THAT(Texts(), testing::AllOf(testing::Contains("7"), testing::Not(testing::Contains("x50"))));
  EXPECT_TRUE(reward->GetNode().Find("icon")->Get<Image>()->GetSprite());
}

TEST_F(SmallViewsTest, AMergedValueRisesFadesAndGoesAwayAfterASecond) {
  Node& node = Add("mini_game_2048_text");
  const Ref<Node> text(&node);
  const float start = node.Position().y;
  node.Get<UI::MG2048Text>()->Init(64);
  EXPECT_THAT(Texts(), testing::Contains("64"));
  Scene::Run(0.5);
  EXPECT_GT(node.Position().y, start);
  EXPECT_LT(node.Get<Rect>()->Alpha(), 1);
  Scene::Run(0.6);
  EXPECT_FALSE(text);
}

}  // namespace
}  // namespace Game::Scripts
