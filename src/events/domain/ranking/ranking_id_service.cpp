/*
 * Finds the ranking group that a player belongs to in a season. FetchRankingId looks among the
 * placements read from Firestore and, if the season has none, asks the backend over HTTP. That
 * request carries a tier, which RankingCompetitiveService derives from the player's previous
 * placement. Placements and running lookups are kept in a state per player, since the account can
 * change during a wait.
 */
#include "events/domain/ranking/ranking_id_service.h"

#include "foundation/json/json_service.h"
#include "foundation/toolkit/hash_service.h"
#include "gamedata/backend_config.h"
#include "gamedata/tables/event_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "platform/http/http_client.h"
#include "services/domain/state/player_tracking.h"

namespace Com::Orvan::Vode::Ranking {
namespace {

using Adapter::JsonConverter::JsonService;
using std::chrono::duration_cast;
using std::chrono::seconds;

// The backend's request and reply.
struct RankingIdGetOutbound {
  // The digits are the field names in the JSON, so they must stay as the backend knows them even
  // if the members are renamed or reordered.
  void Describe(Fields& field) {
    field(EventType, "0");
    field(EventSeason, "1");
    field(PlayerId, "2");
    field(CurrentCompetitiveTier, "3");
  }

  int EventType = 0;
  int64_t EventSeason = 0;
  std::string PlayerId;
  int CurrentCompetitiveTier = 0;
};

struct RankingIdGetInbound {
  void Describe(Fields& field) { field(RankingId, "2"); }

  std::string RankingId;
};

// The id sits one level down: a reply of {"data": {"2": "abc"}} gives the RankingId abc.
struct RankingIdGetResult {
  void Describe(Fields& field) { field(Inbound, "data"); }

  RankingIdGetInbound Inbound;
};

Platform::HttpRequest CreateRequest(const RankingIdGetOutbound& placement) {
  const BackendEndpoint backend = BackendConfig::Ranking();
  // Serialized once, because the hash below must cover exactly the text that is sent.
  const std::string body = JsonService::Serialize(placement);
  const auto now = duration_cast<seconds>(TimeManager::Time().time_since_epoch());
  return {.Method = Platform::HttpMethod::Post,
          .Url = Platform::BackendUrl(backend.Host, backend.Port, RankingRoute::RANKING_ID_GET),
          .Headers = {{"Content-Type", "application/json; charset=UTF-8"},
                      {"api_version", std::to_string(backend.ApiVersion)},
                      {"api_public_key", backend.PublicKey},
                      {"created_time", std::to_string(now.count())},
                      {"hash", ::Orvan::Core::Toolkit::HashService::Hash(body + backend.SecretKey)}},
          .Body = body};
}

// A place in mid-table, like a season that was long ago or never paid, leads back to the lowest tier.
int TierAfter(const PlayerRankingEntry& previous, const Csv::RankingConfig::Entry& config) {
  const PlayerMoneyInventory& money = Player::Money();
  // Null when no finishing position is recorded for that group.
  const int* position = money.RankingRewards.Find(previous.RankingId);
  // Counted from the entry's CreatedTime, not from the end of its season.
  const bool isRecent = TimeManager::Time() - previous.CreatedTime <= seconds(RankingConstant::EVENT_DURATION_DEFAULT);
  if (!position || !isRecent) return config.defaultCompetitiveTier;
  // Both limits are inclusive. With limits 10 and 40 and a present tier of 2, position 10 gives 3,
  // position 40 gives 1 and position 20 gives the default. The result can leave the valid range;
  // GetCompetitiveTier brings it back.
  if (*position <= config.topPositionTierUp) return money.RankingCompetitiveTier + 1;
  if (*position >= config.bottomPositionTierDown) return money.RankingCompetitiveTier - 1;
  return config.defaultCompetitiveTier;
}

}  // namespace

std::string RankingIdService::State::FindRankingId(const std::string& seasonKey) const {
  // Empty both when no placements have been read and when they lack this season.
  return PlayerRanking ? PlayerRanking->RankingEntries.GetOrDefault(seasonKey).RankingId : "";
}

Task<std::string> RankingIdService::FetchRankingId(int eventType, int64_t eventSeason) {
  const auto state = _cache.Current();
  const std::string key = RankingUtils::GetRankingKey(eventType, eventSeason);
  // Callers that ask for the same season during a lookup share it, so the backend is not asked
  // twice at once. A finished lookup is not reused, so an empty result can be tried again.
  if (const auto* running = state->Lookups.Find(key); running && !running->IsCompleted()) return *running;
  auto lookup = LookUp(state, eventType, eventSeason);
  state->Lookups.Replace(key, lookup);
  return lookup;
}

Task<std::string> RankingIdService::LookUp(Shared<State> state, int eventType, int64_t eventSeason) {
  // Taken before the first wait, so that GetRankingIdFromServer can tell whether the account has
  // changed since.
  const std::string playerId = Player::Id();
  const std::string key = RankingUtils::GetRankingKey(eventType, eventSeason);
  // Firestore is read only if the placements in memory lack the season; the backend is asked only
  // if they still lack it afterwards.
  if (state->FindRankingId(key).empty()) co_await GetOrCreateRankingFromFirestore(state);
  if (std::string id = state->FindRankingId(key); !id.empty()) co_return id;
  co_return co_await GetRankingIdFromServer(eventType, eventSeason, playerId);
}

Task<> RankingIdService::GetOrCreateRankingFromFirestore(Shared<State> state) {
  const auto snapshot =
      co_await Singleton::Of<NimbrelFirestore>().GetDocumentSnapshot(CollectionName::PLAYER_RANKING, Player::Id());
  // Without a document the state stays as it was.
  if (!snapshot.Exists) co_return;
  // The backend writes the placements; ones that cannot be read are taken as none, as an unreadable board is.
  try {
    state->PlayerRanking = ConvertTo<PlayerRanking>(snapshot);
  } catch (const Platform::ValueError& failure) {
    Log::Error("The player's ranking placements are unreadable: {}", failure.what());
  }
}

Task<std::string> RankingIdService::GetRankingIdFromServer(int eventType, int64_t eventSeason, std::string playerId) {
  try {
    const int tier = co_await Singleton::Of<RankingCompetitiveService>().GetCompetitiveTier();
    // After a switch the tier may belong to the other account, so nothing is sent.
    if (playerId != Player::Id()) co_return "";
    const auto request = CreateRequest({eventType, eventSeason, playerId, tier});
    const auto reply = co_await Singleton::Of<Platform::HttpClient>().Send(request);
    // Thrown to reach the handler below, so that a bad status also ends in a log line and an empty
    // id.
    if (!reply.IsSuccess()) throw std::runtime_error(fmt::format("status {}", reply.Status));

    const std::string id = JsonService::Deserialize<RankingIdGetResult>(reply.Body).Inbound.RankingId;
    // The tier is kept only once the backend has given a group for it, since TierAfter counts up
    // or down from it next time. After a switch it is not written to the new account, though the
    // id still goes to the lookup that asked.
    if (!id.empty() && playerId == Player::Id()) Player::Money().RankingCompetitiveTier = tier;
    co_return id;
  } catch (const std::runtime_error& failure) {
    Log::Error("The backend gave no ranking group: {}", failure.what());
    co_return "";
  }
}

Task<int64_t> RankingIdService::GetDeltaTimeToEndOfEvent(Event::EventTime eventTime) {
  const auto state = _cache.Current();
  co_await GetOrCreateRankingFromFirestore(state);
  if (!state->PlayerRanking) co_return 0;
  const DateTime placed = state->PlayerRanking->GetDeltaTime(eventTime.Type, eventTime.Season);
  // Seconds from the placement to the event's end: placed two minutes before it gives 120, placed
  // after it gives 0.
  co_return std::max<int64_t>(duration_cast<seconds>(eventTime.EndTime - placed).count(), 0);
}

Task<std::optional<PlayerRankingEntry>> RankingIdService::GetMostRecentRankingEntry() {
  co_await GetOrCreateRankingFromFirestore(_cache.Current());
  const auto open = Singleton::Of<Event::EventTimeService>().GetOpenEvent(true);
  // The state is fetched again after the wait, so that after a switch the former player's
  // placements are not used.
  const auto& placements = _cache.Current()->PlayerRanking;
  co_return placements ? placements->GetMostRecentRankingEntry(open) : std::nullopt;
}

Task<int> RankingCompetitiveService::GetCompetitiveTier() {
  const auto& config = VodeLoader::GetCsv<Csv::RankingConfig>().Config;
  // An IAPCount of 1 or more gives the top tier at once, without reading the placements.
  if (Player::Tracking().IAPCount >= 1) co_return config.maxCompetitiveTier;
  const auto previous = co_await Singleton::Of<RankingIdService>().GetMostRecentRankingEntry();
  const int tier = previous ? TierAfter(*previous, config) : config.defaultCompetitiveTier;
  // The default tier is also the lowest: with a default of 1 and a maximum of 5, 0 becomes 1 and 6
  // becomes 5.
  co_return tier > config.maxCompetitiveTier ? config.maxCompetitiveTier
                                             : std::max(tier, config.defaultCompetitiveTier);
}

}  // namespace Com::Orvan::Vode::Ranking
