// What the story does to a building when a quest is completed.
#include "buildings/domain/building_requirements.h"
#include "buildings/domain/player_building_extension.h"
#include "buildings/view/building.h"
#include "buildings/view/building_visual.h"
#include "buildings/view/placement/building_drag_controller.h"
#include "foundation/signals.h"
#include "gamedata/tables/map_tables.h"
#include "gamedata/tables/quest_tables.h"
#include "kernel/domain/state/player_requirements.h"
#include "quests/domain/messages.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"

namespace Game::Scripts::Buildings {

using namespace Vode::Building;
using namespace BuildingActionOnQuestType;

namespace {

// Seconds in which a building that a quest moves shrinks away, and grows again.
constexpr float VanishSeconds = 0.35f;

// An action is found by quest, building id and cell together. The result is null when the quest
// has no row, the row does not list this id, or the id has no action at this cell.
const Csv::BuildingActionOnQuest::ActionEntry* FindAction(int questId, int buildingId, Cell cell) {
  const auto* row = VodeLoader::GetCsv<Csv::BuildingActionOnQuest>().data.Find(questId);
  const auto* entry = row ? row->buildings.Find(buildingId) : nullptr;
  return entry ? entry->GetActionOnPosition(cell.x, cell.y) : nullptr;
}

// The actions after which the building no longer matches its entry. Completing a crafting item is
// left out because it changes neither id nor cell: ResumeQuestActions would find it again each
// time the island is generated and repeat it.
bool ChangesBuilding(const Csv::BuildingActionOnQuest::ActionEntry* action) {
  return action && (action->action_type == AUTO_UPGRADE || action->action_type == AUTO_MOVE ||
                    action->action_type == AUTO_DELETE);
}

// The far side of the bridge or cave that the quest's first target names.
std::optional<Cell> FindTelepoint(int questId) {
  const auto* quest = VodeLoader::GetCsv<Csv::QuestData>().data.Find(questId);
  if (!quest) return std::nullopt;
  // Relies on a quest's row having at least one target.
  const auto& target = quest->targets.front();
  const auto* telepoint = VodeLoader::GetCsv<Csv::TelepointData>().GetTelepoint(
      target.requirement4, target.requirement1, {target.requirement2, target.requirement3});
  return telepoint ? std::optional(telepoint->SecondPoint()) : std::nullopt;
}

}  // namespace

void Building::SubscribeStory() {
  _subscriptions.On<BuildingUpgradeOutbound>(this, &Building::OnUpgradeBuilding);
  _subscriptions.On<BuildingMoveOnQuestOutbound>(this, &Building::OnAutoMoveBuilding);
  _subscriptions.On<BuildingDestroyOnQuestOutbound>(this, &Building::OnAutoDestroyBuilding);
  _subscriptions.On<Vode::Quest::QuestCompleteOutbound>([this](const Vode::Quest::QuestCompleteOutbound& result) {
    if (result.IsSuccess()) OnQuestComplete(result.QuestId).Forget();
  });
  // A frame later the family is on the island too.
  _subscriptions.On(Signals::GenMap, [this] { After(0, [this] { ResumeQuestActions(); }); });
}

Task<> Building::OnQuestComplete(int questId) {
  // The camera goes there first, so that the player sees the change. CarryOutQuestAction looks the
  // action up afresh afterwards, since the building may have changed during the wait.
  if (ChangesBuilding(FindAction(questId, Id, TileMapPos))) co_await Focus(FocusSeconds, false);
  CarryOutQuestAction(questId);
}

// A quit or a voyage can fall between a quest's completion and its action. An action that was carried out has changed
// the building's id or cell, so it matches no longer.
void Building::ResumeQuestActions() {
  for (const int questId : VodeLoader::GetCsv<Csv::BuildingActionOnQuest>().data.Keys()) {
    if (ChangesBuilding(FindAction(questId, Id, TileMapPos)) && PlayerRequirementUtils::IsQuestDone(questId)) {
      // One pass carries out one action at most. The id and cell are about to change with it, so
      // further entries would be matched against values that no longer hold. Another one that is
      // due gets its turn when the island is next generated.
      return CarryOutQuestAction(questId);
    }
  }
}

void Building::CarryOutQuestAction(int questId) {
  const auto* action = FindAction(questId, Id, TileMapPos);
  if (!action || IsDestroyed() || !PlayerBuildingInMap) return;
  // The cases only send requests. The building itself moves or disappears when the accepted result
  // comes back to OnAutoMoveBuilding or OnAutoDestroyBuilding.
  switch (action->action_type) {
    case AUTO_UPGRADE: return AutoUpgrade(questId);
    case AUTO_MOVE:
      return VodeMessenger::PublishInbound(BuildingMoveOnQuestInbound{
          .QuestId = questId, .OldPosition = TileMapPos, .NewPosition = {action->destinationX, action->destinationY}});
    case AUTO_DELETE:
      return VodeMessenger::PublishInbound(
          BuildingDestroyOnQuestInbound{.QuestId = questId, .Type = Id, .Position = TileMapPos});
    case AUTO_COMPLETE_FIRST_CRAFTING_ITEM:
      return VodeMessenger::PublishInbound(
          CompleteCraftingItemOnQuestInbound{.QuestId = questId, .BuildingId = Id, .TileMapPos = TileMapPos});
    default: return;
  }
}

void Building::AutoUpgrade(int questId) {
  // Leaves before the telepoint is noted, so that no destination is kept for an upgrade that was
  // never requested. As the id stays the same, ResumeQuestActions tries again later.
  if (!PlayerBuildingGetExtension::CheckUpgradableBuilding(*PlayerBuildingInMap, Map::CurrentIsland::Id())) return;
  _positionTelepointPlayer = FindTelepoint(questId);
  BuildingUtils::PublishUpgradeBuilding(TileMapPos, true);
}

// The result is taken by value because the coroutine still reads it after its first wait, when the
// message may be gone.
Task<> Building::OnAutoMoveBuilding(BuildingMoveOnQuestOutbound result) {
  if (!result.IsSuccess() || !StandsOn(result.OldPosition)) co_return;
  // Until Register runs below, the building is in no cell of the registry, so the old cell is
  // already free while it shrinks.
  Unregister();
  co_await Tween::Scale(GetNode(), 0, VanishSeconds);

  TileMapPos = result.NewPosition;
  // The order matters: the position is derived from the new cell, and UpdateLayer sorts by the
  // height of that position.
  SetWorldPosition(Map::MapUtils::CellToWorldPosition(TileMapPos));
  buildingVisual->UpdateLayer();
  if (dragController) dragController->ToOriginalPosition();
  Register();
  co_await Focus(FocusSeconds, false);
  // Grows back only when the camera has arrived, or the player would miss it.
  co_await Tween::Scale(GetNode(), 1, VanishSeconds);
}

void Building::OnAutoDestroyBuilding(const BuildingDestroyOnQuestOutbound& result) {
  // The type is compared as well as the cell, so a building that has become another type since the
  // request is not removed.
  if (result.IsSuccess() && result.Type == Id && StandsOn(result.Position)) RemoveInMap();
}

}  // namespace Game::Scripts::Buildings
