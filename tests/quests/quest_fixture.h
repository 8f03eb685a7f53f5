// Gives a test its own quest rows on the home island.
#pragma once

#include <sstream>

#include "quests/domain/messages.h"
#include "quests/domain/quest_service.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "support/game_fixture.h"

namespace Hearth::Testing {

inline constexpr int FirstQuest = 100100100, SecondQuest = 100100200, ThirdQuest = 100100300;

// A row is questId,questType,mapId,conversationUnlock,targetNumber and as many requirements as it needs.
inline void GivenQuests(const std::string& rows) {
  std::string csv =
      "questId,questType,mapId,conversationUnlock,targetNumber,requirement1,requirement2,requirement3,requirement4";
  const auto commas = std::ranges::count(csv, ',');
  std::istringstream lines(rows);
  for (std::string row; std::getline(lines, row);) {
    csv += "\n" + row + std::string(commas - std::ranges::count(row, ','), ',');
  }
  GivenTable<Csv::QuestData>(csv);
}

inline void InitQuests(int mapId = HomeIsland) { Singleton::Of<Quest::QuestService>().InitQuest(mapId); }

inline Quest::BaseQuest& Held(int questId) { return *Player::Quest().Quests.GetOrDefault(questId); }

}  // namespace Hearth::Testing
