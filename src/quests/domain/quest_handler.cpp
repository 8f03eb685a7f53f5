/*
 * Wires the quest feature to the message bus and to the event and daily task services, all in the
 * constructor. Requests are answered by the services, while results of play pass through
 * GameplayResult first to the quests and then to the daily tasks. Construct it once: a second
 * handler would subscribe again and offer each result twice.
 */
#include "quests/domain/quest_handler.h"

#include "events/domain/daily_tasks/daily_task_service.h"
#include "events/domain/schedule/event_service.h"
#include "quests/domain/gameplay_result.h"
#include "quests/domain/messages.h"
#include "quests/domain/quest_service.h"
#include "quests/domain/quest_update_service.h"
#include "quests/domain/quest_updater.h"
#include "services/domain/review/review_service.h"
#include "world/domain/map_service.h"

namespace Com::Orvan::Vode::Quest {

QuestHandler::QuestHandler() {
  auto& quests = Singleton::Of<QuestUpdateService>();
  VodeMessenger::Answer(quests, &QuestUpdateService::CompleteQuest);
  VodeMessenger::Answer(Singleton::Of<QuestConversationService>(), &QuestConversationService::OpenConversation);
  // The cheat is a plain subscription, so it sends no result back.
  VodeMessenger::SubscribeInbound<Cheat::CheatCompleteQuestInBound>(
      [&quests](const Cheat::CheatCompleteQuestInBound& request) { quests.CheatCompleteQuest(request.QuestId); });

  auto& eventQuests = Singleton::Of<Event::EventQuests>();
  // The events feature calls quests only through these two hooks, so they must be set before a
  // season starts or ends.
  eventQuests.InitQuestForEvent = [] { Singleton::Of<QuestEventService>().InitQuestForEvent(); };
  eventQuests.RemoveEventQuest = [] { Singleton::Of<QuestEventService>().RemoveEventQuest(); };

  auto& dailyTasks = Singleton::Of<DailyTask::DailyTaskUpdateService>();
  dailyTasks.InitProgress = [](BaseQuest& task) { return InitProgress(task); };
  VodeMessenger::Answer(dailyTasks, &DailyTask::DailyTaskUpdateService::CompleteDailyTask);
  VodeMessenger::Answer(dailyTasks, &DailyTask::DailyTaskUpdateService::ClaimMilestone);

  // What a completed quest may unlock in the features below: characters on the island, and the request for a review.
  VodeMessenger::SubscribeOutbound<QuestCompleteOutbound>([](const QuestCompleteOutbound& result) {
    // Both services are also called for a refused completion, and get the result code to judge it
    // by.
    Singleton::Of<Map::CharacterService>().UnlockCharacter(result.ResultCode);
    Singleton::Of<Review::ReviewService>().Refresh(result.ResultCode);
  });

  // The captured references point at singletons, which must live as long as the bus.
  GameplayResult::Subscribe([&quests, &dailyTasks](const GameplayResult& result) {
    quests.UpdateQuest(result);
    // A refusal moves no task: CalculateProgress answers NOTHING for it.
    dailyTasks.UpdateQuest([&result](BaseQuest& task) { return CalculateProgress(task, result); });
  });
}

}  // namespace Com::Orvan::Vode::Quest
