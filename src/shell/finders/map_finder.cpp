/*
 * Receives a request to find a quest's target, sends it to the search for its kind and reports how
 * it ended. FindQuestTarget filters the kinds, Find runs the search and gives a LogicCode, and
 * ShowFindQuestResult turns that code into a signal or a toast. Apart from this, it passes results
 * of crafting on to the building concerned, so that its view follows the job.
 */
#include "shell/finders/map_finder.h"

#include "buildings/domain/state/player_building_in_map.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/building_ids.h"
#include "production/domain/crafting/messages.h"
#include "shell/finders/source_finders.h"
#include "ui/view.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Manager {
namespace {

constexpr int ITEM_GOLD_ID = 31004005;

// Both coordinates are needed; a target with only one of them is treated as naming no cell.
std::optional<Cell> CellOf(const Csv::QuestData::EntryTarget& target) {
  const auto x = target.TryGetRequirement(2), y = target.TryGetRequirement(3);
  return x && y ? std::optional(Cell{*x, *y}) : std::nullopt;
}

// Spending is left out on purpose of the toast below: a failed RESOURCE_SPEND gets the general
// message, not the item's description.
bool IsSearchForItem(const FindQuestTargetData& data) {
  return (data.questType == QuestType::RESOURCE_EARN || data.questType == QuestType::RESOURCE_OWN) &&
         data.entry.requirement1 == ResourceType::ITEM;
}

void ShowPlaceGetItemGold() {
  // Without an open event the player sees only the toast that came before.
  if (const auto event = Singleton::Of<Event::EventTimeService>().GetOpenEvent(true)) {
    UiExtension::OpenModal(ModalKeys::EventQuest, {*event, Resource::Item(ITEM_GOLD_ID, 0)}).Forget();
  }
}

}  // namespace

void MapFinder::Bind(Binder& bind) { bind.Above(_mapManager); }

void MapFinder::OnCreate() {
  _subscriptions.On(Signals::FindQuestTarget, this, &MapFinder::FindQuestTarget);

  // One generic handler serves four message types, which need only IsSuccess and BuildingInMap in
  // common. A failed request has changed no job, so the view is left as it is.
  const auto onCraftResult = [this](const auto& result) {
    if (result.IsSuccess()) UpdateBuildingCraftState(result.BuildingInMap->GetPosition());
  };
  _subscriptions.On<Vode::Craft::CraftClaimOutbound>(onCraftResult);
  _subscriptions.On<Vode::Craft::CraftStartOutbound>(onCraftResult);
  _subscriptions.On<Vode::Craft::CraftCancelOutbound>(onCraftResult);
  _subscriptions.On<Vode::Craft::CraftSpeedUpOutbound>(onCraftResult);
  _subscriptions.On(Signals::BuildingCraftTimeComplete, this, &MapFinder::UpdateBuildingCraftState);
}

Task<> MapFinder::FindQuestTarget(FindQuestTargetData data) {
  const int type = data.questType;
  // These two kinds end quietly, with neither a signal nor a toast, so whoever waits for an answer
  // gets none.
  if (type == QuestType::PLAYER_LEVEL_REACH || type == QuestType::ORDER_BOARD_COMPLETE) co_return;
  // Relies on the order of the QuestType values: the kinds that can be sought lie between MAP_OPEN
  // and ITEM_EXCHANGE. One within that range but without a case in Find counts as a success.
  if (type < QuestType::MAP_OPEN || type > QuestType::ITEM_EXCHANGE)
    co_return Log::Error("Missing Quest Type ={}", type);
  ShowFindQuestResult(data, co_await Find(type, data.entry));
}

Task<int> MapFinder::Find(int questType, Target target) {
  using namespace BuildingConstant;
  const int id = target.requirement1;
  switch (questType) {
    case QuestType::RESOURCE_EARN:
    case QuestType::RESOURCE_OWN:
    // The resource's id is in requirement2, because requirement1 holds its type; the other kinds
    // have their id in requirement1.
    case QuestType::RESOURCE_SPEND: co_return co_await FindResource(target.requirement2, questType);
    case QuestType::OBSTACLE_EXPLOIT: co_return co_await FindObstacle(id, CellOf(target));
    case QuestType::BUILDING_CONSTRUCT:
    case QuestType::DECORATION_COLLECT:
    case QuestType::BUILDING_START_UPGRADE: co_return co_await BuildingConstruct(id, CellOf(target));
    case QuestType::DYNAMITE_USE: co_return co_await FindDynamite(id, CellOf(target));
    case QuestType::PLANT_START:
    case QuestType::PLANT_CLAIM: co_return co_await FindField(id, questType == QuestType::PLANT_CLAIM);
    case QuestType::FOOD_COOK:
    case QuestType::CRAFT_START: co_return co_await CraftingItem(id, questType);
    case QuestType::CHARACTER_UNLOCK: co_return co_await FindCharacter(id);
    case QuestType::MERCHANT_ORDER_COMPLETE:
    // An id of 0 leads to the ship, any other to the butler.
    case QuestType::MERCHANT_COMPLETE: co_return co_await BuildingConstruct(id ? MERCHANT_BUTLER_ID : MERCHANT_SHIP_ID);
    case QuestType::MINI_GAME_WIN: co_return co_await BuildingConstruct(BUILDING_GAME_HOUSE);
    case QuestType::MAP_OPEN: UiExtension::OpenModalIsland(id); break;
    case QuestType::ITEM_EXCHANGE: UiExtension::ShowItemToExchange(); break;
  }
  co_return LogicCode::SUCCESS;
}

void MapFinder::ShowFindQuestResult(const FindQuestTargetData& data, int logicCode) {
  if (logicCode == LogicCode::SUCCESS) {
    // Sent only on success, with the request itself, so a listener can tell which find was
    // answered.
    VodeMessenger::Publish(Signals::ReturnQuestTargetResult, data);
  } else if (IsSearchForItem(data)) {
    ToastUtils::Show(LocalizationUtils::GetItemInfo(data.entry.requirement2));
    if (data.entry.requirement2 == ITEM_GOLD_ID) ShowPlaceGetItemGold();
  } else {
    // Only this code keeps its own message; the others are shown as MAP_OBJECT_NOT_FOUND.
    const bool isOutOfReach = logicCode == LogicCode::CANT_REACH_FOUND_MAP_OBSTACLE;
    ToastUtils::ShowLogicCode(isOutOfReach ? logicCode : LogicCode::MAP_OBJECT_NOT_FOUND);
  }
}

Task<int> MapFinder::FindCharacter(int characterId) {
  co_await PointAtCharacter(_mapManager->characterMgr->FindCharacter(characterId));
  co_return LogicCode::SUCCESS;
}

}  // namespace Game::Scripts::Manager
