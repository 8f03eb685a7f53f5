/*
 * Answers the game's backend requests: time and location, gift codes, and the ranking board a
 * player belongs to. Handle picks a handler by method and route. Each handler checks version,
 * signature and fields through the Require helpers before it touches stored data, and a failed
 * check throws a Refusal that Handle turns into an error reply. Gift codes and the list of known
 * players come from the folder's online database. Ranking places and the event schedule are read
 * as server documents, and a new place is written within a transaction on that database.
 */
#include "platform/local/server/backend.h"

#include <openssl/crypto.h>

#include <charconv>

#include "engine/core/log.h"
#include "engine/time/clocks.h"
#include "foundation/json/json_service.h"
#include "foundation/toolkit/hash_service.h"
#include "gamedata/backend_config.h"
#include "platform/documents/collection_name.h"
#include "platform/local/server/event_schedule.h"
#include "platform/local/server/gift_codes.h"
#include "platform/local/server/server_content.h"
#include "platform/local/server/server_documents.h"
#include "platform/local/server/simulated_players.h"
#include "platform/local/storage/data_folder.h"
#include "platform/local/storage/database.h"

namespace Hearth::Platform {
namespace {

namespace BackendConfig = Com::Orvan::Vode::BackendConfig;
using Com::Orvan::Vode::BackendEndpoint;
using Com::Orvan::Vode::Adapter::JsonConverter::JsonService;
using Engine::WallClock;
using Orvan::Core::Toolkit::HashService;

constexpr int StatusOk = 200;
constexpr int StatusBadRequest = 400;
constexpr int StatusNotFound = 404;
constexpr int StatusServerError = 500;
constexpr int StatusStorageFull = 507;
// How many characters of the player's hash end a ranking id.
constexpr std::size_t BoardIdDigits = 16;
// How far the time of a signed request may be from the server's, either way.
constexpr std::int64_t FreshSeconds = 10 * 60;

// Derives from nothing, so neither the ValueError handler in GetRankingId nor the std::exception
// handler in Handle catches it; it reaches Handle's own clause with its code intact.
struct Refusal {
  BackendCode Code;
};

void Require(bool holds, BackendCode code) {
  if (!holds) throw Refusal{code};
}

HttpResponse ErrorReply(int status, BackendCode code) {
  return {status, JsonService::ToText(Value::Map{{"code", static_cast<int>(code)}})};
}

// Never negative, and small enough to be added to.
std::int64_t ParseNumber(const std::string& text) {
  // Staying below 2^62 leaves room in the signed 64-bit range, so GetLocation can add an API
  // version to the number without overflow.
  constexpr std::int64_t Limit = std::int64_t{1} << 62;
  // Stays -1 where from_chars stores nothing, as for empty text or a number too large for 64 bits;
  // the test for a negative number then refuses both.
  std::int64_t number = -1;
  const char* end = text.data() + text.size();
  // The whole text must be used up: "12x" stops at the x and is refused, as are "+5" and " 5".
  Require(std::from_chars(text.data(), end, number).ptr == end && number >= 0 && number < Limit,
          BackendCode::InvalidInput);
  return number;
}

// Compared as text, so the header must be written just as to_string writes the number: "03" does
// not match version 3.
void RequireVersion(const HttpRequest& request, int version) {
  Require(FindField(request.Headers, "api_version") == std::to_string(version), BackendCode::InvalidApiVersion);
}

void RequireHash(const std::string& given, const std::string& signedText) {
  const std::string expected = HashService::Hash(signedText);
  // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
  // Its time does not depend on where they differ, so it does not tell how much of a wrong hash
  // was right.
  Require(given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0,
          BackendCode::InvalidHash);
}

// A signed request names the second at which it was made; an old one that was overheard is not taken again.
void RequireFresh(std::int64_t createdSecond) {
  const std::int64_t now = std::chrono::floor<std::chrono::seconds>(WallClock::Now().time_since_epoch()).count();
  // Both ends are included: at second 10000, times from 9400 to 10600 pass.
  Require(createdSecond >= now - FreshSeconds && createdSecond <= now + FreshSeconds, BackendCode::InvalidInput);
}

// The key is the folder's, so a request signed with it may speak for any player of the folder, and for no one else:
// its guests, and the players whom an account is linked to. So what a request can make is bounded by the players
// whom the game made.
void RequirePlayerOfFolder(Database& online, const std::string& playerId) {
  // One row from either table is enough. The id is given twice because each placeholder takes its
  // own value.
  Require(online
              .SelectOne("SELECT 1 FROM guests WHERE player_id = ? UNION ALL "
                         "SELECT 1 FROM provider_links WHERE player_id = ? LIMIT 1",
                         {playerId, playerId})
              .has_value(),
          BackendCode::InvalidInput);
}

int IntAt(const Value& map, std::string_view key) {
  const std::int64_t number = map.At(key).AsInteger();
  // Checked before the cast, which would otherwise turn 4294967297 into 1.
  Require(std::in_range<int>(number), BackendCode::InvalidInput);
  return static_cast<int>(number);
}

}  // namespace

// Expects the route without its leading slash or query. Refusals are answered without being
// logged, while failures are logged and reach the client only as a status and a code.
HttpResponse Backend::Handle(std::string_view route, const HttpRequest& request) {
  const auto reply = [](const Value& body) { return HttpResponse{StatusOk, JsonService::ToText(body)}; };
  const bool isPost = request.Method == HttpMethod::Post;
  try {
    if (!isPost && route == "location/get") return reply(GetLocation(request));
    if (isPost && route == "giftcode/check") return reply(RedeemGiftCode(request, false));
    if (isPost && route == "giftcode/claim") return reply(RedeemGiftCode(request, true));
    if (isPost && route == "ranking/get-id") return reply(GetRankingId(request));
    // A known route asked for with the wrong method ends here too.
    return ErrorReply(StatusNotFound, BackendCode::NotImplemented);
  } catch (const Refusal& refusal) {
    return ErrorReply(StatusBadRequest, refusal.Code);
  } catch (const DiskFull& failure) {
    // The request changed nothing, and may be made again once there is room.
    Engine::Log::Exception(failure);
    return ErrorReply(StatusStorageFull, BackendCode::ServerError);
  } catch (const std::exception& failure) {
    Engine::Log::Exception(failure);
    return ErrorReply(StatusServerError, BackendCode::ServerError);
  }
}

Value Backend::GetLocation(const HttpRequest& request) const {
  const std::vector<BackendEndpoint> endpoints = BackendConfig::Location();
  const auto endpoint =
      std::ranges::find(endpoints, FindField(request.Headers, "api_version"),
                        [](const BackendEndpoint& entry) { return std::to_string(entry.ApiVersion); });
  // Must come before the endpoint is used, since a version not in the list leaves the iterator at
  // the end.
  Require(endpoint != endpoints.end(), BackendCode::InvalidApiVersion);
  const std::int64_t createdTime = ParseNumber(FindField(request.Headers, "created_time"));
  // The time and version are added, not joined: time 1000 with version 2 signs "1002" followed by
  // that version's key.
  RequireHash(FindField(request.Headers, "hash"),
              std::to_string(createdTime + endpoint->ApiVersion) + endpoint->SecretKey);
  // Not held to the window: its answer is how a game whose clock is wrong learns the time, and changes nothing.

  const CountrySettings& country = _folder.Settings.Services.Country;
  // Only a warning; the reply still carries the configured country.
  if (!ServerContent::HasRevenueTiers(country.Code)) {
    Engine::Log::Warning("The configured country \"{}\" has no row in IAARevenueTier", country.Code);
  }
  // The code's key is capitalised here, unlike in the other replies. The time is the clock's plain
  // tick count, so its name holds only while that clock counts in milliseconds.
  return Value::Map{{"Code", 0},
                    {"SenderAddress", "127.0.0.1"},
                    {"ContinentCode", country.ContinentCode},
                    {"ContinentName", country.ContinentName},
                    {"CountryCode", country.Code},
                    {"CountryName", country.Name},
                    {"CityCode", 0},
                    {"CityName", country.City},
                    {"CurrentTimeInMillisecond", WallClock::Now().time_since_epoch().count()}};
}

// Check and claim pass the same tests and differ only in the GiftCodes call at the end.
Value Backend::RedeemGiftCode(const HttpRequest& request, bool isClaim) {
  const BackendEndpoint endpoint = BackendConfig::GiftCode();
  RequireVersion(request, endpoint.ApiVersion);
  const HttpFields form = ParseForm(request.Body);
  const std::int64_t provider = ParseNumber(FindField(form, "auth_provider"));
  const std::int64_t gameId = ParseNumber(FindField(form, "game_id"));
  const std::int64_t createTime = ParseNumber(FindField(form, "create_time"));
  const std::string playerId = FindField(form, "auth_token");
  const std::string code = NormaliseGiftCode(FindField(form, "code"));
  // Tested after normalising, so a code of which nothing remains is refused too.
  Require(!playerId.empty() && !code.empty(), BackendCode::InvalidInput);
  Require(gameId == endpoint.GameId, BackendCode::GameNotFound);
  // The signature covers the normalised code and the parsed numbers, joined in this order without
  // separators: provider 1, player p7, code ABC, game 5 and time 1000 give "1p7ABC51000" and then
  // the key.
  RequireHash(FindField(form, "hash"),
              fmt::format("{}{}{}{}{}{}", provider, playerId, code, gameId, createTime, endpoint.SecretKey));
  // Comes after the hash, so the time judged is one that was signed, and the database is asked
  // only about signed requests.
  RequireFresh(createTime);
  RequirePlayerOfFolder(_folder.Online, playerId);

  GiftCodes codes(_folder.Online);
  const GiftAnswer answer = isClaim ? codes.Claim(code, playerId) : codes.Check(code, playerId);
  // The gift code's own refusal goes out as a bad request with its code.
  Require(answer.Code == BackendCode::Success, answer.Code);
  return Value::Map{{"code", 0}, {"data", answer.RewardsJson}};
}

Value Backend::GetRankingId(const HttpRequest& request) {
  const BackendEndpoint endpoint = BackendConfig::Ranking();
  RequireVersion(request, endpoint.ApiVersion);
  Require(FindField(request.Headers, "api_public_key") == endpoint.PublicKey, BackendCode::InvalidApiSecret);
  // Signed over the body's bytes as they came, so this needs no parsing, and a change of spacing
  // alone alters the hash.
  RequireHash(FindField(request.Headers, "hash"), request.Body + endpoint.SecretKey);

  Placement placement;
  try {
    const Value body = JsonService::Parse(request.Body);
    // Keys "0" to "3" are event type, season, player and tier, in the order of Placement's fields.
    placement = {IntAt(body, "0"), body.At("1").AsInteger(), body.At("2").AsText(), IntAt(body, "3")};
  } catch (const ValueError&) {
    // Makes an unreadable body the request's error; otherwise Handle would report a server
    // failure.
    throw Refusal{BackendCode::InvalidInput};
  }
  Require(!placement.PlayerId.empty() && placement.PlayerId.find('.') == std::string::npos, BackendCode::InvalidInput);
  RequirePlayerOfFolder(_folder.Online, placement.PlayerId);

  std::string rankingId;
  // The look for an earlier place and both writes of a new one belong to one transaction.
  _folder.Online.Transact([&] { rankingId = Place(placement); });
  return Value::Map{{"code", 0},
                    {"data", Value::Map{{"0", placement.EventType}, {"1", placement.Season}, {"2", rankingId}}}};
}

// Gives the same id however often it is asked: a place already recorded is returned, and only a
// first request writes.
std::string Backend::Place(const Placement& placement) {
  const DocumentPath path{CollectionName::PLAYER_RANKING, placement.PlayerId};
  const std::string seasonKey = fmt::format("{}_{}", placement.EventType, placement.Season);
  // A player without a document starts with one in memory, which is stored only if a place is
  // made.
  Value player = _documents.Read(path).value_or(Value::Map{{"playerId", placement.PlayerId}});
  Value* seasons = player.Find("rankingIdMap");
  if (!seasons) seasons = &player.Set("rankingIdMap", Value::Map{});
  // Returned before the schedule is looked at, so a player keeps the id after the season has left
  // it. The tier of a later request has no effect.
  if (const Value* placed = seasons->Find(seasonKey)) return placed->At("rankingId").AsText();
  // A new place only in a season that is running or next, so that each player has at most one for each event of the
  // schedule, and none for a season that never was or is long gone.
  Require(ScheduledEvent(placement).has_value(), BackendCode::InvalidInput);

  // Event 2 in season 14 gives "2_14_" and 16 characters of the player's hash, so the board is
  // made for this player, not shared by the season.
  const std::string id = seasonKey + "_" + HashService::Hash(placement.PlayerId).substr(0, BoardIdDigits);
  // Writes through a pointer into the player's value, so the Put below stores the new entry with
  // the rest.
  seasons->Set(seasonKey, Value::Map{{"rankingId", id}, {"createdTime", WallClock::Now()}});
  _documents.Put(path, player);
  _documents.Put({CollectionName::SERVER_RANKING, id}, NewBoard(id, placement));
  return id;
}

// Gives nothing where the schedule document, its event list or a matching entry is absent. The
// entry is returned as a copy, since the schedule read here ends with the call.
std::optional<Value> Backend::ScheduledEvent(const Placement& placement) const {
  const std::optional<Value> schedule = _documents.Read({CollectionName::SERVER_ADMIN, ScheduleDocumentId});
  if (const Value* events = schedule ? schedule->Find("event_list") : nullptr) {
    for (const auto& [key, event] : events->AsMap()) {
      if (event.At("type") == placement.EventType && event.At("season") == placement.Season) return event;
    }
  }
  return std::nullopt;
}

Value Backend::NewBoard(const std::string& id, const Placement& placement) const {
  const Engine::DateTime now = WallClock::Now();
  // Stands only where the schedule has no such event, giving a span that starts and ends now.
  // Place has already required the event, so its boards take the event's own start and end.
  RivalPlan plan{placement.Tier, now, now};
  if (const std::optional<Value> event = ScheduledEvent(placement)) {
    plan = {placement.Tier, event->At("start").AsTimestamp(), event->At("end").AsTimestamp()};
  }

  Value board = Value::Map{{"id", id},
                           {"eventType", placement.EventType},
                           {"eventSeason", placement.Season},
                           {"eventRanking", Value::Map{}},
                           {"createdTime", now}};
  PlanRivals(board, plan);
  return board;
}

}  // namespace Hearth::Platform
