/*
 * Plays the quest chain by messages and reads the result from reply codes and the player's quest
 * inventory. The constructor fills the quest, unlock, reward, bonus and event tables before a
 * test's body runs. Progress comes from gems added through the reward service. A claim then pays,
 * may unlock the quests that name the claimed one, and after a restart moves it from the held
 * quests to the archive. Held quests and money are shared state, so the order of earning, talking
 * and claiming decides what each expectation sees.
 */
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/quest_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "quests/quest_fixture.h"
#include "services/domain/state/player_review.h"
#include "services/domain/state/player_tracking.h"

namespace Hearth::Testing {

namespace {

using namespace std::chrono_literals;
using namespace Quest;
using testing::ElementsAre;

// Voyage is held from the start although its row names map 10001001; AbroadQuest, on the same map,
// is held once that map's quests are initialised.
constexpr int Voyage = 100200100, AbroadQuest = 100200200, EventQuest = 316100100;

// Earn five gems; then, after a talk, hold five; then at level 2 spend some energy.
class StoryTest : public GameFixture {
 protected:
  StoryTest() {
    // GivenQuests pads every row to the header's eight commas: the first row has six and gets two,
    // so unused requirements can be left off.
    GivenQuests(R"(100100100,2,10001000,false,5,0,2
                   100100200,3,10001000,true,5,0,2
                   100100300,4,10001000,false,5,0,1
                   100200100,1,10001001,false,1,10001001
                   100200200,2,10001001,false,9,0,2
                   316100100,7,10003001,false,1)");
    // Both followers need FirstQuest, but ThirdQuest also needs level 2, so one claim at a lower
    // level opens SecondQuest and leaves ThirdQuest locked.
    GivenTable<Csv::QuestUnlockData>(R"(questId,questIdUnlockRequirement,levelRequirement
                                        100100200,100100100,1
                                        100100300,100100100,2)");
    GivenTable<Csv::QuestRewardData>("questId,reward_1\n100100100,energy 3\n316100100,energy 1");
    // The row without a questId continues the one above, giving EventQuest a second bonus to
    // choose from.
    GivenTable<Csv::QuestRewardBonusData>("questId,rewardBonusId,reward\n316100100,1,gem 2\n,2,gem 7");
    GivenTable<Csv::EventConfig>("eventType,moneyTypeForPoint,moneyTypeForTicket,mapList\n16,10016,20016,10003001");
  }

  static void EarnGems(int number) { Singleton::Of<RewardService>().Add(Gems(number), EarnSource::CraftClaim); }
  static QuestCompleteOutbound Claim(int questId, int option = 0) {
    return Send<QuestCompleteOutbound>(QuestCompleteInbound{.QuestId = questId, .SelectRewardId = option});
  }
  static int Talk(int questId) {
    return Send<QuestConversationOpenOutbound>(QuestConversationOpenInbound{.QuestId = questId}).ResultCode;
  }
};

TEST_F(StoryTest, AClaimUnlocksWhatFollowsAndAConversationStartsIt) {
  // A quest that is not held is not found; one that is held but unfinished or locked is refused
  // for its state.
  EXPECT_EQ(Claim(AbroadQuest).ResultCode, LogicCode::QUEST_NOT_FOUND);
  EXPECT_EQ(Claim(FirstQuest).ResultCode, LogicCode::QUEST_STATE_INVALID);
  EXPECT_EQ(Talk(SecondQuest), LogicCode::QUEST_STATE_INVALID);

  EarnGems(5);
  // Reaching the target does not make a quest done; it has yet to be claimed.
  EXPECT_FALSE(Player::Quest().IsQuestDone(FirstQuest));
  const auto claimed = Claim(FirstQuest);
  EXPECT_THAT(claimed.Rewards, AreResources({Energy(3)}));
  EXPECT_TRUE(claimed.IsNewQuestUnlock);
  EXPECT_EQ(Player::Tracking().MapTracking.QuestHomeIsland, FirstQuest);
  EXPECT_EQ(Held(SecondQuest).State, QuestState::CONVERSATION_NOT_SEEN);
  EXPECT_EQ(Held(ThirdQuest).State, QuestState::LOCKED);

  const Heard<QuestChangeOutbound> changes;
  // Five gems are already held, so the talk is enough to finish SecondQuest. Its claim passes the
  // state check and fails for want of a reward row, and a further gem brings no second change.
  EXPECT_EQ(Talk(SecondQuest), LogicCode::SUCCESS);
  EXPECT_EQ(Claim(SecondQuest).ResultCode, LogicCode::QUEST_REWARD_NOT_FOUND);
  EarnGems(1);
  SetLevel(2);
  VodeMessenger::PublishOutbound(PlayerLevelUpOutbound{});
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].QuestUpdateType, QuestUpdateType::QUEST_COMPLETED);
  EXPECT_EQ(changes[1].QuestUpdateType, QuestUpdateType::QUEST_UNLOCKED);
}

TEST_F(StoryTest, AClaimUnlocksTheCharactersThatItOwnsAndRefreshesTheReview) {
  GivenTable<Csv::CharacterData>("characterId,strength,control_questId,own_questId\n5,1,100100100,100100100");
  GivenTable<Csv::ReviewConfig>("intervalOpenLater,levelRequirement\n86400,1");
  EarnGems(5);
  ASSERT_EQ(Claim(FirstQuest).ResultCode, LogicCode::SUCCESS);
  EXPECT_TRUE(Player::Money().OwnedCharacters[5]);
  EXPECT_TRUE(Player::Money().ControllableCharacters[5]);
  EXPECT_EQ(Player::Money().Review.State, Review::ReviewState::REVIEW_LATER);
}

TEST_F(StoryTest, TwoClaimsPayOnceEvenWhenOneInterruptsTheOther) {
  EarnGems(5);
  const int64_t energy = MoneyOf(MoneyType::ENERGY);
  SubscriptionBag impatient;
  impatient.On<RewardAddOutbound>([&] {
    // Clearing first keeps the nested claim from calling this handler again. That claim is refused
    // because the outer one has already left the claimable state when its reward is announced.
    impatient.Clear();
    EXPECT_EQ(Claim(FirstQuest).ResultCode, LogicCode::QUEST_STATE_INVALID);
  });
  EXPECT_TRUE(Claim(FirstQuest).IsSuccess());
  EXPECT_FALSE(Claim(FirstQuest).IsSuccess());
  EXPECT_EQ(MoneyOf(MoneyType::ENERGY), energy + 3);
}

TEST_F(StoryTest, ARestartKeepsProgressArchivesClaimsAndLeavesOtherIslandsIdle) {
  EXPECT_THAT(Player::Quest().Quests.Keys(), ElementsAre(FirstQuest, SecondQuest, ThirdQuest, Voyage));
  InitQuests(10001001);
  EarnGems(3);
  Restart();
  EarnGems(2);
  // The count stays at 3 rather than 5: after the restart the other island's quests stand idle,
  // while FirstQuest goes from 3 to 5 and can be claimed.
  EXPECT_THAT(Held(AbroadQuest).Progresses, ElementsAre(3));

  // Kept before the clock moves an hour, to show that the archive holds the time of the claim and
  // not that of the restart.
  const DateTime claimTime = Claim(FirstQuest).Quest->CompleteTime;
  Skip(1h);
  Restart();
  EXPECT_FALSE(Player::Quest().Quests.contains(FirstQuest));
  EXPECT_EQ(Player::Quest().DeletedQuests.at(FirstQuest), claimTime);
  EXPECT_EQ(Held(SecondQuest).State, QuestState::CONVERSATION_NOT_SEEN);
}

TEST_F(StoryTest, HeldQuestsFollowAChangedTable) {
  EarnGems(5);
  Claim(FirstQuest);
  // Rows missing from the new table drop their held quests, but FirstQuest stays done. SecondQuest
  // loses its conversation and so starts at once, and the continued row gives it a second
  // requirement, hence two counts.
  GivenQuests("100100200,2,10001000,false,5,0,2\n,,,,2,0,1");
  InitQuests();
  EXPECT_THAT(Player::Quest().Quests.Keys(), ElementsAre(SecondQuest));
  EXPECT_TRUE(Player::Quest().IsQuestDone(FirstQuest));
  EXPECT_EQ(Held(SecondQuest).State, QuestState::DOING);
  EXPECT_THAT(Held(SecondQuest).Progresses, ElementsAre(0, 0));
}

TEST_F(StoryTest, AnEventQuestAsksForItsBonusAndIsRemovedInsteadOfArchived) {
  ScheduleEvent(16, 1, Now() - 1h, Now() + 48h);
  auto& events = Singleton::Of<QuestEventService>();
  events.InitQuestForEvent();
  EXPECT_EQ(Claim(EventQuest).ResultCode, LogicCode::QUEST_BONUS_REWARD_NOT_SELECT);
  // Option 2 adds the 7 gems of the second bonus row to the 1 energy of the plain reward.
  EXPECT_THAT(Claim(EventQuest, 2).Rewards, AreResources({Energy(1), Gems(7)}));

  // Initialising again must leave the claimed event quest held as DONE; its removal afterwards
  // leaves no record that it was done.
  InitQuests();
  EXPECT_EQ(Held(EventQuest).State, QuestState::DONE);
  events.RemoveEventQuest();
  EXPECT_FALSE(Player::Quest().IsQuestDone(EventQuest));
}

TEST_F(StoryTest, TheNewerIslandQuestStandsInOnlyWhereTheOlderIsNotHeld) {
  constexpr int Older = 100108200, Newer = 100201201;
  FinishQuest(Newer);
  EXPECT_TRUE(Player::Quest().IsQuestDone(Older));
  // A held Older in its default state outweighs the finished Newer.
  Player::Quest().Quests.Replace(Older, MakeShared<BaseQuest>());
  EXPECT_FALSE(Player::Quest().IsQuestDone(Older));
}

}  // namespace

}  // namespace Hearth::Testing
