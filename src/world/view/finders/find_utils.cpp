/*
 * Turns a wanted resource or a quest entry into one kind of request and publishes it on the
 * FindQuestTarget channel for whoever listens.
 */
#include "world/view/finders/find_utils.h"

#include <algorithm>

namespace Game::Scripts::Manager {

void FindUtils::FindTargetByResource(const Resource& resource, int questType) {
  // The count is cut to a whole number and raised to at least 1, so 0 asks for 1.
  FindTargetByEntryTarget(questType, {.targetNumber = std::max(static_cast<int>(resource.resourceNumber), 1),
                                      .requirement1 = resource.resourceType,
                                      .requirement2 = resource.resourceId});
}

void FindUtils::FindTargetByEntry(const Csv::QuestData::Entry& questDataEntry) {
  // The entry must have a target, since front() of an empty list is undefined.
  FindTargetByEntryTarget(questDataEntry.questType, questDataEntry.targets.front());
}

void FindUtils::FindTargetByEntryTarget(int questType, const Csv::QuestData::EntryTarget& entryTarget) {
  VodeMessenger::Publish(Signals::FindQuestTarget, {questType, entryTarget});
}

}  // namespace Game::Scripts::Manager
