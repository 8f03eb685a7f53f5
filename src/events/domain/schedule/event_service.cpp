#include "events/domain/schedule/event_service.h"

#include <algorithm>

#include "events/domain/daily_tasks/daily_task_service.h"
#include "events/domain/ranking/ranking_points.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "world/domain/current_island.h"
#include "world/domain/map_service.h"
#include "world/domain/map_utils.h"
#include "world/domain/messages.h"
#include "world/domain/state/player_map.h"

namespace Com::Orvan::Vode::Event {
namespace {

bool IsEventIsland(int mapId) { return Map::MapUtils::GetMapType(mapId) == Map::MapType::EVENT_MAP; }

bool IsOnScreen(int mapId) {
  return Map::CurrentIsland::IsLoaded() && Map::CurrentIsland::Id() == mapId && Player::Map().MapSelectedId == mapId;
}

const Csv::EventConfig::Entry* ConfigOf(const EventTime& event) {
  return VodeLoader::GetCsv<Csv::EventConfig>().configs.Find(event.Type);
}

// How far a season that the player joined may begin after the open one for the clock to count as set back. One that
// begins farther ahead was joined with the clock ahead, and the open season starts afresh as a new one does, so that
// a game once played in the future does not hold the present's seasons, and their daily tasks, back until then.
constexpr TimeSpan ClockBackReach = std::chrono::days(31);

// Whether the player joined a season that begins after `moment`, by at most `reach`: the clock reads earlier than it
// did when the player took part, as after a dead battery or a journey, and may be right again at the next start.
bool HasJoinedSeasonAfter(DateTime moment, TimeSpan reach = TimeSpan::max()) {
  return std::ranges::any_of(Player::Money().EventJoinStates, [moment, reach](const auto& entry) {
    return entry.second.StartTime > moment && entry.second.StartTime - moment <= reach;
  });
}

bool RecordJoin(const EventTime& event) {
  const std::string key = Ranking::RankingUtils::GetRankingKey(event.Type, event.Season);
  auto& joined = Player::Money().EventJoinStates;
  if (joined.contains(key)) return false;
  // Only a season that the schedule still names can be read again: by its packs' popups while it is open, and here.
  // Every other entry would stay in the save for ever, one for each season. One that begins after this event, within
  // the clock's reach back, is kept, since the player's progress in it waits for the clock to be right.
  const auto& scheduled = Singleton::Of<EventTimeService>().EventTimeCollection.EventTimes;
  std::vector<std::string> ended;
  for (const auto& [oldKey, old] : joined) {
    const EventTime* current = scheduled.Find(old.Type);
    const bool isAhead = old.StartTime > event.StartTime && old.StartTime - event.StartTime <= ClockBackReach;
    if ((!current || current->Season != old.Season) && !isAhead) ended.push_back(oldKey);
  }
  for (const std::string& oldKey : ended) joined.erase(oldKey);
  PlayerEventJoinState& state = joined[key];
  state.Type = event.Type;
  state.Season = event.Season;
  state.StartTime = event.StartTime;
  return true;
}

// The last run may have ended on an island whose removal was still waiting.
bool IsStrandedOutside(const EventTime& event) {
  const int selected = Player::Map().MapSelectedId;
  const auto* config = ConfigOf(event);
  return IsEventIsland(selected) && !IsOnScreen(selected) && config && !config->IsContainMap(selected);
}

// Those that the open event does not hold. The others may belong to a later season, kept while the clock was behind it.
void RemoveIslandsOutside(const EventTime& event) {
  const auto* config = ConfigOf(event);
  Map::PlayerMap& map = Player::Map();
  for (const int mapId : map.Maps.Keys()) {
    if (!IsEventIsland(mapId) || (config && config->IsContainMap(mapId))) continue;
    map.Maps.erase(mapId);
    if (mapId == map.MapSelectedId) Singleton::Of<Map::MapService>().LoadMap(Map::MapConstant::HOME_MAP_ID);
  }
}

}  // namespace

EventService::EventService() {
  VodeMessenger::SubscribeOutbound<Map::MapOpenOutbound>([this] { RemoveClearedIsland(); });
}

void EventService::Init() {
  const auto event = Singleton::Of<EventTimeService>().GetOpenEvent(false);
  // Nothing of a season is cleared while the clock reads earlier than a season that the player has joined: with no
  // season open, however far back it reads.
  if (!event) {
    if (HasJoinedSeasonAfter(TimeManager::Time())) return;
    ResetEventData();
    ResetMoney(std::nullopt);
  } else if (!StartSeason(*event) && IsStrandedOutside(*event) &&
             !HasJoinedSeasonAfter(event->StartTime, ClockBackReach)) {
    RemoveIslandsOutside(*event);
  }
}

void EventService::JoinEvent(const EventTime& event) {
  if (!StartSeason(event)) return;
  Singleton::Of<EventQuests>().InitQuestForEvent();
  Singleton::Of<Ranking::RankingUpdateService>().StartUpdate();
}

bool EventService::StartSeason(const EventTime& event) {
  // First, because the steps below ask for the open event themselves.
  const bool isEarlier = HasJoinedSeasonAfter(event.StartTime, ClockBackReach);
  if (!RecordJoin(event)) return false;
  // Only a season later than every one joined, but for those beyond the clock's reach back, starts afresh.
  if (isEarlier) return true;
  if (const auto* row = VodeLoader::GetCsv<Csv::ItemEventData>().data.Find(event.Type)) {
    for (const int itemType : row->itemTypes) Player::Item().SetItem(itemType, 0);
  }
  ResetEventData();
  ResetMoney(event);
  Singleton::Of<DailyTask::DailyTaskService>().ResetDailyTask(event);
  return true;
}

void EventService::ResetEventData() {
  RemoveIslands();
  Singleton::Of<EventQuests>().RemoveEventQuest();
  for (const auto& [id, puzzle] : Player::Money().Puzzles) puzzle->Reset();
}

void EventService::ResetMoney(const std::optional<EventTime>& eventTime) {
  PlayerMoneyInventory& money = Player::Money();
  if (const auto* config = eventTime ? ConfigOf(*eventTime) : nullptr) {
    money.SetMoney(config->moneyTypeForPoint, 0);
    money.SetMoney(config->moneyTypeForTicket, 0);
  }
  const int64_t pieces = money.GetMoney(MoneyType::PUZZLE_UNOPENED_PIECE);
  if (pieces == 0) return;
  money.AddResource(MoneyType::ENERGY, pieces * MoneyConstant::PUZZLE_TO_ENERGY_CONVERT_RATE);
  money.SetMoney(MoneyType::PUZZLE_UNOPENED_PIECE, 0);
}

void EventService::RemoveIslands() {
  const int selected = Player::Map().MapSelectedId;
  if (!IsEventIsland(selected) || !IsOnScreen(selected)) return Singleton::Of<Map::MapService>().RemoveEventMap();

  _clearedMapId = selected;
  _clearedIsland = Map::CurrentIsland::State();
  auto& islands = Player::Map().Maps;
  for (const int mapId : islands.Keys()) {
    if (IsEventIsland(mapId) && mapId != selected) islands.erase(mapId);
  }
}

bool EventService::IsOnClearedIsland() const {
  return _clearedIsland && IsOnScreen(_clearedMapId) && Map::CurrentIsland::State() == _clearedIsland;
}

void EventService::RemoveClearedIsland() {
  if (!_clearedIsland || IsOnClearedIsland()) return;
  auto& islands = Player::Map().Maps;
  // After an account switch, an island of that id is the new player's own.
  if (islands.GetOrDefault(_clearedMapId) == std::exchange(_clearedIsland, {})) islands.erase(_clearedMapId);
  Singleton::Of<SnapshotService>().Save();
}

}  // namespace Com::Orvan::Vode::Event
