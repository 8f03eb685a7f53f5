#include "foundation/signals.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/state/player_auth.h"
#include "services/domain/community/community_service.h"
#include "services/domain/profile/profile_service.h"
#include "services/domain/review/review_service.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

namespace {

using namespace Profile;
using namespace Review;
using namespace std::chrono_literals;

class ProfileTest : public GameFixture {
 protected:
  ProfileTest() {
    GivenTable<Csv::ProfileData>("id,levelRequirement\n1,1\n2,1\n2000,1\n2001,9");
    GivenTable<Csv::ReviewConfig>("intervalOpenLater,levelRequirement\n86400,3");
    GivenTable<Csv::SocialRewardData>("id,reward_1\n1,gem 10");
  }
};

TEST_F(ProfileTest, ANameHasFourToThirtyTwoUnitsNotBytes) {
  const std::pair<std::string, bool> names[] = {
      {"Ann", false}, {"さくら", false}, {std::string(33, 'a'), false}, {std::string(32, 'a'), true}, {"🌻🌻", true}};
  for (const auto& [name, isValid] : names) {
    EXPECT_EQ(Send<ChangeNameOutbound>(ChangeNameInbound{.Name = name}).IsSuccess(), isValid) << name;
    EXPECT_EQ(Player::Auth().PlayerName == name, isValid);
  }
}

TEST_F(ProfileTest, ALockedFrameChangesNothingUnlessItWasWon) {
  const ChangeAvatarInbound request{.AvatarId = 2, .FrameId = 2001};
  EXPECT_EQ(Send<ChangeAvatarOutbound>(request).ResultCode, LogicCode::PLAYER_LEVEL_NOT_ENOUGH);
  EXPECT_EQ(Player::Auth().AvatarId, 1);
  EXPECT_EQ(ProfileUtils::GetProfileType(2001, true), ProfileType::FRAME_LOCK);
  EXPECT_EQ(ProfileUtils::ValidateAvatar(3), LogicCode::INVALID_INPUT_DATA);
  Player::Money().Frames[2001] = true;
  EXPECT_TRUE(Send<ChangeAvatarOutbound>(request).IsSuccess());
  Restart();
  EXPECT_EQ(Player::Auth().FrameId, 2001);
}

TEST_F(ProfileTest, TheRatingIsAskedForOnceAnIntervalUntilItHasFiveStars) {
  const auto isPromptedAfter = [](TimeSpan wait) {
    const Heard prompts(Signals::TriggerReview);
    Skip(wait);
    VodeMessenger::PublishOutbound(PlayerLevelUpOutbound());
    return !prompts.empty();
  };
  const auto rate = [](int state, int stars) {
    return Send<PlayerReviewOutbound>(PlayerReviewInbound{.ReviewState = state, .StarNumber = stars});
  };
  EXPECT_FALSE(isPromptedAfter(0h));
  EXPECT_EQ(rate(ReviewState::REVIEWED, 5).ResultCode, LogicCode::REVIEW_LOCKED);
  SetLevel(3);
  EXPECT_TRUE(isPromptedAfter(0h));
  EXPECT_FALSE(rate(ReviewState::REVIEW_LATER, 3).IsShowInAppReview);
  EXPECT_FALSE(isPromptedAfter(23h));
  EXPECT_TRUE(isPromptedAfter(1h));
  EXPECT_TRUE(rate(ReviewState::REVIEWED, 5).IsShowInAppReview);
  Restart();
  EXPECT_FALSE(isPromptedAfter(48h));
}

TEST_F(ProfileTest, TheCommunityPaysOnce) {
  using namespace Community;
  EXPECT_THAT(Send<CommunityJoinOutbound>(CommunityJoinInbound()).Rewards, AreResources({Gems(10)}));
  EXPECT_EQ(Send<CommunityJoinOutbound>(CommunityJoinInbound()).ResultCode, LogicCode::COMMUNITY_REWARD_CLAIMED);
  EXPECT_EQ(MoneyOf(MoneyType::GEM), 10);
}

}  // namespace

}  // namespace Hearth::Testing
