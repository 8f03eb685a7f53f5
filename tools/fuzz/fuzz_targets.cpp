#include "fuzz_targets.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/content.h"
#include "engine/tilemap/tiled_map.h"
#include "engine/time/clocks.h"
#include "events/domain/messages.h"
#include "events/domain/ranking/ranking_id_service.h"
#include "events/domain/schedule/event_time_service.h"
#include "events/domain/state/ranking_records.h"
#include "foundation/json/json_service.h"
#include "foundation/toolkit/compress_service.h"
#include "foundation/toolkit/hash_service.h"
#include "gamedata/backend_config.h"
#include "kernel/domain/location_manager.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/saved_components.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "platform/documents/collection_name.h"
#include "platform/http/http_client.h"
#include "platform/local/server/backend.h"
#include "platform/local/server/event_schedule.h"
#include "platform/local/server/gift_codes.h"
#include "platform/local/server/system_mail.h"
#include "platform/local/storage/settings_file.h"
#include "platform/local/storage/stored_json.h"
#include "platform/service_error.h"
#include "services/domain/gift_codes/gift_code_claim_service.h"
#include "services/domain/mail/mail_services.h"
#include "shop/domain/purchases/purchase_manager.h"
#include "support/game_fixture.h"
#include "world/domain/state/map_serializer.h"

namespace Hearth::Testing {
namespace {

using Adapter::JsonConverter::JsonService;
using ::Orvan::Core::Toolkit::CompressService;

constexpr int OrderBoard = 21704010, Rock = 30005002, Wood = 31001001;
constexpr int Parrot = 16, Bear = 17;

class NoFeedback : public Purchase::PurchaseFeedback {
  void ShowLoading(bool) override {}
  void ShowFailure(const std::string&) override {}
  void ShowStoreClosed(const std::string&) override {}
};

class CannedBackend : public Platform::HttpClient {
 public:
  explicit CannedBackend(std::string body) : _body(std::move(body)) {}
  Task<Platform::HttpResponse> Send(Platform::HttpRequest) override { co_return Platform::HttpResponse{200, _body}; }

 private:
  std::string _body;
};

// The rules on the shipped tables, with a player who has a little of everything.
class FuzzedGame : public GameFixture {
 public:
  FuzzedGame() {
    Log::SetConsoleLevel(LogLevel::Off);
    // The rivals on a board gain with time, as they do for a player.
    _services->Documents.IsSimulating = true;
    UseShippedTables();
    Start();
    SetLevel(10);
    SetItem(Wood, 3);
    FinishQuest(100101400);
    OwnBuilding(OrderBoard, {1, 1});
    Map::CurrentIsland::State()->AddMapObject(Rock, {-3, -3});
    Run(1.1);
    Singleton::Of<SnapshotService>().ForceSave().Forget();
  }
  ~FuzzedGame() override { TakeErrors(); }

  using GameFixture::Stored;

  // Each is a collection's name, a line break and the document.
  std::vector<std::string> Documents() const {
    std::vector<std::string> documents;
    ForEachSavedComponent([&](auto saved) {
      documents.push_back(fmt::format("{}\n{}", saved.Collection, Platform::ToStoredJson(Stored(saved.Collection))));
    });
    return documents;
  }

  // An empty document is one that is missing.
  bool PlayFrom(const std::string& collection, const std::string& document) {
    const int replaced =
        document.empty()
            ? _services->Folder.Online.Execute("DELETE FROM documents WHERE collection = ? AND id = ?",
                                               {collection, Player::Id()})
            : _services->Folder.Online.Execute("UPDATE documents SET body = ? WHERE collection = ? AND id = ?",
                                               {document, collection, Player::Id()});
    if (replaced == 0) return false;
    if (!Restarts()) return false;
    Run(1.1);
    // What the loaded player holds is added to, taken from and saved.
    Singleton::Of<RewardService>().AddWithoutValidate(
        {Gems(30), Exp(5), Resource::Item(Wood, 2), Resource::Money(MoneyType::PUZZLE_UNOPENED_PIECE, 3)},
        EarnSource::MiniGamePlay);
    Singleton::Of<CostService>().Remove(Resource::Item(Wood, 1), SpendSource::ObstacleExploit);
    Singleton::Of<SnapshotService>().ForceSave().Forget();
    Skip(std::chrono::days(1));
    Run(1.1);
    Quit();
    return Restarts();
  }

  // The offline writes that the device keeps for the cloud, one of them as given.
  bool PlayAfterOfflineWrites(const std::string& batch) {
    _services->Folder.OnDevice.Execute("INSERT INTO pending_batches(body) VALUES(?)", {batch});
    if (!Restarts()) return false;
    Run(1.1);
    Quit();
    return Restarts();
  }

  // A payment that the store kept unfinished, as its record holds it: the store delivers it as the game starts, and the
  // game grants it to whoever paid.
  bool PlayAfterPayment(const std::string& productId, const std::string& paidTime, const std::string& playerId) {
    // The store opens its record as it first starts.
    OpenStore();
    _services->StoreLedger->Execute("INSERT INTO store_transactions(product_id, paid_time, player_id) VALUES(?, ?, ?)",
                                    {productId, paidTime, playerId});
    if (!Restarts()) return false;
    OpenStore();
    Run(1.1);
    Quit();
    if (!Restarts()) return false;
    OpenStore();
    // Whether the payment was granted and finished.
    return _services->StoreLedger->Select("SELECT number FROM store_transactions WHERE NOT is_finished").empty();
  }

  // The rows that the sign-in reads as the game starts: the device's guest id, and a link of the player's to an account
  // of a provider. The player must be found again.
  bool PlayAfterSignIn(const std::string& guest, const std::string& provider, const std::string& account) {
    const std::string player = Player::Id();
    _services->Folder.OnDevice.Execute("UPDATE identities SET value = ? WHERE name = 'guest'", {guest});
    _services->Folder.Online.Execute("INSERT OR IGNORE INTO provider_links VALUES(?, ?, ?)",
                                     {provider, account, player});
    if (!Restarts()) return false;
    Run(1.1);
    Quit();
    return Restarts() && Player::Id() == player;
  }

  // An operator's settings.json, with which the game starts again. Its hosts are dropped: the game would try them.
  bool PlayWithSettings(const std::string& text) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("hearth-fuzz-{}", getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "settings.json", std::ios::binary) << text;
    std::optional<Platform::SettingsFile> settings;
    try {
      settings = Platform::SettingsFile::Open(folder / "settings.json");
    } catch (const Platform::ServiceError&) {
    }
    std::filesystem::remove_all(folder);
    if (!settings) return false;
    for (auto* backend : {&settings->Services.Location, &settings->Services.GiftCode, &settings->Services.Ranking}) {
      backend->Hosts.clear();
    }
    _services->Folder.Settings = *settings;
    if (!Restarts()) return false;
    Send<GiftCode::GiftCodeClaimOutbound>(GiftCode::GiftCodeClaimInbound{.Code = "A"});
    Await(Singleton::Of<LocationManager>().Fetch());
    Score();
    Run(1.1);
    return true;
  }

  // The backend's placements of this player, as the cloud holds them.
  Value Placements() const { return Stored(Platform::CollectionName::PLAYER_RANKING); }

  // The player's own placements as the backend left them: the player looks at the board, scores on it, and asks for
  // the reward of a season that is over.
  bool RankWith(const Value& placements) {
    if (PlaceOnBoard().empty()) return false;
    const std::string player = Player::Id();
    Quit();
    _services->Documents.Put({Platform::CollectionName::PLAYER_RANKING, player}, placements);
    if (!Restarts()) return false;
    Run(1.1);
    Skip(std::chrono::seconds(31));
    const bool isShown = LookAtBoard(Parrot, 1);
    Score();
    Skip(std::chrono::days(1));
    Send<Ranking::RankingRewardGetOutbound>(Ranking::RankingRewardGetInbound{});
    ScheduleEvent(Parrot, 2, Now(), Now() + std::chrono::hours(24));
    LookAtBoard(Parrot, 2);
    Run(1.1);
    return isShown;
  }

  bool HearReply(const std::string& body) {
    Singleton::Provide<Platform::HttpClient>(std::make_unique<CannedBackend>(body));
    const bool isLocation = !Await(Singleton::Of<LocationManager>().Fetch()).CountryCode.empty();
    const bool isGift = Send<GiftCode::GiftCodeClaimOutbound>(GiftCode::GiftCodeClaimInbound{.Code = "A"}).IsSuccess();
    const bool isRanking = !Await(Singleton::Of<Ranking::RankingIdService>().FetchRankingId(1, 1)).empty();
    return isLocation || isGift || isRanking;
  }

  // The operators' schedule: the game starts with it, the player scores in the open event and looks at its board, and
  // the game starts again once the days have run through the events that follow.
  bool PlayEvents(const Value& schedule) {
    _services->Documents.Put({Platform::CollectionName::SERVER_ADMIN, Event::EventConstant::DOCUMENT_EVENT_PRODUCTION},
                             schedule);
    if (!Restarts()) return false;
    const auto event = Singleton::Of<Event::EventTimeService>().GetOpenEvent(true);
    Score();
    if (event) LookAtBoard(event->Type, event->Season);
    Skip(std::chrono::days(4));
    Run(1.1);
    return Restarts() && Singleton::Of<Event::EventTimeService>().EventTimeCollection.EventTimes.size() > 0;
  }

  // The board that the player was placed on: its id.
  std::string PlaceOnBoard() {
    ScheduleEvent(Parrot, 1, Now(), Now() + std::chrono::hours(24));
    Score();
    const Value placements = Stored(Platform::CollectionName::PLAYER_RANKING);
    return placements.IsNull() ? "" : placements.At("rankingIdMap").At("16_1").At("rankingId").AsText();
  }

  Value Board(const std::string& id) const {
    return _services->Documents.Read({Platform::CollectionName::SERVER_RANKING, id}).value_or(Value());
  }

  // A season's board as the backend left it: the player looks at it, raises their score on it, and once the event is
  // over asks for the reward of their final position.
  bool RankOn(const Value& board) {
    const std::string id = PlaceOnBoard();
    if (id.empty()) return false;
    _services->Documents.Put({Platform::CollectionName::SERVER_RANKING, id}, board);
    Skip(std::chrono::seconds(31));
    const bool isShown = LookAtBoard(Parrot, 1);
    Score();
    Skip(std::chrono::days(1));
    Send<Ranking::RankingRewardGetOutbound>(Ranking::RankingRewardGetInbound{});
    Run(1.1);
    return isShown;
  }

  // An operators' mail to everybody, which the player opens and claims.
  bool OpenMail(const Value& document) {
    using namespace VodeMail;
    const size_t before = FetchMail().size();
    _services->Documents.Put({Platform::CollectionName::SYSTEM_MAIL, "sent"}, document);
    const MailList mails = FetchMail();
    for (const auto& mail : mails) {
      Send<MailReadOutbound>(MailReadInbound{.MailId = mail->Id});
      Send<MailClaimOutbound>(MailClaimInbound{.MailId = mail->Id});
    }
    Run(1.1);
    return mails.size() > before;
  }

 private:
  void TestBody() override {}

  bool Restarts() {
    Crash();
    Boot();
    try {
      return LogIn() == LogicCode::SUCCESS;
    } catch (const ContentError&) {
      // The save names an island that does not exist.
      return false;
    }
  }

  static void OpenStore() {
    Singleton::Provide<Purchase::PurchaseFeedback>(std::make_unique<NoFeedback>());
    Singleton::Of<Purchase::PurchaseManager>().Init();
    Run(1.1);
  }

  // Enough gems for the lowest place on a board, spent and uploaded.
  static void Score() {
    Hold(Gems(40));
    Singleton::Of<CostService>().Remove(Gems(40), SpendSource::ObstacleExploit);
    Run(1.1);
  }

  static bool LookAtBoard(int type, int64_t season) {
    return Send<Ranking::RankingGetOutbound>(Ranking::RankingGetInbound{.EventType = type, .EventSeason = season})
        .IsSuccess();
  }

  // Empty when the mailbox could not be fetched.
  static VodeMail::MailList FetchMail() {
    Skip(std::chrono::seconds(30));
    const auto answer = Await(Singleton::Of<VodeMail::MailService>().GetMail());
    return answer ? answer->Mails : VodeMail::MailList();
  }
};

// Starting a game takes a thousand times as long as parsing, and most mutations end at the parser.
template <class Error>
bool Parses(Value (*parse)(std::string_view), std::string_view text) {
  try {
    parse(text);
    return true;
  } catch (const Error&) {
    return false;
  }
}

std::vector<std::string> SaveSamples() { return FuzzedGame().Documents(); }

bool FeedSave(const std::string& input) {
  const size_t lineEnd = input.find('\n');
  if (lineEnd == input.npos) return false;
  const std::string document = input.substr(lineEnd + 1);
  return (document.empty() || Parses<Platform::ServiceError>(Platform::FromStoredJson, document)) &&
         FuzzedGame().PlayFrom(input.substr(0, lineEnd), document);
}

// A saved island, the same as it is stored, and a designer's map.
std::vector<std::string> IslandSamples() {
  const FuzzedGame game;
  const auto island = Map::CurrentIsland::State();
  island->Buildings.Replace({2, 2}, MakeShared<Building::PlayerBuildingInMap>(OrderBoard, Cell{2, 2}));
  const std::string saved = JsonService::Serialize(*island);
  return {saved, CompressService::Compress(saved), R"(<map orientation="isometric" width="2" height="2"><properties>
<property name="min_x" value="-1"/><property name="min_y" value="-1"/><property name="palette" value="home"/></properties>
<tileset firstgid="1"><tile id="0" type="30005002"/></tileset>
<layer name="ground"><data encoding="csv">1,0,1,1</data></layer></map>)"};
}

bool ReadsAsSavedIsland(const std::string& text) {
  try {
    JsonService::Serialize(*Map::MapSerializer::Deserialize({{HomeIsland, text}}).at(HomeIsland));
    return true;
  } catch (const Platform::ValueError&) {
    return false;
  }
}

bool ReadsAsDesignedIsland(const std::string& text) {
  const auto file = std::filesystem::temp_directory_path() / fmt::format("hearth-fuzz-{}.tmx", getpid());
  std::ofstream(file, std::ios::binary) << text;
  bool isRead = true;
  try {
    TiledMap::Load(file);
  } catch (const ContentError&) {
    isRead = false;
  }
  std::filesystem::remove(file);
  return isRead;
}

bool FeedIsland(const std::string& input) {
  if (input.starts_with('<')) return ReadsAsDesignedIsland(input);
  return ReadsAsSavedIsland(input.starts_with('{') ? CompressService::Compress(input) : input);
}

std::vector<std::string> ReplySamples() {
  const std::string rewards = JsonService::Serialize(std::vector{Gems(50), Exp(5), Resource::Item(Wood, 3)});
  return {R"({"code":0,"CountryCode":"TH","CityCode":3,"CurrentTimeInMillisecond":1772442000000})",
          JsonService::ToText(Value::Map{{"code", 0}, {"data", rewards}}), R"({"data":{"2":"board-1"}})"};
}

bool FeedReply(const std::string& input) {
  return Parses<Platform::ValueError>(JsonService::Parse, input) && FuzzedGame().HearReply(input);
}

std::optional<Value> StoredRecord(const std::string& input) {
  if (!Parses<Platform::ServiceError>(Platform::FromStoredJson, input)) return std::nullopt;
  Value document = Platform::FromStoredJson(input);
  if (document.GetKind() != Value::Kind::Map) return std::nullopt;
  return document;
}

std::vector<std::string> MailSamples() {
  const Platform::SystemMail mail{.Id = "spring",
                                  .Content = "The ferry is late.",
                                  .Rewards = {{.Type = 0, .Id = 2, .Number = 30}, {.Type = 1, .Id = Wood, .Number = 3}},
                                  .Level = 5,
                                  .QuestId = 100101400,
                                  .Version = "1.0.0",
                                  .CreatedTime = Engine::MakeDateTime(2026, 3, 1)};
  return {Platform::ToStoredJson(mail.ToDocument())};
}

// The document store holds nothing but records.
bool FeedMail(const std::string& input) {
  const auto document = StoredRecord(input);
  return document && FuzzedGame().OpenMail(*document);
}

// One event open, the next announced.
std::vector<std::string> ScheduleSamples() {
  const FuzzedGame game;
  using Event::EventTime;
  const DateTime now = TimeManager::Time();
  Event::EventTimeCollection schedule;
  schedule.EventTimes.Replace(Parrot, EventTime{.Type = Parrot,
                                                .StartTime = now - std::chrono::hours(1),
                                                .EndTime = now + std::chrono::hours(36),
                                                .Season = 3,
                                                .DataId = 1});
  schedule.EventTimes.Replace(Bear, EventTime{.Type = Bear,
                                              .StartTime = now + std::chrono::hours(48),
                                              .EndTime = now + std::chrono::hours(96),
                                              .Season = 2});
  return {Platform::ToStoredJson(Fields::Write(schedule, Form::Cloud))};
}

bool FeedSchedule(const std::string& input) {
  const auto document = StoredRecord(input);
  return document && FuzzedGame().PlayEvents(*document);
}

// The player's board with a rival on it.
std::vector<std::string> BoardSamples() {
  FuzzedGame game;
  auto board = Fields::Read<Ranking::ServerRanking>(game.Board(game.PlaceOnBoard()), Form::Cloud);
  board.Rankings.Replace("rival", {.PlayerId = "rival",
                                   .PlayerName = "Ana",
                                   .Point = 900,
                                   .AvatarId = 2,
                                   .CreatedTime = TimeManager::Time(),
                                   .DeltaTimeToEndOfEvent = 3600});
  return {Platform::ToStoredJson(Fields::Write(board, Form::Cloud))};
}

bool FeedBoard(const std::string& input) {
  const auto document = StoredRecord(input);
  return document && FuzzedGame().RankOn(*document);
}

// Offline writes as the device stores them: a replaced player document and an update of it.
std::vector<std::string> BatchSamples() {
  const FuzzedGame game;
  const std::string player = Player::Id();
  const Value money = game.Stored(Platform::CollectionName::PLAYER_MONEY);
  return {Platform::ToStoredJson(
      Value::Array{Value::Array{0, Platform::CollectionName::PLAYER_MONEY, player, money},
                   Value::Array{1, Platform::CollectionName::PLAYER_MONEY, player, Value::Map{{"level", 11}}}})};
}

bool FeedBatch(const std::string& input) { return FuzzedGame().PlayAfterOfflineWrites(input); }

// A payment is its product, a line break, the time that it was paid, a line break and the player who paid.
std::vector<std::string> PaymentSamples() {
  FuzzedGame game;
  const std::string paidTime = std::to_string(Engine::WallClock::Now().time_since_epoch().count());
  // The second is of an older game, which did not keep the payer.
  return {fmt::format("vode_10001\n{}\n{}", paidTime, Player::Id()), fmt::format("vode_10002\n{}\n", paidTime)};
}

// The input's first parts, each ending at a line break, and the rest as the last part; the parts that it lacks are
// empty.
template <size_t Count>
std::array<std::string, Count> PartsOf(const std::string& input) {
  std::array<std::string, Count> parts;
  std::istringstream lines(input);
  for (size_t part = 0; part + 1 < Count; ++part) std::getline(lines, parts[part]);
  std::getline(lines, parts[Count - 1], '\0');
  return parts;
}

bool FeedPayment(const std::string& input) {
  if (std::ranges::count(input, '\n') < 2) return false;
  const auto [product, paidTime, payer] = PartsOf<3>(input);
  return FuzzedGame().PlayAfterPayment(product, paidTime, payer);
}

// The sign-in's rows are the guest id, a line break, the provider's number, a line break and the account. A part that
// is cut off is empty.
std::vector<std::string> AccountSamples() {
  const FuzzedGame game;
  return {fmt::format("{}\n1\nRobin", Player::Id()), fmt::format("{}\n0\nMorgan", Player::Id())};
}

bool FeedAccounts(const std::string& input) {
  const auto [guest, provider, account] = PartsOf<3>(input);
  return FuzzedGame().PlayAfterSignIn(guest, provider, account);
}

std::vector<std::string> SettingsSamples() {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("hearth-fuzz-{}", getpid());
  std::filesystem::create_directories(folder);
  Platform::SettingsFile::Open(folder / "settings.json");
  std::ifstream file(folder / "settings.json", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::filesystem::remove_all(folder);
  return {text};
}

bool FeedSettings(const std::string& input) { return FuzzedGame().PlayWithSettings(input); }

std::vector<std::string> PlacementSamples() {
  FuzzedGame game;
  game.PlaceOnBoard();
  return {Platform::ToStoredJson(game.Placements())};
}

bool FeedPlacements(const std::string& input) {
  const auto document = StoredRecord(input);
  return document && FuzzedGame().RankWith(*document);
}

// A request is its route, a line break, its headers as a form, a line break and its body. One that has no hash is
// signed as the game signs it, so that the parts beyond the signature are reached.
void Sign(std::string_view route, Platform::HttpRequest& request) {
  using Orvan::Core::Toolkit::HashService;
  if (!Platform::FindField(request.Headers, "hash").empty()) return;
  if (route == "ranking/get-id") {
    const BackendEndpoint endpoint = BackendConfig::Ranking();
    // Each install has keys of its own.
    if (Platform::FindField(request.Headers, "api_public_key").empty()) {
      request.Headers.emplace_back("api_public_key", endpoint.PublicKey);
    }
    request.Headers.emplace_back("hash", HashService::Hash(request.Body + endpoint.SecretKey));
  } else if (route.starts_with("giftcode/")) {
    const Platform::HttpFields form = Platform::ParseForm(request.Body);
    if (!Platform::FindField(form, "hash").empty()) return;
    const auto field = [&form](const char* name) { return Platform::FindField(form, name); };
    const std::string signedText = field("auth_provider") + field("auth_token") +
                                   Platform::NormaliseGiftCode(field("code")) + field("game_id") +
                                   field("create_time") + BackendConfig::GiftCode().SecretKey;
    request.Body += "&hash=" + HashService::Hash(signedText);
  } else {
    const std::vector<BackendEndpoint> endpoints = BackendConfig::Location();
    int64_t createdTime = 0;
    const std::string created = Platform::FindField(request.Headers, "created_time");
    std::from_chars(created.data(), created.data() + created.size(), createdTime);
    if (!endpoints.empty() && createdTime >= 0 && createdTime < (int64_t{1} << 62)) {
      request.Headers.emplace_back(
          "hash", HashService::Hash(std::to_string(createdTime + endpoints[0].ApiVersion) + endpoints[0].SecretKey));
    }
  }
}

// The server's clock as each request is served, so that a finding is served alike when it is run again.
constexpr DateTime RequestTime = Engine::MakeDateTime(2026, 3, 2, 9);

std::vector<std::string> RequestSamples() {
  const FuzzedGame game;
  const int64_t now = std::chrono::floor<std::chrono::seconds>(RequestTime.time_since_epoch()).count();
  const BackendEndpoint gift = BackendConfig::GiftCode(), ranking = BackendConfig::Ranking();
  // A place is made only in an event of the schedule as the server has it then.
  const Value schedule = Platform::ScheduleAt(RequestTime);
  const Value& scheduled = schedule.At("event_list").AsMap().at(0).Content;
  // Without a hash, or the public key of an install, which the target adds.
  return {
      fmt::format("location/get\napi_version={}&created_time={}\n", BackendConfig::Location().at(0).ApiVersion, now),
      fmt::format(
          "giftcode/claim\napi_version={}\nauth_provider=2&auth_token=ann&code=spring&game_id={}&create_time={}",
          gift.ApiVersion, gift.GameId, now),
      fmt::format(
          "giftcode/check\napi_version={}\nauth_provider=2&auth_token=bob&code=SPRING&game_id={}&create_time={}",
          gift.ApiVersion, gift.GameId, now),
      fmt::format("ranking/get-id\napi_version={}\n{{\"0\":{},\"1\":{},\"2\":\"ann\",\"3\":1}}", ranking.ApiVersion,
                  scheduled.At("type").AsInteger(), scheduled.At("season").AsInteger())};
}

bool FeedRequest(const std::string& input) {
  const size_t routeEnd = input.find('\n');
  const size_t headersEnd = routeEnd == input.npos ? input.npos : input.find('\n', routeEnd + 1);
  if (headersEnd == input.npos) return false;
  const std::string route = input.substr(0, routeEnd);
  Platform::HttpRequest request{
      .Method = route == "location/get" ? Platform::HttpMethod::Get : Platform::HttpMethod::Post,
      .Headers = Platform::ParseForm(std::string_view(input).substr(routeEnd + 1, headersEnd - routeEnd - 1)),
      .Body = input.substr(headersEnd + 1)};
  // The backend alone, on services of its own: a game would take far longer to start than a request to parse.
  Engine::LogCapture log;
  Log::SetConsoleLevel(LogLevel::Off);
  Engine::WallClock::Set(RequestTime);
  UseShippedTables();
  Platform::LocalServices services;
  services.Provide();
  Sign(route, request);
  Platform::GiftCodes(services.Folder.Online)
      .Add({.Code = "SPRING", .Rewards = {{.Type = 0, .Id = 2, .Number = 50}}, .Uses = 3});
  // The server answers only for the folder's own players.
  for (const char* player : {"ann", "bob"}) services.Folder.Online.Execute("INSERT INTO guests VALUES(?, 0)", {player});
  Platform::Backend backend(services.Folder, services.Documents);
  // Twice: a claim or a placement that is made again must be answered as well.
  const bool isAnswered = backend.Handle(route, request).IsSuccess();
  backend.Handle(route, request);
  Singleton::Reset();
  return isAnswered;
}

}  // namespace

const std::map<std::string, FuzzTarget>& FuzzTargets() {
  static const std::map<std::string, FuzzTarget> Targets{{"saves", {SaveSamples, FeedSave}},
                                                         {"islands", {IslandSamples, FeedIsland}},
                                                         {"mails", {MailSamples, FeedMail}},
                                                         {"replies", {ReplySamples, FeedReply}},
                                                         {"schedules", {ScheduleSamples, FeedSchedule}},
                                                         {"boards", {BoardSamples, FeedBoard}},
                                                         {"requests", {RequestSamples, FeedRequest}},
                                                         {"batches", {BatchSamples, FeedBatch}},
                                                         {"settings", {SettingsSamples, FeedSettings}},
                                                         {"placements", {PlacementSamples, FeedPlacements}},
                                                         {"payments", {PaymentSamples, FeedPayment}},
                                                         {"accounts", {AccountSamples, FeedAccounts, true}}};
  return Targets;
}

}  // namespace Hearth::Testing
