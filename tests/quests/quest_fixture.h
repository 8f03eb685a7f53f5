// Gives a test its own quest rows on the home island.
#pragma once

#include "quests/domain/messages.h"
#include "quests/domain/player_quest_inventory.h"
#include "quests/domain/quest_service.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

inline constexpr int FirstQuest = 100100100, SecondQuest = 100100200, ThirdQuest = 100100300;

// A row is questId,questType,mapId,conversationUnlock,targetNumber and four requirements.
inline void GivenQuests(const std::string& rows) {
  GivenTable<Csv::QuestData>(
      "questId,questType,mapId,conversationUnlock,targetNumber,requirement1,requirement2,requirement3,requirement4\n" +
      rows);
}

inline void InitQuests(int mapId = HomeIsland) { Singleton::Of<Quest::QuestService>().InitQuest(mapId); }

inline Quest::BaseQuest& Held(int questId) { return *Player::Quest().Quests.GetOrDefault(questId); }

}  // namespace Hearth::Testing
