/*
 * Follows quests from earned gems to the claim, the conversation and the quest frame. The
 * constructors lay down tables, SetUp adds the quest list and reports the loading as finished, and
 * each test then raises the level or the gems and listens to what is published.
 */
#include "kernel/domain/messages.h"
#include "quests/domain/tutorial_service.h"
#include "quests/quest_fixture.h"
#include "ui/shell_fixture.h"

namespace Game::Scripts {

namespace {

using namespace Hearth::Testing;
using namespace Vode::Quest;
using testing::ElementsAre;

// Earn five gems; and at level 2, after a conversation, spend some.
class QuestListTest : public ShellFixture {
 protected:
  QuestListTest() {
    GivenQuests("100100100,2,10001000,false,5,0,2\n100100200,4,10001000,false,5,0,2");
    GivenTable<Csv::QuestUnlockData>("questId,questIdUnlockRequirement,levelRequirement\n100100200,0,2");
    GivenTable<Csv::ConversationData>("conversationId,characterId,emotion,localizeKey\n100100200,1,1,100100200_1");
  }

  void SetUp() override {
    ShellFixture::SetUp();
    Add("scroll_quest_view");
    VodeMessenger::Publish(Signals::LoadingStatusFinished, true);
    Scene::Run(4);
  }

  // Only announces a reward, which is how progress is raised here.
  static void EarnGems(int number) { VodeMessenger::PublishOutbound(RewardAddOutbound{.Rewards = {Gems(number)}}); }
};

TEST_F(QuestListTest, AQuestUnlockedInAPassThatAlsoRaisedProgressIsIntroduced) {
  const Heard<int> conversations(Signals::TriggerConversation);
  SetLevel(2);
  // One gem of five raises the first quest without completing it, while level 2 unlocks the
  // second.
  EarnGems(1);
  EXPECT_THAT(conversations, ElementsAre(SecondQuest));
}

TEST_F(QuestListTest, ARefusedClaimDoesNotStallTheStory) {
  const Heard<int> conversations(Signals::TriggerConversation);
  const Heard<QuestCompleteOutbound> claims;
  SetLevel(2);
  EarnGems(5);
  Scene::Run(1);
  // No reward table is given in this fixture, so the claim is refused, yet the next quest's
  // conversation must still start.
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].ResultCode, LogicCode::QUEST_REWARD_NOT_FOUND);
  EXPECT_THAT(conversations, ElementsAre(SecondQuest));
}

class TutorialClaimTest : public QuestListTest {
 protected:
  TutorialClaimTest() { GivenTable<Csv::QuestRewardData>("questId,reward_1\n100100100,gem 1"); }
};

TEST_F(TutorialClaimTest, AClaimedQuestsFrameClosesTwoSecondsAfterItOpens) {
  Vode::Tutorial::TutorialStatus::Current().IsShowing = true;
  const Ref<Node> frame(&Find("quest_frame"));
  EarnGems(5);
  // Waits for the opening itself, at most 600 steps, so that the two seconds are measured from
  // there.
  for (int step = 0; step < 600 && !frame->IsActive(); ++step) Scene::Step();
  ASSERT_TRUE(frame->IsActive());
  Scene::Run(1.9);
  EXPECT_TRUE(frame->IsActive());
  Scene::Run(0.45);
  EXPECT_FALSE(frame->IsActive());
  EXPECT_TRUE(Held(FirstQuest).State == QuestState::DONE);
}

}  // namespace

}  // namespace Game::Scripts
