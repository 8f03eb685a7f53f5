#include "quests/domain/quest_handler.h"

#include "events/domain/daily_tasks/daily_task_service.h"
#include "quests/domain/gameplay_result.h"
#include "quests/domain/messages.h"
#include "quests/domain/quest_update_service.h"

namespace Com::Orvan::Vode::Quest {

QuestHandler::QuestHandler() {
  auto& quests = Singleton::Of<QuestUpdateService>();
  VodeMessenger::Answer(quests, &QuestUpdateService::CompleteQuest);
  VodeMessenger::Answer(Singleton::Of<QuestConversationService>(), &QuestConversationService::OpenConversation);
  VodeMessenger::SubscribeInbound<Cheat::CheatCompleteQuestInBound>(
      [&quests](const Cheat::CheatCompleteQuestInBound& request) { quests.CheatCompleteQuest(request.QuestId); });

  auto& dailyTasks = Singleton::Of<DailyTask::DailyTaskUpdateService>();
  VodeMessenger::Answer(dailyTasks, &DailyTask::DailyTaskUpdateService::CompleteDailyTask);
  VodeMessenger::Answer(dailyTasks, &DailyTask::DailyTaskUpdateService::ClaimMilestone);

  GameplayResult::Subscribe([&quests, &dailyTasks](const GameplayResult& result) {
    quests.UpdateQuest(result);
    dailyTasks.UpdateQuest(result);
  });
}

}  // namespace Com::Orvan::Vode::Quest
