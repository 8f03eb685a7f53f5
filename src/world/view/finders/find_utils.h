// How a find button asks the island where something can be had or done.
#pragma once

#include <vector>

#include "foundation/signals.h"
#include "gamedata/tables/quest_tables.h"

namespace Com::Orvan::Vode::Building {
class PlayerBuildingInMap;
}

namespace Game::Scripts {

struct FindQuestTargetData {
  int questType = 0;
  Csv::QuestData::EntryTarget entry;
};

enum class PurposeFind { Default = 0, UpgradeBuilding = 1, Crafting = 2 };

// What the main screen's find tracker is to list.
struct DataFindItems {
  PurposeFind purposeFind = PurposeFind::Default;
  Shared<Vode::Building::PlayerBuildingInMap> building;
  // Each with the whole number that is needed.
  std::vector<Resource> listItem;
};

namespace Manager::FindUtils {

void FindTargetByResource(const Resource& resource, int questType = QuestType::RESOURCE_OWN);
// The quest's first target.
void FindTargetByEntry(const Csv::QuestData::Entry& questDataEntry);
void FindTargetByEntryTarget(int questType, const Csv::QuestData::EntryTarget& entryTarget);

}  // namespace Manager::FindUtils

namespace FindUtils = Manager::FindUtils;

}  // namespace Game::Scripts

namespace Com::Orvan::Vode::Signals {

inline constexpr Channel<Game::Scripts::FindQuestTargetData> FindQuestTarget{MessageType::FindQuestTarget};
// That find has succeeded. One that fails shows a toast instead.
inline constexpr Channel<Game::Scripts::FindQuestTargetData> ReturnQuestTargetResult{
    MessageType::ReturnQuestTargetResult};
inline constexpr Channel<Game::Scripts::DataFindItems> FindItems{MessageType::FindItems};

}  // namespace Com::Orvan::Vode::Signals
