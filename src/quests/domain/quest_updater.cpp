/*
 * Raises the counters of one quest and marks it DONE_NOT_CLAIM once they all meet their targets.
 * Progress comes either from the player's present state, read through a rule's FromState, or from
 * the deeds of a gameplay result, matched against each target. Both ways end in the private
 * UpdateProgress, which writes the counter and then asks CompleteIfMet; types that check saved
 * counters go straight to CompleteIfMet on their first pass. The free functions at the end test
 * CanProgress before they build an updater, which doesn't test it again.
 */
#include "quests/domain/quest_updater.h"

#include <algorithm>

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"
#include "quests/domain/gameplay_result.h"
#include "world/domain/island_buildings.h"
#include "world/domain/map_utils.h"
#include "world/domain/player_map_utils.h"
#include "world/domain/state/player_map.h"

namespace Com::Orvan::Vode::Quest {

namespace {

using namespace QuestType;
using Building::PlayerBuildingInMap;
using Target = Csv::QuestData::EntryTarget;

// One named coordinate is enough to give a tile, and the other then comes from the raw field. With
// neither, BuildingsStanding counts over the whole island, while ObstacleAlreadyCleared gives no
// credit.
std::optional<Cell> TileOf(const Target& target) {
  if (!target.TryGetRequirement(2) && !target.TryGetRequirement(3)) return std::nullopt;
  return Cell{target.requirement2, target.requirement3};
}

int BuildingIslandOf(const Target& target) {
  return target.TryGetRequirement(4).value_or(Map::MapConstant::HOME_MAP_ID);
}

bool IsKindOf(const PlayerBuildingInMap& building, int type) {
  return BuildingUtils::GetBuildingOriginId(building.Type) == BuildingUtils::GetBuildingOriginId(type);
}

// For type 12, a building of the same kind counts in any state as type 13, only while CONSTRUCTING
// as type 12, and not at all as type 11.
int CountUpgradesStarted(int mapId, int type) {
  const auto countIn = [type](const auto& buildings) {
    return static_cast<int>(std::ranges::count_if(buildings.Values(), [type](const auto& building) {
      const bool isUnderWay = building->Type == type && building->State == Building::BuildingState::CONSTRUCTING;
      return IsKindOf(*building, type) && (building->Type > type || isUnderWay);
    }));
  };
  const int owned = Map::MapUtils::IsHomeMap(mapId) ? countIn(Player::Building().BuildingInMap) : 0;
  return owned + countIn(Map::PlayerMapUtils::GetOrCreate(mapId)->Buildings);
}

// An empty tile meets the target: the story may have moved or removed what stood there.
int64_t BuildingsStanding(const Target& target, int (*count)(int mapId, int type), bool canMeetInPlace) {
  const int mapId = BuildingIslandOf(target);
  const int type = target.requirement1;
  // CountUpgradesStarted calls GetOrCreate, so an island the player lacks has to be turned away
  // here.
  if (!Player::Map().Maps.contains(mapId)) return 0;
  const auto tile = TileOf(target);
  if (!tile) return count(mapId, type);
  const auto building = Building::PlayerBuildingExtension::GetBuilding(mapId, *tile);
  // A target with a tile is all or nothing: if met, it offers the full targetNumber, otherwise 0.
  const bool isMet = !building || (canMeetInPlace && IsKindOf(*building, type) && building->Type >= type);
  return isMet ? target.targetNumber : 0;
}

// Each of these gives the value that the present state offers to a target's counter.

int64_t BuildingsReached(const Target& target, int64_t) {
  return BuildingsStanding(target, Building::PlayerBuildingCountExtension::CountBuilding, true);
}

int64_t UpgradesStarted(const Target& target, int64_t) { return BuildingsStanding(target, CountUpgradesStarted, true); }

// With a tile, this is met only once the tile is empty, since a decoration still standing there
// has not been collected.
int64_t DecorationsCollected(const Target& target, int64_t) {
  return BuildingsStanding(target, Building::PlayerBuildingCountExtension::CountBuilding, false);
}

// Looks only at the selected island, and a target that names another one gets 0. UpdateProgress
// ignores a 0, so it means no credit and resets nothing.
int64_t ObstacleAlreadyCleared(const Target& target, int64_t counter) {
  const int mapId = Player::Map().MapSelectedId;
  const auto island = Player::Map().Maps.GetOrDefault(mapId);
  const auto tile = TileOf(target);
  if (!island || !tile || target.TryGetRequirement(4).value_or(mapId) != mapId) return 0;
  const auto* standing = island->MapObjects.Find(*tile);
  // An object of another type on the tile also means that the wanted one is gone. If the target
  // names no type, whatever stands there keeps it unmet.
  const bool isGone = !standing || target.TryGetRequirement(1).value_or(standing->Type) != standing->Type;
  return isGone ? counter + 1 : 0;
}

// The amount held can fall again, but the counter can't: holding 50 and then 20 leaves a counter
// of 50 as it is.
int64_t AmountHeld(const Target& target, int64_t) {
  if (!target.TryGetRequirement(1) || !target.TryGetRequirement(2)) return 0;
  return PlayerResourceUtils::GetResourceNumber(target.requirement1, target.requirement2);
}

int64_t LevelReached(const Target&, int64_t) { return Player::Money().Level; }

int64_t CharacterJoined(const Target& target, int64_t counter) {
  const auto family = target.requirement2 > 0 ? PlayerCharacterUtils::GetOwnedCharacters()
                                              : PlayerCharacterUtils::GetControllableCharacters();
  return std::ranges::count(family, target.requirement1) > 0 ? counter + 1 : 0;
}

// How a quest type differs from one that only counts deeds.
struct Rule {
  int QuestType = 0;
  int64_t (*FromState)(const Target& target, int64_t counter) = nullptr;
  // It counts no deeds, and looks at the state again after every result.
  bool FollowsState = false;
  // Its first pass completes a quest whose saved counters already meet the targets.
  bool ChecksSavedCounters = false;
  // A target that names only one coordinate of a tile matches nothing.
  bool NeedsWholeTile = false;
};

// A type without a row gets the default Rule and only counts deeds. A row with FollowsState also
// needs FromState, or its quests would never move.
constexpr Rule Rules[] = {
    {.QuestType = RESOURCE_EARN, .ChecksSavedCounters = true},
    {.QuestType = RESOURCE_OWN, .FromState = AmountHeld, .FollowsState = true},
    {.QuestType = RESOURCE_SPEND, .ChecksSavedCounters = true},
    {.QuestType = OBSTACLE_EXPLOIT, .FromState = ObstacleAlreadyCleared, .NeedsWholeTile = true},
    {.QuestType = BUILDING_CONSTRUCT, .FromState = BuildingsReached},
    {.QuestType = PLAYER_LEVEL_REACH, .FromState = LevelReached, .FollowsState = true},
    {.QuestType = DYNAMITE_USE, .NeedsWholeTile = true},
    {.QuestType = DECORATION_COLLECT, .FromState = DecorationsCollected},
    {.QuestType = CHARACTER_UNLOCK, .FromState = CharacterJoined, .FollowsState = true},
    {.QuestType = BUILDING_START_UPGRADE, .FromState = UpgradesStarted},
};

Rule RuleOf(int questType) {
  const auto* rule = std::ranges::find(Rules, questType, &Rule::QuestType);
  return rule == std::end(Rules) ? Rule{} : *rule;
}

// Fact i is compared with requirement i + 1, and a value missing on either side matches anything.
// A target that requires only 5 in first place accepts the facts {5, 9} and {none, 9} but not {6,
// 9}.
bool Matches(const Deed& deed, const Target& target, const Rule& rule) {
  if (rule.NeedsWholeTile && target.TryGetRequirement(2).has_value() != target.TryGetRequirement(3).has_value()) {
    return false;
  }
  for (int i = 0; i < std::ssize(deed.Facts); ++i) {
    const auto required = target.TryGetRequirement(i + 1);
    if (required && deed.Facts[i] && required != deed.Facts[i]) return false;
  }
  return true;
}

}  // namespace

QuestUpdateType QuestUpdater::InitProgress() {
  const Rule rule = RuleOf(_data.questType);
  auto change = QuestUpdateType::NOTHING;
  // UpdateProgress tests for completion only after raising a counter, so a quest whose counters
  // are already full would otherwise stay in DOING until another matching deed.
  if (rule.ChecksSavedCounters) return CompleteIfMet(change);
  if (!rule.FromState) return change;
  for (size_t i = 0; i < _data.targets.size(); ++i) {
    // The greatest outcome is kept, so a later target that changes nothing can't hide a
    // completion.
    change = std::max(change, UpdateProgress(i, rule.FromState(_data.targets[i], _quest.Progresses[i])));
  }
  return change;
}

QuestUpdateType QuestUpdater::UpdateProgress(const GameplayResult& result) {
  const Rule rule = RuleOf(_data.questType);
  // The deeds are ignored here, because adding them to a value read from the state would count
  // them twice.
  if (rule.FollowsState) return InitProgress();
  auto change = QuestUpdateType::NOTHING;
  for (const Deed& deed : result.Deeds) {
    if (deed.QuestType != _data.questType) continue;
    for (size_t i = 0; i < _data.targets.size(); ++i) {
      if (!Matches(deed, _data.targets[i], rule)) continue;
      change = std::max(change, UpdateProgress(i, _quest.Progresses[i] + deed.Amount));
    }
  }
  return change;
}

// With a target of 10 and a counter of 8, a new value of 13 stores 10, and a value of 6 changes
// nothing.
QuestUpdateType QuestUpdater::UpdateProgress(size_t targetIndex, int64_t newProgress) {
  int64_t& counter = _quest.Progresses[targetIndex];
  if (counter >= newProgress) return QuestUpdateType::NOTHING;
  counter = std::min<int64_t>(newProgress, _data.targets[targetIndex].targetNumber);
  return CompleteIfMet(QuestUpdateType::QUEST_UPDATED);
}

// Once the state is DONE_NOT_CLAIM, CanProgress is false, and later passes leave the quest alone.
QuestUpdateType QuestUpdater::CompleteIfMet(QuestUpdateType otherwise) {
  if (!IsTargetMet()) return otherwise;
  _quest.ToState(QuestState::DONE_NOT_CLAIM);
  return QuestUpdateType::QUEST_COMPLETED;
}

// Counters beyond the row's targets are ignored, and a row without targets counts as met.
bool QuestUpdater::IsTargetMet() const {
  for (size_t i = 0; i < _data.targets.size(); ++i) {
    if (_quest.Progresses[i] < _data.targets[i].targetNumber) return false;
  }
  return true;
}

// CanProgress also ensures that Row() isn't null, so it must be tested before the row is
// dereferenced.
QuestUpdateType InitProgress(BaseQuest& quest) {
  return quest.CanProgress() ? QuestUpdater(quest, *quest.Row()).InitProgress() : QuestUpdateType::NOTHING;
}

QuestUpdateType CalculateProgress(BaseQuest& quest, const GameplayResult& result) {
  if (!quest.CanProgress() || !result.IsSuccess()) return QuestUpdateType::NOTHING;
  return QuestUpdater(quest, *quest.Row()).UpdateProgress(result);
}

}  // namespace Com::Orvan::Vode::Quest
