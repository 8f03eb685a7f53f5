#include "player/domain/messages.h"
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

  static void EarnGems(int number) { VodeMessenger::PublishOutbound(RewardAddOutbound{.Rewards = {Gems(number)}}); }
};

TEST_F(QuestListTest, AQuestUnlockedInAPassThatAlsoRaisedProgressIsIntroduced) {
  const Heard<int> conversations(Signals::TriggerConversation);
  SetLevel(2);
  EarnGems(1);
  EXPECT_THAT(conversations, ElementsAre(SecondQuest));
}

TEST_F(QuestListTest, ARefusedClaimDoesNotStallTheStory) {
  const Heard<int> conversations(Signals::TriggerConversation);
  const Heard<QuestCompleteOutbound> claims;
  SetLevel(2);
  EarnGems(5);
  Scene::Run(1);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].ResultCode, LogicCode::QUEST_REWARD_NOT_FOUND);
  EXPECT_THAT(conversations, ElementsAre(SecondQuest));
}

}  // namespace

}  // namespace Game::Scripts
